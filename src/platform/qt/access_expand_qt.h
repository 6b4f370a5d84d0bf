// SPDX-License-Identifier: MIT
// The expandable and expanded states of a control in its accessibility
// interface (access_expand_qt.cpp).
#pragma once

#include <QAccessible>

namespace plat {
class PControl;
}

namespace plat::qt {

// Adds the control's expandable, expanded and collapsed states to `state`.
void AddExpandState(const PControl* control, QAccessible::State& state);

}  // namespace plat::qt
