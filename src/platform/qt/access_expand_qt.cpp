// SPDX-License-Identifier: MIT
// The expandable and expanded states of a control, kept in the core: how
// the toolkit's accessibility hears of a change and reads them.
#include "platform/qt/access_expand_qt.h"

#include "platform/qt/control_impl.h"

namespace plat {

void PControl::Impl::AnnounceAccessState() {
    if (!widget || !QAccessible::isActive()) return;
    QAccessible::State changed;
    changed.expandable = true;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace plat

namespace plat::qt {

void AddExpandState(const PControl* control, QAccessible::State& state) {
    if (!control || !control->AccessibleExpandable()) return;
    state.expandable = true;
    state.expanded = control->AccessibleExpanded();
    state.collapsed = !control->AccessibleExpanded();
}

}  // namespace plat::qt
