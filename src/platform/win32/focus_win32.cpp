// SPDX-License-Identifier: MIT
// Keyboard focus over Win32 windows and the window style's tab-stop bit.
// Tab stops, tab order and navigation are the core's (tab_navigation.cpp).
#include "platform/win32/win32_impl.h"

namespace plat {

void PControl::SetFocus() {
    if (impl_->hwnd && impl_->focusable) ::SetFocus(impl_->hwnd);
}
bool PControl::Focused() const { return impl_->hwnd && GetFocus() == impl_->hwnd; }
void PControl::ClearFocus() { ::SetFocus(nullptr); }

void PControl::Impl::ApplyTabStop() {
    if (!hwnd) return;
    LONG_PTR s = GetWindowLongPtrW(hwnd, GWL_STYLE) & ~LONG_PTR(WS_TABSTOP);
    if (tabStop) s |= WS_TABSTOP;
    SetWindowLongPtrW(hwnd, GWL_STYLE, s);
}

}  // namespace plat
