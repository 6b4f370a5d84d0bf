// SPDX-License-Identifier: MIT
// The push button: which presses click it (a left press and release on it,
// Space with the focus on it) and which let it go without a click, and that
// it shows itself pressed while held.
#include <ostream>
#include <vector>

#include "fixture.h"

namespace plat {
namespace {

// One thing a user does to the button. MoveOff and MoveBack are moves with the left button still
// held, and ReleaseOff lets it go outside the button; FocusAway gives the focus to the edit beside
// it.
enum class TStep { Press, Release, MoveOff, MoveBack, ReleaseOff, RightClick, SpaceDown, SpaceUp, FocusAway };

struct TClickCase {
    const char* Name;
    std::vector<TStep> Steps;
    // Clicks expected in total once all the steps are done.
    int Clicks;
};

// Makes googletest show the case by its name in messages.
void PrintTo(const TClickCase& c, std::ostream* os) { *os << c.Name; }

// Shared by the table of clicks and the picture test: a form with the button under test and an
// edit that can take the focus from it. Clicks are counted through OnClick.
class ButtonTest : public FormTest {
protected:
    // The base set-up comes first, since the form it provides is the parent of both controls; the
    // form is shown once both are in place.
    void SetUp() override {
        FormTest::SetUp();
        button = PControl::CreateButton(form, "OK");
        button->SetBounds(20, 30, 75, 23);
        button->OnClick = [this](PControl*) { ++clicks; };
        other = PControl::CreateEdit(form, false);
        other->SetBounds(20, 80, 100, 21);
        ShowAndActivate();
    }

    // Plays one step at the button's centre or beside it, then handles the events it caused, so
    // that the next step meets a button that is up to date.
    void Do(TStep step) {
        const TPoint on = testkit::Centre(button);
        // In the button's own coordinates: with the button at (20, 30), this is (10, 20) on the
        // form.
        const TPoint off{-10, -10};  // over the form, beside the button
        switch (step) {
            case TStep::Press: testkit::MousePress(button, MB_LEFT, on); break;
            case TStep::Release: testkit::MouseRelease(button, MB_LEFT, on); break;
            case TStep::MoveOff: testkit::MouseMove(button, off, 0, MK_LBUTTON); break;
            case TStep::MoveBack: testkit::MouseMove(button, on, 0, MK_LBUTTON); break;
            case TStep::ReleaseOff: testkit::MouseRelease(button, MB_LEFT, off); break;
            case TStep::RightClick: testkit::MouseClick(button, MB_RIGHT, on); break;
            case TStep::SpaceDown: testkit::KeyPress(button, VK_SPACE); break;
            case TStep::SpaceUp: testkit::KeyRelease(button, VK_SPACE); break;
            case TStep::FocusAway: other->SetFocus(); break;
        }
        testkit::ProcessEvents();
    }

    PControl* button = nullptr;
    PControl* other = nullptr;
    int clicks = 0;
};

// Adds the parameter to the plain fixture, so that ButtonTest itself stays usable with TEST_F.
class ButtonClicks : public ButtonTest, public ::testing::WithParamInterface<TClickCase> {};

TEST_P(ButtonClicks, CountsTheClicksOfEachWayOfPressing) {
    // Space clicks only a button that has the focus, so each case starts with it, the mouse cases
    // too.
    button->SetFocus();
    testkit::ProcessEvents();
    for (TStep step : GetParam().Steps) Do(step);
    EXPECT_EQ(clicks, GetParam().Clicks);
}

using S = TStep;
// Each case starts with a new button and a count of 0. In two_presses_two_clicks the mouse and
// Space give one click each, so 2; in focus_lost_while_held the focus leaves between press and
// release, which drops the press, so the release gives 0.
INSTANTIATE_TEST_SUITE_P(
    Button, ButtonClicks,
    ::testing::Values(TClickCase{"left_press_and_release", {S::Press, S::Release}, 1},
                      TClickCase{"released_beside_it", {S::Press, S::MoveOff, S::ReleaseOff}, 0},
                      TClickCase{"back_on_it_before_the_release", {S::Press, S::MoveOff, S::MoveBack, S::Release}, 1},
                      TClickCase{"right_button", {S::RightClick}, 0},
                      TClickCase{"space", {S::SpaceDown, S::SpaceUp}, 1},
                      TClickCase{"two_presses_two_clicks", {S::Press, S::Release, S::SpaceDown, S::SpaceUp}, 2},
                      TClickCase{"focus_lost_while_held", {S::Press, S::FocusAway, S::Release}, 0}),
    [](const ::testing::TestParamInfo<TClickCase>& info) { return std::string(info.param.Name); });

// Held by the mouse it shows pressed; released, it shows as before (with the
// focus, which a click gives it, from the start).
TEST_F(ButtonTest, ShowsPressedWhileHeld) {
    button->SetFocus();
    // The pointer and the focus are in place before the first picture, as they are before the last
    // one; otherwise a hover or focus look could make the two differ.
    testkit::MouseMove(button, testkit::Centre(button));
    testkit::ProcessEvents();
    const testkit::TImage up = testkit::Grab(button);
    Do(TStep::Press);
    const testkit::TImage held = testkit::Grab(button);
    Do(TStep::MoveOff);
    const testkit::TImage heldOff = testkit::Grab(button);
    // Ends the first hold beside the button, which gives no click; the full press and release that
    // follow account for the single click expected at the end.
    Do(TStep::ReleaseOff);
    Do(TStep::Press);
    Do(TStep::Release);
    testkit::MouseMove(button, testkit::Centre(button));
    testkit::ProcessEvents();
    const testkit::TImage again = testkit::Grab(button);
    EXPECT_NE(held.Pixels, up.Pixels) << "a held button looks the same as a free one";
    EXPECT_NE(heldOff.Pixels, held.Pixels) << "the pointer left the held button but it still looks pressed";
    EXPECT_EQ(again.Pixels, up.Pixels) << "after the click the button does not look as before";
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace plat
