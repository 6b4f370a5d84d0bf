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

namespace plat {
namespace {

struct BoxNameCase {
    const char* Name;
    const char* Text;            // code page 1251
    const char* AccessibleName;  // UTF-8
};
void PrintTo(const BoxNameCase& c, std::ostream* os) { *os << c.Name; }

class MessageBoxName : public testing::TestWithParam<BoxNameCase> {};

// Regression: a screen reader read the box by a name with the line break
// in it; it is the message in one line.
TEST_P(MessageBoxName, IsTheMessageInOneLine) {
    const BoxNameCase& c = GetParam();
    QString name;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        name = box->accessibleName();
        box->accept();
    });
    TMessageBoxRequest r;
    r.Caption = "String-Debug";
    r.Text = c.Text;
    r.Flags = MB_OK;
    EXPECT_EQ(ShowMessageBox(r), IDOK);
    EXPECT_EQ(name, QString::fromUtf8(c.AccessibleName));
}

const BoxNameCase BoxNameCases[] = {
    {"crlf", "\xCE\xF8\xE8\xE1\xEA\xE0\r\n2:1", "Ошибка 2:1"},
    {"lone_lf_and_cr", "a\nb\rc", "a b c"},
    {"blank_before_the_break", "a \r\nb", "a b"},
    {"breaks_around", "\r\na\r\n\r\n", "a"},
    {"one_line", "a b", "a b"},
};

INSTANTIATE_TEST_SUITE_P(Texts, MessageBoxName, testing::ValuesIn(BoxNameCases),
                         [](const testing::TestParamInfo<BoxNameCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace plat
