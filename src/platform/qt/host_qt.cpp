// SPDX-License-Identifier: MIT
// host_qt: hosted panels and the owner of a top-level control's window.
#include "platform/qt/host_qt.h"

#include <QWidget>
#include <QWindow>

#include "platform/qt/control_impl.h"

namespace plat::qt {

PControl* CreateHostedPanel(QWidget* host) {
    return PControl::Impl::Create(TControlKind::Panel, nullptr, std::string(), host);
}

void SetWindowOwner(PControl* window, QWidget* owner) {
    QWidget* w = WidgetOf(window);
    if (!w || !w->isWindow() || !owner) return;
    QWidget* top = owner->window();
    if (!top->windowHandle()) top->winId();  // the native window the transient link needs
    if (!w->windowHandle()) w->winId();
    if (w->windowHandle() && top->windowHandle() && top != w)
        w->windowHandle()->setTransientParent(top->windowHandle());
}

}  // namespace plat::qt
