// SPDX-License-Identifier: MIT
// Lifetime of a control as code that keeps a pointer to one sees it: whether
// it is still usable, and a notice when it goes that no other code can
// replace or clear (unlike OnDestroy, which belongs to the control's owner).
#pragma once

#include <functional>

namespace plat {

class PControl;

// False from the moment Destroy starts on the control; while the pointer is
// valid at all (until the watchers below have run) this may be asked.
bool ControlAlive(const PControl* control);

// Runs `watcher` once when the control's window goes, whoever destroys it.
// From then on the pointer may only be compared, never used.
void WatchDestroy(PControl* control, std::function<void()> watcher);

}  // namespace plat
