// SPDX-License-Identifier: MIT
// hooks: the frame's replaceable links to a window system (message box,
// owner window, screen resolution). The platform layer installs them; until
// then the defaults work without any display.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Message-box flags and answers, with the Win32 numbers.
inline constexpr uint32_t MB_OK = 0x0;
inline constexpr uint32_t MB_ICONERROR = 0x10;
inline constexpr uint32_t MB_ICONWARNING = 0x30;
inline constexpr uint32_t MB_ICONINFORMATION = 0x40;
inline constexpr uint32_t MB_TASKMODAL = 0x2000;
inline constexpr int IDOK = 1;

// Text and Caption are code page 1251 bytes. Owner is a platform window or
// nullptr (no owner).
struct TMessageBoxRequest {
    std::string Text;
    std::string Caption;
    void* Owner = nullptr;
    uint32_t Flags = MB_OK;
};

// Shows a modal box and answers the button pressed (IDOK ...). Default:
// writes caption and text, converted to UTF-8, to standard error; answers IDOK.
using MessageBoxHook = std::function<int(const TMessageBoxRequest&)>;
void SetMessageBoxHook(MessageBoxHook hook);  // empty hook restores the default
int ShowMessageBox(const TMessageBoxRequest& request);
// Whether a hook other than the default is set.
bool HasMessageBoxHook();
// Sees every box before the hook: a filter that answers true has taken the
// box, which is then not shown, and ShowMessageBox answers IDOK. Kept apart
// from the hook, so that setting a hook (a test answering boxes) leaves it.
// One per process; an empty filter removes it.
using MessageBoxFilter = std::function<bool(const TMessageBoxRequest&)>;
void SetMessageBoxFilter(MessageBoxFilter filter);

// The window that should own message boxes. Default: nullptr.
using MessageOwnerHook = std::function<void*()>;
void SetMessageOwnerHook(MessageOwnerHook hook);

// Vertical logical resolution of the screen in dots per inch. Default: 96.
// ScreenDpi asks the hook once and keeps the answer until a hook is set.
using ScreenDpiHook = std::function<int()>;
void SetScreenDpiHook(ScreenDpiHook hook);
int ScreenDpi();
