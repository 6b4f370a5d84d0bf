// SPDX-License-Identifier: MIT
// The window system's presence on Windows: a program started there always
// has its desktop to open windows on.
#include "platform/display.h"

std::string plat::DisplayProblem(int, char**) { return std::string(); }
