// SPDX-License-Identifier: MIT
// Colour rules, corner sizes and the rounded outline of the drawing helpers.
#include <gtest/gtest.h>

#include "drawn/GDIPHelpers.h"
#include "platform/application.h"

namespace {

// Checks the drawing helpers through their return values and output arguments, without a form or a
// capture. The colour tests cover shading, the lookup of system colours and the reordering from
// 0x00BBGGRR to ARGB. The others cover corner sizes, the bounds of the rounded path, and pictures
// that cannot be drawn.
TEST(ShadeColor, LightensAndDarkensWithClamping) {
    // Each byte is shaded by itself: lightening 0xF0 by 80 gives 320, which is held at 255.
    struct TCase {
        const char* Name;
        uint32_t Color;
        int Amount;
        bool Lighten;
        uint32_t Result;
    } cases[] = {
        {"DarkenWhite", 0x00FFFFFF, 48, false, 0x00CFCFCF},
        {"LightenBlack", 0x00000000, 80, true, 0x00505050},
        {"LightenClampsAt255", 0x00F0F0F0, 80, true, 0x00FFFFFF},
        {"DarkenClampsAt0", 0x00C06030, 48, false, 0x00903000},  // red 48, green 96, blue 192
        {"HighBitsOfPlainColourDropped", 0x7F102030, 0, true, 0x00102030},
    };
    for (const auto& c : cases) EXPECT_EQ(ShadeColor(c.Color, c.Amount, c.Lighten), c.Result) << c.Name;
}

TEST(ShadeColor, ResolvesSystemColoursFirst) {
    // These values have the top bit set, which marks a reference to a system colour instead of a
    // colour.
    for (uint32_t ref : {0x8000000Fu, 0x80000011u, 0x8000000Du, 0xFF000005u}) {
        const uint32_t shaded = ShadeColor(ref, 48, false);
        EXPECT_EQ(shaded, ShadeColor(plat::ResolveSysColor(ref), 48, false)) << std::hex << ref;
        // A leftover top bit would make the result read as a reference again.
        EXPECT_EQ(shaded & 0x80000000u, 0u) << std::hex << ref;
    }
    EXPECT_EQ(ResolveColor(0x00123456), 0x00123456u);
    EXPECT_EQ(ResolveColor(0x8000000F), plat::SysColor(15));
}

TEST(ColorToArgb, ReordersWithoutLookup) {
    // Blue 33, green 66 and red 99 come out as red, green, blue behind the alpha, 128 being 0x80.
    EXPECT_EQ(ColorToArgb(0x00336699, 128), 0x80996633u);
    EXPECT_EQ(ColorToArgb(0x00336699, 255), 0xFF996633u);
    // The low byte 0F simply becomes red, so a reference has to go through ResolveColor first.
    EXPECT_EQ(ColorToArgb(0x8000000F, 255), 0xFF0F0000u);  // a reference is taken as it stands
    EXPECT_EQ(RgbToArgb(0x99, 0x66, 0x33), 0xFF996633u);
}

TEST(MakeCornerSizes, HalfTheSizeWhereRounded) {
    EXPECT_EQ(MakeCornerSizes(10, true, false, true, false), (TCornerSizes{5, 1, 5, 1}));
    // Integer halving turns 3 into 1, so such a corner equals an unrounded one.
    EXPECT_EQ(MakeCornerSizes(3, true, true, true, true), (TCornerSizes{1, 1, 1, 1}));
    EXPECT_EQ(MakeCornerSizes(8, true, true, true, true), (TCornerSizes{4, 4, 4, 4}));
    EXPECT_EQ(MakeCornerSizes(2, false, false, false, false), (TCornerSizes{1, 1, 1, 1}));
}

TEST(RoundRectPath, OutlineStaysInsideTheRectangle) {
    struct TCase {
        plat::TGPRect Rect;
        TCornerSizes Corners;
        // Right and Bottom are one less than position plus size, as in 5 + 20 - 1 = 24, so a
        // one-pixel outline stays on the last column and row.
        float Left, Top, Right, Bottom;
    } cases[] = {
        {{0, 0, 10, 10}, {1, 1, 1, 1}, 0, 0, 9, 9},
        {{0, 0, 100, 40}, {10, 10, 10, 10}, 0, 0, 99, 39},
        {{5, 7, 20, 30}, {4, 1, 4, 1}, 5, 7, 24, 36},
    };
    for (const auto& c : cases) {
        auto path = RoundRectPath(c.Rect, c.Corners);
        float l, t, r, b;
        path->GetBounds(l, t, r, b);
        EXPECT_FLOAT_EQ(l, c.Left);
        EXPECT_FLOAT_EQ(t, c.Top);
        EXPECT_FLOAT_EQ(r, c.Right);
        EXPECT_FLOAT_EQ(b, c.Bottom);
    }
}

TEST(DrawStreamImage, NoPictureOrUndecodableBytesGiveZeroSize) {
    // Starting from -1 shows that the zeros were written by the call.
    int w = -1, h = -1;
    // The canvas is null too, so both calls have to finish without drawing.
    DrawStreamImage(nullptr, nullptr, 0, 0, true, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    plat::TMemoryStream junk;
    junk.Write("not an image", 12);
    w = h = -1;
    DrawStreamImage(nullptr, &junk, 0, 0, true, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

}  // namespace
