// SPDX-License-Identifier: MIT
// The key and character pipeline over every backend: the raw handler, the
// key notifications, a zeroed key swallowed with its characters, and Tab.
// A backend turns its native event into a virtual key (and characters) and
// passes on to the window whatever this answers.
#include "platform/control_core.h"

namespace plat {

namespace {
// The key a press or release leaves for the window, 0 when it is done with.
int RunKey(ControlCore& d, uint32_t id, bool press, int vk, intptr_t lParam, uint32_t shift) {
    TMessage m{id, static_cast<uintptr_t>(vk), lParam};
    intptr_t result = 0;
    if (d.Dispatch(m, result) || d.dead) return 0;
    int key = static_cast<int>(m.WParam);
    if (key == 0) return 0;  // replaced by 0 at the message: no notification either
    PControl* c = d.self;
    TKeyNotify& notify = press ? c->OnKeyDown : c->OnKeyUp;
    if (notify) notify(c, key, shift);
    if (d.dead || key == 0) return 0;
    if (press && key == VK_TAB && !(shift & (MK_CONTROL | MK_ALT))) {
        const PControl* form = d.FormOf();
        if (form && CoreOf(*form).tabNavigation) {
            d.MoveTabFocus(!(shift & MK_SHIFT));
            return 0;
        }
    }
    return key;
}
}  // namespace

int ControlCore::DeliverKey(uint32_t id, bool press, int vk, intptr_t lParam, uint32_t shift) {
    if (press) swallowNextChar = false;
    const int key = RunKey(*this, id, press, vk, lParam, shift);
    if (press && key == 0 && !dead) swallowNextChar = true;
    return key;
}

bool ControlCore::TakeSwallowedChar() {
    const bool swallowed = swallowNextChar;
    swallowNextChar = false;
    return swallowed;
}

char ControlCore::DeliverChar(char ch, intptr_t lParam, uint32_t shift) {
    if (TakeSwallowedChar()) return 0;
    TMessage m{WM_CHAR, static_cast<uint8_t>(ch), lParam};
    intptr_t result = 0;
    if (Dispatch(m, result) || dead) return 0;
    char typed = static_cast<char>(m.WParam);
    if (self->OnChar) self->OnChar(self, typed, shift);
    return dead ? 0 : typed;
}

}  // namespace plat
