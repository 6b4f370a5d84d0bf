// SPDX-License-Identifier: MIT
// The mouse pipeline over every backend: the hint hook, the raw handler and
// the button, move and wheel notifications. A backend turns its native
// event into the message's numbers and passes it on unless it is done with.
#include "platform/control_core.h"

namespace plat {

namespace {
// Every mouse message first asks the control's mouse-over hook and lets the
// backend note the pointer's entry; false when the control died in either.
bool Arrive(ControlCore& d) {
    PControl* c = d.self;
    if (c->OnMouseOver) c->OnMouseOver(c);
    return !d.dead && d.NoteMouseInside() && !d.dead;
}
}  // namespace

bool ControlCore::DeliverMouse(uint32_t id, uint32_t flags, int x, int y) {
    if (!Arrive(*this)) return true;
    TMessage m{id, flags, PackPoint(x, y)};
    intptr_t result = 0;
    if (Dispatch(m, result) || dead) return true;
    PControl* c = self;
    int button = 0;
    TMouseNotify* notify = &c->OnMouseMove;
    if (id != WM_MOUSEMOVE) {
        // Left, right and middle: down, up and double click, three apart.
        const uint32_t n = id - WM_LBUTTONDOWN;
        button = 1 + static_cast<int>(n / 3);
        notify = n % 3 == 0 ? &c->OnMouseDown : n % 3 == 1 ? &c->OnMouseUp : &c->OnMouseDblClk;
    }
    if (*notify) {
        TMouseData md{button, flags, x, y};
        (*notify)(c, md);
    }
    return dead;
}

bool ControlCore::DeliverWheel(uint32_t w, int x, int y) {
    if (!Arrive(*this)) return true;
    TMessage m{WM_MOUSEWHEEL, w, PackPoint(x, y)};
    intptr_t result = 0;
    if (Dispatch(m, result) || dead) return true;
    if (self->OnMouseWheel) {
        TMouseData md{0, w, x, y};
        self->OnMouseWheel(self, md);
    }
    return dead;
}

void ControlCore::NotifyMouseLeft() {
    if (!Dispatch(WM_MOUSELEAVE) && !dead && self->OnMouseLeave) self->OnMouseLeave(self);
}

}  // namespace plat
