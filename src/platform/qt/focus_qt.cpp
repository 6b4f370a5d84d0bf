// SPDX-License-Identifier: MIT
// Keyboard focus over Qt widgets: the focus itself and the widgets' focus
// policy. Tab stops, tab order and navigation are the core's
// (tab_navigation.cpp).
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "platform/qt/control_impl.h"

namespace plat {

void PControl::Impl::ApplyFocusPolicy() {
    if (!widget) return;
    // Edits and buttons take the focus on a click; windows of their own take
    // it only when asked.
    const bool onClick = focusable && (kind == TControlKind::Edit || kind == TControlKind::Button);
    widget->setFocusPolicy(onClick ? Qt::ClickFocus : Qt::NoFocus);
}

void PControl::Impl::ApplyFocusable() {
    ApplyFocusPolicy();
    if (!focusable && widget && widget->hasFocus()) widget->clearFocus();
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

}  // namespace plat
