// SPDX-License-Identifier: MIT
// An edit's selection: its length and selecting a range.
#include <algorithm>

#include "platform/qt/control_impl.h"

namespace plat {
namespace {

QLineEdit* LineEditOf(const PControl::Impl* d) {
    return d->kind == TControlKind::Edit && d->widget ? static_cast<QLineEdit*>(d->widget) : nullptr;
}

}  // namespace

int PControl::SelectionLength() const {
    QLineEdit* e = LineEditOf(impl_.get());
    return e && e->hasSelectedText() ? static_cast<int>(e->selectionLength()) : 0;
}

void PControl::SetSelection(int start, int length) {
    QLineEdit* e = LineEditOf(impl_.get());
    if (!e) return;
    const int size = static_cast<int>(e->text().size());
    start = std::clamp(start, 0, size);
    e->setSelection(start, std::clamp(length, 0, size - start));
}

}  // namespace plat
