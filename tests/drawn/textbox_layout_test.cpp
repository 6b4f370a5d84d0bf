// SPDX-License-Identifier: MIT
// Layout rules of the text box, checked exactly with the synthetic surface
// (10 pixels per character, line height 13).
#include <gtest/gtest.h>

#include "drawn/TKTextBox.h"
#include "fake_surface.h"

namespace {

struct TLine {
    int X, Y;
    std::string Text;
    friend bool operator==(const TLine&, const TLine&) = default;
    friend std::ostream& operator<<(std::ostream& os, const TLine& l) {
        std::string shown;
        for (char c : l.Text)
            shown += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
        return os << "(" << l.X << "," << l.Y << ",\"" << shown << "\")";
    }
};

std::vector<TLine> DrawnLines(TVexaTextBox& box, TFakeSurface& s, const plat::TRect& rect) {
    box.Draw(s, rect);
    std::vector<TLine> lines;
    for (const auto& o : s.Outs) lines.push_back({o.X, o.Y, o.Text});
    return lines;
}

struct TLayoutCase {
    const char* Name;
    uint16_t Options;
    std::string Text;
    int Width;  // of the rectangle (0, 0, Width, 100)
    uint8_t HorzAlign;
    std::vector<TLine> Lines;
};
void PrintTo(const TLayoutCase& c, std::ostream* os) { *os << c.Name; }

class TextBoxLayout : public ::testing::TestWithParam<TLayoutCase> {};

TEST_P(TextBoxLayout, DrawsTheExpectedLines) {
    const auto& c = GetParam();
    TVexaTextBox box;
    box.Options = c.Options;
    box.VertAlign = 0;
    box.HorzAlign = c.HorzAlign;
    box.SetText(c.Text);
    TFakeSurface s;
    EXPECT_EQ(DrawnLines(box, s, {0, 0, c.Width, 100}), c.Lines);
}

const uint16_t LB = toLineBreaks, WW = toWordWrap, TB = toTrimBlanks, BA = toBreakAnywhere;

INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxLayout,
    ::testing::Values(
        TLayoutCase{"NoOptionsOneLineWithBreakGlyphs", 0, "a\r\nb", 100, 0, {{0, 0, "a\r\nb"}}},
        TLayoutCase{"CrLfBreaks", LB, "a\r\nb", 100, 0, {{0, 0, "a"}, {0, 13, "b"}}},
        TLayoutCase{"BreakRunsCollapse", LB, "a\r\n\r\nb", 100, 0, {{0, 0, "a"}, {0, 13, "b"}}},
        TLayoutCase{"LoneLfAndCr", LB, "a\nb\rc", 100, 0, {{0, 0, "a"}, {0, 13, "b"}, {0, 26, "c"}}},
        TLayoutCase{"LeadingBreakGivesEmptyFirstLine", LB, "\nab", 100, 0, {{0, 13, "ab"}}},
        TLayoutCase{"BreakTakesEffectAtNextWordEnd", LB, "ab cd\r\nef", 100, 0, {{0, 0, "ab cd"}, {0, 13, "ef"}}},
        TLayoutCase{"LongWordStaysWhole", WW, "abcdefghij", 50, 0, {{0, 0, "abcdefghij"}}},
        TLayoutCase{"LongWordAfterShortMovesDown", WW, "ab abcdefghij", 50, 0, {{0, 0, "ab"}, {0, 13, " abcdefghij"}}},
        TLayoutCase{"WrapKeepsLeadingBlank", WW, "aa bb", 25, 0, {{0, 0, "aa"}, {0, 13, " bb"}}},
        TLayoutCase{"WrapTrimsBlanks", WW | TB, "aa bb", 25, 0, {{0, 0, "aa"}, {0, 13, "bb"}}},
        TLayoutCase{"WrapFitsTwoWords", WW | TB, "aa bb cc", 50, 0, {{0, 0, "aa bb"}, {0, 13, "cc"}}},
        TLayoutCase{"WrapExactFitIsNotOverflow", WW, "aa bb", 50, 0, {{0, 0, "aa bb"}}},
        TLayoutCase{"BreakAnywhereSplitsAWord", WW | BA, "abcdef", 30, 0, {{0, 0, "abc"}, {0, 13, "def"}}},
        TLayoutCase{"BreakAnywhereWrapsWithLineBreaksToo", LB | BA, "abcdef", 30, 0, {{0, 0, "abc"}, {0, 13, "def"}}},
        TLayoutCase{"BreakAnywhereAloneDoesNothing", BA, "abcdef", 30, 0, {{0, 0, "abcdef"}}},
        // Two breaks apart are two pending lines, but the second break is only
        // shielded by the blanks and survives trimming as glyphs.
        TLayoutCase{"BreaksAroundBlanksCountTwice", LB | TB, "a\r\n  \r\nb", 100, 0, {{0, 0, "a"}, {0, 26, "\r\nb"}}},
        TLayoutCase{"CentredLines", LB, "ab\r\nabcd", 100, 1, {{40, 0, "ab"}, {30, 13, "abcd"}}},
        TLayoutCase{"CentreNeverLeftOfLayout", 0, "abcdefghijkl", 100, 1, {{0, 0, "abcdefghijkl"}}},
        TLayoutCase{"RightAligned", 0, "abc", 100, 2, {{70, 0, "abc"}}},
        TLayoutCase{"RightAlignedOverflowsLeft", 0, "abcdefghijkl", 100, 2, {{-20, 0, "abcdefghijkl"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TextBoxTrim, LineBreaksBeforeBlanks) {
    // Line breaks are trimmed first, so a leading blank shields the break
    // behind it: " \r\nb" keeps "\r\nb".
    struct TCase {
        uint16_t Options;
        std::string Text;
        std::string Kept;
    } cases[] = {
        {LB | TB, " \r\nb", "\r\nb"},        {LB | TB, "\r\n b \r\n", "b"}, {LB, " \r\nb", " \r\nb"},
        {TB, std::string("\t b\0", 4), "b"}, {LB | TB, "\r\n", ""},         {0, " b ", " b "},
    };
    for (const auto& c : cases) {
        TVexaTextBox box;
        box.Options = c.Options;
        int start = 1, count = int(c.Text.size());
        box.TrimSegment(c.Text, start, count);
        EXPECT_EQ(c.Text.substr(size_t(start - 1), size_t(count)), c.Kept) << c.Text;
    }
}

TEST(TextBoxTabs, ExpandedToExactlyTabSizeSpaces) {
    TFakeSurface s;
    TVexaTextBox box;
    box.VertAlign = 0;
    box.TabSize = 4;
    box.SetText("a\tb");
    EXPECT_TRUE(box.HasTab);
    int w = 0, h = 0;
    box.Measure(s, {0, 0, 200, 50}, w, h);
    EXPECT_EQ(w, 60);
    EXPECT_EQ(DrawnLines(box, s, {0, 0, 200, 50}), (std::vector<TLine>{{0, 0, "a    b"}}));

    box.TabSize = 0;
    EXPECT_EQ(box.ExpandTabs("a\t\tb"), "ab");
    box.TabSize = -1;
    EXPECT_EQ(box.ExpandTabs("a\tb"), "a\tb");
}

TEST(TextBoxTabs, SetTextAssignsOnlyChangesAndTracksTabs) {
    TVexaTextBox box;
    box.SetText("x\ty");
    EXPECT_TRUE(box.HasTab);
    box.SetText("xy");
    EXPECT_FALSE(box.HasTab);
    box.HasTab = true;  // an unchanged text is not assigned again, so the flag stays
    box.SetText("xy");
    EXPECT_TRUE(box.HasTab);
}

TEST(TextBoxVertical, AlignmentAndPadding) {
    // Three lines (height 39) in a rectangle 20 high.
    struct TCase {
        uint8_t VertAlign;
        int Height;
        int VertPadding;
        int FirstTop;
    } cases[] = {
        {2, 20, 0, -19},  // bottom: the first line starts above the top
        {1, 20, 0, 0},    // centre never goes above the top
        {1, 100, 0, 30},  // (0 + 100 - 39) div 2
        {0, 100, 5, 5},   // top, padded
        {2, 100, 5, 56},  // 95 - 39
        {1, 100, 5, 30},  // (5 + 95 - 39) div 2
    };
    for (const auto& c : cases) {
        TFakeSurface s;
        TVexaTextBox box;
        box.Options = toLineBreaks;
        box.VertAlign = c.VertAlign;
        box.VertPadding = c.VertPadding;
        box.SetText("a\nb\nc");
        plat::TRect r;
        box.CharRect(s, {0, 0, 50, c.Height}, r, 1);
        EXPECT_EQ(r.Top, c.FirstTop) << int(c.VertAlign) << " " << c.Height;
    }
}

TEST(TextBoxVertical, LinesOutsideTheLayoutAreSkipped) {
    // Bottom alignment puts the first line at -19, more than one line height
    // above the top, so only the second and third are drawn.
    TFakeSurface s;
    TVexaTextBox box;
    box.Options = toLineBreaks;
    box.VertAlign = 2;
    box.SetText("a\nb\nc");
    EXPECT_EQ(DrawnLines(box, s, {0, 0, 50, 20}), (std::vector<TLine>{{0, -6, "b"}, {0, 7, "c"}}));
}

TEST(TextBoxVertical, PanelSettingsCentreTwoWrappedWords) {
    // The drawn panel's settings: "a b" too narrow for both words gives two
    // lines centred both ways inside the rectangle less 5 at top and bottom.
    TFakeSurface s;
    TVexaTextBox box;
    box.HorzAlign = 1;
    box.VertAlign = 1;
    box.Options = 0x0540;
    box.VertPadding = 5;
    box.SetText("a b");
    EXPECT_EQ(DrawnLines(box, s, {0, 0, 15, 60}), (std::vector<TLine>{{2, 17, "a"}, {2, 30, "b"}}));
}

TEST(TextBoxMeasure, WidestLineAndHeight) {
    struct TCase {
        uint16_t Options;
        std::string Text;
        int Width, Height;
    } cases[] = {
        {0, "", 0, 13},  // empty text: one line height
        {0, "abc", 30, 13},
        {LB, "ab\ncdef\ng", 40, 39},
        {LB, "ab\n", 20, 26},  // a break pending at the end still adds its line
        {WW | TB, "aa bb cc", 20, 39},
    };
    for (const auto& c : cases) {
        TFakeSurface s;
        TVexaTextBox box;
        box.Options = c.Options;
        box.SetText(c.Text);
        int w = -1, h = -1;
        box.Measure(s, {0, 0, 25, 100}, w, h);
        EXPECT_EQ(w, c.Width) << c.Text;
        EXPECT_EQ(h, c.Height) << c.Text;
    }
}

}  // namespace
