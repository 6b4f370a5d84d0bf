// SPDX-License-Identifier: MIT
// The accessibility states every backend keeps in the core; a change is
// told to the system's screen-reader interface by the backend.
#include "platform/control.h"
#include "platform/control_core.h"

namespace plat {

bool PControl::AccessibleExpandable() const { return CoreOf(*this).accessExpandable; }
bool PControl::AccessibleExpanded() const { return CoreOf(*this).accessExpanded; }

namespace {
void SetState(ControlCore& d, bool ControlCore::*state, bool on) {
    if (d.*state == on) return;
    d.*state = on;
    if (!d.dead) d.AnnounceAccessState();
}
}  // namespace

void PControl::SetAccessibleExpandable(bool on) { SetState(CoreOf(*this), &ControlCore::accessExpandable, on); }
void PControl::SetAccessibleExpanded(bool on) { SetState(CoreOf(*this), &ControlCore::accessExpanded, on); }

}  // namespace plat
