// SPDX-License-Identifier: MIT
// The keyboard on the assembled program, off-screen: F4 and Alt+Down drop a
// field's keypad down and fold it up, the display takes the focus, Enter
// evaluates and Escape folds up, the focus comes back to the field; the
// decimal comma typed and from the numeric pad; pasted amounts; a keypad
// kept inside a short or narrow window.
#include "keyboard_fixture.h"
#include "platform/application.h"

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

// Regression: the box closed over a folded keypad, with the focus in the
// field, so the expression was out of sight and the next keys went into the
// field ("0" then "59" gave "059").
TEST_F(Keyboard, WrongExpressionByEnterShowsTheBoxAndKeepsTheKeypadForCorrecting) {
    Start();
    FocusField(0);
    Key(fields[0]->EditControl, VK_F4);
    Type(keypads[0]->Display, "1+*");
    Key(keypads[0]->Display, VK_RETURN);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(keypads[0]->Display->Text(), "1+*");
    EXPECT_EQ(Texts()[0], "");
    EXPECT_TRUE(keypads[0]->Control->Visible());
    EXPECT_TRUE(HasFocus(keypads[0]->Display));
    EXPECT_EQ(CaretOf(keypads[0]->Display), 2);  // before the "*" of column 3
    // The next key corrects the display, and Enter then gives the result.
    Key(keypads[0]->Display, plat::VK_DELETE);
    Type(keypads[0]->Display, "5");
    EXPECT_EQ(keypads[0]->Display->Text(), "1+5");
    Key(keypads[0]->Display, VK_RETURN);
    EXPECT_EQ(Texts()[0], "6");
    EXPECT_TRUE(HasFocus(fields[0]->EditControl));
    EXPECT_EQ(boxes.size(), 1u);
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
    bool SelectAll;      // the paste goes over the whole text, else at the caret (the end)
    const char* Pasted;  // UTF-8
    std::string After;
    int Beeps;  // a refused paste beeps once
};
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.Name; }

class Pasting : public Keyboard, public testing::WithParamInterface<PasteCase> {
protected:
    void SetUp() override {
        Keyboard::SetUp();
        plat::SetBeepHook([this] { ++beeps; });
    }
    void TearDown() override {
        plat::SetBeepHook(nullptr);
        Keyboard::TearDown();
    }
    int beeps = 0;
};

TEST_P(Pasting, NormalisedBeforeTheFilterJudges) {
    const PasteCase& c = GetParam();
    Start();
    FocusField(2);
    Type(fields[2]->EditControl, c.Before);
    if (c.SelectAll) plat::testkit::SelectAll(fields[2]->EditControl);
    Paste(fields[2]->EditControl, c.Pasted);
    EXPECT_EQ(Texts()[2], c.After);
    EXPECT_EQ(beeps, c.Beeps);
}

const PasteCase PasteCases[] = {
    {"blank_groups_and_comma", "", false, "1 234,50", "1234.50", 0},
    {"no_break_space_groups", "", false, "1\u00a0234\u00a0567,5", "1234567.5", 0},
    {"narrow_no_break_space_groups", "", false, "12\u202f345,25", "12345.25", 0},
    {"thin_space_and_tab", "", false, "1\u2009000\t000", "1000000", 0},
    {"at_the_caret", "7", false, "0,5", "70.5", 0},
    // both separators: the later one is the decimal separator
    {"comma_groups_point_decimal", "3", true, "1,234.50", "1234.50", 0},
    {"point_groups_comma_decimal", "3", true, "1.234,50", "1234.50", 0},
    {"millions_with_commas", "", false, "1,234,567.5", "1234567.5", 0},
    // minus signs and currency marks as other programs copy them
    {"unicode_minus", "", false, "\u22125", "-5", 0},
    {"full_width_hyphen_minus", "", false, "\uff0d2,5", "-2.5", 0},
    {"rouble_sign_after", "", false, "1 234,50 \u20bd", "1234.50", 0},
    {"dollar_before", "", false, "$12.50", "12.50", 0},
    {"minus_before_dollar", "", false, "\u2212$12.50", "-12.50", 0},
    {"euro_after", "", false, "12,50\u00a0\u20ac", "12.50", 0},
    {"pound_before", "", false, "\u00a37", "7", 0},
    {"iso_code_after", "", false, "12.50 RUB", "12.50", 0},
    {"iso_code_before", "", false, "USD 1,000.25", "1000.25", 0},
    // still not a number: refused, the field keeps its own and beeps
    {"two_commas", "3", false, "1,2,3", "3", 1},
    {"words", "3", false, "abc", "3", 1},
    {"two_currency_marks", "3", true, "$12 RUB", "3", 1},
    {"lower_case_code", "3", true, "12 rub", "3", 1},
    {"group_not_between_digits", "3", true, ",.5", "3", 1},
    {"number_that_does_not_fit_after_the_caret", "1.5", false, "2.5", "1.5", 1},
    // Regression: one blank pasted over a selected amount emptied it to
    // "0" on one backend and kept it on the other; it is no number.
    {"blank_over_selected_amount", "123", true, " ", "123", 1},
    {"blanks_only_at_the_caret", "123", false, " \u00a0 ", "123", 1},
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
