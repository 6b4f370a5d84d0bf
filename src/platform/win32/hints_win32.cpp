// SPDX-License-Identifier: MIT
// Hint windows (a pop-up above all others that is never activated) and the
// lifetime of a control as watchers see it.
#include "platform/hintwindow.h"
#include "platform/lifetime.h"
#include "platform/win32/win32_impl.h"

namespace plat {

bool ControlAlive(const PControl* control) { return control && !control->impl()->dead; }

void WatchDestroy(PControl* control, std::function<void()> watcher) {
    if (!control || !watcher) return;
    if (!control->impl()->hwnd) {
        watcher();
        return;
    }
    control->impl()->watchers.push_back(std::move(watcher));
}

void MakeHintWindow(PControl* window) {
    if (!window || !window->impl()->hwnd || !window->impl()->TopLevel()) return;
    HWND h = window->impl()->hwnd;
    const LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
    SetWindowLongPtrW(h, GWL_STYLE, (style & ~LONG_PTR(WS_OVERLAPPEDWINDOW)) | WS_POPUP);
    SetWindowLongPtrW(h, GWL_EXSTYLE, WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE);
    SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace plat
