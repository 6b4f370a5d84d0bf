// SPDX-License-Identifier: MIT
// PApplication over the Win32 message loop: start-up (common controls,
// GDI+, the frame's hooks), the loop and its idle hook, screen metrics,
// message boxes and the window under a screen point.
#include "frame/hooks.h"
#include "platform/application.h"
#include "platform/application_state.h"
#include "platform/hintwindow.h"
#include "platform/win32/dpi_win32.h"
// after the Windows headers
#include <commctrl.h>

namespace plat {

namespace {

// Returns MessageBoxW's button id. Without an owner in the request the box belongs to no window
// and disables none.
int ShowWin32MessageBox(const TMessageBoxRequest& r) {
    HWND owner = r.Owner ? win32::WindowOf(static_cast<PControl*>(r.Owner)) : nullptr;
    const std::wstring text = win32::Wide(r.Text), caption = win32::Wide(r.Caption);
    return MessageBoxW(owner, text.c_str(), caption.c_str(), r.Flags);
}

}  // namespace

void PApplication::Initialize(int argc, char** argv) {
    TAppState& s = AppState();
    if (argc > 0 && argv) {
        s.remaining = CopyArguments(argc, argv);
    } else if (!s.initialized) {
        s.remaining = {"ormic"};
    }
    if (s.initialized) return;
    s.initialized = true;
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    win32::StartGdiPlus();
    InstallFrameHooks(ShowWin32MessageBox);
}

void PApplication::SetIdentity(const std::string&, const std::string&, const std::string&) {
    // A Windows program is named by its executable and its version resource.
}

void RunLoop() {
    const TAppState& s = AppState();
    MSG msg;
    for (;;) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (s.terminated) break;
        RunIdle();
        if (s.terminated) break;
        WaitMessage();
    }
}

void PApplication::Terminate() {
    AppState().terminated = true;
    PostQuitMessage(0);
}

void PApplication::ProcessMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // This inner loop has taken the quit message off the queue; posting it again lets the
            // enclosing loop end too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The screen in the logical pixels the program's windows are placed in.
int PApplication::ScreenWidth() { return win32::Unscale(GetSystemMetrics(SM_CXSCREEN), win32::SystemDpi()); }
int PApplication::ScreenHeight() { return win32::Unscale(GetSystemMetrics(SM_CYSCREEN), win32::SystemDpi()); }

// The program's lengths are logical pixels of a 96-DPI screen at every DPI
// (the backend scales them to the device), so a font's points come to
// pixels at 96 DPI too.
int PApplication::ScreenDpi() { return win32::kLogicalDpi; }

PControl* PApplication::ControlAt(TPoint screen) {
    const int dpi = win32::SystemDpi();
    for (HWND h = WindowFromPoint(POINT{win32::Scale(screen.X, dpi), win32::Scale(screen.Y, dpi)}); h; h = GetParent(h))
        if (PControl* c = win32::ControlOf(h)) return c;
    return nullptr;
}

}  // namespace plat
