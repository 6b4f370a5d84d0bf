// SPDX-License-Identifier: MIT
// PushButton: painting through the style, the mouse and keyboard presses
// and the click.
#include "platform/qt/push_button_qt.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace plat::qt {

PushButton::PushButton(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);  // repainted as the pointer comes and goes: hot
    const int side = style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, this);
    iconSize_ = QSize(side, side);
}

void PushButton::setText(const QString& text) {
    text_ = text;
    update();
}

void PushButton::setIcon(const QIcon& icon) {
    icon_ = icon;
    update();
}

void PushButton::setIconSize(const QSize& size) {
    iconSize_ = size;
    update();
}

void PushButton::paintEvent(QPaintEvent*) {
    // The option QPushButton::initStyleOption fills in for a plain button
    // outside a dialog: no default-button frame, no menu, not flat.
    QStyleOptionButton option;
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    // initFrom has already put the enabled, focus and hover flags in the state, so the press flag
    // is added to them rather than assigned over them.
    option.state |= down_ ? QStyle::State_Sunken : QStyle::State_Raised;
    option.text = text_;
    option.icon = icon_;
    option.iconSize = iconSize_;
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
}

void PushButton::SetDown(bool down) {
    // mouseMoveEvent calls this for every move of a drag; only a real change asks for a repaint.
    if (down == down_) return;
    down_ = down;
    update();
}

void PushButton::Click() {
    // Raised before the handler runs, so a handler that opens a dialog does not leave the button
    // sunken behind it.
    SetDown(false);
    if (Clicked) Clicked();
}

void PushButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint())) {
        e->ignore();
        return;
    }
    mouseHeld_ = true;
    SetDown(true);
}

void PushButton::mouseMoveEvent(QMouseEvent* e) {
    if (!mouseHeld_ || !(e->buttons() & Qt::LeftButton)) {
        e->ignore();
        return;
    }
    // mouseHeld_ stays set when the pointer leaves, so dragging back sinks the button again. On a
    // button 75 pixels wide x = 74 is inside and x = 75 is outside.
    SetDown(rect().contains(e->position().toPoint()));
}

void PushButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !mouseHeld_) {
        e->ignore();
        return;
    }
    mouseHeld_ = false;
    if (down_ && rect().contains(e->position().toPoint())) {
        Click();
    } else {
        SetDown(false);
        e->ignore();
    }
}

void PushButton::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
            if (!e->isAutoRepeat()) SetDown(true);
            return;
        case Qt::Key_Escape:
            // Escape is taken only while the button is sunken and otherwise goes on to the parent.
            // With mouseHeld_ cleared, the mouse release that follows is ignored and cannot click.
            if (down_) {
                mouseHeld_ = false;
                SetDown(false);
                return;
            }
            break;
        default: break;
    }
    e->ignore();
}

void PushButton::keyReleaseEvent(QKeyEvent* e) {
    const bool clickKey = e->key() == Qt::Key_Space || e->key() == Qt::Key_Select;
    if (!clickKey) {
        e->ignore();
        return;
    }
    // A held key can bring auto-repeated releases, which must not click. After Escape, or when the
    // key was pressed elsewhere, down_ is false and the release does nothing.
    if (!e->isAutoRepeat() && down_) Click();
}

void PushButton::focusOutEvent(QFocusEvent* e) {
    // A popup that takes the focus leaves the press as it is.
    if (e->reason() != Qt::PopupFocusReason) {
        mouseHeld_ = false;
        SetDown(false);
    }
    QWidget::focusOutEvent(e);
}

void PushButton::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange && !isEnabled()) {
        mouseHeld_ = false;
        SetDown(false);
    }
    QWidget::changeEvent(e);
}

}  // namespace plat::qt
