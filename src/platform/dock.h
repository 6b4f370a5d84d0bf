// SPDX-License-Identifier: MIT
// Docking of aligned children inside a parent's client area: the pure
// placement rule, kept apart from any toolkit so that it can be tested alone.
#pragma once

#include <vector>

#include "platform/types.h"

namespace plat {

// One child as the docking sees it: its alignment, whether it is shown, and
// its bounds (in the parent's client coordinates), which Dock rewrites.
struct TDockChild {
    TAlign Align = TAlign::None;
    bool Visible = true;
    TRect Bounds;
};

// Places the visible aligned children, in order, inside `area` (the client
// area less the margins) with `spacing` kept at the edges and between them.
// Left, Top, Right and Bottom keep their own width or height and take the
// whole extent of the remaining rectangle on the other axis, which then
// shrinks by that size plus the spacing; Fill children take what remains
// after all the others. Hidden and unaligned children are left alone. A
// rectangle that runs out gives zero extents, never negative ones.
//
// Example: area (0, 0, 140, 90), spacing 2, a Top child 22 high and three
// Bottom children 19 high: (2, 2, 138, 24), then tops at 69, 48 and 27.
void Dock(const TRect& area, int spacing, std::vector<TDockChild>& children);

}  // namespace plat
