// SPDX-License-Identifier: MIT
// The window class "OrmicAmountEdit": one amount field and its keypad per
// window, set and read through messages, telling its parent of changes
// through WM_COMMAND and WM_NOTIFY (ormic/ormic_win32.h).
#pragma once

namespace ormic::detail {

// Registers the class under the module's instance, once per process; true
// when it is registered.
bool RegisterAmountEditClass();
// Unregisters it (the DLL is being unloaded).
void UnregisterAmountEditClass();
// Starts the platform and the process-wide parts the controls share (the
// comctl32 v6 activation context, the report of a wrong expression); once.
void StartAmountControls();

}  // namespace ormic::detail
