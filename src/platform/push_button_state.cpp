// SPDX-License-Identifier: MIT
// The push button's press rules, event by event.
#include "platform/push_button_state.h"

namespace plat {

TButtonOutcome TPushButtonState::MousePress(bool left, bool inside) {
    if (!left || !inside) return TButtonOutcome::Ignored;
    mouseHeld_ = true;
    down_ = true;
    return TButtonOutcome::Taken;
}

TButtonOutcome TPushButtonState::MouseMove(bool leftHeld, bool inside) {
    // A move with the button no longer held changes nothing, so the state waits for the release or
    // LetGo.
    if (!mouseHeld_ || !leftHeld) return TButtonOutcome::Ignored;
    down_ = inside;
    return TButtonOutcome::Taken;
}

TButtonOutcome TPushButtonState::MouseRelease(bool left, bool inside) {
    if (!left || !mouseHeld_) return TButtonOutcome::Ignored;
    mouseHeld_ = false;
    // Read before down_ is cleared. A pointer that left the button and is released inside with no
    // move in between gives no click, as down_ is still false.
    const bool click = down_ && inside;
    down_ = false;
    return click ? TButtonOutcome::Clicked : TButtonOutcome::Ignored;
}

TButtonOutcome TPushButtonState::KeyPress(TButtonKey key, bool autoRepeat) {
    if (key == TButtonKey::Click) {
        // A repeat must not sink the button again: after Escape let it go, the key may still be
        // held.
        if (!autoRepeat) down_ = true;
        return TButtonOutcome::Taken;
    }
    if (key == TButtonKey::Escape && down_) {
        LetGo();
        return TButtonOutcome::Taken;
    }
    return TButtonOutcome::Ignored;
}

TButtonOutcome TPushButtonState::KeyRelease(TButtonKey key, bool autoRepeat) {
    if (key != TButtonKey::Click) return TButtonOutcome::Ignored;
    if (autoRepeat || !down_) return TButtonOutcome::Taken;
    // mouseHeld_ stays, so a mouse release straight after finds down_ false and doesn't click
    // twice.
    down_ = false;
    return TButtonOutcome::Clicked;
}

void TPushButtonState::LetGo() {
    mouseHeld_ = false;
    down_ = false;
}

}  // namespace plat
