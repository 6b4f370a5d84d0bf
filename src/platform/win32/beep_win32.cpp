// SPDX-License-Identifier: MIT
// The system's warning sound.
#include <windows.h>

#include "platform/beep_system.h"

namespace plat {

void SystemBeep() { MessageBeep(MB_OK); }

}  // namespace plat
