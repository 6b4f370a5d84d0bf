// SPDX-License-Identifier: MIT
// An edit's selection as the system's edit holds it (the rules over it are
// the core's, edit_selection.cpp).
#include "platform/win32/win32_impl.h"

namespace plat {

bool PControl::Impl::ReadSelection(int& start, int& end, int& length) const {
    if (kind != TControlKind::Edit || !hwnd) return false;
    DWORD from = 0, to = 0;
    SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    start = static_cast<int>(from);
    end = static_cast<int>(to);
    length = GetWindowTextLengthW(hwnd);
    return true;
}

void PControl::Impl::SelectRange(int start, int end) { SendMessageW(hwnd, EM_SETSEL, WPARAM(start), LPARAM(end)); }

}  // namespace plat
