// SPDX-License-Identifier: MIT
// The system's warning sound.
#include "platform/win32/win32_impl.h"

namespace plat {

void SystemBeep() { MessageBeep(MB_OK); }

}  // namespace plat
