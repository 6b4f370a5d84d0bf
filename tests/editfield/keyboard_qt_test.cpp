// SPDX-License-Identifier: MIT
// Amounts dropped onto a field and pasted from the edit's context menu are
// normalised as typed pastes are. The drop and the menu are driven through
// Qt's own drag and menu objects, so this runs on the Qt backend only.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QWidget>

#include "keyboard_fixture.h"
#include "platform/qt/access.h"

namespace {

using asmt::Keyboard;
using asmt::Settle;

QWidget* W(const plat::PControl* c) { return plat::qt::WidgetOf(c); }

TEST_F(Keyboard, DroppedAndMenuPastedAmountsAreNormalisedToo) {
    Start();
    QWidget* edit = W(fields[0]->EditControl);
    // A drag comes in before it drops.
    QMimeData data;
    data.setText("1 234,50");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    Settle();
    EXPECT_EQ(Texts()[0], "1234.50");

    QGuiApplication::clipboard()->setText("2 500,75");
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(W(fields[1]->EditControl), &menuAsked);
    Settle();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->text().startsWith("&Paste")) paste = a;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    Settle();
    EXPECT_EQ(Texts()[1], "2500.75");
}

}  // namespace
