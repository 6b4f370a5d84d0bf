// SPDX-License-Identifier: MIT
// Keys, "C" and "=" driven by real mouse clicks on the keypad's buttons.
#include <ostream>

#include "evaluator/vexaMathParse.h"
#include "keypad_fixture.h"

namespace {

// One click sequence and the state it must leave. `keys` includes the closing "=", and `result` is
// nullptr, not "", when nothing may be reported, since an empty report would be a failure of its
// own.
struct ClickRow {
    const char* name;
    const char* keys;     // captions clicked in order
    const char* display;  // display afterwards
    const char* result;   // the one text reported by "=", or nullptr for none
    size_t boxes;         // error boxes shown
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClickRow; without it a failing row is printed as raw bytes.
void PrintTo(const ClickRow& row, std::ostream* os) { *os << row.name; }

class KeypadClicks : public KeypadFixture, public testing::WithParamInterface<ClickRow> {};

TEST_P(KeypadClicks, EqualsShowsReportsAndHides) {
    const ClickRow& row = GetParam();
    BuildKeypad();
    ClickKeys(row.keys);
    EXPECT_EQ(DisplayText(), row.display);
    if (row.result) {
        // Comparing the whole vector also rejects a second report of the same text.
        EXPECT_EQ(results, std::vector<std::string>{row.result});
    } else {
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty vector.
        EXPECT_TRUE(results.empty()) << "a wrong expression reported " << results.front();
    }
    EXPECT_EQ(boxes.size(), row.boxes);
    for (const auto& box : boxes) EXPECT_EQ(box.Caption, "String-Debug");
    // Holds for the wrong expression too: AutoHide folds the keypad up after the error box as it
    // does after a result.
    EXPECT_FALSE(keypad->Control->Visible()) << "AutoHide keeps the keypad open";
}

// The name of each row becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores. "2*(-3)=" evaluates to -6, while "2*-3=" is a syntax error that leaves
// "2*-3" in the display, shows one box and reports nothing.
INSTANTIATE_TEST_SUITE_P(Keys, KeypadClicks,
                         testing::Values(ClickRow{"Sum", "12+3=", "15", "15", 0},
                                         ClickRow{"OneThird", "1/3=", "0.333333333333333", "0.333333333333333", 0},
                                         ClickRow{"RealQuotient", "7/2=", "3.5", "3.5", 0},
                                         ClickRow{"Parentheses", "(1+2)*3=", "9", "9", 0},
                                         ClickRow{"NegatedFactor", "2*(-3)=", "-6", "-6", 0},
                                         // Regression: a wrong expression used to empty the display
                                         // and send "" into the field, losing both texts.
                                         ClickRow{"OperatorFollowedBySignKeepsText", "2*-3=", "2*-3", nullptr, 1},
                                         ClickRow{"DecimalKeys", "0.5*4=", "2", "2", 0}),
                         [](const testing::TestParamInfo<ClickRow>& info) { return std::string(info.param.name); });

TEST_F(KeypadFixture, SyntaxErrorBoxNamesTheEvaluatorsMessage) {
    BuildKeypad();
    ClickKeys("2*-3=");
    ASSERT_EQ(boxes.size(), 1u);
    const std::string message = TVexaMathParse::ErrorMessage(MathParseSyntaxError);
    // Only the start of the box's text is compared, so more may follow the evaluator's message.
    EXPECT_EQ(boxes[0].Text.substr(0, message.size()), message);
}

// An empty display is no error: no box appears and, unlike after a wrong expression, the keypad
// stays open in spite of AutoHide.
TEST_F(KeypadFixture, EqualsOnEmptyDisplayDoesNothing) {
    BuildKeypad();
    ClickKeys("=");
    EXPECT_EQ(DisplayText(), "");
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(keypad->Control->Visible());
}

// Blanks do not count as empty. They go through evaluation, fail with one box, stay in the display
// and still hide the keypad.
TEST_F(KeypadFixture, DisplayOfBlanksIsASyntaxError) {
    BuildKeypad();
    keypad->Display->SetText("   ");
    ClickKeys("=");
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(DisplayText(), "   ");
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(keypad->Control->Visible());
}

TEST_F(KeypadFixture, ClearEmptiesAndNeverReports) {
    BuildKeypad();
    ClickKeys("12+");
    Click(keypad->ClearButton->Control);
    EXPECT_EQ(DisplayText(), "");
    // A second click finds the display already empty and must stay just as silent.
    Click(keypad->ClearButton->Control);
    EXPECT_EQ(DisplayText(), "");
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(keypad->Control->Visible());
}

TEST_F(KeypadFixture, NextKeysContinueTheResult) {
    BuildKeypad();
    ClickKeys("2*3=");
    EXPECT_EQ(DisplayText(), "6");
    EXPECT_FALSE(keypad->Control->Visible());
    // The first "=" hid the keypad, so it is shown again before more clicks. The display still
    // holds "6", and the next keys turn it into "6+1".
    keypad->Control->Show();
    ClickKeys("+1=");
    EXPECT_EQ(DisplayText(), "7");
    EXPECT_EQ(results, (std::vector<std::string>{"6", "7"}));
    EXPECT_FALSE(keypad->Control->Visible());
}

TEST_F(KeypadFixture, KeysAppendAtTheEndWhateverTheCaret) {
    BuildKeypad();
    keypad->Display->SetText("12");
    // With the caret at the start, inserting there would give "312" instead of "123".
    keypad->Display->SetCaretPos(0);
    ClickKeys("3");
    EXPECT_EQ(DisplayText(), "123");
}

TEST_F(KeypadFixture, WithoutAutoHideTheKeypadStaysOpen) {
    // AutoHide is changed before Init, so the keypad is made and linked by hand; BuildKeypad would
    // have run Init already.
    TVexaOrmic& k = MakeKeypad();
    k.AutoHide = false;
    k.Init();
    k.onResult = Link<&KeypadFixture::TakeResult>(this);
    ClickKeys("4*5=");
    EXPECT_EQ(results, std::vector<std::string>{"20"});
    EXPECT_TRUE(keypad->Control->Visible());
}

TEST_F(KeypadFixture, RightAndMiddleButtonReleasesWorkTheKeys) {
    BuildKeypad();
    Click(KeyControl('8'), plat::MB_RIGHT);
    Click(KeyControl('+'), plat::MB_MIDDLE);
    Click(KeyControl('1'), plat::MB_RIGHT);
    EXPECT_EQ(DisplayText(), "8+1");
    Click(KeyControl('='), plat::MB_MIDDLE);
    EXPECT_EQ(results, std::vector<std::string>{"9"});
    // The "=" above hid the keypad, so it has to be shown before C can be clicked.
    keypad->Control->Show();
    // Under Wine a right click on C, which sits inside the display's edit,
    // never comes back: the default handling of the right button starts a
    // menu loop (most likely the edit's own context menu) that waits for a
    // user. There C is clicked with the middle button.
    Click(keypad->ClearButton->Control, plat::testkit::UnderWine() ? plat::MB_MIDDLE : plat::MB_RIGHT);
    EXPECT_EQ(DisplayText(), "");
}

TEST_F(KeypadFixture, KeyboardActivationOfAKeyAppendsNothing) {
    BuildKeypad();
    plat::PControl* one = KeyControl('1');
    int clicks = 0;
    struct Counter {
        int* count;
        void Clicked(TData&) { ++*count; }
    } counter{&clicks};
    keypad->Keys[1]->onClick = Link<&Counter::Clicked>(&counter);
    one->SetFocus();
    plat::testkit::KeyClick(one, plat::VK_SPACE);
    // Without the count, an empty display would also pass if the key press had never arrived.
    EXPECT_EQ(clicks, 1) << "the space bar does reach the button";
    EXPECT_EQ(DisplayText(), "");
}

TEST_F(KeypadFixture, ReleaseAwayFromTheKeyAppendsNothing) {
    BuildKeypad();
    plat::PControl* one = KeyControl('1');
    plat::testkit::MousePress(one, plat::MB_LEFT, plat::testkit::Centre(one));
    // The point is relative to the key, so it lies 20 pixels above and to the left of it; the
    // press alone must not have appended the "1".
    plat::testkit::MouseRelease(one, plat::MB_LEFT, {-20, -20});
    EXPECT_EQ(DisplayText(), "");
}

}  // namespace
