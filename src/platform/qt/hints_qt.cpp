// SPDX-License-Identifier: MIT
// What the hints need of the platform beyond control.h: lifetime notices of
// lifetime.h, and the hint window of hintwindow.h.
//
// A control's widget goes no later than the control's memory, so the
// widget's destruction is the moment a kept control pointer stops being
// valid. The hint window is a Qt tool tip window: Qt neither frames nor
// activates one, on any platform plugin, and keeps it above other windows.
#include <QObject>
#include <QWidget>

#include "platform/hintwindow.h"
#include "platform/lifetime.h"
#include "platform/qt/control_impl.h"

namespace plat {

bool ControlAlive(const PControl* control) { return control && control->impl()->Alive() && control->impl()->widget; }

void WatchDestroy(PControl* control, std::function<void()> watcher) {
    if (!control || !watcher) return;
    QWidget* widget = control->impl()->widget;
    if (!widget) {
        watcher();
        return;
    }
    QObject::connect(widget, &QObject::destroyed, [w = std::move(watcher)] { w(); });
}

void MakeHintWindow(PControl* window) {
    if (!window || !window->impl()->widget || !window->impl()->TopLevel()) return;
    QWidget* w = window->impl()->widget;
    const bool shown = w->isVisible();
    w->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    w->setAttribute(Qt::WA_ShowWithoutActivating, true);
    w->setFocusPolicy(Qt::NoFocus);
    if (shown) w->show();
}

}  // namespace plat
