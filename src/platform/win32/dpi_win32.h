// SPDX-License-Identifier: MIT
// The Win32 backend's pixel scaling: the program lays out and draws in
// pixels of a 96-DPI screen, and these turn its lengths into the window's
// device pixels and back, and follow a window moved to a screen of another
// DPI. Only platform/win32/ includes this.
#pragma once

#include "platform/types.h"
#include "platform/win32/win32_impl.h"

namespace plat::win32 {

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

// The DPI of a window: the system's answer for it (GetDpiForWindow where the
// system has it), else the screen's pixels per inch.
int DpiOfWindow(HWND hwnd);
// The DPI new top-level windows start at.
int SystemDpi();

// WM_DPICHANGED on a top-level window: every control of its tree keeps its
// logical geometry, fonts, margins and icon at the new DPI; the window takes
// the suggested rectangle (device pixels, on the screen) and repaints.
void FollowDpiChange(PControl::Impl* top, int dpi, const RECT& suggested);

// The font a control's window shows at its DPI: its font record's, or the
// dialog font for a control without one.
HFONT WindowFontOf(const PControl::Impl* d);

// The extra width of each side of a control's border at its DPI: the system
// draws a client edge of 2 and a border of 1 device pixels at every DPI.
int ExtraBorder(const PControl::Impl* d);
// The button's picture for its DPI: the drawing of the icon whose width is
// closest to the icon's scaled width, resampled to that width if none has it.
PImage IconForDpi(const PImage& icon, const std::vector<PImage>& larger, int dpi);

}  // namespace plat::win32
