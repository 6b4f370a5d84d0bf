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
    // The style gives one length for both sides, so a metric of 16 makes a 16 by 16 icon until
    // setIconSize replaces it.
    const int side = style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, this);
    iconSize_ = QSize(side, side);
}

void PushButton::setText(const QString& text) {
    text_ = text;
    // Only schedules a paint, so setting text, icon and size in a row costs one repaint.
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
    // Must come before the state line below, which adds to the enabled, focus and hover flags set
    // here.
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    option.state |= state_.Down() ? QStyle::State_Sunken : QStyle::State_Raised;
    option.text = text_;
    option.icon = icon_;
    option.iconSize = iconSize_;
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
}

template <class Step>
void PushButton::Follow(QEvent* e, Step step) {
    // Read before the step runs, since the step changes state_; a repaint is asked for only when
    // the two differ.
    const bool wasDown = state_.Down();
    const TButtonOutcome outcome = step();
    if (state_.Down() != wasDown) update();
    // Qt hands over mouse and key events already accepted, so without this the parent would not
    // get them.
    if (outcome == TButtonOutcome::Ignored) e->ignore();
    if (outcome == TButtonOutcome::Clicked && Clicked) Clicked();
}

namespace {
bool Inside(const QWidget* w, const QMouseEvent* e) { return w->rect().contains(e->position().toPoint()); }
TButtonKey KeyOf(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Select) return TButtonKey::Click;
    return e->key() == Qt::Key_Escape ? TButtonKey::Escape : TButtonKey::Other;
}
}  // namespace

void PushButton::mousePressEvent(QMouseEvent* e) {
    Follow(e, [&] { return state_.MousePress(e->button() == Qt::LeftButton, Inside(this, e)); });
}

void PushButton::mouseMoveEvent(QMouseEvent* e) {
    // A move event's button() is always NoButton, so the held buttons are asked instead.
    Follow(e, [&] { return state_.MouseMove((e->buttons() & Qt::LeftButton) != 0, Inside(this, e)); });
}

void PushButton::mouseReleaseEvent(QMouseEvent* e) {
    Follow(e, [&] { return state_.MouseRelease(e->button() == Qt::LeftButton, Inside(this, e)); });
}

void PushButton::keyPressEvent(QKeyEvent* e) {
    Follow(e, [&] { return state_.KeyPress(KeyOf(e), e->isAutoRepeat()); });
}

void PushButton::keyReleaseEvent(QKeyEvent* e) {
    Follow(e, [&] { return state_.KeyRelease(KeyOf(e), e->isAutoRepeat()); });
}

void PushButton::focusOutEvent(QFocusEvent* e) {
    // A popup that takes the focus leaves the press as it is.
    if (e->reason() != Qt::PopupFocusReason) {
        Follow(e, [&] {
            state_.LetGo();
            // Neither ignores the event nor clicks, so letting go can only cause a repaint.
            return TButtonOutcome::Taken;
        });
    }
    QWidget::focusOutEvent(e);
}

void PushButton::changeEvent(QEvent* e) {
    // The event comes for enabling too, and isEnabled() already gives the new state.
    if (e->type() == QEvent::EnabledChange && !isEnabled()) {
        Follow(e, [&] {
            state_.LetGo();
            return TButtonOutcome::Taken;
        });
    }
    QWidget::changeEvent(e);
}

}  // namespace plat::qt
