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

// A mouse message with the point (x, y) and its parameter `w` through the
// raw handler and then `notify`; true when it is done with.
bool Deliver(ControlCore& d, uint32_t id, uint32_t w, int x, int y, int button, TMouseNotify& notify) {
    if (!Arrive(d)) return true;
    TMessage m{id, w, PackPoint(x, y)};
    intptr_t result = 0;
    if (d.Dispatch(m, result) || d.dead) return true;
    if (notify) {
        TMouseData md{button, w, x, y};
        notify(d.self, md);
    }
    return d.dead;
}
}  // namespace

bool ControlCore::DeliverMouse(uint32_t id, uint32_t flags, int x, int y) {
    PControl* c = self;
    int button = 0;
    TMouseNotify* notify = &c->OnMouseMove;
    if (id != WM_MOUSEMOVE) {
        // Left, right and middle: down, up and double click, three apart.
        const uint32_t n = id - WM_LBUTTONDOWN;
        button = 1 + static_cast<int>(n / 3);
        notify = n % 3 == 0 ? &c->OnMouseDown : n % 3 == 1 ? &c->OnMouseUp : &c->OnMouseDblClk;
    }
    return Deliver(*this, id, flags, x, y, button, *notify);
}

bool ControlCore::DeliverWheel(uint32_t w, int x, int y) {
    return Deliver(*this, WM_MOUSEWHEEL, w, x, y, 0, self->OnMouseWheel);
}

void ControlCore::NotifyMouseLeft() {
    if (!Dispatch(WM_MOUSELEAVE) && !dead && self->OnMouseLeave) self->OnMouseLeave(self);
}

// A click of the left button at the centre of the client area. The
// control's memory stays while it runs, so that a press that destroys the
// control leaves nothing to release and nothing freed under the call.
void PControl::Click() {
    ControlCore& d = CoreOf(*this);
    if (d.dead) return;
    DispatchHold hold(d);
    const int x = ClientWidth() / 2, y = ClientHeight() / 2;
    d.SendClickThroughWindow(WM_LBUTTONDOWN, x, y);
    if (!d.dead) d.SendClickThroughWindow(WM_LBUTTONUP, x, y);
}

}  // namespace plat
