// SPDX-License-Identifier: MIT
// The text box on a real canvas and font: measuring agrees with the canvas,
// drawing lands inside the layout and clipping keeps it there.
#include <gtest/gtest.h>

#include "drawn/TKTextBox.h"
#include "platform/canvas.h"

namespace {

struct TInk {
    int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
    bool Any() const { return Right >= 0; }
};

// Bounding box of the pixels darker than the white background.
TInk InkOf(const plat::PImage& img) {
    TInk ink;
    for (int y = 0; y < img.Height; ++y)
        for (int x = 0; x < img.Width; ++x) {
            const uint32_t p = img.At(x, y);
            if (((p >> 16) & 0xFF) < 128) {
                ink.Left = std::min(ink.Left, x);
                ink.Top = std::min(ink.Top, y);
                ink.Right = std::max(ink.Right, x);
                ink.Bottom = std::max(ink.Bottom, y);
            }
        }
    return ink;
}

TEST(TextBoxRealFont, DrawsTwoCentredLinesWithTheCanvasFont) {
    auto canvas = plat::PCanvas::CreatePicture(200, 80);
    TFontRec font;
    MakeFontRec("DejaVu Sans", 12, 0, 0x00000000, 1, font);
    canvas->SetFont(font);

    TVexaTextBox box;
    box.Options = toLineBreaks;
    box.HorzAlign = 1;
    box.SetText("Hello\r\nWorld");
    int w = 0, h = 0;
    box.Measure(*canvas, {0, 0, 200, 80}, w, h);
    EXPECT_EQ(w, std::max(canvas->TextExtent("Hello").Width, canvas->TextExtent("World").Width));
    EXPECT_EQ(h, 2 * (canvas->TextMetricHeight() - 3));

    box.Draw(*canvas, {0, 0, 200, 80});
    const TInk ink = InkOf(canvas->Picture());
    ASSERT_TRUE(ink.Any());
    const int top = (80 - h) / 2;
    EXPECT_GE(ink.Top, top);
    EXPECT_LE(ink.Bottom, top + h + 3);
    EXPECT_NEAR((ink.Left + ink.Right) / 2, 100, 3);  // centred horizontally
    EXPECT_GT(ink.Bottom - ink.Top, h / 2);           // two lines, not one
}

TEST(TextBoxRealFont, ClipKeepsTheTextInsideTheLayout) {
    auto canvas = plat::PCanvas::CreatePicture(200, 40);
    TFontRec font;
    MakeFontRec("DejaVu Sans", 14, 0, 0x00000000, 1, font);
    canvas->SetFont(font);
    TVexaTextBox box;
    box.Options = toClip;
    box.HorzPadding = 20;
    box.SetText("MMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    box.Draw(*canvas, {0, 0, 200, 40});
    const TInk ink = InkOf(canvas->Picture());
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.Left, 20);
    EXPECT_LE(ink.Right, 179);
    plat::TRect clip;
    EXPECT_FALSE(canvas->GetClip(clip));  // no clip left behind
}

}  // namespace
