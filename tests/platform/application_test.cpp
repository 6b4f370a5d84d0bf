// SPDX-License-Identifier: MIT
// The application object and services: message boxes through the frame's
// hook, the screen, the control under a point, timers, the loop with its
// idle hook.
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "frame/hooks.h"
#include "platform/qt/text_qt.h"
#include "qt_fixture.h"

namespace plat {
namespace {

TEST(ApplicationTest, InitializeInstalledTheFrameHooks) {
    EXPECT_TRUE(PApplication::Initialized());
    PApplication::Initialize();  // again: nothing happens
    EXPECT_EQ(::ScreenDpi(), PApplication::ScreenDpi());
    EXPECT_GT(PApplication::ScreenWidth(), 0);
    EXPECT_GT(PApplication::ScreenHeight(), 0);
    PControl* form = PControl::CreateForm(nullptr, "main");
    PApplication::SetMainForm(form);
    EXPECT_EQ(MessageOwner(), form);
    PApplication::SetMainForm(nullptr);
    form->Destroy();
}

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

TEST(ApplicationTest, ControlAtFindsTheControlUnderAScreenPoint) {
    PControl* form = PControl::CreateForm(nullptr, "at");
    form->SetBounds(50, 60, 200, 150);
    PControl* panel = PControl::CreatePanel(form);
    panel->SetBounds(10, 10, 40, 30);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qt::WidgetOf(form)));
    const TPoint inside = panel->ClientToScreen({5, 5});
    EXPECT_EQ(PApplication::ControlAt(inside), panel);
    const TPoint beside = form->ClientToScreen({150, 100});
    EXPECT_EQ(PApplication::ControlAt(beside), form);
    EXPECT_EQ(PApplication::ControlAt({-5000, -5000}), nullptr);
    form->Destroy();
}

TEST(ApplicationTest, TimersTickOnTheLoopAndMayDieInTheirTick) {
    PTimer t;
    EXPECT_EQ(t.Interval(), 1000);
    t.SetInterval(5);
    int ticks = 0;
    t.OnTick = [&] { ++ticks; };
    EXPECT_FALSE(t.Enabled());
    t.SetEnabled(true);
    EXPECT_TRUE(t.Enabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 2000));
    EXPECT_GE(ticks, 3);
    t.SetEnabled(false);
    const int stopped = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, stopped);

    auto* dying = new PTimer;
    dying->SetInterval(1);
    bool ran = false;
    dying->OnTick = [&, dying] {
        ran = true;
        delete dying;
    };
    dying->SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 2000));
    EXPECT_TRUE(ran);
    QTest::qWait(10);
}

// Last in this executable: after Terminate the loop stays ended.
TEST(ApplicationTest, ZzRunLoopsWithIdleUntilTerminate) {
    if (PApplication::Terminated()) GTEST_SKIP() << "the loop of this process has ended already";
    int idles = 0;
    PApplication::OnIdle = [&] { ++idles; };
    PTimer stop;
    stop.SetInterval(20);
    stop.OnTick = [] { PApplication::Terminate(); };
    stop.SetEnabled(true);
    EXPECT_FALSE(PApplication::Terminated());
    QElapsedTimer clock;
    clock.start();
    PApplication::Run();
    EXPECT_TRUE(PApplication::Terminated());
    EXPECT_GE(clock.elapsed(), 15);
    EXPECT_GT(idles, 0);
    PApplication::OnIdle = nullptr;
    PApplication::Run();  // returns at once
}

}  // namespace
}  // namespace plat
