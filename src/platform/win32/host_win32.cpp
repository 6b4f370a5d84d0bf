// SPDX-License-Identifier: MIT
// host_win32: hosted panels, a top-level control's owner and the host's
// screen.
#include "platform/win32/dpi_win32.h"
// after the Windows headers
#include "platform/win32/host_win32.h"

namespace plat::win32 {

PControl* CreateHostedPanel(HWND host) {
    // There is no parent control, only the host's native window as the parent.
    return PControl::Impl::Create(TControlKind::Panel, nullptr, std::string(), host);
}

void SetWindowOwner(PControl* window, HWND owner) {
    HWND w = WindowOf(window);
    if (!w || !window->impl()->TopLevel() || !owner) return;
    // The given window may be a control deep inside a dialog, so its top-level ancestor is taken.
    HWND top = GetAncestor(owner, GA_ROOT);
    // For a top-level window this index sets the owner, not a parent; a window is never made its
    // own owner.
    if (top && top != w) SetWindowLongPtrW(w, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(top));
}

HWND NativeWindow(const PControl* control) { return WindowOf(control); }

HINSTANCE BackendModule() { return ModuleInstance(); }

TPoint LogicalClientSize(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    const int dpi = DpiOfWindow(window);
    // A client rectangle starts at 0, 0, so right and bottom are its size.
    return {Unscale(r.right, dpi), Unscale(r.bottom, dpi)};
}

TRect WorkAreaOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    // The primary screen's full size stands in when the monitor cannot be asked.
    RECT r{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (monitor && GetMonitorInfoW(monitor, &info)) r = info.rcWork;
    const int dpi = SystemDpi();
    return {Unscale(r.left, dpi), Unscale(r.top, dpi), Unscale(r.right, dpi), Unscale(r.bottom, dpi)};
}

}  // namespace plat::win32
