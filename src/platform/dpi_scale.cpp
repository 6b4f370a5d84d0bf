// SPDX-License-Identifier: MIT
// Logical lengths to device pixels and back, and the icon for a DPI.
#include "platform/dpi_scale.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace plat {

namespace {

// n / d rounded to the nearest integer, halves away from zero (d > 0).
int DivideRounded(int64_t n, int64_t d) {
    const int64_t q = (2 * std::llabs(n) + d) / (2 * d);
    return static_cast<int>(n < 0 ? -q : q);
}

// The picture resampled to width x height, each target pixel from the
// source pixel under its centre.
PImage Resampled(const PImage& from, int width, int height) {
    PImage out(width, height);
    for (int y = 0; y < height; ++y) {
        const int sy = std::min(from.Height - 1, (2 * y + 1) * from.Height / (2 * height));
        for (int x = 0; x < width; ++x) {
            const int sx = std::min(from.Width - 1, (2 * x + 1) * from.Width / (2 * width));
            out.Pixels[size_t(y) * size_t(width) + size_t(x)] =
                from.Pixels[size_t(sy) * size_t(from.Width) + size_t(sx)];
        }
    }
    return out;
}

}  // namespace

int Scale(int v, int dpi) { return dpi == kLogicalDpi ? v : DivideRounded(int64_t(v) * dpi, kLogicalDpi); }

int Unscale(int v, int dpi) {
    return dpi == kLogicalDpi || dpi <= 0 ? v : DivideRounded(int64_t(v) * kLogicalDpi, dpi);
}

int UnscaleUp(int v, int dpi) {
    if (dpi == kLogicalDpi || dpi <= 0) return v;
    const int64_t n = int64_t(v) * kLogicalDpi;
    // Division truncates towards zero, which for a negative quotient is up.
    return static_cast<int>(n > 0 ? (n + dpi - 1) / dpi : n / dpi);
}

TRect Scale(const TRect& r, int dpi) {
    const int left = Scale(r.Left, dpi), top = Scale(r.Top, dpi);
    return {left, top, left + Scale(r.Width(), dpi), top + Scale(r.Height(), dpi)};
}

TRect Unscale(const TRect& r, int dpi) {
    const int left = Unscale(r.Left, dpi), top = Unscale(r.Top, dpi);
    return {left, top, left + Unscale(r.Width(), dpi), top + Unscale(r.Height(), dpi)};
}

int UnscaleSpan(int origin, int extent, int dpi) { return Unscale(origin + extent, dpi) - Unscale(origin, dpi); }

int InnerEdge(int edge, int origin, int border, int sign, int dpi) {
    return Scale(Unscale(edge + origin, dpi) + sign * border, dpi) - origin;
}

PImage IconForDpi(const PImage& icon, const std::vector<PImage>& larger, int dpi) {
    if (icon.Empty() || dpi == kLogicalDpi) return icon;
    const int width = std::max(1, Scale(icon.Width, dpi)), height = std::max(1, Scale(icon.Height, dpi));
    const PImage* best = &icon;
    for (const PImage& drawing : larger)
        if (!drawing.Empty() && std::abs(drawing.Width - width) < std::abs(best->Width - width)) best = &drawing;
    if (best->Width == width && best->Height == height) return *best;
    return Resampled(*best, width, height);
}

}  // namespace plat
