// SPDX-License-Identifier: MIT
// The one backend hook behind Beep (application.h).
#pragma once

namespace plat {

// Sounds the window system's default warning, at once and without waiting
// for it to end. Called by Beep when no test hook is set.
void SystemBeep();

}  // namespace plat
