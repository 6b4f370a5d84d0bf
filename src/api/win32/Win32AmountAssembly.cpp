// SPDX-License-Identifier: MIT
// TWin32AmountAssembly: the hosted panel, the host's monitor and the keypad
// window's owner over Win32.
#include "windows/Win.h"
// after the project's headers: it brings in the Windows headers
#include "api/win32/Win32AmountAssembly.h"

namespace ormic::detail {

namespace {
plat::PControl* HostedPanel(HWND host) {
    InitWinUnit();
    return plat::win32::CreateHostedPanel(host);
}
}  // namespace

TWin32AmountAssembly::TWin32AmountAssembly(HWND host) : TAmountAssembly(HostedPanel(host)), Host(host) {}

HWND TWin32AmountAssembly::EditWindow() const { return plat::win32::NativeWindow(Edit->EditControl); }

HWND TWin32AmountAssembly::KeypadWindowHandle() const { return plat::win32::NativeWindow(KeypadWindow); }

plat::TRect TWin32AmountAssembly::ScreenArea() const { return plat::win32::WorkAreaOf(Host); }

void TWin32AmountAssembly::ShowKeypadWindow(plat::PControl* window) {
    plat::win32::SetWindowOwner(window, Host);
    window->Show();
}

void TWin32AmountAssembly::HideKeypadWindow(plat::PControl* window) {
    HWND own = plat::win32::NativeWindow(window);
    const bool hadFocus = own != nullptr && GetActiveWindow() == own;
    window->Hide();
    // The host's window takes the keyboard back; the keypad puts the focus
    // on the field in it.
    if (hadFocus) SetActiveWindow(GetAncestor(Host, GA_ROOT));
}

}  // namespace ormic::detail
