// SPDX-License-Identifier: MIT
// TQtAmountAssembly: the hosted panel, the host's screen and the keypad
// window's owner over Qt.
#include "api/qt/AmountAssembly.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/qt/host_qt.h"
#include "windows/Win.h"

namespace ormic::detail {

namespace {
plat::PControl* HostedPanel(QWidget* host) {
    InitWinUnit();
    return plat::qt::CreateHostedPanel(host);
}
}  // namespace

TQtAmountAssembly::TQtAmountAssembly(QWidget* host) : TAmountAssembly(HostedPanel(host)), Host(host) {}

plat::TRect TQtAmountAssembly::ScreenArea() const {
    const QScreen* screen = Host->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return {0, 0, 0, 0};
    const QRect r = screen->availableGeometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void TQtAmountAssembly::ShowKeypadWindow(plat::PControl* window) {
    plat::qt::SetWindowOwner(window, Host);
    window->Show();
}

void TQtAmountAssembly::HideKeypadWindow(plat::PControl* window) {
    const bool hadFocus = plat::qt::WidgetOf(window)->isActiveWindow();
    window->Hide();
    // The host's window takes the keyboard back, with the focus where it
    // was in it.
    if (hadFocus) Host->window()->activateWindow();
}

}  // namespace ormic::detail
