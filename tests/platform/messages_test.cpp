// SPDX-License-Identifier: MIT
// Mouse and key input reaches the raw message handler as Win32-numbered
// messages, then the notifications; a handler that answers true swallows
// the event.
#include <functional>

#include "fixture.h"
#include "recorder.h"

namespace plat {
namespace {

// Drives simulated mouse, key, focus and visibility changes into controls on a shown form and
// compares two views of them: the raw messages a MessageRecorder logs and the On... notifications
// that follow. The shared fixture supplies a recorded panel for the mouse and show tests, while
// the key tests make their own edit and focus it before typing. Several tests put a handler
// between the two views that answers a message or rewrites its key, and check what still gets
// through to the notifications and the widget.
class MessagesTest : public FormTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the panel is created on its form.
        FormTest::SetUp();
        panel = PControl::CreatePanel(form);
        panel->SetBounds(20, 30, 100, 60);
        // Attached before the form is shown, so whatever the panel receives during showing is
        // logged too; exact counts in the tests include it.
        rec.Attach(panel);
        ShowAndActivate();
    }
    PControl* panel = nullptr;
    MessageRecorder rec;
};

TEST_F(MessagesTest, MouseClickGivesDownAndUpWithFlagsAndClientPosition) {
    std::vector<TMouseData> downs, ups;
    panel->OnMouseDown = [&](PControl*, TMouseData& m) { downs.push_back(m); };
    panel->OnMouseUp = [&](PControl*, TMouseData& m) { ups.push_back(m); };
    testkit::MouseClick(panel, MB_LEFT, {7, 9}, MK_SHIFT);

    ASSERT_EQ(rec.Count(WM_LBUTTONDOWN), 1);
    ASSERT_EQ(rec.Count(WM_LBUTTONUP), 1);
    const TMessage down = rec.Only(WM_LBUTTONDOWN)[0];
    // A press reports its own button as already down, next to the Shift passed in; the release
    // further on carries Shift alone.
    EXPECT_EQ(down.WParam, MK_LBUTTON | MK_SHIFT);
    // The position is packed with x in the low word and y in the high word, relative to the panel
    // and not to the form, where the panel sits at (20, 30).
    EXPECT_EQ(LoX(down.LParam), 7);
    EXPECT_EQ(HiY(down.LParam), 9);
    EXPECT_EQ(rec.Only(WM_LBUTTONUP)[0].WParam, uintptr_t(MK_SHIFT));  // the released button is up
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].Button, MB_LEFT);
    EXPECT_EQ(downs[0].X, 7);
    EXPECT_EQ(downs[0].Y, 9);
    ASSERT_EQ(ups.size(), 1u);

    testkit::MouseClick(panel, MB_RIGHT, {3, 4});
    EXPECT_EQ(rec.Count(WM_RBUTTONDOWN), 1);
    EXPECT_EQ(rec.Count(WM_RBUTTONUP), 1);
    // The list still holds the left press from before, so the right one is its last entry.
    EXPECT_EQ(downs.back().Button, MB_RIGHT);
    testkit::MouseDoubleClick(panel, MB_LEFT, {3, 4});
    EXPECT_EQ(rec.Count(WM_LBUTTONDBLCLK), 1);
}

// Regression: a press that destroys its control ends the click there; the
// release went to the freed control (the test kit's click, and Click on
// Win32, where the control's memory goes as its last message returns).
TEST_F(MessagesTest, ClickWhosePressDestroysTheControlEndsThere) {
    struct Case {
        const char* name;
        std::function<void(PControl*)> click;
    };
    const Case cases[] = {
        {"test_kit_click",
         [](PControl* c) {
             testkit::MouseClick(c, MB_LEFT, {5, 5});
         }},
        {"control_click", [](PControl* c) { c->Click(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PControl* key = PControl::CreatePanel(form);
        key->SetBounds(10, 10, 40, 20);
        // The outcome is kept in locals outside the control, since key may point to freed memory
        // once the click returns and must not be read again.
        bool gone = false;
        int ups = 0;
        key->OnDestroy = [&gone](PControl*) { gone = true; };
        key->OnMouseDown = [](PControl* self, TMouseData&) { self->Destroy(); };
        key->OnMouseUp = [&ups](PControl*, TMouseData&) { ++ups; };
        k.click(key);
        // Lets anything the click left queued run before the checks, so a late release would still
        // be counted.
        PApplication::ProcessMessages();
        EXPECT_TRUE(gone);
        EXPECT_EQ(ups, 0);
        EXPECT_EQ(form->ChildCount(), 1);  // the recorded panel alone
    }
}

TEST_F(MessagesTest, HandlerAnsweringTrueSwallowsTheNotification) {
    int downs = 0, ups = 0, overs = 0;
    panel->OnMouseDown = [&](PControl*, TMouseData&) { ++downs; };
    panel->OnMouseUp = [&](PControl*, TMouseData&) { ++ups; };
    panel->OnMouseOver = [&](PControl*) { ++overs; };
    // Swallowing is by message id: the press is held back from OnMouseDown, while the release of
    // the same click still reaches OnMouseUp.
    rec.swallow = {WM_LBUTTONDOWN};
    testkit::MouseClick(panel, MB_LEFT, {5, 5});
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(ups, 1);
    EXPECT_GE(overs, 2);  // asked for every mouse message, handled or not
}

TEST_F(MessagesTest, MoveAndWheelCarryTheirParameters) {
    std::vector<TMouseData> wheels;
    panel->OnMouseWheel = [&](PControl*, TMouseData& m) { wheels.push_back(m); };
    testkit::MouseMove(panel, {11, 12});
    ASSERT_GE(rec.Count(WM_MOUSEMOVE), 1);
    // More than one move may arrive, so the position is read from the last.
    EXPECT_EQ(LoX(rec.Only(WM_MOUSEMOVE).back().LParam), 11);

    testkit::MouseWheel(panel, {10, 10}, -120, MK_CONTROL);
    ASSERT_EQ(rec.Count(WM_MOUSEWHEEL), 1);
    const uintptr_t wp = rec.Only(WM_MOUSEWHEEL)[0].WParam;
    // The turn is the signed high word: 0xFF88 reads as -120 through int16_t, but would be 65416
    // without the cast.
    EXPECT_EQ(static_cast<int16_t>(wp >> 16), -120);
    EXPECT_EQ(wp & 0xFFFF, uintptr_t(MK_CONTROL));
    ASSERT_EQ(wheels.size(), 1u);
    // Shift holds the whole wParam for a wheel event, turn included, here 0xFF880008; code that
    // wants the key flags has to mask the low word.
    EXPECT_EQ(wheels[0].Shift, static_cast<uint32_t>(wp));
}

TEST_F(MessagesTest, KeysGiveKeyDownCharAndKeyUpWithVirtualKeys) {
    PControl* edit = PControl::CreateEdit(form);
    MessageRecorder er;
    er.Attach(edit);
    std::vector<int> downs;
    std::string chars;
    edit->OnKeyDown = [&](PControl*, int& key, uint32_t) { downs.push_back(key); };
    edit->OnChar = [&](PControl*, char& ch, uint32_t) { chars += ch; };
    edit->SetFocus();
    testkit::TypeText(edit, "A5");
    testkit::KeyClick(edit, VK_ADD);
    testkit::KeyClick(edit, VK_LEFT);
    testkit::KeyClick(edit, VK_RETURN);

    // The list is exact, so it also shows that the capital A brings no separate Shift press.
    EXPECT_EQ(downs, (std::vector<int>{'A', '5', VK_ADD, VK_LEFT, VK_RETURN}));
    EXPECT_EQ(chars, "A5+\r");  // arrows type nothing; Enter types CR
    EXPECT_EQ(er.Count(WM_KEYUP), 5);
    EXPECT_EQ(er.Only(WM_KEYDOWN)[0].WParam, uintptr_t('A'));
    // The CR of Enter reaches OnChar but does not end up in the edit's text.
    EXPECT_EQ(edit->Text(), "A5+");
}

// The key messages' lParam in Win32's layout: one repeat, and the previous
// state and transition bits set for the release only.
TEST_F(MessagesTest, KeyMessagesCarryTheRepeatCountAndTransitionBits) {
    PControl* edit = PControl::CreateEdit(form);
    MessageRecorder er;
    er.Attach(edit);
    edit->SetFocus();
    testkit::KeyClick(edit, VK_LEFT);
    struct Case {
        const char* name;
        uint32_t id;
        uint32_t wasDown, releasing;
    };
    const Case cases[] = {{"press", WM_KEYDOWN, 0, 0}, {"release", WM_KEYUP, 1, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(er.Count(k.id), 1);
        // Unsigned 32 bits keep the shift by 31 at 0 or 1; a signed value with the top bit set
        // would give -1.
        const auto l = static_cast<uint32_t>(er.Only(k.id)[0].LParam);
        EXPECT_EQ(l & 0xFFFFu, 1u);
        EXPECT_EQ((l >> 30) & 1u, k.wasDown);
        EXPECT_EQ(l >> 31, k.releasing);
    }
}

TEST_F(MessagesTest, KeyReplacedInKeyDownReachesTheWidgetAsTheNewKey) {
    PControl* edit = PControl::CreateEdit(form);
    edit->SetText("abc");
    edit->OnKeyDown = [](PControl*, int& key, uint32_t) {
        if (key == VK_HOME) key = VK_END;
    };
    edit->SetFocus();
    // Starting at 1 tells the outcomes apart: Home would leave the caret at 0, an ignored key at
    // 1, and End moves it to 3.
    edit->SetCaretPos(1);
    testkit::KeyClick(edit, VK_HOME);
    EXPECT_EQ(edit->CaretPos(), 3);
}

TEST_F(MessagesTest, EscapeZeroedAtTheMessageGivesNoNotificationAtAll) {
    // A handler that rewrites the key of WM_KEYDOWN to 0 (the main form's
    // rule for Escape) leaves nothing for the notifications.
    struct EscapeEater {
        static bool Handle(void*, TMessage& m, intptr_t&) {
            // The release is zeroed as well, or OnKeyUp would still count it. Returning false lets
            // the message go on, so it is the zero key and not a swallowed message that silences
            // the notifications.
            if ((m.Id == WM_KEYDOWN || m.Id == WM_KEYUP) && m.WParam == VK_ESCAPE) m.WParam = 0;
            return false;
        }
    };
    form->MessageHandler = TMessageHandlerRef{nullptr, &EscapeEater::Handle};
    int keys = 0, chars = 0;
    form->OnKeyDown = [&](PControl*, int&, uint32_t) { ++keys; };
    form->OnKeyUp = [&](PControl*, int&, uint32_t) { ++keys; };
    form->OnChar = [&](PControl*, char&, uint32_t) { ++chars; };
    testkit::KeyClick(form, VK_ESCAPE);
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(chars, 0);
    testkit::KeyClick(form, 'X');
    // One press and one release, which shows that the handler left in place affects Escape alone.
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(chars, 1);
}

// A key press done with, in whichever of the three ways, takes the
// characters it types with it; the next key types as ever.
enum class KeyTaking { ZeroedAtTheMessage, ZeroedByOnKeyDown, AnsweredByTheHandler };
struct KeyTakingCase {
    const char* Name;
    KeyTaking How;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const KeyTakingCase& c, std::ostream* os) { *os << c.Name; }

// WithParamInterface adds the parameter to the existing fixture, so TEST_P gets the same form and
// set-up as the plain tests.
class KeyDoneWith : public MessagesTest, public testing::WithParamInterface<KeyTakingCase> {
protected:
    // Changes the key but answers false, so the message carries on with key 0.
    static bool ZeroA(void*, TMessage& m, intptr_t&) {
        if (m.Id == WM_KEYDOWN && m.WParam == 'A') m.WParam = 0;
        return false;
    }
    // Leaves the key as it is and claims the message by answering true, the opposite of ZeroA.
    static bool AnswerA(void*, TMessage& m, intptr_t&) { return m.Id == WM_KEYDOWN && m.WParam == 'A'; }
};

TEST_P(KeyDoneWith, TakesItsCharacters) {
    PControl* edit = PControl::CreateEdit(form);
    std::string chars;
    edit->OnChar = [&](PControl*, char& ch, uint32_t) { chars += ch; };
    switch (GetParam().How) {
        case KeyTaking::ZeroedAtTheMessage: edit->MessageHandler = TMessageHandlerRef{nullptr, &ZeroA}; break;
        case KeyTaking::AnsweredByTheHandler: edit->MessageHandler = TMessageHandlerRef{nullptr, &AnswerA}; break;
        case KeyTaking::ZeroedByOnKeyDown:
            // Here the message itself passes untouched; the key is zeroed later, through the
            // notification's reference parameter.
            edit->OnKeyDown = [](PControl*, int& key, uint32_t) {
                if (key == 'A') key = 0;
            };
            break;
    }
    edit->SetFocus();
    testkit::KeyClick(edit, 'A');
    EXPECT_EQ(chars, "");
    EXPECT_EQ(edit->Text(), "");
    testkit::KeyClick(edit, 'B');
    // Lower case, as KeyClick is given no Shift. A character left over from A would show up here
    // as "ab", so this also catches one that arrives late.
    EXPECT_EQ(chars, "b");
    EXPECT_EQ(edit->Text(), "b");
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyDoneWith,
                         testing::Values(KeyTakingCase{"ZeroedAtTheMessage", KeyTaking::ZeroedAtTheMessage},
                                         KeyTakingCase{"ZeroedByOnKeyDown", KeyTaking::ZeroedByOnKeyDown},
                                         KeyTakingCase{"AnsweredByTheHandler", KeyTaking::AnsweredByTheHandler}),
                         [](const testing::TestParamInfo<KeyTakingCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the suite and free of spaces and punctuation.
                             return std::string(info.param.Name);
                         });

TEST_F(MessagesTest, MouseOverIsAskedForTheWheelToo) {
    int overs = 0, wheels = 0;
    panel->OnMouseOver = [&](PControl*) { ++overs; };
    panel->OnMouseWheel = [&](PControl*, TMouseData&) { ++wheels; };
    testkit::MouseMove(panel, {5, 5});
    overs = 0;  // the wheel alone from here on
    testkit::MouseWheel(panel, {5, 5}, 120);
    EXPECT_EQ(wheels, 1);
    EXPECT_GE(overs, 1);
}

TEST_F(MessagesTest, FocusActivationAndShowMessages) {
    PControl* edit = PControl::CreateEdit(form);
    MessageRecorder er;
    er.Attach(edit);
    edit->SetFocus();
    EXPECT_EQ(er.Count(WM_SETFOCUS), 1);
    // Focus is dropped without naming a control; the edit that held it is the one told.
    PControl::ClearFocus();
    EXPECT_EQ(er.Count(WM_KILLFOCUS), 1);

    int shows = 0, hides = 0;
    panel->OnShow = [&](PControl*) { ++shows; };
    panel->OnHide = [&](PControl*) { ++hides; };
    panel->Hide();
    panel->Show();
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(shows, 1);
    // The log runs from before the form was shown, so a count of two also means that showing the
    // form sent the panel no WM_SHOWWINDOW. The wParam is 0 for the hide and 1 for the show, in
    // that order.
    ASSERT_EQ(rec.Count(WM_SHOWWINDOW), 2);
    EXPECT_EQ(rec.Only(WM_SHOWWINDOW)[0].WParam, 0u);
    EXPECT_EQ(rec.Only(WM_SHOWWINDOW)[1].WParam, 1u);
}

}  // namespace
}  // namespace plat
