// SPDX-License-Identifier: MIT
// The accessibility properties and states every backend keeps in the core;
// the backend hands a new name or description to its window and tells the
// system's screen-reader interface of a changed state.
#include "platform/control.h"
#include "platform/control_core.h"

namespace plat {

void PControl::SetAccessibleName(const std::string& name) {
    CoreOf(*this).accessName = name;
    CoreOf(*this).ApplyAccessText();
}
const std::string& PControl::AccessibleName() const { return CoreOf(*this).accessName; }
void PControl::SetAccessibleDescription(const std::string& text) {
    CoreOf(*this).accessDescription = text;
    CoreOf(*this).ApplyAccessText();
}
void PControl::SetAccessibleRole(TAccessRole role) { CoreOf(*this).accessRole = role; }
TAccessRole PControl::AccessibleRole() const { return CoreOf(*this).accessRole; }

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
