// SPDX-License-Identifier: MIT
// The expandable and expanded states of a control, kept in the core, where
// the control's accessibility object reads them.
#include "platform/win32/win32_impl.h"

namespace plat {

void PControl::SetAccessibleExpandable(bool on) { impl_->accessExpandable = on; }
void PControl::SetAccessibleExpanded(bool on) { impl_->accessExpanded = on; }

}  // namespace plat
