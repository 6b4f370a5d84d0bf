// SPDX-License-Identifier: MIT
// What someone new to the program does first with the keyboard alone, on the
// assembled program off-screen: typing as soon as the window opens, "=" typed
// into the display, typing over the "0" of an emptied field, the icon
// buttons' expanded state for screen readers following their keypads.
#include <string>
#include <vector>

#include "keyboard_fixture.h"

namespace {

using asmt::Keyboard;
using plat::VK_RETURN;
constexpr int VK_F4 = plat::VK_F1 + 3;

// Regression: no control had the focus when the window opened, so the first
// keys typed were lost.
TEST_F(Keyboard, TheFirstFieldHasTheFocusAtStart) {
    Start();
    EXPECT_TRUE(HasFocus(fields[0]->EditControl));
    // Typed at the field, as the window system sends keys to the focus.
    Type(fields[0]->EditControl, "42");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"42", "", ""}));
}

struct EqualsCase {
    const char* Name;
    const char* Typed;  // into the display, "=" included
    std::string Field;  // the field afterwards
    bool Open;          // the keypad still shows
    size_t Boxes;
};
void PrintTo(const EqualsCase& c, std::ostream* os) { *os << c.Name; }

class TypedEquals : public Keyboard, public testing::WithParamInterface<EqualsCase> {};

// Regression: "=" typed into the display went in as a character.
TEST_P(TypedEquals, EvaluatesAsTheEqualsKey) {
    const EqualsCase& c = GetParam();
    Start();
    FocusField(1);
    Key(fields[1]->EditControl, VK_F4);
    TVexaOrmic& pad = *keypads[1];
    Type(pad.Display, c.Typed);
    EXPECT_EQ(Texts()[1], c.Field);
    EXPECT_EQ(pad.Control->Visible(), c.Open);
    EXPECT_EQ(boxes.size(), c.Boxes);
    EXPECT_EQ(pad.Display->Text().find('='), std::string::npos) << pad.Display->Text();
    EXPECT_TRUE(HasFocus(c.Open ? pad.Display : fields[1]->EditControl));
}

const EqualsCase EqualsCases[] = {
    {"result_goes_to_the_field", "6*7=", "42", false, 0},
    {"wrong_expression_stays", "6*=", "", true, 1},
    {"empty_display_does_nothing", "=", "", true, 0},
};

INSTANTIATE_TEST_SUITE_P(Display, TypedEquals, testing::ValuesIn(EqualsCases),
                         [](const testing::TestParamInfo<EqualsCase>& info) { return info.param.Name; });

// Regression: BackSpace over the whole text left "0" with the caret after
// it, so "5" typed next gave "05".
TEST_F(Keyboard, TheZeroOfAnEmptiedFieldIsTypedOver) {
    Start();
    FocusField(0);
    Type(fields[0]->EditControl, "12");
    Key(fields[0]->EditControl, plat::VK_BACK);
    Key(fields[0]->EditControl, plat::VK_BACK);
    EXPECT_EQ(Texts()[0], "0");
    EXPECT_EQ(CaretOf(fields[0]->EditControl), 0);
    EXPECT_EQ(fields[0]->EditControl->SelectionLength(), 1);
    Type(fields[0]->EditControl, "5");
    EXPECT_EQ(Texts()[0], "5");
    // A "0" typed by the user is an ordinary digit.
    Type(fields[0]->EditControl, "0");
    EXPECT_EQ(Texts()[0], "50");
}

// The icon button is expandable, and expanded exactly while its own keypad
// shows, whichever way it dropped down or folded up.
TEST_F(Keyboard, TheIconButtonsExpandedStateFollowsItsKeypad) {
    Start();
    auto expanded = [this] {
        std::vector<bool> e;
        for (TVexaEditEx* f : fields) e.push_back(f->IconButton->AccessibleExpanded());
        return e;
    };
    for (TVexaEditEx* f : fields) EXPECT_TRUE(f->IconButton->AccessibleExpandable());
    EXPECT_EQ(expanded(), (std::vector<bool>{false, false, false}));

    Click(fields[1]->IconButton);
    EXPECT_EQ(expanded(), (std::vector<bool>{false, true, false}));
    Click(fields[1]->IconButton);
    EXPECT_EQ(expanded(), (std::vector<bool>{false, false, false}));

    FocusField(2);
    Key(fields[2]->EditControl, VK_F4);
    EXPECT_EQ(expanded(), (std::vector<bool>{false, false, true}));
    Key(keypads[2]->Display, plat::VK_ESCAPE);
    EXPECT_EQ(expanded(), (std::vector<bool>{false, false, false}));

    Key(fields[2]->EditControl, VK_F4);
    Type(keypads[2]->Display, "1+*");
    Key(keypads[2]->Display, VK_RETURN);  // the error box: the keypad stays
    EXPECT_EQ(expanded(), (std::vector<bool>{false, false, true}));
    keypads[2]->Display->SetText("2+2");
    Key(keypads[2]->Display, VK_RETURN);
    EXPECT_EQ(expanded(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Texts()[2], "4");

    // A click on "=" hides the keypad as well.
    Click(fields[0]->IconButton);
    ClickKeys(*keypads[0], "3=");
    EXPECT_EQ(expanded(), (std::vector<bool>{false, false, false}));
}

}  // namespace
