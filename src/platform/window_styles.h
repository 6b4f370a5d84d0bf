// SPDX-License-Identifier: MIT
// The Win32 cursor and message-box icon numbers that controls take
// (PControl::SetCursor, message boxes), beside the window style bits of
// platform/types.h, for the code that has no Windows
// headers: the shared core and the Qt backend. The Win32 backend uses the
// system's own definitions instead and never includes this.
#pragma once

#include <cstdint>

#include "platform/types.h"  // the window style bits

namespace plat {

inline constexpr uint32_t MB_ICONQUESTION = 0x20;

inline constexpr int IDC_ARROW = 32512, IDC_IBEAM = 32513, IDC_WAIT = 32514, IDC_CROSS = 32515, IDC_UPARROW = 32516,
                     IDC_SIZENWSE = 32642, IDC_SIZENESW = 32643, IDC_SIZEWE = 32644, IDC_SIZENS = 32645,
                     IDC_SIZEALL = 32646, IDC_NO = 32648, IDC_HAND = 32649, IDC_APPSTARTING = 32650, IDC_HELP = 32651;

}  // namespace plat
