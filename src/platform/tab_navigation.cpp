// SPDX-License-Identifier: MIT
// Tab stops, tab order and Tab navigation within a form, over every backend.
// The backend only focuses a window and mirrors the tab-stop flag.
#include <algorithm>
#include <climits>

#include "platform/control_core.h"

namespace plat {

namespace {

// Where a control goes among its siblings: by its tab position where it has
// one, else after those, in creation order (the sort is stable).
int TabRank(const PControl* c) {
    const int order = CoreOf(*c).tabOrder;
    return order > 0 ? order : INT_MAX;
}

// The tab stops below `c`, depth first. Separate windows on the desktop and
// hidden or disabled controls (with all they hold) are left out; a negative
// tab order keeps a control out for good, whatever its tab-stop flag says.
void CollectTabStops(const PControl* c, std::vector<PControl*>& out) {
    std::vector<PControl*> kids(CoreOf(*c).children);
    std::stable_sort(kids.begin(), kids.end(), [](PControl* a, PControl* b) { return TabRank(a) < TabRank(b); });
    for (PControl* k : kids) {
        const ControlCore& d = CoreOf(*k);
        if (d.dead || d.TopLevel() || !k->Visible() || !k->Enabled()) continue;
        if (d.tabStop && d.focusable && d.tabOrder >= 0) out.push_back(k);
        CollectTabStops(k, out);
    }
}

}  // namespace

PControl* ControlCore::FormOf() const {
    for (PControl* c = self; c; c = CoreOf(*c).parent)
        if (CoreOf(*c).kind == TControlKind::Form) return c;
    return nullptr;
}

PControl* PControl::FirstTabStop() {
    const ControlCore& core = CoreOf(*this);
    if (core.dead) return nullptr;
    if (core.tabStop && core.focusable && core.tabOrder >= 0 && !core.TopLevel() && Visible() && Enabled()) return this;
    std::vector<PControl*> stops;
    CollectTabStops(this, stops);
    return stops.empty() ? nullptr : stops.front();
}

bool ControlCore::MoveTabFocus(bool forward) {
    const PControl* form = FormOf();
    if (!form) return false;
    std::vector<PControl*> stops;
    CollectTabStops(form, stops);
    // With no tab stop at all the Tab is still the form's: nothing moves.
    if (stops.empty()) return true;
    const size_t n = stops.size();
    const auto it = std::find(stops.begin(), stops.end(), self);
    size_t next = forward ? 0 : n - 1;
    if (it != stops.end()) next = (size_t(it - stops.begin()) + (forward ? 1 : n - 1)) % n;
    PControl* target = stops[next];
    target->SetFocus();
    ControlCore& t = CoreOf(*target);
    // An edit Tab gave the focus to has its whole text selected, as a
    // dialog's Tab leaves it.
    if (!t.dead && t.kind == TControlKind::Edit && target->Focused()) target->SetSelection(0, INT_MAX);
    return true;
}

void PControl::SetTabStop(bool tabStop) {
    ControlCore& d = CoreOf(*this);
    d.tabStop = tabStop;
    d.ApplyTabStop();
}

void PControl::SetTabOrder(int position) {
    ControlCore& d = CoreOf(*this);
    if (position > 0 && d.parent) {
        // Positions are unique among siblings: the ones at or after it move up.
        for (PControl* s : CoreOf(*d.parent).children)
            if (s != this && CoreOf(*s).tabOrder >= position) ++CoreOf(*s).tabOrder;
    }
    d.tabOrder = position;
    if (position < 0) SetTabStop(false);
}

void PControl::SetFocusable(bool focusable) {
    ControlCore& d = CoreOf(*this);
    d.focusable = focusable;
    d.ApplyFocusable();
}

void PControl::EnableTabNavigation() {
    ControlCore& d = CoreOf(*this);
    PControl* form = d.FormOf();
    CoreOf(form ? *form : *this).tabNavigation = true;
}

}  // namespace plat
