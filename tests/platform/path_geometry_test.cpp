// SPDX-License-Identifier: MIT
// The geometry behind the drawing objects: a quarter arc as one cubic, and
// the start of a run of text in its box under each string alignment.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/path_geometry.h"

namespace plat {
namespace {

constexpr double k = 0.5522847498 * 50;  // the control arm of a 50-pixel radius

struct ArcCase {
    const char* name;
    float start, sweep;
    TPointF points[4];
};

void PrintTo(const ArcCase& c, std::ostream* os) { *os << c.name; }

class QuarterArc : public ::testing::TestWithParam<ArcCase> {};

// The circle inscribed in (0, 0, 100, 100): centre (50, 50), radius 50.
TEST_P(QuarterArc, IsOneCubicOnTheCircle) {
    const ArcCase& c = GetParam();
    TPointF got[4];
    ASSERT_TRUE(QuarterArcCubic(0, 0, 100, 100, c.start, c.sweep, got));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].X, c.points[i].X, 1e-9);
        EXPECT_NEAR(got[i].Y, c.points[i].Y, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuarterArc,
    ::testing::Values(
        // Clockwise with y down: from the right end down to the bottom.
        ArcCase{"right_to_bottom", 0, 90, {{100, 50}, {100, 50 + k}, {50 + k, 100}, {50, 100}}},
        ArcCase{"bottom_back_to_right", 90, -90, {{50, 100}, {50 + k, 100}, {100, 50 + k}, {100, 50}}},
        ArcCase{"left_to_top", 180, 90, {{0, 50}, {0, 50 - k}, {50 - k, 0}, {50, 0}}},
        // A negative start counts back from the x axis: -90 is the top.
        ArcCase{"negative_start_is_the_top", -90, 90, {{50, 0}, {50 + k, 0}, {100, 50 - k}, {100, 50}}},
        ArcCase{"a_full_turn_on_is_the_same", 360, 90, {{100, 50}, {100, 50 + k}, {50 + k, 100}, {50, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuarterArcCubic, OnlyQuartersOnTheAxesAreCubics) {
    struct Case {
        const char* name;
        float start, sweep;
    };
    const Case cases[] = {{"half_turn", 0, 180}, {"eighth", 0, 45}, {"off_the_axes", 30, 90}, {"no_sweep", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPointF got[4] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
        EXPECT_FALSE(QuarterArcCubic(0, 0, 100, 100, c.start, c.sweep, got));
        EXPECT_EQ(got[3].X, -1);  // left as it was
    }
}

// An ellipse scales each radius on its own: the box (10, 20, 40, 60).
TEST(QuarterArcCubic, EllipseKeepsBothRadii) {
    TPointF got[4];
    ASSERT_TRUE(QuarterArcCubic(10, 20, 40, 60, 0, 90, got));
    EXPECT_DOUBLE_EQ(got[0].X, 50);
    EXPECT_DOUBLE_EQ(got[0].Y, 50);
    EXPECT_DOUBLE_EQ(got[3].X, 30);
    EXPECT_DOUBLE_EQ(got[3].Y, 80);
    EXPECT_NEAR(got[1].Y - got[0].Y, 0.5522847498 * 30, 1e-9);
    EXPECT_NEAR(got[2].X - got[3].X, 0.5522847498 * 20, 1e-9);
}

TEST(AlignedStart, PlacesTheRunInTheBox) {
    struct Case {
        const char* name;
        TStringAlignment alignment;
        double extent, start;
    };
    // A box from 10 over 100.
    const Case cases[] = {
        {"near", StringAlignmentNear, 40, 10},
        {"centre", StringAlignmentCenter, 40, 40},
        {"far", StringAlignmentFar, 40, 70},
        {"centre_of_wider_text", StringAlignmentCenter, 120, 0},
        {"far_of_wider_text", StringAlignmentFar, 120, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(AlignedStart(10, 100, c.extent, c.alignment), c.start);
    }
}

}  // namespace
}  // namespace plat
