// SPDX-License-Identifier: MIT
// ErrorRoute: a wrong expression at a control's keypad "=" goes to that
// control's parent (WM_NOTIFY) and its installed handler instead of the
// default "String-Debug" box. Included after the project's other headers.
#pragma once

#include <functional>

#include "api/ExpressionError.h"
// after the project's headers
#include "ormic/ormic_win32.h"

namespace ormic::detail {

// A control's handler of a wrong expression and its context.
class TErrorHandler {
public:
    // Installs `proc` (null: the default box); answers the one before.
    ORMICERRORPROC Install(ORMICERRORPROC proc, void* context);
    // Reports `error` of the control `window` (dialog id `id`): to the parent
    // first, then to the handler; true when one of them took it, so that no
    // box is shown.
    bool Report(HWND window, int id, const TExpressionError& error) const;

private:
    ORMICERRORPROC Proc = nullptr;
    void* Context = nullptr;
};

// Sets the process's message-box filter that finds the control whose
// keypad is evaluating (once).
void InstallErrorRoute();
// A control takes part in the route while it lives: `take` reports an error
// of its keypad (true: taken), `keypad` is its keypad's window and `shown`
// answers whether the keypad is dropped down, `committing` whether its field
// is evaluating an operator-first text.
void RegisterControl(HWND control, std::function<bool(const TExpressionError&)> take, HWND keypad,
                     std::function<bool()> shown, std::function<bool()> committing);
void UnregisterControl(HWND control);

}  // namespace ormic::detail
