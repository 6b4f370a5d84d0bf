// SPDX-License-Identifier: MIT
// An edit's caret and selection over every backend: read and set through
// the window's own selection, a range kept within the text.
#include <algorithm>

#include "platform/control_core.h"

namespace plat {

int PControl::CaretPos() const {
    int start = 0, end = 0, length = 0;
    return CoreOf(*this).ReadSelection(start, end, length) ? start : 0;
}

void PControl::SetCaretPos(int pos) {
    int start = 0, end = 0, length = 0;
    ControlCore& d = CoreOf(*this);
    if (d.ReadSelection(start, end, length)) d.SelectRange(pos, pos);
}

int PControl::SelectionLength() const {
    int start = 0, end = 0, length = 0;
    return CoreOf(*this).ReadSelection(start, end, length) && end > start ? end - start : 0;
}

void PControl::SetSelection(int start, int length) {
    int from = 0, to = 0, size = 0;
    ControlCore& d = CoreOf(*this);
    if (!d.ReadSelection(from, to, size)) return;
    start = std::clamp(start, 0, size);
    d.SelectRange(start, start + std::clamp(length, 0, size - start));
}

}  // namespace plat
