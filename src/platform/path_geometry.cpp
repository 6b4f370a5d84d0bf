// SPDX-License-Identifier: MIT
// A quarter arc as a cubic, the start of aligned text, covered pixels and
// brush keys (path_geometry.h).
#include "platform/path_geometry.h"

#include <cmath>

#include "platform/value_cache.h"

namespace plat {

// Geometry and cache-key helpers that share no state. The arc is built from quadrant numbers
// rather than sines, so both ends lie on the axes of the ellipse; a sweep other than 90 or -90, or
// a start that is no multiple of 90, answers false and leaves `points` untouched.
bool QuarterArcCubic(int x, int y, int w, int h, float startAngle, float sweepAngle, TPointF (&points)[4]) {
    if (!((sweepAngle == 90.0f || sweepAngle == -90.0f) && std::fmod(startAngle, 90.0f) == 0.0f)) return false;
    constexpr double kappa = 0.5522847498;
    const double rx = w / 2.0, ry = h / 2.0, cx = x + rx, cy = y + ry;
    // A remainder keeps its sign in C++, hence the added 4: a start of -90 gives -1, then 3.
    const int q0 = ((int(startAngle) / 90) % 4 + 4) % 4;
    const int q1 = ((q0 + (sweepAngle > 0 ? 1 : -1)) % 4 + 4) % 4;
    static const int kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
    const double dir = sweepAngle > 0 ? 1 : -1;
    const TPointF p0{cx + rx * kCos[q0], cy + ry * kSin[q0]};
    const TPointF p3{cx + rx * kCos[q1], cy + ry * kSin[q1]};
    // Tangents (d/dtheta, y down) at both ends.
    const TPointF t0{-rx * kSin[q0] * dir, ry * kCos[q0] * dir};
    const TPointF t1{-rx * kSin[q1] * dir, ry * kCos[q1] * dir};
    points[0] = p0;
    // Each inner point lies kappa of a tangent from its end: a 20 x 20 box at (0, 0), start 0,
    // sweep 90, gives (20, 10), (20, 15.52), (15.52, 20), (10, 20).
    points[1] = {p0.X + kappa * t0.X, p0.Y + kappa * t0.Y};
    points[2] = {p3.X - kappa * t1.X, p3.Y - kappa * t1.Y};
    points[3] = p3;
    return true;
}

double AlignedStart(double start, double length, double extent, TStringAlignment alignment) {
    // An extent larger than the length starts before `start`: 14 in 10 gives start - 2 centred,
    // start - 4 far.
    if (alignment == StringAlignmentCenter) return start + (length - extent) / 2;
    if (alignment == StringAlignmentFar) return start + length - extent;
    return start;
}

TRect CoveringPixels(double left, double top, double right, double bottom) {
    // Rounds outward so that partly covered pixels count: 1.2 to 3.5 becomes 1 to 4.
    return {int(std::floor(left)), int(std::floor(top)), int(std::ceil(right)), int(std::ceil(bottom))};
}

void AppendBrushKey(std::string& key, const TGPBrush& brush) {
    // The leading letter keeps the two kinds apart; another kind of brush leaves the key as it
    // was.
    if (auto* solid = dynamic_cast<const TGPSolidBrush*>(&brush)) {
        key += 's';
        AppendToKey(key, solid->Color());
    } else if (auto* linear = dynamic_cast<const TGPLinearGradientBrush*>(&brush)) {
        key += 'g';
        const TGPRect& r = linear->Rect();
        const int v[5] = {r.X, r.Y, r.Width, r.Height, int(linear->Mode())};
        AppendToKey(key, v);
        AppendToKey(key, linear->Color1());
        AppendToKey(key, linear->Color2());
    }
}

}  // namespace plat
