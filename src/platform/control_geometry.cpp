// SPDX-License-Identifier: MIT
// The geometry of a control that follows from its outer bounds and client
// size, over every backend: the single edges and sizes, the client size set
// through the outer bounds, the offer of a new place to the raw handler,
// the client rectangle less the inner margins, and the screen conversions
// over the client area's screen position.
#include <algorithm>

#include "platform/control_core.h"

namespace plat {

int PControl::Left() const { return BoundsRect().Left; }
int PControl::Top() const { return BoundsRect().Top; }
int PControl::Width() const { return BoundsRect().Width(); }
int PControl::Height() const { return BoundsRect().Height(); }

void PControl::SetLeft(int v) {
    const TRect b = BoundsRect();
    SetBounds(v, b.Top, b.Width(), b.Height());
}
void PControl::SetTop(int v) {
    const TRect b = BoundsRect();
    SetBounds(b.Left, v, b.Width(), b.Height());
}
void PControl::SetWidth(int v) {
    const TRect b = BoundsRect();
    SetBounds(b.Left, b.Top, v, b.Height());
}
void PControl::SetHeight(int v) {
    const TRect b = BoundsRect();
    SetBounds(b.Left, b.Top, b.Width(), v);
}

// The border and frame around the client area keep their size.
void PControl::SetClientSize(int width, int height) {
    const TRect b = BoundsRect();
    SetBounds(b.Left, b.Top, b.Width() - ClientWidth() + width, b.Height() - ClientHeight() + height);
}

TPoint PControl::ClientToScreen(TPoint p) const {
    const TPoint o = CoreOf(*this).ClientOrigin();
    return {p.X + o.X, p.Y + o.Y};
}
TPoint PControl::ScreenToClient(TPoint p) const {
    const TPoint o = CoreOf(*this).ClientOrigin();
    return {p.X - o.X, p.Y - o.Y};
}

bool ControlCore::OfferPlace(const TRect& now, TWindowPos& wp) {
    if (wp.X == now.Left && wp.Y == now.Top) wp.Flags |= SWP_NOMOVE;
    if (wp.Width == now.Width() && wp.Height == now.Height()) wp.Flags |= SWP_NOSIZE;
    if ((wp.Flags & (SWP_NOMOVE | SWP_NOSIZE)) == (SWP_NOMOVE | SWP_NOSIZE)) return false;
    Dispatch(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<intptr_t>(&wp));
    if (dead) return false;
    wp.Width = std::max(0, wp.Width);
    wp.Height = std::max(0, wp.Height);
    return true;
}

// Margins wider than the client area leave its right and bottom edges at 0,
// never at negative coordinates.
TRect PControl::ClientRect() const {
    const ControlCore& d = CoreOf(*this);
    return {d.marginLeft, d.marginTop, std::max(0, ClientWidth() - d.marginRight),
            std::max(0, ClientHeight() - d.marginBottom)};
}

}  // namespace plat
