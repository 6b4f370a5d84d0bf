// SPDX-License-Identifier: MIT
// PushButton: the platform's push button on Qt, painted by the widget style
// exactly as the toolkit's own push button is, with the behaviour of a
// system push button and nothing else.
#pragma once

#include <functional>

#include <QIcon>
#include <QString>
#include <QWidget>

#include "platform/push_button_state.h"

namespace plat::qt {

// The toolkit's QPushButton brings the whole button machinery (auto-repeat,
// checkable groups, menus, shortcuts, default buttons) of which a control's
// push button uses none, and its code is paged in at every start. This one
// keeps the part a push button needs: the press rules of the core's
// TPushButtonState (mouse, Space or Select, Escape, losing the focus or
// being disabled), and it shows hot under the pointer.
// It draws with the style's push-button element from the same style option
// QPushButton fills in, so it looks the same in every style.
class PushButton : public QWidget {
public:
    explicit PushButton(QWidget* parent);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QIcon& icon() const { return icon_; }
    void setIcon(const QIcon& icon);
    QSize iconSize() const { return iconSize_; }
    void setIconSize(const QSize& size);
    // Drawn sunken: held by the mouse over it or by the keyboard.
    bool isDown() const { return state_.Down(); }

    // Runs on every click.
    std::function<void()> Clicked;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Runs one step of the press rules for the event: repaints when the
    // sunken look changed, lets an event it did not take travel on, clicks.
    template <class Step>
    void Follow(QEvent* e, Step step);

    QString text_;
    QIcon icon_;
    QSize iconSize_;
    TPushButtonState state_;
};

}  // namespace plat::qt
