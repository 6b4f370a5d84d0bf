// SPDX-License-Identifier: MIT
// Ellipses, selection runs, hit testing, character rectangles, clipping and
// the background fill of the text box, on the synthetic surface
// (10 pixels per character, line height 13).
#include <gtest/gtest.h>

#include "drawn/TKTextBox.h"
#include "fake_surface.h"

namespace {

struct TEllipsisCase {
    const char* Name;
    uint16_t Options;
    std::string Text;
    int Width;
    std::string Drawn;
    std::map<char, int> Widths = {};
};
void PrintTo(const TEllipsisCase& c, std::ostream* os) { *os << c.Name; }

class TextBoxEllipsis : public ::testing::TestWithParam<TEllipsisCase> {};

TEST_P(TextBoxEllipsis, AssemblesTheLine) {
    const auto& c = GetParam();
    TFakeSurface s;
    s.Widths = c.Widths;
    TVexaTextBox box;
    box.Options = c.Options;
    box.VertAlign = 0;
    if (c.Drawn != c.Text) {  // an ellipsis line is drawn whole, selection or not
        box.SelStart = 2;
        box.SelEnd = 4;
    }
    box.SetText(c.Text);
    box.Draw(s, {0, 0, c.Width, 20});
    ASSERT_EQ(s.Outs.size(), 1u);
    EXPECT_EQ(s.Outs[0].Text, c.Drawn);
    EXPECT_EQ(s.Outs[0].X, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxEllipsis,
    ::testing::Values(
        // limit 55 - 30 = 25: "c" brings the sum to 30.
        TEllipsisCase{"EndKeepsPrefixThatFits", toEndEllipsis, "abcdefghij", 55, "ab..."},
        TEllipsisCase{"EndAlwaysKeepsFirstChar", toEndEllipsis, "abcdefghij", 15, "a..."},
        TEllipsisCase{"EndNotWhenItFits", toEndEllipsis, "abcdefghij", 100, "abcdefghij"},
        TEllipsisCase{"EndNotOnOneChar", toEndEllipsis, "W", 5, "W"},
        TEllipsisCase{"EndCheckedFirst", toEndEllipsis | toStartEllipsis | toPathEllipsis, "ab/cdefghij", 55, "ab..."},
        TEllipsisCase{"StartKeepsSuffix", toStartEllipsis, "abcdefghij", 55, "...ij"},
        TEllipsisCase{"StartKeepsLastCharAtLeast", toStartEllipsis, "abcdefghij", 35, "...j"},
        // A wide first character: no character from the second on reaches the limit.
        TEllipsisCase{"StartNeverExaminesFirst", toStartEllipsis, "abc", 60, "...bc", {{'a', 50}}},
        TEllipsisCase{"StartBeforePath", toStartEllipsis | toPathEllipsis, "abcdefghij", 55, "...ij"},
        // tail "/gh" 30, limit 80 - 30 - 30 = 20: "b" brings the sum to 20.
        TEllipsisCase{"PathKeepsTailFromLastSeparator", toPathEllipsis, "ab/def/gh", 80, "a.../gh"},
        TEllipsisCase{"PathBackslash", toPathEllipsis, "abcde\\f", 65, "a...\\f"},
        TEllipsisCase{"PathHeadMayBeEmpty", toPathEllipsis, "abcdef/gh", 70, ".../gh"},
        TEllipsisCase{"PathNeedsSeparator", toPathEllipsis, "abcdefghij", 50, "abcdefghij"},
        TEllipsisCase{"PathSeparatorFirstNotExamined", toPathEllipsis, "/bcdefghij", 50, "/bcdefghij"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TextBoxEllipsis, EndEllipsisFitsTheLayoutWidth) {
    // From 41 on, "a..." (40) fits; below that only the first character is kept.
    for (int width = 41; width < 100; width += 7) {
        TFakeSurface s;
        TVexaTextBox box;
        box.Options = toEndEllipsis;
        box.SetText("abcdefghij");
        box.Draw(s, {0, 0, width, 20});
        ASSERT_EQ(s.Outs.size(), 1u);
        EXPECT_LE(s.TextWidth(s.Outs[0].Text), width) << width;
        EXPECT_EQ(s.Outs[0].Text.substr(s.Outs[0].Text.size() - 3), "...");
    }
}

TEST(TextBoxSelection, RunsColoursAndFill) {
    TFakeSurface s;
    TVexaTextBox box;
    box.VertAlign = 0;
    box.SelStart = 3;
    box.SelEnd = 5;
    box.SetText("abcdef");
    box.Draw(s, {0, 0, 100, 20});
    using O = TFakeSurface::TOut;
    EXPECT_EQ(s.Outs,
              (std::vector<O>{
                  {0, 0, "ab", 0x000000, false}, {20, 0, "cd", 0x8000000E, false}, {40, 0, "ef", 0x000000, false}}));
    // Only the run that ends at the selection end is filled, with the selection brush.
    EXPECT_EQ(s.Fills, (std::vector<TFakeSurface::TFill>{{{20, 0, 40, 13}, 0x8000000D}}));
    EXPECT_EQ(s.Bk, 0x00FFFFFFu);
    EXPECT_EQ(s.Brush, 0x00FFFFFFu);  // restored after the selection end
}

TEST(TextBoxSelection, ColoursCarryAcrossLines) {
    TFakeSurface s;
    TVexaTextBox box;
    box.VertAlign = 0;
    box.Options = toWordWrap | toTrimBlanks;
    box.SelStart = 2;
    box.SelEnd = 5;
    box.SelTextColor = 0x0000FF;
    box.SelBackColor = 0x00FF00;
    box.SetText("ab cd");
    box.Draw(s, {0, 0, 25, 40});
    using O = TFakeSurface::TOut;
    EXPECT_EQ(s.Outs, (std::vector<O>{{0, 0, "a", 0x000000, false},
                                      {10, 0, "b", 0x0000FF, false},
                                      {0, 13, "c", 0x0000FF, false},
                                      {10, 13, "d", 0x000000, false}}));
    EXPECT_EQ(s.Fills, (std::vector<TFakeSurface::TFill>{{{0, 13, 10, 26}, 0x00FF00}}));
}

TEST(TextBoxSelection, OpaqueTextKeepsTheBackgroundMode) {
    TFakeSurface s;
    TVexaTextBox box;
    box.Options = toOpaqueText;
    box.BackColor = clTextBoxNone;
    box.SelStart = 1;
    box.SelEnd = 2;
    box.SetText("ab");
    s.Bk = 0x123456;
    box.Draw(s, {0, 0, 100, 20});
    ASSERT_EQ(s.Outs.size(), 2u);
    EXPECT_TRUE(s.Outs[0].Opaque);
    EXPECT_TRUE(s.Outs[1].Opaque);
    EXPECT_EQ(s.Bk, 0x123456u);  // no background colour with BackColor "none"
}

TEST(TextBoxHitTest, BandsZonesAndWideZones) {
    // Lines "ab", "cd", "ef" (indices 1-2, 4-5, 7-8) at y 10, 23, 36 in a
    // 100 x 60 rectangle, centred vertically.
    struct TCase {
        uint16_t Options;
        int X, Y;
        int Index;
    } cases[] = {
        {0, 15, 24, 5},
        {0, 5, 10, 1},
        {0, 5, 23, 4},  // a band's lower bound belongs to the next line
        {0, 25, 24, -1},
        {toWideHitZones, 25, 24, 6},  // right of the line: after its last character
        {toWideHitZones, 15, 24, 5},
        {toWideHitZones, 100, 24, -1},
        {0, 5, 3, -1},
        {toWideHitZones, 5, 3, 1},
        {toWideHitZones, 5, -1, -1},
        {0, 5, 55, -1},
        {toWideHitZones, 5, 55, 7},
        {0, -1, 11, -1},
    };
    for (const auto& c : cases) {
        TFakeSurface s;
        TVexaTextBox box;
        box.Options = toLineBreaks | c.Options;
        box.SetText("ab\ncd\nef");
        EXPECT_EQ(box.HitTest(s, {0, 0, 100, 60}, c.X, c.Y), c.Index) << c.Options << " " << c.X << "," << c.Y;
    }
}

TEST(TextBoxCharRect, RectanglesOfCharacters) {
    struct TCase {
        std::string Text;
        uint8_t HorzAlign;
        int Index;
        plat::TRect Rect;
    } cases[] = {
        {"ab\ncd\nef", 0, 5, {10, 13, 20, 26}},
        {"ab\ncd\nef", 0, 3, {}},  // trimmed away: on no line
        {"ab\ncd\nef", 0, 9, {}},
        {"abc", 2, 1, {70, 0, 80, 13}},
        {"", 1, 1, {50, 0, 50, 13}},  // empty text: zero width at the centre
    };
    for (const auto& c : cases) {
        TFakeSurface s;
        TVexaTextBox box;
        box.Options = toLineBreaks;
        box.VertAlign = 0;
        box.HorzAlign = c.HorzAlign;
        box.SetText(c.Text);
        plat::TRect r{1, 1, 1, 1};
        box.CharRect(s, {0, 0, 100, 60}, r, c.Index);
        EXPECT_EQ(r, c.Rect) << c.Text << " " << c.Index;
    }
}

TEST(TextBoxClip, ClipsToLayoutInDeviceCoordinatesAndRestores) {
    struct TCase {
        bool HadClip;
        plat::TRect Saved;
        std::vector<std::string> Log;
        bool Drawn;
    } cases[] = {
        {false, {}, {"3,2,93,42", "none"}, true},
        {true, {0, 0, 50, 20}, {"3,2,50,20", "0,0,50,20"}, true},
        {true, {200, 200, 300, 300}, {"200,200,93,42", "200,200,300,300"}, false},
    };
    for (const auto& c : cases) {
        TFakeSurface s;
        s.Org = {2, 3};
        s.HasClip = c.HadClip;
        s.Clip = c.Saved;
        TVexaTextBox box;
        box.Options = toClip;
        box.HorzPadding = 5;
        box.VertPadding = 5;
        box.SetText("ab");
        box.Draw(s, {0, 0, 100, 50});
        EXPECT_EQ(s.ClipLog, c.Log);
        EXPECT_EQ(!s.Outs.empty(), c.Drawn);
    }
}

TEST(TextBoxFill, FillsTheWholeRectangleBeforePadding) {
    TFakeSurface s;
    s.Brush = 0x00AA00;
    TVexaTextBox box;
    box.Options = toFillBackground;
    box.HorzPadding = 5;
    box.BackColor = 0x80000005;   // window colour, resolved
    box.Draw(s, {1, 2, 30, 40});  // no text: the fill still happens
    EXPECT_EQ(s.Fills, (std::vector<TFakeSurface::TFill>{{{1, 2, 30, 40}, 0x00AA00}}));
    EXPECT_TRUE(s.Opaque);
    EXPECT_EQ(s.Bk & 0x80000000u, 0u);
    EXPECT_TRUE(s.Outs.empty());
}

TEST(TextBoxFill, EmptyRectangleOrLayoutDrawsNothing) {
    TFakeSurface s;
    TVexaTextBox box;
    box.Options = toFillBackground;
    box.SetText("ab");
    box.Draw(s, {10, 10, 10, 30});
    EXPECT_TRUE(s.Fills.empty());
    box.Options = 0;
    box.HorzPadding = 20;
    box.Draw(s, {0, 0, 40, 30});
    EXPECT_TRUE(s.Outs.empty());
}

TEST(TextBoxPerformance, WholeLinesAreMeasuredWithOneCall) {
    // Without selection or ellipsis a one-line draw measures "...", the line
    // for the vertical centring and the line for its position: three calls.
    TFakeSurface s;
    TVexaTextBox box;
    box.SetText("abcdefghijklmnopqrstuvwxyz");
    box.Draw(s, {0, 0, 400, 30});
    EXPECT_EQ(s.ExtentCalls, 3);
}

}  // namespace
