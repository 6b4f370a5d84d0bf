// SPDX-License-Identifier: MIT
// host_win32: the program's controls inside a window that is not the
// program's own (a control of a DLL in another program's dialog). A hosted
// panel is an ordinary control without a parent control whose window is a
// child of the host's; whatever is created inside it neither knows nor needs
// to know where it lives. Included after the project's other headers: it
// brings in the Windows headers.
#pragma once

#include "platform/control.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace plat::win32 {

// A panel control whose window is a child of `host`, shown, at the host's
// top-left with the panel's default size. The caller owns it and frees it
// with Destroy, before `host` goes.
PControl* CreateHostedPanel(HWND host);

// Makes the top-level window of `owner` the owner of the top-level control
// `window`, so that it stays above that window and is minimised and closed
// with it. Does nothing for a control that is not a top-level window.
void SetWindowOwner(PControl* window, HWND owner);

// The native window of a control (none once its window is gone).
HWND NativeWindow(const PControl* control);

// The module (program or DLL) the backend is linked into.
HINSTANCE BackendModule();

// The client area's size of a foreign window, in the program's logical
// pixels at that window's DPI.
TPoint LogicalClientSize(HWND window);

// The free area of the screen (the monitor's work area) that `window` is
// on, in the program's logical pixels.
TRect WorkAreaOf(HWND window);

}  // namespace plat::win32
