// SPDX-License-Identifier: MIT
// Keyboard focus and the tab order of a form's controls.
#include <algorithm>

#include "platform/win32/win32_impl.h"

namespace plat {

namespace {

// The tab stops below `c` in tab order: by position among siblings where
// one is set, else in creation order.
void CollectTabStops(PControl* c, std::vector<PControl*>& out) {
    std::vector<PControl*> kids;
    for (int i = 0; i < c->ChildCount(); ++i) kids.push_back(c->Child(i));
    // The sort is stable and an order of 0 counts as 1 << 30, so unplaced siblings follow the
    // placed ones without changing places among themselves: orders 0, 2, 0, 1 come out as the
    // fourth, second, first and third child.
    std::stable_sort(kids.begin(), kids.end(), [](PControl* a, PControl* b) {
        const int pa = a->impl()->tabOrder > 0 ? a->impl()->tabOrder : 1 << 30;
        const int pb = b->impl()->tabOrder > 0 ? b->impl()->tabOrder : 1 << 30;
        return pa < pb;
    });
    for (PControl* k : kids) {
        // Skipping here also skips the recursion, so nothing inside a hidden, disabled or dead
        // container can be reached by tabbing.
        if (k->impl()->dead || !k->Visible() || !k->Enabled()) continue;
        if (k->impl()->tabStop && k->impl()->focusable) out.push_back(k);
        CollectTabStops(k, out);
    }
}

}  // namespace

void PControl::SetFocus() {
    if (impl_->hwnd && impl_->focusable) ::SetFocus(impl_->hwnd);
}
bool PControl::Focused() const { return impl_->hwnd && GetFocus() == impl_->hwnd; }
void PControl::ClearFocus() { ::SetFocus(nullptr); }
void PControl::SetTabStop(bool tabStop) {
    impl_->tabStop = tabStop;
    // The flag alone is enough for MoveTabFocus, which never reads the window style.
    if (!impl_->hwnd) return;
    LONG_PTR s = GetWindowLongPtrW(impl_->hwnd, GWL_STYLE) & ~LONG_PTR(WS_TABSTOP);
    if (tabStop) s |= WS_TABSTOP;
    SetWindowLongPtrW(impl_->hwnd, GWL_STYLE, s);
}
void PControl::SetTabOrder(int position) {
    // A negative position takes the control out of the tab order, while zero only drops its place
    // and leaves the tab stop as it was.
    if (position < 0) {
        impl_->tabOrder = 0;
        SetTabStop(false);
        return;
    }
    // Siblings at or after the wanted position move up by one to make room: placing a control at 2
    // turns 1, 2, 3 into 1, 3, 4. Gaps do no harm, as only the relative order is compared.
    if (position > 0 && impl_->parent)
        for (PControl* s : impl_->parent->impl()->children)
            if (s != this && s->impl()->tabOrder >= position) ++s->impl()->tabOrder;
    impl_->tabOrder = position;
}
void PControl::SetFocusable(bool focusable) { impl_->focusable = focusable; }
void PControl::EnableTabNavigation() { impl_->tabNavigation = true; }

PControl* PControl::Impl::FormOf() {
    PControl* c = self;
    while (c && c->impl()->kind != TControlKind::Form) c = c->impl()->parent;
    return c;
}

bool PControl::Impl::MoveTabFocus(bool forward) {
    PControl* form = FormOf();
    if (!form) return false;
    std::vector<PControl*> stops;
    CollectTabStops(form, stops);
    if (stops.empty()) return false;
    auto it = std::find(stops.begin(), stops.end(), self);
    size_t i = 0;
    // A control that is not a stop itself enters the ring at its near end. Otherwise the step
    // wraps round: going back from index 0 of 3 gives (0 + 3 - 1) % 3 = 2, and adding the size
    // first keeps the unsigned value from underflowing.
    if (it == stops.end())
        i = forward ? 0 : stops.size() - 1;
    else if (forward)
        i = (size_t(it - stops.begin()) + 1) % stops.size();
    else
        i = (size_t(it - stops.begin()) + stops.size() - 1) % stops.size();
    stops[i]->SetFocus();
    if (stops[i]->Kind() == TControlKind::Edit) SendMessageW(stops[i]->impl()->hwnd, EM_SETSEL, 0, -1);
    return true;
}

}  // namespace plat
