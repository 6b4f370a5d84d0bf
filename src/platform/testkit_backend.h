// SPDX-License-Identifier: MIT
// What each backend's test kit supplies to the shared part (testkit.cpp).
// Only the test kits include this.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/testkit.h"

namespace plat::testkit {

// The outer size of the control's window, border included: the size of
// Grab's picture. Zero for a control without a window.
TPoint WindowSize(const PControl* control);

// A picture from rows of 0x??RRGGBB pixels (`stride` pixels apart, the top
// row first), every pixel opaque: the screen has no alpha.
TImage OpaqueImage(int width, int height, const uint32_t* rows, size_t stride);

}  // namespace plat::testkit
