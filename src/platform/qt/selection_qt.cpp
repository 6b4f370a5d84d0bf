// SPDX-License-Identifier: MIT
// An edit's selection as the line edit holds it (the rules over it are the
// core's, edit_selection.cpp).
#include "platform/qt/control_impl.h"

namespace plat {

bool PControl::Impl::ReadSelection(int& start, int& end, int& length) const {
    if (kind != TControlKind::Edit || !widget) return false;
    const auto* e = static_cast<const QLineEdit*>(widget);
    start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    end = e->hasSelectedText() ? e->selectionEnd() : start;
    length = static_cast<int>(e->text().size());
    return true;
}

void PControl::Impl::SelectRange(int start, int end) {
    auto* e = static_cast<QLineEdit*>(widget);
    if (start == end)
        e->setCursorPosition(start);
    else
        e->setSelection(start, end - start);
}

}  // namespace plat
