// SPDX-License-Identifier: MIT
// The docking rule of dock.h.
#include "platform/dock.h"

#include <algorithm>

namespace plat {

namespace {
// The remaining rectangle may turn inside out when children do not fit;
// placed children never get a negative extent.
int Extent(int from, int to) { return std::max(0, to - from); }
}  // namespace

// Here r is the room still free, and each edge child cuts a strip from it, so list order decides
// who gets the corners. In area (0, 0, 100, 80) with spacing 4, r starts as (4, 4, 96, 76); a Left
// child 20 wide gets (4, 4, 24, 76), and a Fill child then gets (28, 4, 96, 76).
void Dock(const TRect& area, int spacing, std::vector<TDockChild>& children) {
    TRect r{area.Left + spacing, area.Top + spacing, area.Right - spacing, area.Bottom - spacing};
    for (TDockChild& c : children) {
        if (!c.Visible) continue;
        // Read before Bounds is overwritten, since the child's own size decides its strip.
        const int w = c.Bounds.Width(), h = c.Bounds.Height();
        switch (c.Align) {
            case TAlign::Left:
                c.Bounds = {r.Left, r.Top, r.Left + w, r.Top + Extent(r.Top, r.Bottom)};
                r.Left += w + spacing;
                break;
            case TAlign::Right:
                c.Bounds = {r.Right - w, r.Top, r.Right, r.Top + Extent(r.Top, r.Bottom)};
                r.Right -= w + spacing;
                break;
            case TAlign::Top:
                c.Bounds = {r.Left, r.Top, r.Left + Extent(r.Left, r.Right), r.Top + h};
                r.Top += h + spacing;
                break;
            case TAlign::Bottom:
                c.Bounds = {r.Left, r.Bottom - h, r.Left + Extent(r.Left, r.Right), r.Bottom};
                r.Bottom -= h + spacing;
                break;
            case TAlign::None:
            case TAlign::Fill: break;
        }
    }
    // A second pass, so a Fill child listed first still gets only the leftovers. It does not
    // shrink r, so several Fill children share one rectangle.
    for (TDockChild& c : children) {
        if (c.Visible && c.Align == TAlign::Fill)
            c.Bounds = {r.Left, r.Top, r.Left + Extent(r.Left, r.Right), r.Top + Extent(r.Top, r.Bottom)};
    }
}

}  // namespace plat
