// SPDX-License-Identifier: MIT
// Keys and mouse through real widget events: a consumed key-down suppresses
// its character, key preview by the parent control, Tab navigation past
// TabOrder -1, and the values of the mouse points.
#include <QWheelEvent>

#include "support.h"

namespace wt {
namespace {

enum : uint16_t { PKeyDown = 1, PKeyUp, PChar, PDown, PUp, PMove, PWheel, PDbl };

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
    void KeyDown(int& key, uint32_t shift) override {
        if (Consume && key == plat::VK_RETURN) {
            key = 0;
            return;
        }
        TVexaWin::KeyDown(key, shift);
    }
};

class KeyConsume : public WinTest, public testing::WithParamInterface<bool> {};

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

    QTest::keyClick(W(*edit), Qt::Key_Return);
    if (consume) {
        EXPECT_TRUE(Chars(rec).empty());
    } else {
        EXPECT_EQ(Chars(rec), std::vector<std::string>{"\r"});
    }
    rec.Fired.clear();
    QTest::keyClick(W(*edit), Qt::Key_A);
    EXPECT_EQ(Chars(rec), std::vector<std::string>{"a"});
    EXPECT_EQ(rec.Ints(PKeyDown), std::vector<int32_t>{'A'});
    EXPECT_EQ(rec.Ints(PKeyUp), std::vector<int32_t>{'A'});
}

INSTANTIATE_TEST_SUITE_P(Both, KeyConsume, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("Consumed") : std::string("NotConsumed");
});

class KeyPreview : public WinTest, public testing::WithParamInterface<bool> {};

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

    QTest::keyClick(W(*edit), Qt::Key_A);
    QTest::keyClick(W(*edit), Qt::Key_X);
    if (preview) {
        EXPECT_EQ(parentSaw, (std::vector<int>{'A', 'X'}));
        EXPECT_EQ(rec.Ints(PKeyDown), std::vector<int32_t>{'A'});
    } else {
        EXPECT_TRUE(parentSaw.empty());
        EXPECT_EQ(rec.Ints(PKeyDown), (std::vector<int32_t>{'A', 'X'}));
    }
    edit->Destroy();
    Components.clear();
    panel->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Both, KeyPreview, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("On") : std::string("Off");
});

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
    ASSERT_TRUE(edits[0]->Control->Focused());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Settle();
    EXPECT_TRUE(edits[2]->Control->Focused());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Settle();
    EXPECT_TRUE(edits[0]->Control->Focused());
    EXPECT_FALSE(edits[1]->Control->Focused());
}

// One mouse action and the value its point must carry.
struct MouseStep {
    enum Kind { Press, Release, Move, DoubleClick, Wheel } What;
    Qt::MouseButton Button;
    Qt::KeyboardModifiers Modifiers;
    int WheelDelta;
    uint16_t Point;
    int32_t Expected;
};

struct MouseCase {
    const char* Name;
    std::vector<MouseStep> Steps;
};
void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.Name; }

class MouseValues : public WinTest, public testing::WithParamInterface<MouseCase> {};

TEST_P(MouseValues, EachPointCarriesItsValue) {
    TRecorder rec;
    auto* panel = Make<TPanelWin>(Form);
    panel->Width = 200;
    panel->Height = 100;
    LinkAll(*panel, rec);
    panel->Init();
    EnableEvents();
    Settle();
    QWidget* w = W(*panel);
    Qt::MouseButtons held;
    for (const MouseStep& s : GetParam().Steps) {
        rec.Fired.clear();
        const QPoint at(20, 20);
        switch (s.What) {
            case MouseStep::Press:
                QTest::mousePress(w, s.Button, s.Modifiers, at);
                held |= s.Button;
                break;
            case MouseStep::Release:
                QTest::mouseRelease(w, s.Button, s.Modifiers, at);
                held &= ~Qt::MouseButtons(s.Button);
                break;
            case MouseStep::Move: {
                QMouseEvent move(QEvent::MouseMove, QPointF(30, 30), w->mapToGlobal(QPointF(30, 30)), Qt::NoButton,
                                 held, s.Modifiers);
                QApplication::sendEvent(w, &move);
                break;
            }
            case MouseStep::DoubleClick: QTest::mouseDClick(w, s.Button, s.Modifiers, at); break;
            case MouseStep::Wheel: {
                QWheelEvent wheel(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, s.WheelDelta), held,
                                  s.Modifiers, Qt::NoScrollPhase, false);
                QApplication::sendEvent(w, &wheel);
                break;
            }
        }
        const std::vector<int32_t> got = rec.Ints(s.Point);
        ASSERT_FALSE(got.empty()) << "step " << &s - GetParam().Steps.data();
        EXPECT_EQ(got.back(), s.Expected) << "step " << &s - GetParam().Steps.data();
    }
}

using M = MouseStep;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

INSTANTIATE_TEST_SUITE_P(Table, MouseValues,
                         testing::Values(MouseCase{"ButtonsAreZeroBased",
                                                   {{M::Press, Qt::LeftButton, kNone, 0, PDown, 0},
                                                    {M::Release, Qt::LeftButton, kNone, 0, PUp, 0},
                                                    {M::Press, Qt::RightButton, kNone, 0, PDown, 1},
                                                    {M::Release, Qt::RightButton, kNone, 0, PUp, 1},
                                                    {M::Press, Qt::MiddleButton, kNone, 0, PDown, 2},
                                                    {M::Release, Qt::MiddleButton, kNone, 0, PUp, 2}}},
                                         // The move value comes from the shift state of the notification
                                         // before it: after a left press it is 0, after the release -1.
                                         MouseCase{"MoveTakesThePreviousShiftState",
                                                   {{M::Move, Qt::NoButton, kNone, 0, PMove, -1},
                                                    {M::Press, Qt::LeftButton, kNone, 0, PDown, 0},
                                                    {M::Move, Qt::NoButton, kNone, 0, PMove, 0},
                                                    {M::Release, Qt::LeftButton, kNone, 0, PUp, 0},
                                                    {M::Move, Qt::NoButton, kNone, 0, PMove, -1},
                                                    {M::Press, Qt::RightButton, kNone, 0, PDown, 1},
                                                    {M::Move, Qt::NoButton, kNone, 0, PMove, 1},
                                                    {M::Release, Qt::RightButton, kNone, 0, PUp, 1},
                                                    {M::Press, Qt::MiddleButton, kNone, 0, PDown, 2},
                                                    {M::Move, Qt::NoButton, kNone, 0, PMove, 2},
                                                    {M::Release, Qt::MiddleButton, kNone, 0, PUp, 2}}},
                                         // A key flag held with the button makes the shift state no single
                                         // button flag, so the move reports no button.
                                         MouseCase{"MoveWithShiftHeldReportsNoButton",
                                                   {{M::Press, Qt::LeftButton, Qt::ShiftModifier, 0, PDown, 0},
                                                    {M::Move, Qt::NoButton, Qt::ShiftModifier, 0, PMove, -1},
                                                    {M::Release, Qt::LeftButton, kNone, 0, PUp, 0}}},
                                         // A move reports the shift state recorded before it, not its own:
                                         // the first move with Shift held still says "left button only".
                                         MouseCase{"MoveReportsThePreviousShiftStateNotItsOwn",
                                                   {{M::Press, Qt::LeftButton, kNone, 0, PDown, 0},
                                                    {M::Move, Qt::NoButton, Qt::ShiftModifier, 0, PMove, 0},
                                                    {M::Move, Qt::NoButton, Qt::ShiftModifier, 0, PMove, -1},
                                                    {M::Move, Qt::NoButton, kNone, 0, PMove, -1},
                                                    {M::Move, Qt::NoButton, kNone, 0, PMove, 0},
                                                    {M::Release, Qt::LeftButton, kNone, 0, PUp, 0}}},
                                         // The shift word divided by 65536, truncating toward zero.
                                         MouseCase{"WheelNotches",
                                                   {{M::Wheel, Qt::NoButton, kNone, 120, PWheel, 120},
                                                    {M::Wheel, Qt::NoButton, kNone, -120, PWheel, -120},
                                                    {M::Wheel, Qt::NoButton, kNone, 240, PWheel, 240},
                                                    {M::Wheel, Qt::NoButton, Qt::ShiftModifier, -120, PWheel, -119}}},
                                         MouseCase{"DoubleClick",
                                                   {{M::DoubleClick, Qt::LeftButton, kNone, 0, PDbl, 0}}}),
                         [](const testing::TestParamInfo<MouseCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace wt
