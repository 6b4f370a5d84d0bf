// SPDX-License-Identifier: MIT
// Geometry a drawing backend works out itself when its toolkit lacks the
// drawing objects' own conventions: a quarter arc as one cubic Bezier,
// where a run of text starts in its layout box under a string alignment,
// the whole pixels a drawing covers, and the key of a brush's values.
#pragma once

#include <string>

#include "platform/gdiplus.h"
#include "platform/types.h"

namespace plat {

struct TPointF {
    double X = 0, Y = 0;
};

// The arc of the ellipse inscribed in (x, y, w, h) from startAngle over
// sweepAngle degrees (clockwise, y down) as one cubic: its start, two
// control points and its end, with the circle constant of the usual arc
// approximation. False (points untouched) unless the arc is a quarter: a
// start on a multiple of 90 degrees and a sweep of +90 or -90.
bool QuarterArcCubic(int x, int y, int w, int h, float startAngle, float sweepAngle, TPointF (&points)[4]);

// Where content `extent` long starts in a box that starts at `start` and is
// `length` long: at the start, centred, or ending with the box.
double AlignedStart(double start, double length, double extent, TStringAlignment alignment);

// The whole device pixels that hold the box left .. right, top .. bottom.
TRect CoveringPixels(double left, double top, double right, double bottom);

// Appends the brush's values (its kind, colours, gradient box and mode) to
// the key of a cache of what it painted.
void AppendBrushKey(std::string& key, const TGPBrush& brush);

}  // namespace plat
