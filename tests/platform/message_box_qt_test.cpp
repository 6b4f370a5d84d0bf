// SPDX-License-Identifier: MIT
// The Qt backend's message box: a real QMessageBox with the caption, the
// text and the icon asked for.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "frame/hooks.h"
#include "platform/application.h"
#include "platform/qt/text_qt.h"
#include "qt_fixture.h"

namespace plat {
namespace {

TEST(ApplicationTest, MessageBoxIsARealQtBoxWithCaptionTextAndIcon) {
    // Close the box as soon as it is up, and read it.
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    TMessageBoxRequest r;
    r.Caption = "Vexa Info";
    r.Text = "\xD1\xE4\xE5\xEB\xE0\xED\xEE \xE2 Vexa.";  // "Сделано в Vexa." in code page 1251
    r.Flags = MB_ICONINFORMATION;
    EXPECT_EQ(ShowMessageBox(r), IDOK);
    EXPECT_EQ(title, QString("Vexa Info"));
    EXPECT_EQ(text, QString::fromUtf8("Сделано в Vexa."));
    EXPECT_EQ(icon, QMessageBox::Information);
}

}  // namespace
}  // namespace plat
