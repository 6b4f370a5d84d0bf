// SPDX-License-Identifier: MIT
// System colours on Qt: taken from the application's palette, kept in a
// table that a palette change refreshes, and the palette that gives the
// classic table back.
#pragma once

#include <QPalette>

namespace plat::qt {

// A palette whose roles give every system colour that a role carries its
// classic value (SysColor then answers ClassicSysColor for every index);
// the roles no system colour maps to keep `base`'s colours. Tests set it
// so that their pictures do not depend on the platform's default palette.
QPalette ClassicPalette(const QPalette& base);

// Starts following the application's palette: from now on a palette change
// refreshes the system colours and every control's colours, and repaints
// them. Needs the application object; later calls do nothing.
void FollowPalette();

}  // namespace plat::qt
