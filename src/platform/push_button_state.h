// SPDX-License-Identifier: MIT
// What a push button does with the pointer and the keys, without a window:
// when it shows sunken and when a press ends in a click, the way a system
// push button behaves. A backend that draws its own push button feeds it
// the button's events and paints and clicks as it answers.
#pragma once

#include <cstdint>

namespace plat {

// What became of an event: not the button's (it travels on), taken, or
// taken and ending in a click.
enum class TButtonOutcome : uint8_t { Ignored, Taken, Clicked };

// The keys a push button knows: the one that clicks it (Space, Select),
// Escape, and every other.
enum class TButtonKey : uint8_t { Click, Escape, Other };

class TPushButtonState {
public:
    // Sunken: held by the mouse over the button or by the keyboard.
    bool Down() const { return down_; }

    // A left press (`left`) on the button (`inside`) holds it down.
    TButtonOutcome MousePress(bool left, bool inside);
    // While the left button it took stays held (`leftHeld`), the button is
    // sunken only with the pointer on it.
    TButtonOutcome MouseMove(bool leftHeld, bool inside);
    // The release of the left button it took clicks when the button is
    // sunken and the pointer on it; elsewhere it lets go without a click.
    TButtonOutcome MouseRelease(bool left, bool inside);
    // The click key holds it down (not again on a repeat); Escape lets a
    // held button go without a click.
    TButtonOutcome KeyPress(TButtonKey key, bool autoRepeat);
    // The click key's release clicks a held button (not on a repeat).
    TButtonOutcome KeyRelease(TButtonKey key, bool autoRepeat);
    // The focus went elsewhere or the button was disabled: it lets go
    // without a click.
    void LetGo();

private:
    bool down_ = false;
    bool mouseHeld_ = false;  // the left button went down on it and is not up yet
};

}  // namespace plat
