// SPDX-License-Identifier: MIT
// The Win32 backend's pixel scaling: the program lays out and draws in
// pixels of a 96-DPI screen, and these turn its lengths into the window's
// device pixels and back, and follow a window moved to a screen of another
// DPI. Only platform/win32/ includes this.
#pragma once

#include "platform/dpi_scale.h"
#include "platform/types.h"
#include "platform/win32/win32_impl.h"

namespace plat::win32 {

// The scaling of the shared core, under the backend's names too.
using plat::IconForDpi;
using plat::kLogicalDpi;
using plat::Scale;
using plat::Unscale;
using plat::UnscaleUp;

// --- a window's geometry in logical pixels ---
// Every edge of a child window lies at its logical place in the top-level
// window's client area scaled as one length (not as the sum of its parents'
// rounded offsets), so that nested windows stay within half a device pixel
// of their logical place at any depth, and each logical length reads back
// exactly as it was set. A top-level window is placed on the screen by its
// scaled position and size.

// The window rectangle in its parent's client area (the screen for a
// top-level window), logical.
TRect LogicalBounds(const PControl::Impl* d);
// Places the window at a logical rectangle of its parent's client area.
void PlaceLogical(PControl::Impl* d, int left, int top, int width, int height);
// The client area's logical width and height.
TPoint LogicalClientSize(const PControl::Impl* d);
// The client origin on the screen, logical.
TPoint LogicalClientOrigin(const PControl::Impl* d);
// The window rectangle on the screen, logical.
TRect LogicalScreenRect(const PControl::Impl* d);
// The client origin in the parent's client area, logical.
TPoint LogicalOriginInParent(const PControl::Impl* d);
// A device point of the client area as a logical one.
TPoint LogicalClientPoint(const PControl::Impl* d, int x, int y);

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

// Whether a child's border needs more device pixels at its DPI than the
// system gives it: the system draws a client edge of 2 and a border of 1
// device pixels at every DPI.
bool HasExtraBorder(const PControl::Impl* d);
// WM_NCCALCSIZE after the system's own: the client rectangle (in the
// parent's client area, as the window's) moved in so that the border has
// its logical width.
void TakeExtraBorder(const PControl::Impl* d, const RECT& window, RECT& client);
// WM_NCPAINT after the system's own: the border's part inside the system's
// edge, in the control's colour.
void PaintExtraBorder(PControl::Impl* d);

}  // namespace plat::win32
