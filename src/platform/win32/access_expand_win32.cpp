// SPDX-License-Identifier: MIT
// The expandable and expanded states of a control, kept in the core, where
// the control's accessibility object reads them; a change is announced.
#include "platform/win32/win32_impl.h"

namespace plat {

namespace {
// A screen reader that follows the control hears of a state that changed.
void TellStateChanged(PControl::Impl& d, bool& state, bool on) {
    if (state == on) return;
    state = on;
    if (d.hwnd) NotifyWinEvent(EVENT_OBJECT_STATECHANGE, d.hwnd, OBJID_CLIENT, CHILDID_SELF);
}
}  // namespace

void PControl::SetAccessibleExpandable(bool on) { TellStateChanged(*impl_, impl_->accessExpandable, on); }
void PControl::SetAccessibleExpanded(bool on) { TellStateChanged(*impl_, impl_->accessExpanded, on); }

}  // namespace plat
