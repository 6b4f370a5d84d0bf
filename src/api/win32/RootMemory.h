// SPDX-License-Identifier: MIT
// The calculator memory of the extended keys, one per top-level window: the
// controls of one dialog share it, another window has its own, and it goes
// with the last control that used it.
#pragma once

#include <memory>

#include "keypad/KeypadExtended.h"
#include "platform/win32/host_win32.h"

namespace ormic::detail {

// The memory of the top-level window `root`. `held` keeps it alive for the
// control asking and is moved to the new window's memory when the control
// has moved to another top-level window.
keypad::TKeypadMemory* MemoryOfRoot(HWND root, std::shared_ptr<keypad::TKeypadMemory>& held);

}  // namespace ormic::detail
