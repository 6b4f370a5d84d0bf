// SPDX-License-Identifier: MIT
// The keyboard on the assembled program, off-screen: F4 and Alt+Down drop a
// field's keypad down and fold it up, the display takes the focus, Enter
// evaluates and Escape folds up, the focus comes back to the field; the
// decimal comma typed and from the numeric pad; pasted amounts; a keypad
// kept inside a short or narrow window.
#include "keyboard_fixture.h"

namespace {

using asmt::Keyboard;
using asmt::Settle;
using plat::MK_ALT;
using plat::MK_SHIFT;
using plat::VK_DOWN;
using plat::VK_F4;
using plat::VK_RETURN;

TEST_F(Keyboard, F4AndAltDownDropTheKeypadWithTheFocusInTheDisplay) {
    Start();
    struct {
        int Key;
        uint32_t Mods;
    } const keys[] = {{VK_F4, 0}, {VK_DOWN, MK_ALT}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.Key);
        FocusField(0);
        TVexaOrmic& pad = *keypads[0];
        Key(fields[0]->EditControl, k.Key, k.Mods);
        ASSERT_TRUE(pad.Control->Visible());
        EXPECT_EQ(pad.Control->Top(), geo::Keypad(0).Top);
        EXPECT_TRUE(HasFocus(pad.Display));
        EXPECT_EQ(CaretOf(pad.Display), int(pad.Display->Text().size()));
        // The same key in the display folds it up; the focus goes home.
        Key(pad.Display, k.Key, k.Mods);
        EXPECT_FALSE(pad.Control->Visible());
        EXPECT_TRUE(HasFocus(fields[0]->EditControl));
    }
    // Down alone and Shift+F4 are the edit's own.
    Key(fields[0]->EditControl, VK_DOWN);
    Key(fields[0]->EditControl, VK_F4, MK_SHIFT);
    EXPECT_FALSE(keypads[0]->Control->Visible());
}

TEST_F(Keyboard, ClickOnTheIconGivesTheDisplayTheFocus) {
    Start();
    Click(fields[1]->IconButton);
    TVexaOrmic& pad = *keypads[1];
    ASSERT_TRUE(pad.Control->Visible());
    EXPECT_TRUE(HasFocus(pad.Display));
    Type(pad.Display, "7*6");
    EXPECT_EQ(pad.Display->Text(), "7*6");
}

TEST_F(Keyboard, EnterEvaluatesAndTheFocusComesBackWithTheCaretAtTheEnd) {
    Start();
    for (int enter : {int(VK_RETURN), plat::testkit::KeypadEnter}) {
        SCOPED_TRACE(enter);
        FocusField(2);
        Key(fields[2]->EditControl, VK_DOWN, MK_ALT);
        TVexaOrmic& pad = *keypads[2];
        ASSERT_TRUE(HasFocus(pad.Display));
        pad.Display->SetText("");
        Type(pad.Display, "12+3");
        Key(pad.Display, enter);
        EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", "15"}));
        EXPECT_FALSE(pad.Control->Visible());
        EXPECT_TRUE(HasFocus(fields[2]->EditControl));
        EXPECT_EQ(CaretOf(fields[2]->EditControl), 2);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Keyboard, WrongExpressionByEnterShowsTheBoxAndGivesTheFocusBack) {
    Start();
    FocusField(0);
    Key(fields[0]->EditControl, VK_F4);
    Type(keypads[0]->Display, "1+*");
    Key(keypads[0]->Display, VK_RETURN);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(keypads[0]->Display->Text(), "1+*");
    EXPECT_EQ(Texts()[0], "");
    EXPECT_TRUE(HasFocus(fields[0]->EditControl));
}

TEST_F(Keyboard, EscapeFoldsUpAndLeavesTheField) {
    Start();
    FocusField(0);
    Type(fields[0]->EditControl, "15");
    Key(fields[0]->EditControl, VK_DOWN, MK_ALT);
    Type(keypads[0]->Display, "9");
    Key(keypads[0]->Display, plat::VK_ESCAPE);
    EXPECT_FALSE(keypads[0]->Control->Visible());
    EXPECT_EQ(Texts()[0], "15");
    EXPECT_TRUE(HasFocus(fields[0]->EditControl));
    EXPECT_EQ(keypads[0]->Display->Text(), "9");
}

TEST_F(Keyboard, MouseEqualsKeepsTheFocusWhereTheClickLeftIt) {
    Start();
    Click(fields[0]->IconButton);
    ClickKeys(*keypads[0], "2*3=");
    EXPECT_EQ(Texts()[0], "6");
    EXPECT_FALSE(keypads[0]->Control->Visible());
    EXPECT_FALSE(HasFocus(fields[0]->EditControl));
}

TEST_F(Keyboard, DecimalCommaInTheFieldAndTheDisplay) {
    Start();
    FocusField(0);
    Type(fields[0]->EditControl, "1,5");
    EXPECT_EQ(Texts()[0], "1.5");
    // The numeric pad's decimal key as a Russian layout gives it (",") and
    // as a layout that gives it a character of its own.
    FocusField(1);
    Type(fields[1]->EditControl, "2");
    KeyText(fields[1]->EditControl, plat::VK_DECIMAL, ",");
    Type(fields[1]->EditControl, "5");
    EXPECT_EQ(Texts()[1], "2.5");

    Key(fields[1]->EditControl, VK_F4);
    TVexaOrmic& pad = *keypads[1];
    pad.Display->SetText("");
    Type(pad.Display, "1");
    KeyText(pad.Display, plat::VK_DECIMAL, ",");
    Type(pad.Display, "5+max(1,2");
    KeyText(pad.Display, plat::VK_DECIMAL, "\u066B");
    Type(pad.Display, "5)");
    EXPECT_EQ(pad.Display->Text(), "1.5+max(1,2.5)");
    Key(pad.Display, VK_RETURN);
    EXPECT_EQ(Texts()[1], "4");
    EXPECT_TRUE(boxes.empty());
}

struct PasteCase {
    const char* Name;
    const char* Before;
    const char* Pasted;  // UTF-8
    std::string After;
};
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.Name; }

class Pasting : public Keyboard, public testing::WithParamInterface<PasteCase> {};

TEST_P(Pasting, NormalisedBeforeTheFilterJudges) {
    const PasteCase& c = GetParam();
    Start();
    FocusField(2);
    Type(fields[2]->EditControl, c.Before);
    Paste(fields[2]->EditControl, c.Pasted);
    EXPECT_EQ(Texts()[2], c.After);
}

const PasteCase PasteCases[] = {
    {"blank_groups_and_comma", "", "1 234,50", "1234.50"},
    {"no_break_space_groups", "", "1\u00a0234\u00a0567,5", "1234567.5"},
    {"narrow_no_break_space_groups", "", "12\u202f345,25", "12345.25"},
    {"thin_space_and_tab", "", "1\u2009000\t000", "1000000"},
    {"at_the_caret", "7", "0,5", "70.5"},
    // still not a number: refused as any other text, the field keeps its own
    {"two_commas", "3", "1,2,3", "3"},
    {"words", "3", "abc", "3"},
    {"grouped_with_comma_and_point", "3", "1,234.50", "3"},
};

INSTANTIATE_TEST_SUITE_P(Field, Pasting, testing::ValuesIn(PasteCases),
                         [](const testing::TestParamInfo<PasteCase>& info) { return info.param.Name; });

TEST_F(Keyboard, PasteIntoTheDisplayIsLeftAsItIs) {
    Start();
    Click(fields[0]->IconButton);
    Paste(keypads[0]->Display, "max(1, 2)");
    EXPECT_EQ(keypads[0]->Display->Text(), "max(1, 2)");
}

// The main window's client area made `width` x `height`; where each keypad
// goes when its icon is clicked.
class Fitting : public Keyboard {
protected:
    plat::TRect PopUp(int i) {
        Click(fields[size_t(i)]->IconButton);
        const plat::TRect r = keypads[size_t(i)]->Control->BoundsRect();
        Click(fields[size_t(i)]->IconButton);
        return r;
    }
};

TEST_F(Fitting, InTheFirstSizeEveryKeypadDropsDownUnderItsField) {
    Start();
    for (int i = 0; i < 3; ++i) {
        const geo::TBox b = geo::Keypad(i);
        EXPECT_EQ(PopUp(i), (plat::TRect{b.Left, b.Top, b.Left + b.Width, b.Top + b.Height})) << i;
    }
}

TEST_F(Fitting, ShortWindowOpensAboveTheFieldOrMovesUpAsFarAsNeeded) {
    Start();
    assembly->MainForm->Control->SetClientSize(435, 240);
    Settle();
    // Above the third field: its bottom on the field's top.
    EXPECT_EQ(PopUp(2), (plat::TRect{130, 80, 240, 170}));
    // The first field has no room above it: up just far enough.
    assembly->MainForm->Control->SetClientSize(435, 120);
    Settle();
    EXPECT_EQ(PopUp(0), (plat::TRect{30, 30, 170, 120}));
    // A window lower than the keypad keeps the keypad's top (its display) in view.
    assembly->MainForm->Control->SetClientSize(435, 60);
    Settle();
    EXPECT_EQ(PopUp(0).Top, 0);
}

TEST_F(Fitting, NarrowWindowMovesTheKeypadLeftAsFarAsNeeded) {
    Start();
    assembly->MainForm->Control->SetClientSize(350, 403);
    Settle();
    EXPECT_EQ(PopUp(1), (plat::TRect{240, 52, 350, 142}));
    EXPECT_EQ(PopUp(0).Left, 30);  // fits: unchanged
}

}  // namespace
