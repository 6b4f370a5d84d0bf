// SPDX-License-Identifier: MIT
// The part of the test kit that is the same over every backend: a click
// made of its press and release, the centre a test aims at, and the
// pictures of the screen.
#include "platform/testkit_backend.h"

namespace plat::testkit {

void MouseClick(PControl* control, TButton button, TPoint at, uint32_t shift) {
    MousePress(control, button, at, shift);
    MouseRelease(control, button, at, shift);
}

TPoint Centre(const PControl* control) {
    const TPoint size = WindowSize(control);
    return {(size.X - 1) / 2, (size.Y - 1) / 2};
}

TImage OpaqueImage(int width, int height, const uint32_t* rows, size_t stride) {
    TImage out;
    if (width <= 0 || height <= 0 || !rows) return out;
    out.Width = width;
    out.Height = height;
    out.Pixels.reserve(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = rows + size_t(y) * stride;
        for (int x = 0; x < width; ++x) out.Pixels.push_back(row[x] | 0xFF000000u);
    }
    return out;
}

}  // namespace plat::testkit
