// SPDX-License-Identifier: MIT
// The GDI-like canvas on an off-screen picture: text metrics and output,
// DrawText measuring and wrapping, fills and lines, icons, clip and origin.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/canvas.h"
#include "platform/testkit.h"

namespace plat {
namespace {

// Draws on small off-screen pictures and reads single pixels back through Picture(), which the
// tests call again after further drawing. Pixels are 0xAARRGGBB, but colours given to the canvas
// hold red in the lowest byte, so a fill with 0x0000FF reads back as 0xFFFF0000. Text tests use
// the font of Font8 and compare with the canvas's own TextMetricHeight and TextExtent, so they
// hold for slightly different glyph sizes. AnyInk answers whether text touched an area.
constexpr uint32_t kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u;

// Color is left at its default, and the last colour case counts on that being 0.
TFontRec Font8() {
    TFontRec f;
    f.Name = "DejaVu Sans";
    f.Size = 8;
    return f;
}

// The right and bottom limits are excluded. Any difference from white counts, even the faint edge
// of a smoothed glyph, so the area must have a white background.
bool AnyInk(const PImage& p, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (p.At(x, y) != kWhite) return true;
    return false;
}

TEST(CanvasTest, PictureStartsWhiteAndFillsExactPixels) {
    auto c = PCanvas::CreatePicture(20, 10);
    PImage p = c->Picture();
    ASSERT_EQ(p.Width, 20);
    EXPECT_EQ(p.At(19, 9), kWhite);
    c->SetBrushColor(0x0000FF);
    // Right and bottom edges are not painted: this covers x 2 to 4 and y 2 to 3, so (4, 3) is red
    // and (5, 3) stays white.
    c->FillRect(TRect{2, 2, 5, 4});
    c->SetPenColor(0);
    // The end is excluded here too: x runs from 0 to 2 in row 8.
    c->HLine(0, 3, 8);
    // The frame is one pixel wide and lies inside the rectangle, so (19, 9) is black and (11, 1)
    // white. It takes the pen's black, not the brush's red.
    c->FrameRect(TRect{10, 0, 20, 10});
    c->FillRect(TRect{12, 2, 14, 4}, 0x80000005u);  // a system colour: window white
    p = c->Picture();
    EXPECT_EQ(p.At(2, 2), 0xFFFF0000u);
    EXPECT_EQ(p.At(4, 3), 0xFFFF0000u);
    EXPECT_EQ(p.At(5, 3), kWhite);
    EXPECT_EQ(p.At(2, 8), kBlack);
    EXPECT_EQ(p.At(3, 8), kWhite);
    EXPECT_EQ(p.At(10, 5), kBlack);
    EXPECT_EQ(p.At(19, 9), kBlack);
    EXPECT_EQ(p.At(11, 1), kWhite);
}

TEST(CanvasTest, TextMetricsAndOpaqueTextOut) {
    auto c = PCanvas::CreatePicture(200, 40);
    c->SetFont(Font8());
    const int h = c->TextMetricHeight();
    EXPECT_GE(h, 11);
    EXPECT_LE(h, 16);
    const TTextSize one = c->TextExtent("A");
    const TTextSize three = c->TextExtent("AAA");
    EXPECT_EQ(three.Height, h);
    // Widths are whole pixels, so three letters measured together may round differently from three
    // times one letter.
    EXPECT_NEAR(three.Width, 3 * one.Width, 2);
    EXPECT_EQ(c->TextExtent("").Width, 0);

    c->SetBkColor(0x00FF00);
    c->SetBkMode(TBkMode::Opaque);
    c->TextOut(10, 5, "AAA");
    PImage p = c->Picture();
    EXPECT_EQ(p.At(10, 5), 0xFF00FF00u);  // the cell is filled from its top-left corner
    EXPECT_EQ(p.At(9, 5), kWhite);
    EXPECT_EQ(p.At(10, 5 + h), kWhite);

    c->SetBkMode(TBkMode::Transparent);
    // Drawn well to the right of the green cell, so the background under this text is still white.
    c->TextOut(100, 5, "AAA");
    p = c->Picture();
    EXPECT_EQ(p.At(100, 5), kWhite);
    EXPECT_TRUE(AnyInk(p, 100, 5, 100 + three.Width, 5 + h));
}

// The width of 1 in WordBreakWraps fits no word, so each of the three words takes its own line.
// The same text in a width of 1000 stays on one.
TEST(CanvasTest, DrawTextMeasuresLinesAndWraps) {
    auto c = PCanvas::CreatePicture(300, 200);
    c->SetFont(Font8());
    const int h = c->TextMetricHeight();
    struct Case {
        const char* name;
        std::string text;
        uint32_t flags;
        int width;  // of the rectangle given
        int lines;  // expected line count
    };
    const Case cases[] = {
        {"OneLine", "12.5", DT_CALCRECT, 1000, 1},
        {"CrLfSplits", "one\r\ntwo", DT_CALCRECT, 1000, 2},
        {"TrailingBreakCountsAnEmptyLine", "one\r\ntwo\r\n", DT_CALCRECT, 1000, 3},
        {"LoneLfSplits", "a\nb\nc", DT_CALCRECT, 1000, 3},
        {"SingleLineIgnoresBreaks", "a\r\nb", DT_CALCRECT | DT_SINGLELINE, 1000, 1},
        {"WordBreakWraps", "aaaa bbbb cccc", DT_CALCRECT | DT_WORDBREAK, 1, 3},
        {"WideRectKeepsOneLine", "aaaa bbbb cccc", DT_CALCRECT | DT_WORDBREAK, 1000, 1},
        {"EmptyTextIsNoLine", "", DT_CALCRECT, 1000, 0},
    };
    for (const Case& k : cases) {
        // GDI's DrawText measures no line after a final line break, and one
        // line for an empty text.
        const std::string name = k.name;
        if (testkit::UnderWine() && (name == "TrailingBreakCountsAnEmptyLine" || name == "EmptyTextIsNoLine")) {
            std::printf("under Wine: %s left out: GDI measures it otherwise\n", k.name);
            continue;
        }
        // DrawText writes the measured size back into the rectangle, so each case needs a fresh
        // one.
        TRect r{0, 0, k.width, 1000};
        const int got = c->DrawText(k.text, r, k.flags);
        // The result is a height in pixels, not a line count: three lines give 3 * h. With the top
        // at 0, the bottom has the same value.
        EXPECT_EQ(got, k.lines * h) << k.name;
        EXPECT_EQ(r.Bottom, k.lines * h) << k.name;
    }
    // A corner away from 0, 0 shows that measuring keeps left and top and moves only right and
    // bottom.
    TRect r{5, 7, 1000, 1000};
    c->DrawText("aaaa", r, DT_CALCRECT);
    EXPECT_EQ(r.Left, 5);
    EXPECT_EQ(r.Right - r.Left, c->TextExtent("aaaa").Width);
    EXPECT_EQ(r.Bottom, 7 + h);
}

TEST(CanvasTest, DrawTextAlignsAndClipsToTheRectangle) {
    auto c = PCanvas::CreatePicture(200, 40);
    c->SetFont(Font8());
    c->SetBkMode(TBkMode::Transparent);
    TRect right{0, 0, 200, 20};
    c->DrawText("XX", right, DT_RIGHT);
    // Rows 20 to 39 keep this text apart from the first one. Six letters are far wider than 4
    // pixels, so ink from x = 4 on would mean that the rectangle did not clip.
    TRect clipped{0, 20, 4, 40};
    c->DrawText("WWWWWW", clipped, DT_LEFT);
    const PImage p = c->Picture();
    const int w = c->TextExtent("XX").Width;
    // One pixel of slack allows for a glyph that reaches slightly left of its measured width.
    EXPECT_FALSE(AnyInk(p, 0, 0, 200 - w - 1, 20));
    EXPECT_TRUE(AnyInk(p, 200 - w, 0, 200, 20));
    EXPECT_FALSE(AnyInk(p, 4, 20, 200, 40));
}

TEST(CanvasTest, ClipAndViewportAreInDeviceCoordinates) {
    auto c = PCanvas::CreatePicture(40, 40);
    TRect r;
    EXPECT_FALSE(c->GetClip(r));
    c->Save();
    c->SetViewportOrg({10, 10});
    c->IntersectClip(TRect{0, 0, 5, 5});  // logical: device (10, 10, 15, 15)
    ASSERT_TRUE(c->GetClip(r));
    EXPECT_EQ(r, (TRect{10, 10, 15, 15}));
    // With the origin at (10, 10) this covers the whole picture, device 0 to 40, so only the clip
    // keeps it to pixels 10 to 14.
    c->FillRect(TRect{-10, -10, 30, 30}, 0);
    // Brings back both the clip and the origin; the second half of the test relies on an origin of
    // 0, 0.
    c->Restore();
    EXPECT_FALSE(c->GetClip(r));
    EXPECT_EQ(c->ViewportOrg(), (TPoint{0, 0}));
    EXPECT_EQ(c->WindowOrg(), (TPoint{0, 0}));
    PImage p = c->Picture();
    EXPECT_EQ(p.At(10, 10), kBlack);
    EXPECT_EQ(p.At(14, 14), kBlack);
    EXPECT_EQ(p.At(15, 14), kWhite);
    EXPECT_EQ(p.At(9, 10), kWhite);

    const TRect device{30, 30, 40, 40};
    c->SetClip(&device);
    c->FillRect(TRect{0, 0, 40, 40}, 0x0000FF);
    c->SetClip(nullptr);
    p = c->Picture();
    EXPECT_EQ(p.At(29, 35), kWhite);
    EXPECT_EQ(p.At(30, 30), 0xFFFF0000u);
}

TEST(CanvasTest, IconsBlendAtTheirOwnSize) {
    auto c = PCanvas::CreatePicture(10, 10);
    c->FillRect(TRect{0, 0, 10, 10}, 0x000000);
    PImage icon(2, 2, 0xFFFF0000u);
    icon.At(1, 0) = 0x00FFFFFFu;  // transparent
    icon.At(0, 1) = 0x80FFFFFFu;  // half white
    // No size is given: the 2 by 2 icon covers x 3 to 4 and y 4 to 5, and (5, 4) stays black. At
    // (3, 5), white with alpha 0x80 over black gives about 128.
    c->DrawIcon(3, 4, icon);
    const PImage p = c->Picture();
    EXPECT_EQ(p.At(3, 4), 0xFFFF0000u);
    EXPECT_EQ(p.At(4, 4), kBlack);
    EXPECT_NEAR(static_cast<int>(p.At(3, 5) & 0xFF), 128, 2);
    EXPECT_EQ(p.At(5, 4), kBlack);
}

// The canvas's text colour and its font's colour are one value: whichever
// way it is set, Font().Color and FontColor() agree, Save and Restore keep
// them together, and text is drawn in it.
TEST(CanvasTest, FontColourAndTextColourAreOne) {
    constexpr uint32_t kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;
    struct Case {
        const char* name;
        // A plain function pointer, so the steps can't capture; the colours they use work because
        // they are constexpr.
        void (*steps)(PCanvas&);
        uint32_t colour;
    };
    const Case cases[] = {
        {"SetFont brings the font's colour",
         [](PCanvas& c) {
             TFontRec f = Font8();
             f.Color = kRed;
             c.SetFont(f);
         },
         kRed},
        // Regression: the Win32 canvas kept the old colour in Font().
        {"SetFontColor rewrites the font's colour",
         [](PCanvas& c) {
             TFontRec f = Font8();
             f.Color = kRed;
             c.SetFont(f);
             c.SetFontColor(kBlue);
         },
         kBlue},
        {"a style change keeps the colour",
         [](PCanvas& c) {
             c.SetFont(Font8());
             c.SetFontColor(kGreen);
             c.SetFontStyle(1);
         },
         kGreen},
        {"Restore brings both back",
         [](PCanvas& c) {
             c.SetFont(Font8());
             c.SetFontColor(kBlue);
             c.Save();
             c.SetFontColor(kRed);
             c.Restore();
         },
         kBlue},
        {"SetFont after SetFontColor takes the new font's colour",
         [](PCanvas& c) {
             c.SetFontColor(kBlue);
             c.SetFont(Font8());
         },
         0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = PCanvas::CreatePicture(60, 20);
        k.steps(*c);
        EXPECT_EQ(c->FontColor(), k.colour);
        EXPECT_EQ(c->Font().Color, k.colour);
        // Without a filled cell behind the text, a pixel in the wanted colour can come only from
        // the glyphs.
        c->SetBkMode(TBkMode::Transparent);
        c->TextOut(1, 1, "MMM");
        const PImage p = c->Picture();
        // The stems of "M" hold pixels of exactly the text colour.
        bool found = false;
        // The expected pixel has the red and blue bytes swapped and full alpha: kBlue, 0xFF0000,
        // is looked for as 0xFF0000FF.
        for (int y = 0; y < p.Height && !found; ++y)
            for (int x = 0; x < p.Width && !found; ++x)
                found = p.At(x, y) ==
                        (0xFF000000u | ((k.colour & 0xFF) << 16) | (k.colour & 0xFF00) | ((k.colour >> 16) & 0xFF));
        EXPECT_TRUE(found) << "no pixel of the text in its colour";
    }
}

}  // namespace
}  // namespace plat
