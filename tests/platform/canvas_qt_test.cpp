// SPDX-License-Identifier: MIT
// The Qt painter under a canvas keeps the canvas's logical coordinates, so
// that Qt code painting through it lands where the canvas would.
#include <gtest/gtest.h>

#include <QPainter>

#include "platform/canvas.h"
#include "platform/qt/canvas_qt.h"

namespace plat {
namespace {

constexpr uint32_t kBlack = 0xFF000000u;

TEST(CanvasTest, PainterOfACanvasIsSetUpForLogicalCoordinates) {
    auto c = PCanvas::CreatePicture(20, 20);
    c->SetViewportOrg({5, 6});
    QPainter* p = qt::PainterOf(*c);
    p->save();
    p->fillRect(QRect(0, 0, 1, 1), Qt::black);
    p->restore();
    EXPECT_EQ(c->Picture().At(5, 6), kBlack);
}

}  // namespace
}  // namespace plat
