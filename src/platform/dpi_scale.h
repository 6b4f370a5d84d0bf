// SPDX-License-Identifier: MIT
// Logical (96-DPI) lengths in device pixels and back, with the rounding a
// backend that scales its windows keeps to, and the icon drawing that suits
// a DPI. Toolkit-free: the backends and the tests include it.
#pragma once

#include <vector>

#include "platform/image.h"
#include "platform/types.h"

namespace plat {

// The DPI the program's own lengths are given in.
inline constexpr int kLogicalDpi = 96;

// A logical length in device pixels at `dpi`, rounded as MulDiv(v, dpi, 96)
// rounds (half away from zero): 1 at 144 DPI is 2, -1 is -2.
int Scale(int v, int dpi);
// A device length in logical pixels, rounded to the nearest (half away from
// zero); Unscale(Scale(v, dpi), dpi) == v for every dpi of 96 or more.
int Unscale(int v, int dpi);
// A device extent in logical pixels, rounded up, so that a logical box of
// that size holds the device extent again once scaled (text that must fit).
int UnscaleUp(int v, int dpi);
TRect Scale(const TRect& r, int dpi);
TRect Unscale(const TRect& r, int dpi);
// The logical length of the device span origin .. origin + extent, each end
// unscaled on its own: what the span covers once it is placed at `origin`.
int UnscaleSpan(int origin, int extent, int dpi);

// The device place of an edge `border` logical pixels inside a device edge
// (sign 1 moves right or down, -1 left or up), both measured from a device
// origin that lies `origin` device pixels from the logical grid's zero.
int InnerEdge(int edge, int origin, int border, int sign, int dpi);

// The button's picture for its DPI: the drawing of the icon whose width is
// closest to the icon's scaled width, resampled to that width if none has it.
PImage IconForDpi(const PImage& icon, const std::vector<PImage>& larger, int dpi);

}  // namespace plat
