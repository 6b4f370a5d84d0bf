// SPDX-License-Identifier: MIT
// The field's events: the first change after Init, doText with and without
// TextSource, Enter with onEnter linked and unlinked, the icon click value,
// and the hand-over to a control manager.
#include "field_fixture.h"

namespace eft {
namespace {

TEST_F(FieldFixture, FirstChangeAfterInitFiresNothing) {
    EnableEvents();  // dispatch on already, so a wrong fire would be seen
    MakeField([](TVexaEditEx& f) { f.Text = "5"; });
    EXPECT_EQ(EditText(), "5");
    EXPECT_TRUE(field->ChangeArmed);
    EXPECT_TRUE(Changes().empty());
    EXPECT_EQ(field->LastValidText, "5");
    // After the text, as a click there puts it (where a set text leaves the
    // caret differs: at the end under Qt, at the start under Win32).
    field->EditControl->SetCaretPos(1);
    Type("1");
    ASSERT_EQ(Changes().size(), 1u);
    EXPECT_EQ(Changes()[0].Real, 51);
}

TEST_F(FieldFixture, DoTextShowsTextWithoutChangeAndKeepsLastValidText) {
    MakeField();
    EnableEvents();
    Type("12");
    field->EditControl->SetCaretPos(1);
    const size_t before = Changes().size();

    // As the keypad's onResult delivers it, through a link.
    TEventPoint toField = Link<&TVexaEditEx::doText>(field);
    FireStr(toField, "15");
    EXPECT_EQ(EditText(), "15");
    EXPECT_EQ(Changes().size(), before);
    EXPECT_EQ(Caret(), 1);  // the caret keeps its offset
    EXPECT_EQ(field->LastValidText, "12");
    EXPECT_TRUE(field->ChangeArmed);

    // A rejected keystroke now goes back to the text from before doText.
    Type("x");
    EXPECT_EQ(EditText(), "12");
    EXPECT_EQ(Changes().size(), before);

    // A null value empties the field, also without an event.
    FireNull(toField);
    EXPECT_EQ(EditText(), "");
    EXPECT_EQ(Changes().size(), before);
}

// Regression: the largest doubles were shown as a text beyond the double
// range, which the field's own filter refused, so the first key typed into
// the keypad's result threw it away for the text from before the keypad.
TEST_F(FieldFixture, KeypadResultNearTheLargestDoubleStaysEditable) {
    MakeField();
    EnableEvents();
    const std::string result = RealToStr(1.7976931348623157e308);  // as the keypad sends it
    TEventPoint toField = Link<&TVexaEditEx::doText>(field);
    FireStr(toField, result);
    ASSERT_EQ(EditText(), result);
    field->EditControl->SetCaretPos(0);
    Type("-");
    EXPECT_EQ(EditText(), "-" + result);
    ASSERT_EQ(Changes().size(), 1u);
    EXPECT_EQ(Changes()[0].Real, -1.79769313486231e308);
}

struct TTextSourceAnswer {
    std::string Text;
    int Calls = 0;
    void Answer(TData& d) {
        ++Calls;
        MakeStr(d, Text);
    }
};

TEST_F(FieldFixture, DoTextReadsTextSourceWhenLinked) {
    TTextSourceAnswer source{"77"};
    MakeField([&](TVexaEditEx& f) { f.TextSource = Link<&TTextSourceAnswer::Answer>(&source); });
    EnableEvents();
    TData d;
    MakeStr(d, "15");
    field->doText(d);
    EXPECT_EQ(source.Calls, 1);
    EXPECT_EQ(EditText(), "77");
    EXPECT_TRUE(Changes().empty());
}

TEST_F(FieldFixture, EnterWithOnEnterUnlinkedFiresKeyDownAndIsConsumed) {
    MakeField([&](TVexaEditEx& f) { f.onKeyDown = rec.Point(KeyDownPoint); });
    EnableEvents();
    Type("12");
    plat::testkit::TEnterCounter returns(field->EditControl);
    Press(plat::VK_RETURN);
    std::vector<TFired> keys = rec.Of(KeyDownPoint);
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back().Int, 13);
    EXPECT_EQ(returns.Count(), 0);  // the edit never saw Enter
    EXPECT_EQ(EditText(), "12");
    EXPECT_TRUE(rec.Of(EnterPoint).empty());
    // Other keys reach onKeyDown too.
    Press(plat::VK_LEFT);
    EXPECT_EQ(rec.Of(KeyDownPoint).back().Int, plat::VK_LEFT);
}

TEST_F(FieldFixture, EnterWithOnEnterLinkedFiresValueAndClears) {
    MakeField([&](TVexaEditEx& f) {
        f.onEnter = rec.Point(EnterPoint);
        f.onKeyDown = rec.Point(KeyDownPoint);
    });
    EnableEvents();
    Type("12");
    const size_t changes = Changes().size();
    plat::testkit::TEnterCounter returns(field->EditControl);
    Press(plat::VK_RETURN);
    std::vector<TFired> enters = rec.Of(EnterPoint);
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0].Kind, KindReal);
    EXPECT_EQ(enters[0].Real, 12);
    EXPECT_EQ(EditText(), "");             // cleared, and no "0" fill
    EXPECT_EQ(Changes().size(), changes);  // no onChange for the clearing
    EXPECT_EQ(returns.Count(), 0);
    for (const TFired& k : rec.Of(KeyDownPoint)) EXPECT_NE(k.Int, 13);
}

TEST_F(FieldFixture, EnterWithoutClearOnEnterKeepsText) {
    MakeField([&](TVexaEditEx& f) {
        f.onEnter = rec.Point(EnterPoint);
        f.ClearOnEnter = false;
    });
    EnableEvents();
    Type("3.5");
    Press(plat::testkit::KeypadEnter);  // the keypad's Enter is Enter too
    ASSERT_EQ(rec.Of(EnterPoint).size(), 1u);
    EXPECT_EQ(rec.Of(EnterPoint)[0].Real, 3.5);
    EXPECT_EQ(EditText(), "3.5");
}

TEST_F(FieldFixture, EnterOnUnacceptedTextFiresNothing) {
    MakeField([&](TVexaEditEx& f) {
        f.onEnter = rec.Point(EnterPoint);
        f.onKeyDown = rec.Point(KeyDownPoint);
    });
    EnableEvents();
    Type("1e");  // unfinished: not accepted
    plat::testkit::TEnterCounter returns(field->EditControl);
    Press(plat::VK_RETURN);
    EXPECT_TRUE(rec.Of(EnterPoint).empty());
    EXPECT_TRUE(rec.Of(KeyDownPoint).empty() || rec.Of(KeyDownPoint).back().Int != 13);
    EXPECT_EQ(EditText(), "1e");
    EXPECT_EQ(returns.Count(), 0);
}

TEST(IconClickValue, BottomTimes65536PlusLeft) {
    struct Case {
        plat::TRect Screen;
        int32_t Value;
    } cases[] = {
        {{300, 180, 324, 200}, 13107500},     {{0, 0, 10, 0}, 0},
        {{-5, 0, 10, 10}, 10 * 65536 - 5},  // a negative left borrows from the upper half
        {{5, -30, 20, -10}, -10 * 65536 + 5}, {{-1, 0, 0, 32768}, int32_t(0x7FFFFFFF)},
        {{0, 0, 0, 32768}, INT32_MIN},  // wraps as a plain 32-bit sum
    };
    for (const Case& c : cases) EXPECT_EQ(IconClickValue(c.Screen), c.Value) << c.Screen.Left << "," << c.Screen.Bottom;
}

TEST_F(FieldFixture, IconClickDropsFocusAndFiresBottomAndLeft) {
    MakeField([&](TVexaEditEx& f) { f.onIconClick = rec.Point(IconClickPoint); });
    EnableEvents();
    ASSERT_NE(field->IconButton, nullptr);
    // Move the form so that the button's screen rectangle has left 300 and bottom 200.
    const plat::TRect now = field->IconButton->ScreenRect();
    form->SetBounds(form->Left() + 300 - now.Left, form->Top() + 200 - now.Bottom, form->Width(), form->Height());
    Settle();
    const plat::TRect r = field->IconButton->ScreenRect();
    ASSERT_EQ(r.Left, 300);
    ASSERT_EQ(r.Bottom, 200);

    field->EditControl->SetFocus();
    ASSERT_TRUE(field->EditControl->Focused());
    plat::testkit::MouseClick(field->IconButton, plat::MB_LEFT, plat::testkit::Centre(field->IconButton));
    std::vector<TFired> clicks = rec.Of(IconClickPoint);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].Kind, KindInt);
    EXPECT_EQ(clicks[0].Int, 13107500);
    EXPECT_FALSE(field->EditControl->Focused());
}

struct TManager {
    plat::PControl* Got = nullptr;
    int Calls = 0;
    static void HandOver(void* target, plat::PControl* panel) {
        auto* m = static_cast<TManager*>(target);
        m->Got = panel;
        ++m->Calls;
    }
};

TEST_F(FieldFixture, StartUpHandsThePanelToTheControlManager) {
    TManager manager;
    TControlManager ref{&manager, &TManager::HandOver};
    MakeField([&](TVexaEditEx& f) { f.ControlManager = &ref; });
    EXPECT_EQ(manager.Calls, 0);
    RunStartHandlers();
    EXPECT_EQ(manager.Calls, 1);
    EXPECT_EQ(manager.Got, field->Control);
    EXPECT_TRUE(field->ManagerNotified);
}

TEST_F(FieldFixture, StartUpWithoutControlManagerDoesNothing) {
    MakeField();
    RunStartHandlers();
    EXPECT_FALSE(field->ManagerNotified);
}

// Regression: a field destroyed before the start left its start-up handler
// behind, and the next start ran it on the freed field.
TEST_F(FieldFixture, FieldDestroyedBeforeTheStartIsNotStarted) {
    TManager manager;
    TControlManager ref{&manager, &TManager::HandOver};
    MakeField([&](TVexaEditEx& f) { f.ControlManager = &ref; });
    field->Destroy();
    field = nullptr;
    RunStartHandlers();
    EXPECT_EQ(manager.Calls, 0);
}

TEST_F(FieldFixture, PasswordKeepsTheMask) {
    MakeField([](TVexaEditEx& f) { f.Password = true; });
    EXPECT_NE(field->SavedPasswordChar, 0);
    EXPECT_TRUE(plat::testkit::ShowsMasked(field->EditControl));
    field->Destroy();
    field = nullptr;
    MakeField();
    EXPECT_NE(field->SavedPasswordChar, 0);  // created masked, then shown plainly
    EXPECT_FALSE(plat::testkit::ShowsMasked(field->EditControl));
}

TEST_F(FieldFixture, WithoutFilterEveryTextIsAcceptedAsText) {
    MakeField([](TVexaEditEx& f) { f.Filter = TFilterRef{}; });
    EnableEvents();
    Type("ab");
    EXPECT_EQ(EditText(), "ab");
    ASSERT_EQ(Changes().size(), 2u);
    EXPECT_EQ(Changes()[1].Kind, KindStr);
    EXPECT_EQ(Changes()[1].Str, "ab");
}

TEST_F(FieldFixture, MaxLengthLimitsTyping) {
    MakeField([](TVexaEditEx& f) { f.MaxLength = 3; });
    EnableEvents();
    Type("12345");
    EXPECT_EQ(EditText(), "123");
}

}  // namespace
}  // namespace eft
