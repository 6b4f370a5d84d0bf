// SPDX-License-Identifier: MIT
// The scaling arithmetic a DPI-aware backend lays its windows out with:
// rectangles whose edges are scaled one by one, spans that read back as
// the logical length they were placed with, and a border moved inwards by
// its logical width.
#include <gtest/gtest.h>

#include "platform/dpi_scale.h"

namespace plat {
namespace {

TEST(DpiScale, ARectangleKeepsItsScaledSizeWhereverItStarts) {
    struct Case {
        const char* name;
        TRect logical;
        int dpi;
        TRect device;
    };
    const Case cases[] = {
        {"unchanged at 96", {3, 4, 10, 20}, 96, {3, 4, 10, 20}},
        {"odd start at 144: the width scaled alone", {1, 1, 4, 4}, 144, {2, 2, 7, 7}},
        {"negative origin at 144", {-3, -1, 0, 2}, 144, {-5, -2, 0, 3}},
        {"double at 192", {5, 6, 15, 26}, 192, {10, 12, 30, 52}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TRect got = Scale(c.logical, c.dpi);
        EXPECT_EQ(got.Left, c.device.Left);
        EXPECT_EQ(got.Top, c.device.Top);
        EXPECT_EQ(got.Right, c.device.Right);
        EXPECT_EQ(got.Bottom, c.device.Bottom);
        const TRect back = Unscale(got, c.dpi);
        EXPECT_EQ(back.Width(), c.logical.Width());
        EXPECT_EQ(back.Height(), c.logical.Height());
    }
}

TEST(DpiScale, ASpanPlacedOnTheGridReadsBackItsLogicalLength) {
    // Each logical span placed at each logical origin, as the geometry of a
    // nested window places it: both ends scaled on their own.
    for (int dpi : {96, 120, 144, 168, 192})
        for (int at = -20; at <= 20; ++at)
            for (int length = 0; length <= 40; ++length) {
                const int origin = Scale(at, dpi);
                ASSERT_EQ(UnscaleSpan(origin, Scale(at + length, dpi) - origin, dpi), length)
                    << length << " at " << at << ", " << dpi << " DPI";
            }
}

TEST(DpiScale, AnInnerEdgeLiesTheBorderInOnTheLogicalGrid) {
    struct Case {
        const char* name;
        int edge, origin, border, sign, dpi, inner;
    };
    const Case cases[] = {
        {"96: the border's width", 10, 0, 2, 1, 96, 12},
        {"96: the far edge moves back", 50, 0, 2, -1, 96, 48},
        {"144: two logical pixels are three", 15, 0, 2, 1, 144, 18},
        {"144: far edge", 60, 0, 2, -1, 144, 57},
        {"144: an origin off the grid counts", 0, 3, 1, 1, 144, 2},
        {"192: one pixel is two", 20, 0, 1, 1, 192, 22},
        {"no border: the edge itself", 15, 0, 0, 1, 144, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InnerEdge(c.edge, c.origin, c.border, c.sign, c.dpi), c.inner);
    }
}

}  // namespace
}  // namespace plat
