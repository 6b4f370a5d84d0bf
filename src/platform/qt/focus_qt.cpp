// SPDX-License-Identifier: MIT
// Keyboard focus, tab stops, tab order and Tab navigation within a form.
#include <algorithm>
#include <climits>

#include <QApplication>
#include <QWidget>

#include "platform/qt/access.h"
#include "platform/qt/control_impl.h"

namespace plat {

void PControl::Impl::ApplyFocusPolicy() {
    if (!widget) return;
    if (!focusable)
        widget->setFocusPolicy(Qt::NoFocus);
    else if (kind == TControlKind::Edit || kind == TControlKind::Button)
        widget->setFocusPolicy(Qt::ClickFocus);
    else
        widget->setFocusPolicy(Qt::NoFocus);  // windows of their own take the focus only when asked
}

PControl* PControl::Impl::FormOf() {
    for (PControl* c = self; c; c = c->impl()->parent)
        if (c->impl()->TopLevel()) return c;
    return nullptr;
}

namespace {
// Tab stops of a form in navigation order: depth first, siblings by tab
// position (controls without one after them, in creation order).
void CollectTabStops(PControl* c, std::vector<PControl*>& out) {
    std::vector<PControl*> kids(c->impl()->children);
    std::stable_sort(kids.begin(), kids.end(), [](PControl* a, PControl* b) {
        const int ka = a->impl()->tabOrder > 0 ? a->impl()->tabOrder : INT_MAX;
        const int kb = b->impl()->tabOrder > 0 ? b->impl()->tabOrder : INT_MAX;
        return ka < kb;
    });
    for (PControl* k : kids) {
        PControl::Impl* d = k->impl();
        if (d->dead || d->TopLevel() || !d->widget || d->widget->isHidden() || !d->enabled) continue;
        if (d->tabStop && d->focusable && d->tabOrder >= 0) out.push_back(k);
        CollectTabStops(k, out);
    }
}
}  // namespace

bool PControl::Impl::MoveTabFocus(bool forward) {
    PControl* form = FormOf();
    if (!form) return false;
    std::vector<PControl*> stops;
    CollectTabStops(form, stops);
    if (stops.empty()) return true;
    PControl* current = qt::ControlOf(QApplication::focusWidget());
    const auto it = std::find(stops.begin(), stops.end(), current);
    const int n = static_cast<int>(stops.size());
    int next;
    if (it == stops.end())
        next = forward ? 0 : n - 1;
    else
        next = (static_cast<int>(it - stops.begin()) + (forward ? 1 : n - 1)) % n;
    stops[size_t(next)]->SetFocus();
    return true;
}

void PControl::SetFocus() {
    Impl* d = impl_.get();
    if (d->dead || !d->focusable || !d->widget) return;
    QWidget* top = d->widget->window();
    if (d->TopLevel()) {
        top->activateWindow();
        return;
    }
    d->widget->setFocus(Qt::OtherFocusReason);
    if (top->isVisible() && !top->isActiveWindow()) top->activateWindow();
}

bool PControl::Focused() const {
    QWidget* w = impl_->widget;
    if (!w) return false;
    if (impl_->TopLevel() && w->isActiveWindow()) {
        // An active window without a focused child has the keyboard itself.
        QWidget* f = QApplication::focusWidget();
        return f == nullptr || f == w;
    }
    return w->hasFocus();
}

void PControl::ClearFocus() {
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
}

void PControl::SetTabStop(bool tabStop) { impl_->tabStop = tabStop; }

void PControl::SetTabOrder(int position) {
    Impl* d = impl_.get();
    if (position > 0 && d->parent) {
        // Positions are unique among siblings: the ones at or after it move up.
        for (PControl* s : d->parent->impl()->children)
            if (s != this && s->impl()->tabOrder >= position) ++s->impl()->tabOrder;
    }
    d->tabOrder = position;
    if (position < 0) d->tabStop = false;
}

void PControl::SetFocusable(bool focusable) {
    impl_->focusable = focusable;
    impl_->ApplyFocusPolicy();
    if (!focusable && impl_->widget && impl_->widget->hasFocus()) impl_->widget->clearFocus();
}

void PControl::EnableTabNavigation() {
    PControl* form = impl_->FormOf();
    (form ? form : this)->impl()->tabNavigation = true;
}

}  // namespace plat
