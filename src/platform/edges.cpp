// SPDX-License-Identifier: MIT
// The classic 3-D window edges in the system colours, for a window system
// that draws none of its own.
#include "platform/canvas.h"
#include "platform/control_core.h"

namespace plat {

namespace {
// System colour references (bit 31 and the colour's index).
constexpr uint32_t kWindowFrame = 0x80000006u;
constexpr uint32_t kButtonShadow = 0x80000010u;
constexpr uint32_t kButtonHighlight = 0x80000014u;
constexpr uint32_t kDarkShadow3D = 0x80000015u;
constexpr uint32_t kLight3D = 0x80000016u;
}  // namespace

void DrawClassicEdge(PCanvas& canvas, int width, int height, int edge) {
    if (edge == 2 || width < 2 || height < 2) return;
    auto line = [&](int x, int y, int w, int h, uint32_t color) { canvas.FillRect(TRect{x, y, x + w, y + h}, color); };
    const int x1 = width - 1, y1 = height - 1;
    if (edge == 1) {
        line(0, 0, width, 1, kWindowFrame);
        line(0, y1, width, 1, kWindowFrame);
        line(0, 0, 1, height, kWindowFrame);
        line(x1, 0, 1, height, kWindowFrame);
        return;
    }
    line(0, 0, width - 1, 1, kButtonShadow);  // outer: shadow top and left
    line(0, 0, 1, height - 1, kButtonShadow);
    line(0, y1, width, 1, kButtonHighlight);  // outer: highlight bottom and right
    line(x1, 0, 1, height, kButtonHighlight);
    line(1, 1, width - 3, 1, kDarkShadow3D);  // inner: dark shadow top and left
    line(1, 1, 1, height - 3, kDarkShadow3D);
    line(1, y1 - 1, width - 2, 1, kLight3D);  // inner: light bottom and right
    line(x1 - 1, 1, 1, height - 2, kLight3D);
}

}  // namespace plat
