// SPDX-License-Identifier: MIT
// DrawText's layout alone, measured in a font whose every character is 10
// pixels wide and whose lines are 12 high: line ends, wrapping, extent and
// alignment.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/text_layout.h"

namespace plat {
namespace {

// The measuring function handed to LayOutText. It counts bytes, so the expected widths hold for
// the one-byte characters used in the cases; an empty string measures 0.
int TenEach(const std::string& s) { return 10 * static_cast<int>(s.size()); }

// One layout call and its expected result. The name also becomes the GoogleTest parameter name, so
// it must be unique and hold only letters, digits and underscores.
struct LayoutCase {
    const char* name;
    std::string text;
    TRect rect;
    uint32_t flags;
    std::vector<TTextLine> lines;  // Text, X, Y, Width
    // What LayOutText returns: the line count times 12, not the height of the box. One line in a
    // box 40 high still gives 12.
    int height;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase; without it a failure would print the raw bytes of the case.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class TextLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextLayout, PlacesTheLines) {
    const LayoutCase& k = GetParam();
    // A copy, because LayOutText takes the rectangle by reference and the parameter is const; the
    // original serves for the comparison at the end.
    TRect rect = k.rect;
    std::vector<TTextLine> lines;
    EXPECT_EQ(LayOutText(k.text, rect, k.flags, 12, TenEach, lines), k.height);
    // Must be an ASSERT: the loop below indexes both vectors by the size of one.
    ASSERT_EQ(lines.size(), k.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].Text, k.lines[i].Text);
        EXPECT_EQ(lines[i].X, k.lines[i].X);
        EXPECT_EQ(lines[i].Y, k.lines[i].Y);
        EXPECT_EQ(lines[i].Width, k.lines[i].Width);
    }
    EXPECT_EQ(rect, k.rect) << "only DT_CALCRECT changes the rectangle";
}

// The box from 5 to 55 is 50 wide, so "aa bb" just fits, and the blank at the break belongs to
// neither line. Centred, "ab" starts at (100 - 20) / 2 = 40 and (40 - 12) / 2 = 14; at the bottom
// right, "abc" starts at 100 - 30 = 70 and 40 - 12 = 28.
INSTANTIATE_TEST_SUITE_P(
    Layout, TextLayout,
    ::testing::Values(LayoutCase{"CrLfLoneCrAndLoneLfEachEndALine",
                                 "ab\r\nc\rd\ne",
                                 {0, 0, 100, 100},
                                 DT_LEFT,
                                 {{"ab", 0, 0, 20}, {"c", 0, 12, 10}, {"d", 0, 24, 10}, {"e", 0, 36, 10}},
                                 48},
                      LayoutCase{"ABreakAtTheEndLeavesAnEmptyLine",
                                 "ab\n",
                                 {0, 0, 100, 100},
                                 DT_LEFT,
                                 {{"ab", 0, 0, 20}, {"", 0, 12, 0}},
                                 24},
                      LayoutCase{"WordBreakWrapsAtBlanks",
                                 "aa bb cc",
                                 {5, 0, 55, 100},
                                 DT_WORDBREAK,
                                 {{"aa bb", 5, 0, 50}, {"cc", 5, 12, 20}},
                                 24},
                      LayoutCase{"AWordWiderThanTheLineKeepsALineOfItsOwn",
                                 "abcdefgh ij",
                                 {0, 0, 30, 100},
                                 DT_WORDBREAK,
                                 {{"abcdefgh", 0, 0, 80}, {"ij", 0, 12, 20}},
                                 24},
                      LayoutCase{"SingleLineDropsTheBreaksAndCentresVertically",
                                 "a\r\nb",
                                 {0, 0, 100, 40},
                                 DT_SINGLELINE | DT_VCENTER | DT_CENTER,
                                 {{"ab", 40, 14, 20}},
                                 12},
                      LayoutCase{"SingleLineAtTheBottomAndRight",
                                 "abc",
                                 {0, 0, 100, 40},
                                 DT_SINGLELINE | DT_BOTTOM | DT_RIGHT,
                                 {{"abc", 70, 28, 30}},
                                 12},
                      LayoutCase{"EmptyTextHasNoLines", "", {0, 0, 100, 40}, DT_LEFT, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayoutExtent, CalcRectMeasuresTheBlockWithoutLines) {
    struct Case {
        const char* text;
        uint32_t flags;
        TRect expected;
    };
    // The left top corner (3, 4) stays. Two lines, the widest 40, give 3 + 40 = 43 and 4 + 2 * 12
    // = 28; empty text shrinks the rectangle to that corner.
    const Case cases[] = {
        {"ab\r\nabcd", DT_CALCRECT, {3, 4, 43, 28}},
        {"aa bb cc", DT_CALCRECT | DT_WORDBREAK, {3, 4, 53, 28}},  // wrapped at the 50 pixels given
        {"", DT_CALCRECT, {3, 4, 3, 4}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        TRect rect{3, 4, 53, 100};
        std::vector<TTextLine> lines;
        const int height = LayOutText(k.text, rect, k.flags, 12, TenEach, lines);
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(rect, k.expected);
        EXPECT_EQ(height, k.expected.Height());
    }
}

}  // namespace
}  // namespace plat
