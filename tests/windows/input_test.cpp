// SPDX-License-Identifier: MIT
// Keys and mouse as the window system delivers them: a consumed key-down suppresses
// its character, key preview by the parent control, Tab navigation past
// TabOrder -1, and the values of the mouse points.
#include "support.h"

namespace wt {
namespace {

// Indexes given to the recorder's links, so that one TRecorder can tell the points apart. They
// start at 1, which keeps them distinct from the 0 that TFired::Point has by default.
enum : uint16_t { PKeyDown = 1, PKeyUp, PChar, PDown, PUp, PMove, PWheel, PDbl };

// The points keep the recorder's address, so the recorder has to outlive any event the component
// can still fire. The tests call this before Init.
void LinkAll(TVexaWin& c, TRecorder& r) {
    c.onKeyDown = r.Point(PKeyDown);
    c.onKeyUp = r.Point(PKeyUp);
    c.onChar = r.Point(PChar);
    c.onMouseDown = r.Point(PDown);
    c.onMouseUp = r.Point(PUp);
    c.onMouseMove = r.Point(PMove);
    c.onMouseWheel = r.Point(PWheel);
    c.onDblClick = r.Point(PDbl);
}

// Character points carry their text in the string part of the value, unlike the key points, which
// are compared through Ints. The result keeps the order of firing.
std::vector<std::string> Chars(const TRecorder& r) {
    std::vector<std::string> out;
    for (const TFired& f : r.Of(PChar)) out.push_back(f.Str);
    return out;
}

// An edit whose key-down slot consumes Enter, as a component that acts on
// Enter itself does.
class TEnterEater : public TEditWin {
public:
    using TEditWin::TEditWin;
    bool Consume = true;
    // The key is passed by reference, and setting it to 0 is how a handler reports it as consumed.
    // Other keys, and Enter when Consume is off, go on to the base handler; without that call the
    // key-down point would not report them.
    void KeyDown(int& key, uint32_t shift) override {
        if (Consume && key == plat::VK_RETURN) {
            key = 0;
            return;
        }
        TVexaWin::KeyDown(key, shift);
    }
};

class KeyConsume : public WinTest, public testing::WithParamInterface<bool> {};

// Two keys are sent on purpose: the first shows whether the character of a consumed Enter is
// suppressed, the second that the suppression ends with that key and does not swallow the next
// character.
TEST_P(KeyConsume, ConsumedEnterGivesNoCharAndTheNextKeyGivesOne) {
    const bool consume = GetParam();
    TRecorder rec;
    auto* edit = Make<TEnterEater>(Form);
    edit->Consume = consume;
    edit->Width = 120;
    LinkAll(*edit, rec);
    edit->Init();
    EnableEvents();
    edit->Control->SetFocus();
    Settle();

    kit::KeyClick(edit->Control, plat::VK_RETURN);
    if (consume) {
        EXPECT_TRUE(Chars(rec).empty());
    } else {
        EXPECT_EQ(Chars(rec), std::vector<std::string>{"\r"});
    }
    // Drops what Enter fired, so the exact comparisons below see the second key alone.
    rec.Fired.clear();
    kit::KeyClick(edit->Control, 'A');
    // The character point gives the typed text, lower case as no Shift is held, while key-down and
    // key-up carry the key code 'A', which is 65.
    EXPECT_EQ(Chars(rec), std::vector<std::string>{"a"});
    EXPECT_EQ(rec.Ints(PKeyDown), std::vector<int32_t>{'A'});
    EXPECT_EQ(rec.Ints(PKeyUp), std::vector<int32_t>{'A'});
}

INSTANTIATE_TEST_SUITE_P(Both, KeyConsume, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("Consumed") : std::string("NotConsumed");
});

class KeyPreview : public WinTest, public testing::WithParamInterface<bool> {};

// The panel is a bare control with its own handler, not a component, and the handler zeroes 'X'
// but lets 'A' through. With preview on, the panel sees both keys and the edit's point fires for
// 'A' alone. With preview off, the panel sees neither and the edit's point reports both.
TEST_P(KeyPreview, TheParentsOwnHandlerSeesTheKeyFirstAndMaySwallowIt) {
    const bool preview = GetParam();
    plat::PControl* panel = plat::PControl::CreatePanel(Form);
    panel->SetBounds(0, 0, 200, 100);
    panel->SetVisible(true);
    std::vector<int> parentSaw;
    panel->OnKeyDown = [&](plat::PControl*, int& key, uint32_t) {
        parentSaw.push_back(key);
        if (key == 'X') key = 0;
    };
    TRecorder rec;
    auto* edit = Make<TEditWin>(panel);
    edit->Width = 120;
    edit->KeyPreview = preview;
    LinkAll(*edit, rec);
    edit->Init();
    EnableEvents();
    edit->Control->SetFocus();
    Settle();

    kit::KeyClick(edit->Control, 'A');
    kit::KeyClick(edit->Control, 'X');
    if (preview) {
        EXPECT_EQ(parentSaw, (std::vector<int>{'A', 'X'}));
        EXPECT_EQ(rec.Ints(PKeyDown), std::vector<int32_t>{'A'});
    } else {
        EXPECT_TRUE(parentSaw.empty());
        EXPECT_EQ(rec.Ints(PKeyDown), (std::vector<int32_t>{'A', 'X'}));
    }
    // The edit sits inside the panel, so it goes first, and the fixture's list is emptied before
    // its parent disappears. The panel is destroyed here while parentSaw, which its handler refers
    // to, still exists.
    edit->Destroy();
    Components.clear();
    panel->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Both, KeyPreview, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("On") : std::string("Off");
});

// The edit with TabOrder -1 is created and placed between the other two, so a navigation that went
// by creation or position would stop on it. The second Tab also checks that the order wraps from
// the last edit back to the first.
TEST_F(WinTest, TabSkipsControlsWithNegativeTabOrder) {
    Form->EnableTabNavigation();
    TEditWin* edits[3];
    const int orders[3] = {1, -1, 2};
    for (int i = 0; i < 3; ++i) {
        edits[i] = Make<TEditWin>(Form);
        edits[i]->Top = 30 * i;
        edits[i]->Width = 100;
        edits[i]->TabOrder = orders[i];
        edits[i]->Init();
    }
    edits[0]->Control->SetFocus();
    Settle();
    // Without the focus on the first edit the Tab results below would mean nothing, so the test
    // stops here.
    ASSERT_TRUE(edits[0]->Control->Focused());

    kit::KeyClick(edits[0]->Control, plat::VK_TAB);
    Settle();
    EXPECT_TRUE(edits[2]->Control->Focused());
    kit::KeyClick(edits[2]->Control, plat::VK_TAB);
    Settle();
    EXPECT_TRUE(edits[0]->Control->Focused());
    EXPECT_FALSE(edits[1]->Control->Focused());
}

// One mouse action and the value its point must carry.
struct MouseStep {
    // Fields an action has no use for are filled with kNoButton or 0 in the table. Point names the
    // recorder index to check, and Expected is the last value that point must have fired during
    // the step.
    enum Kind { Press, Release, Move, DoubleClick, Wheel } What;
    kit::TButton Button;
    uint32_t Modifiers;  // MK_SHIFT, MK_CONTROL, MK_ALT
    int WheelDelta;
    uint16_t Point;
    int32_t Expected;
};

struct MouseCase {
    const char* Name;
    std::vector<MouseStep> Steps;
};
void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.Name; }

// Anything that is neither right nor middle counts as left, kNoButton included, so it is called
// just for presses and releases, whose rows name a real button.
uint32_t ButtonFlag(kit::TButton b) {
    return b == plat::MB_RIGHT ? plat::MK_RBUTTON : b == plat::MB_MIDDLE ? plat::MK_MBUTTON : plat::MK_LBUTTON;
}

class MouseValues : public WinTest, public testing::WithParamInterface<MouseCase> {};

// The steps of a case share one panel and build on each other: the recorder is cleared before each
// step, but the held buttons, the pointer position and the component's own shift state carry over.
// Reordering the rows of a case therefore changes the expected values.
TEST_P(MouseValues, EachPointCarriesItsValue) {
    TRecorder rec;
    auto* panel = Make<TPanelWin>(Form);
    panel->Width = 200;
    panel->Height = 100;
    LinkAll(*panel, rec);
    panel->Init();
    EnableEvents();
    Settle();
    plat::PControl* w = panel->Control;
    // Updated after each press and release and handed to MouseMove, so that a move between them is
    // sent as a drag with the button down. Modifiers are not kept here; each step brings its own.
    uint32_t held = 0;  // MK_ button flags
    plat::TPoint moveTo{30, 30};
    for (const MouseStep& s : GetParam().Steps) {
        rec.Fired.clear();
        const plat::TPoint at{20, 20};
        switch (s.What) {
            case MouseStep::Press:
                kit::MousePress(w, s.Button, at, s.Modifiers);
                held |= ButtonFlag(s.Button);
                break;
            case MouseStep::Release:
                kit::MouseRelease(w, s.Button, at, s.Modifiers);
                held &= ~ButtonFlag(s.Button);
                break;
            case MouseStep::Move:
                // Each move to a point not visited before: a move to where
                // the pointer was last seen may never be reported.
                ++moveTo.X;
                kit::MouseMove(w, moveTo, s.Modifiers, held);
                break;
            case MouseStep::DoubleClick:
                // A full click comes first, then the double click, then a release that ends the
                // sequence with the button up. That is why held stays unchanged in this branch.
                kit::MouseClick(w, s.Button, at, s.Modifiers);
                kit::MouseDoubleClick(w, s.Button, at, s.Modifiers);
                kit::MouseRelease(w, s.Button, at, s.Modifiers);
                break;
            case MouseStep::Wheel: kit::MouseWheel(w, at, s.WheelDelta, s.Modifiers); break;
        }
        // An action may fire its point more than once, so the last value is compared. The check
        // for an empty list must stop the test, since back() on an empty vector is undefined.
        const std::vector<int32_t> got = rec.Ints(s.Point);
        // The address difference gives the step's index in the vector, counted from 0; it relies
        // on s being a reference to the element, not a copy.
        ASSERT_FALSE(got.empty()) << "step " << &s - GetParam().Steps.data();
        EXPECT_EQ(got.back(), s.Expected) << "step " << &s - GetParam().Steps.data();
    }
}

using M = MouseStep;
constexpr uint32_t kNone = 0;
constexpr uint32_t kShift = plat::MK_SHIFT;
constexpr kit::TButton kLeft = plat::MB_LEFT, kRight = plat::MB_RIGHT, kMiddle = plat::MB_MIDDLE, kNoButton = 0;

// In the fourth case the press records "left"; the first Shift move reports that, 0, and records
// left plus Shift. The second Shift move and the first one without Shift both report that mix as
// -1, and the last move is back at 0. In the wheel case -120 * 65536 is -7864320; a small Shift
// flag added in the low bits brings it just above that, so the truncated quotient is -119, while
// the rows without a flag divide exactly.
INSTANTIATE_TEST_SUITE_P(Table, MouseValues,
                         testing::Values(MouseCase{"ButtonsAreZeroBased",
                                                   {{M::Press, kLeft, kNone, 0, PDown, 0},
                                                    {M::Release, kLeft, kNone, 0, PUp, 0},
                                                    {M::Press, kRight, kNone, 0, PDown, 1},
                                                    {M::Release, kRight, kNone, 0, PUp, 1},
                                                    {M::Press, kMiddle, kNone, 0, PDown, 2},
                                                    {M::Release, kMiddle, kNone, 0, PUp, 2}}},
                                         // The move value comes from the shift state of the notification
                                         // before it: after a left press it is 0, after the release -1.
                                         MouseCase{"MoveTakesThePreviousShiftState",
                                                   {{M::Move, kNoButton, kNone, 0, PMove, -1},
                                                    {M::Press, kLeft, kNone, 0, PDown, 0},
                                                    {M::Move, kNoButton, kNone, 0, PMove, 0},
                                                    {M::Release, kLeft, kNone, 0, PUp, 0},
                                                    {M::Move, kNoButton, kNone, 0, PMove, -1},
                                                    {M::Press, kRight, kNone, 0, PDown, 1},
                                                    {M::Move, kNoButton, kNone, 0, PMove, 1},
                                                    {M::Release, kRight, kNone, 0, PUp, 1},
                                                    {M::Press, kMiddle, kNone, 0, PDown, 2},
                                                    {M::Move, kNoButton, kNone, 0, PMove, 2},
                                                    {M::Release, kMiddle, kNone, 0, PUp, 2}}},
                                         // A key flag held with the button makes the shift state no single
                                         // button flag, so the move reports no button.
                                         MouseCase{"MoveWithShiftHeldReportsNoButton",
                                                   {{M::Press, kLeft, kShift, 0, PDown, 0},
                                                    {M::Move, kNoButton, kShift, 0, PMove, -1},
                                                    {M::Release, kLeft, kNone, 0, PUp, 0}}},
                                         // A move reports the shift state recorded before it, not its own:
                                         // the first move with Shift held still says "left button only".
                                         MouseCase{"MoveReportsThePreviousShiftStateNotItsOwn",
                                                   {{M::Press, kLeft, kNone, 0, PDown, 0},
                                                    {M::Move, kNoButton, kShift, 0, PMove, 0},
                                                    {M::Move, kNoButton, kShift, 0, PMove, -1},
                                                    {M::Move, kNoButton, kNone, 0, PMove, -1},
                                                    {M::Move, kNoButton, kNone, 0, PMove, 0},
                                                    {M::Release, kLeft, kNone, 0, PUp, 0}}},
                                         // The shift word divided by 65536, truncating toward zero.
                                         MouseCase{"WheelNotches",
                                                   {{M::Wheel, kNoButton, kNone, 120, PWheel, 120},
                                                    {M::Wheel, kNoButton, kNone, -120, PWheel, -120},
                                                    {M::Wheel, kNoButton, kNone, 240, PWheel, 240},
                                                    {M::Wheel, kNoButton, kShift, -120, PWheel, -119}}},
                                         MouseCase{"DoubleClick", {{M::DoubleClick, kLeft, kNone, 0, PDbl, 0}}}),
                         [](const testing::TestParamInfo<MouseCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace wt
