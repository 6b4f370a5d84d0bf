// SPDX-License-Identifier: MIT
// Pixels of the keypad's background: the rounded face over the parent's
// background, its gradient or solid fill and its outline.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "drawn/GDIPHelpers.h"
#include "keypad_fixture.h"
#include "platform/application.h"
#include "platform/testkit.h"

namespace {

using plat::testkit::TImage;

// |a - b| of each channel, a as a captured 0xAARRGGBB and b as 0x00BBGGRR.
int Distance(uint32_t a, uint32_t bgr) {
    using namespace plat::testkit;
    const int r = int(bgr & 0xFF), g = int((bgr >> 8) & 0xFF), b = int((bgr >> 16) & 0xFF);
    return std::max({std::abs(Red(a) - r), std::abs(Green(a) - g), std::abs(Blue(a) - b)});
}

std::string Hex(uint32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", plat::testkit::Red(c), plat::testkit::Green(c),
                  plat::testkit::Blue(c));
    return text;
}

#define EXPECT_PIXEL(image, x, y, bgr, tolerance)                                                                     \
    do {                                                                                                              \
        const uint32_t pixel_ = (image).Pixel((x), (y));                                                              \
        EXPECT_LE(Distance(pixel_, (bgr)), (tolerance)) << "pixel (" << (x) << ", " << (y) << ") is " << Hex(pixel_); \
    } while (0)

// The colour a vertical gradient from top to bottom over `height` has at row y.
uint32_t GradientAt(uint32_t top, uint32_t bottom, int y, int height) {
    const double t = (y + 0.5) / height;
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        const double a = (top >> shift) & 0xFF, b = (bottom >> shift) & 0xFF;
        out |= uint32_t(a + (b - a) * t + 0.5) << shift;
    }
    return out;
}

class KeypadPaint : public KeypadFixture {
protected:
    // The keypad's own colour differs from the form's, so that only the
    // copied parent background can put the form's colour into a corner.
    TVexaOrmic& MakePaintedKeypad() {
        TVexaOrmic& k = MakeKeypad();
        k.Color = 0x0000FF00;
        return k;
    }
    TImage Grab() { return plat::testkit::Grab(keypad->Control); }
};

constexpr uint32_t Bottom = 0xF0CAA6;
// BottomColor darkened by 48 on each channel.
constexpr uint32_t Outline = 0xC09A76;
constexpr uint32_t Hot = 0x38C5F3;

// Gaps where no child covers the background, with the assembly's layout:
// the 2-pixel strips at the edges and between the keys.
TEST_F(KeypadPaint, GradientFaceWithSquareTopAndRoundBottomCorners) {
    MakePaintedKeypad().Init();
    const TImage image = Grab();
    ASSERT_EQ(image.Width, 140);
    ASSERT_EQ(image.Height, 90);

    // Square top corners: the outline runs on into the corner (whose own
    // pixel holds the anti-aliased 1-pixel arc, mostly outline) and the face
    // fills the pixel diagonally inside it, where an arc box of 15 would
    // show the parent.
    for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {138, 0}, {139, 1}}) EXPECT_PIXEL(image, x, y, Outline, 2);
    for (auto [x, y] : {std::pair{1, 1}, {138, 1}}) EXPECT_PIXEL(image, x, y, 0xFFFFFF, 6);
    // Wine's GDI+ leaves the top-left corner pixel of the 1-pixel arc
    // uncovered (the parent shows in that one pixel); the pixels around it
    // above still show the corner square.
    if (!plat::testkit::UnderWine()) {
        EXPECT_GE(Distance(image.Pixel(0, 0), FormColor), 64);
    }
    EXPECT_GE(Distance(image.Pixel(139, 0), FormColor), 64);
    // Bottom corners rounded with arc boxes of 15 (radius 7.5): the parent
    // shows outside the arc, the face just inside it; a box of 30 would
    // leave (3, 86) outside too, a square corner would cover (0, 89).
    for (auto [x, y] : {std::pair{0, 89}, {0, 86}, {1, 87}, {3, 89}, {139, 89}, {139, 86}, {138, 87}, {136, 89}}) {
        EXPECT_PIXEL(image, x, y, FormColor, 0);
    }
    EXPECT_PIXEL(image, 3, 86, GradientAt(0xFFFFFF, Bottom, 86, 90), 6);
    EXPECT_PIXEL(image, 136, 86, GradientAt(0xFFFFFF, Bottom, 86, 90), 6);
    // The straight edges above the arcs and the bottom edge between them
    // carry the darkened outline.
    for (auto [x, y] : {std::pair{0, 78}, {139, 78}, {0, 40}, {70, 89}, {70, 0}}) EXPECT_PIXEL(image, x, y, Outline, 2);

    // The white top and the bottom colour at the bottom.
    EXPECT_PIXEL(image, 70, 1, 0xFFFFFF, 6);
    EXPECT_PIXEL(image, 70, 88, Bottom, 6);
    // Between two keys of the lowest row, through the transparent row.
    EXPECT_PIXEL(image, 24, 78, GradientAt(0xFFFFFF, Bottom, 78, 90), 6);
}

TEST_F(KeypadPaint, SolidFillResolvesASystemColourWithoutOutline) {
    TVexaOrmic& k = MakePaintedKeypad();
    k.FillStyle = 0;
    k.FillColor = 0x8000000F;  // button face
    k.Border = false;
    k.Init();
    const uint32_t face = plat::ResolveSysColor(0x8000000F);
    ASSERT_NE(face, FormColor);
    const TImage image = Grab();
    for (auto [x, y] : {std::pair{70, 1}, {70, 88}, {24, 78}, {1, 45}, {1, 1}}) {
        EXPECT_PIXEL(image, x, y, face, 0);
    }
    EXPECT_PIXEL(image, 0, 89, FormColor, 0);
}

TEST_F(KeypadPaint, TranslucentTopShowsTheParentUnderTheFace) {
    TVexaOrmic& k = MakePaintedKeypad();
    k.TopAlpha = 0;
    k.Init();
    const TImage image = Grab();
    // Top alpha 0: the top of the gradient and the outline are invisible.
    EXPECT_PIXEL(image, 70, 1, FormColor, 8);
    EXPECT_PIXEL(image, 0, 0, FormColor, 8);
    EXPECT_PIXEL(image, 70, 88, Bottom, 8);
}

// The keys of the first keypad and of a narrower one: their size, their
// outline in the key bottom colour darkened by 48, rounded corners, the face
// running down to the bottom colour, and the hot colour under the pointer.
struct KeyRow {
    const char* name;
    int keypadWidth, keyWidth;
};

void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.name; }

class KeyPaint : public KeypadPaint, public testing::WithParamInterface<KeyRow> {};

TEST_P(KeyPaint, OutlinedFaceTurnsHotUnderThePointer) {
    const KeyRow& row = GetParam();
    TVexaOrmic& k = MakePaintedKeypad();
    k.Width = row.keypadWidth;
    k.Init();
    plat::testkit::ParkPointer();
    plat::PControl* one = KeyControl('1');
    ASSERT_NE(one, nullptr);
    const int w = row.keyWidth, right = w - 1;

    TImage image = plat::testkit::Grab(one);
    ASSERT_EQ(image.Width, w);
    ASSERT_EQ(image.Height, 15);
    for (auto [x, y] : {std::pair{0, 7}, {right, 7}, {4, 0}, {4, 14}, {right - 4, 14}}) {
        EXPECT_PIXEL(image, x, y, Outline, 3);
    }
    // Arc boxes of 7: the corner pixel shows what lies under the key.
    for (auto [x, y] : {std::pair{0, 0}, {right, 0}, {right, 14}, {0, 14}}) {
        EXPECT_GE(Distance(image.Pixel(x, y), Outline), 40) << "corner (" << x << ", " << y << ")";
    }
    EXPECT_PIXEL(image, 4, 12, GradientAt(0xFFFFFF, Bottom, 12, 15), 8);

    plat::testkit::MouseMove(one, plat::testkit::Centre(one));
    image = plat::testkit::Grab(one);
    const uint32_t hotOutline = ShadeColor(Hot, 48, false);
    for (auto [x, y] : {std::pair{0, 7}, {right, 7}, {4, 14}}) EXPECT_PIXEL(image, x, y, hotOutline, 3);
    EXPECT_PIXEL(image, 4, 12, GradientAt(0xFFFFFF, Hot, 12, 15), 10);

    // The pointer gone, the key is drawn as before.
    plat::testkit::ParkPointer();
    image = plat::testkit::Grab(one);
    EXPECT_PIXEL(image, 0, 7, Outline, 3);
    EXPECT_PIXEL(image, 4, 12, GradientAt(0xFFFFFF, Bottom, 12, 15), 8);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyPaint,
                         testing::Values(KeyRow{"FirstKeypad", 140, 20}, KeyRow{"NarrowKeypad", 110, 15}),
                         [](const testing::TestParamInfo<KeyRow>& info) { return std::string(info.param.name); });

TEST_F(KeypadPaint, KeyCaptionInTheFontColour) {
    MakePaintedKeypad().Init();
    plat::PControl* seven = KeyControl('7');
    ASSERT_NE(seven, nullptr);
    const TImage image = plat::testkit::Grab(seven);
    // The glyph's stem is somewhere in the middle of the key, in the font's
    // colour; the face around it is far lighter.
    int closest = 255;
    for (int y = 2; y < image.Height - 2; ++y) {
        for (int x = 4; x < image.Width - 4; ++x) closest = std::min(closest, Distance(image.Pixel(x, y), 0x644225));
    }
    EXPECT_LE(closest, 40);
    EXPECT_PIXEL(image, 2, 7, GradientAt(0xFFFFFF, Bottom, 7, 15), 8);
}

}  // namespace
