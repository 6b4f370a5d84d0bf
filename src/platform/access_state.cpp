// SPDX-License-Identifier: MIT
// The accessibility states every backend keeps in the core; the setters,
// which also tell the toolkit, are the backends' own.
#include "platform/control.h"
#include "platform/control_core.h"

namespace plat {

bool PControl::AccessibleExpandable() const { return CoreOf(*this).accessExpandable; }
bool PControl::AccessibleExpanded() const { return CoreOf(*this).accessExpanded; }

}  // namespace plat
