// SPDX-License-Identifier: MIT
// Hint texts: the stored and shown forms of line breaks, the split into
// lines, and the gradient rows of the background.
#include <gtest/gtest.h>

#include "hints/vexaHintManager.h"

namespace {

struct TSplitCase {
    const char* Name;
    std::string Text;
    std::vector<std::string> Lines;
};

TEST(HintText, SplitsIntoLines) {
    const TSplitCase cases[] = {
        {"empty", "", {}},
        {"one line", "Save", {"Save"}},
        {"two lines", "Title\r\nBody", {"Title", "Body"}},
        {"break at the end starts no line", "Title\r\n", {"Title"}},
        {"only a break is one empty line", "\r\n", {""}},
        {"empty first line", "\r\nBody", {"", "Body"}},
        {"lone LF and CR", "A\nB\rC", {"A", "B", "C"}},
        {"blank line inside", "A\r\n\r\nB", {"A", "", "B"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitHintLines(c.Text), c.Lines) << c.Name;
}

TEST(HintText, CrLfAndBarAreTheSameSeparator) {
    EXPECT_EQ(HintTextToStored("Title\r\nBody\r\nMore"), "Title|Body|More");
    EXPECT_EQ(HintTextToShown("Title|Body|More"), "Title\r\nBody\r\nMore");
    EXPECT_EQ(HintTextToShown(HintTextToStored("Title\r\nBody")), HintTextToShown("Title|Body"));
    // A lone CR or LF is no CR LF and stays as it is.
    EXPECT_EQ(HintTextToStored("A\nB\rC"), "A\nB\rC");
}

uint32_t Red(int r) { return uint32_t(r); }
uint32_t Rgb(int r, int g, int b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }

struct TGradientCase {
    const char* Name;
    uint32_t Top, Bottom;
    int Height;
    std::vector<uint32_t> Rows;
};

TEST(HintText, GradientRowsRoundHalvesToEven) {
    const TGradientCase cases[] = {
        // step 0.5: 0, 0.5 -> 0, 1.0, 1.5 -> 2
        {"rising halves", Red(0), Red(2), 4, {Red(0), Red(0), Red(1), Red(2)}},
        // step 1.5: 0, 1.5 -> 2, 3.0, 4.5 -> 4
        {"rising halves up and down", Red(0), Red(6), 4, {Red(0), Red(2), Red(3), Red(4)}},
        // step -1.5: 6, 4.5 -> 4, 3.0, 1.5 -> 2
        {"falling", Red(6), Red(0), 4, {Red(6), Red(4), Red(3), Red(2)}},
        {"each component apart", Rgb(0, 10, 100), Rgb(4, 6, 100), 2, {Rgb(0, 10, 100), Rgb(2, 8, 100)}},
        {"equal colours are flat", Rgb(1, 2, 3), Rgb(1, 2, 3), 3, {Rgb(1, 2, 3), Rgb(1, 2, 3), Rgb(1, 2, 3)}},
        {"one row is the top colour", Rgb(9, 9, 9), Rgb(200, 0, 0), 1, {Rgb(9, 9, 9)}},
        {"no rows", Red(0), Red(255), 0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(GradientRows(c.Top, c.Bottom, c.Height), c.Rows) << c.Name;
}

TEST(HintText, GradientNeverReachesTheBottomColourItself) {
    // The last row is top + (height - 1) / height of the way.
    const auto rows = GradientRows(Red(0), Red(190), 19);
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows.front(), Red(0));
    EXPECT_EQ(rows.back(), Red(180));
}

}  // namespace
