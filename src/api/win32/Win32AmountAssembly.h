// SPDX-License-Identifier: MIT
// TWin32AmountAssembly: the amount field and its keypad (api/AmountAssembly.h)
// inside a foreign Win32 window: the field's panel a child of that window,
// the keypad's window owned by its top-level window and kept on its monitor.
#pragma once

#include "api/AmountAssembly.h"
#include "platform/win32/host_win32.h"

namespace ormic::detail {

class TWin32AmountAssembly final : public TAmountAssembly {
public:
    // Builds the field in `host` and the keypad's window; starts the
    // platform first when it has not started.
    explicit TWin32AmountAssembly(HWND host);

    // The windows of the field's edit and of the keypad's window.
    HWND EditWindow() const;
    HWND KeypadWindowHandle() const;

protected:
    plat::TRect ScreenArea() const override;
    void ShowKeypadWindow(plat::PControl* window) override;
    void HideKeypadWindow(plat::PControl* window) override;

private:
    HWND Host;
};

}  // namespace ormic::detail
