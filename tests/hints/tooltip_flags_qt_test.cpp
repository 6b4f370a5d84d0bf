// SPDX-License-Identifier: MIT
// The hint window's Qt flags: a frameless tool tip kept on top, shown
// without taking the activation.
#include <QApplication>
#include <QWidget>

#include "platform/qt/access.h"
#include "support.h"

namespace ht {
namespace {

// The tests never run the message loop, which would release the window.
class ReleaseHintWindowAtExit : public testing::Environment {
public:
    void TearDown() override { ReleaseHintWindow(); }
};
[[maybe_unused]] testing::Environment* const Environment =
    testing::AddGlobalTestEnvironment(new ReleaseHintWindowAtExit);

TEST_F(HintTest, TopmostToolWindowThatTakesNoActivation) {
    Form->SetBounds(100, 100, 200, 100);
    TPanelWin* box = Box(10, 10, 100, 30, "Save");
    Form->Show();
    Settle();
    QWidget* active = QApplication::activeWindow();
    Hover(*box);
    Ticks(11);
    Settle();
    ASSERT_TRUE(HintShown());
    QWidget* w = plat::qt::WidgetOf(HintWindow);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->windowType(), Qt::ToolTip) << "a tool window Qt never activates";
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_NE(QApplication::activeWindow(), w);
    EXPECT_EQ(QApplication::activeWindow(), active);
}

}  // namespace
}  // namespace ht
