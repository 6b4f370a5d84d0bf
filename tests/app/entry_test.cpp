// SPDX-License-Identifier: MIT
// The program entry run in-process on the off-screen platform: "/ih" shows
// only the information box; without it the assembly builds the main window
// with its property values, the loop runs until the window is closed, and
// the teardown leaves nothing behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <vector>

#include "app/entry.h"
#include "app/vexaMainForm_5E14120.h"
#include "frame/cp1251.h"
#include "frame/hooks.h"
#include "platform/application.h"
#include "platform/qt/access.h"

namespace {

class EntryTest : public testing::Test {
protected:
    void SetUp() override {
        SetMessageBoxHook([this](const TMessageBoxRequest& r) {
            Boxes.push_back(r);
            return IDOK;
        });
    }
    void TearDown() override { SetMessageBoxHook(nullptr); }
    std::vector<TMessageBoxRequest> Boxes;
};

int RunWith(std::vector<const char*> args) {
    args.insert(args.begin(), "ormic");
    std::vector<char*> argv;
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    return RunProgram(static_cast<int>(args.size()), argv.data());
}

int VisibleTopLevels() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() ? 1 : 0;
    return n;
}

TEST_F(EntryTest, InfoSwitchShowsOnlyTheBoxWithoutOwner) {
    EXPECT_EQ(RunWith({"/ih"}), 0);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, std::string("Сделано в Vexa."_cp1251));
    EXPECT_EQ(Boxes[0].Caption, "Vexa Info");
    EXPECT_EQ(Boxes[0].Owner, nullptr);
    EXPECT_EQ(Boxes[0].Flags, MB_OK);
    EXPECT_EQ(MainAssembly, nullptr);
    EXPECT_EQ(plat::PApplication::MainForm(), nullptr);
    EXPECT_EQ(VisibleTopLevels(), 0);
}

// What the running program looked like, captured from inside its loop.
struct Seen {
    bool Shown = false;
    QString Title;
    QRect Frame;
    QSize Size;
    bool HasIcon = false;
    uint32_t Style = 0;
    bool Maximized = false;
};

TEST_F(EntryTest, NormalRunBuildsTheMainWindowAndEndsWhenItCloses) {
    Seen seen;
    int ticks = 0;
    QTimer probe;
    probe.setInterval(20);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        ++ticks;
        plat::PControl* form = plat::PApplication::MainForm();
        QWidget* w = form != nullptr ? plat::qt::WidgetOf(form) : nullptr;
        if (w != nullptr && w->isVisible() && !seen.Shown) {
            seen.Shown = true;
            seen.Title = w->windowTitle();
            seen.Frame = w->frameGeometry();
            seen.Size = QSize(form->Width(), form->Height());
            seen.HasIcon = !w->windowIcon().isNull();
            seen.Style = form->WindowStyle();
            seen.Maximized = w->isMaximized();
            w->close();  // as the user's close button does
        } else if (ticks > 500) {
            plat::PApplication::Terminate();  // never reached when the close works
        }
    });
    probe.start();
    EXPECT_EQ(RunWith({"-ih"}), 0);
    probe.stop();

    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Title.toStdString(), "Ormic v1.0 demo");
    EXPECT_EQ(seen.Frame.topLeft(), QPoint(0, 0));
    EXPECT_EQ(seen.Size, QSize(437, 403));
    EXPECT_TRUE(seen.HasIcon);
    EXPECT_EQ(seen.Style & 0x00C70000u, 0x00C70000u);
    EXPECT_FALSE(seen.Maximized);
    EXPECT_TRUE(Boxes.empty());
    // Torn down: no assembly, no main form, no window left.
    EXPECT_EQ(MainAssembly, nullptr);
    EXPECT_EQ(plat::PApplication::MainForm(), nullptr);
    EXPECT_EQ(VisibleTopLevels(), 0);
}

}  // namespace
