// SPDX-License-Identifier: MIT
// Keys typed into the keypad's display that fold the keypad up, with and
// without modifiers: the window system delivers a key with Alt held in its
// own messages, which must reach the display's key handling all the same.
#include <ostream>

#include "keypad_fixture.h"

namespace {

struct FoldRow {
    const char* name;
    int vk;
    uint32_t shift;
    bool folds;  // the keypad is hidden afterwards
};

void PrintTo(const FoldRow& row, std::ostream* os) { *os << row.name; }

class KeypadFoldKeys : public KeypadFixture, public testing::WithParamInterface<FoldRow> {};

TEST_P(KeypadFoldKeys, DisplayKeyFoldsTheKeypadUp) {
    const FoldRow& row = GetParam();
    BuildKeypad();
    ClickKeys("12");
    plat::testkit::KeyClick(keypad->Display, row.vk, row.shift);
    EXPECT_EQ(keypad->Control->Visible(), !row.folds);
    // Folding up reports nothing and keeps the display's text.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(DisplayText(), "12");
}

INSTANTIATE_TEST_SUITE_P(Keys, KeypadFoldKeys,
                         testing::Values(FoldRow{"Escape", plat::VK_ESCAPE, 0, true},
                                         FoldRow{"F4", plat::VK_F4, 0, true},
                                         // Regression: Alt+Down came as a system key, which
                                         // never reached the display's key handling.
                                         FoldRow{"AltDown", plat::VK_DOWN, plat::MK_ALT, true},
                                         FoldRow{"Down", plat::VK_DOWN, 0, false},
                                         FoldRow{"ShiftDown", plat::VK_DOWN, plat::MK_SHIFT, false},
                                         FoldRow{"ShiftEscape", plat::VK_ESCAPE, plat::MK_SHIFT, false}),
                         [](const testing::TestParamInfo<FoldRow>& info) { return std::string(info.param.name); });

}  // namespace
