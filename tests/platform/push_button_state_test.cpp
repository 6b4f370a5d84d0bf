// SPDX-License-Identifier: MIT
// A drawn push button's press rules as event sequences: when it is sunken
// and which step clicks it, by mouse and by keyboard, and how it lets go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/push_button_state.h"

namespace plat {
namespace {

// One event: 'P' left press, 'p' other button's press, 'M' move with the left
// button held, 'm' move without it, 'R' left release, 'r' other release,
// 'K' click key down, 'k' click key up, 'A'/'a' the same as repeats, 'E'
// Escape, 'O' another key, 'L' the focus lost or disabled; `in` says
// whether the pointer is on the button.
struct TStep {
    char event;
    bool in;
};

TButtonOutcome Feed(TPushButtonState& b, TStep s) {
    switch (s.event) {
        case 'P': return b.MousePress(true, s.in);
        case 'p': return b.MousePress(false, s.in);
        case 'M': return b.MouseMove(true, s.in);
        case 'm': return b.MouseMove(false, s.in);
        case 'R': return b.MouseRelease(true, s.in);
        case 'r': return b.MouseRelease(false, s.in);
        case 'K': return b.KeyPress(TButtonKey::Click, false);
        case 'k': return b.KeyRelease(TButtonKey::Click, false);
        case 'A': return b.KeyPress(TButtonKey::Click, true);
        case 'a': return b.KeyRelease(TButtonKey::Click, true);
        case 'E': return b.KeyPress(TButtonKey::Escape, false);
        case 'O': return b.KeyPress(TButtonKey::Other, false);
        default: b.LetGo(); return TButtonOutcome::Taken;
    }
}

struct SequenceCase {
    const char* name;
    std::vector<TStep> steps;
    std::string down;    // after each step: 'd' sunken, '-' raised
    std::string clicks;  // after each step: 'c' clicked, '-' not
};

TEST(PushButtonState, SequencesSinkAndClickAsASystemButton) {
    const SequenceCase cases[] = {
        {"click", {{'P', true}, {'R', true}}, "d-", "-c"},
        {"press_outside_is_not_its", {{'P', false}, {'R', true}}, "--", "--"},
        {"other_button_does_nothing", {{'p', true}, {'r', true}}, "--", "--"},
        {"dragged_off_and_released_outside", {{'P', true}, {'M', false}, {'R', false}}, "d--", "---"},
        {"dragged_off_and_back", {{'P', true}, {'M', false}, {'M', true}, {'R', true}}, "d-d-", "---c"},
        {"move_without_the_button_ignored", {{'P', true}, {'m', false}, {'R', true}}, "dd-", "--c"},
        {"released_off_after_sinking", {{'P', true}, {'R', false}}, "d-", "--"},
        {"space_click", {{'K', true}, {'k', true}}, "d-", "-c"},
        {"space_repeat_clicks_once",
         {{'K', true}, {'A', true}, {'a', true}, {'k', true}, {'k', true}},
         "ddd--",
         "---c-"},
        {"escape_lets_go", {{'K', true}, {'E', true}, {'k', true}}, "d--", "---"},
        {"escape_ends_a_mouse_hold", {{'P', true}, {'E', true}, {'R', true}}, "d--", "---"},
        {"other_key_keeps_the_hold", {{'K', true}, {'O', true}, {'k', true}}, "dd-", "--c"},
        {"focus_lost_lets_go", {{'P', true}, {'L', true}, {'R', true}}, "d--", "---"},
        {"space_up_over_a_mouse_hold_clicks", {{'P', true}, {'k', true}, {'R', true}}, "d--", "-c-"},
    };
    for (const SequenceCase& k : cases) {
        SCOPED_TRACE(k.name);
        TPushButtonState b;
        std::string down, clicks;
        for (const TStep& s : k.steps) {
            const TButtonOutcome o = Feed(b, s);
            down += b.Down() ? 'd' : '-';
            clicks += o == TButtonOutcome::Clicked ? 'c' : '-';
        }
        EXPECT_EQ(down, k.down);
        EXPECT_EQ(clicks, k.clicks);
    }
}

TEST(PushButtonState, EventsNotItsTravelOn) {
    TPushButtonState b;
    EXPECT_EQ(b.MousePress(true, false), TButtonOutcome::Ignored);
    EXPECT_EQ(b.MouseMove(true, true), TButtonOutcome::Ignored);  // no press of its own
    EXPECT_EQ(b.MouseRelease(true, true), TButtonOutcome::Ignored);
    EXPECT_EQ(b.KeyPress(TButtonKey::Escape, false), TButtonOutcome::Ignored);  // nothing held
    EXPECT_EQ(b.KeyPress(TButtonKey::Other, false), TButtonOutcome::Ignored);
    EXPECT_EQ(b.KeyRelease(TButtonKey::Other, false), TButtonOutcome::Ignored);
    EXPECT_EQ(b.KeyRelease(TButtonKey::Click, false), TButtonOutcome::Taken);  // its key, nothing to click
}

}  // namespace
}  // namespace plat
