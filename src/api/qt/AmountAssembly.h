// SPDX-License-Identifier: MIT
// TQtAmountAssembly: the amount field and its keypad (api/AmountAssembly.h)
// inside a host QWidget: the field's panel a child of the host, the keypad's
// window kept above the host's window and on its screen.
#pragma once

#include "api/AmountAssembly.h"

class QWidget;

namespace ormic::detail {

class TQtAmountAssembly final : public TAmountAssembly {
public:
    // Builds the field in `host` and the keypad's window; starts the
    // platform first when it has not started.
    explicit TQtAmountAssembly(QWidget* host);

protected:
    plat::TRect ScreenArea() const override;
    void ShowKeypadWindow(plat::PControl* window) override;
    void HideKeypadWindow(plat::PControl* window) override;

private:
    QWidget* Host;
};

}  // namespace ormic::detail
