// SPDX-License-Identifier: MIT
// The expandable and expanded states of a control, kept in the core and
// announced to the toolkit's accessibility when they change.
#include "platform/qt/access_expand_qt.h"

#include "platform/qt/control_impl.h"

namespace plat {
namespace {

void AnnounceExpandState(PControl::Impl* d) {
    if (d->dead || !d->widget || !QAccessible::isActive()) return;
    QAccessible::State changed;
    changed.expandable = true;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(d->widget, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void PControl::SetAccessibleExpandable(bool on) {
    if (impl_->accessExpandable == on) return;
    impl_->accessExpandable = on;
    AnnounceExpandState(impl_.get());
}

void PControl::SetAccessibleExpanded(bool on) {
    if (impl_->accessExpanded == on) return;
    impl_->accessExpanded = on;
    AnnounceExpandState(impl_.get());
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
