// SPDX-License-Identifier: MIT
// Where the hint window shows: 2 pixels below the control, above it near the
// screen's bottom edge, shifted left near its right edge; topmost and
// without taking the activation.
#include "support.h"

namespace ht {
namespace {

class HintPlace : public HintTest {
protected:
    // Puts the form so that the box inside it has its screen rectangle's
    // top-left at (left, top), and shows the box's hint.
    TPanelWin* ShowAt(int left, int top, const std::string& hint = "Save") {
        Form->SetBounds(left - 10, top - 10, 150, 60);
        Settle();
        TPanelWin* box = Box(10, 10, 100, 30, hint);
        Settle();
        // The form's frame (if the platform gives it one) moves the client.
        const plat::TRect r = box->Control->ScreenRect();
        Form->SetBounds(left - 10 + (left - r.Left), top - 10 + (top - r.Top), 150, 60);
        Settle();
        Hover(*box);
        Ticks(11);
        return box;
    }
    static plat::TRect Shown() { return HintWindow->ScreenRect(); }
};

TEST_F(HintPlace, BelowTheControl) {
    TPanelWin* box = ShowAt(100, 100);
    ASSERT_TRUE(HintShown());
    const plat::TRect r = box->Control->ScreenRect();
    ASSERT_EQ(r.Left, 100) << "the off-screen platform put the form elsewhere";
    const plat::TRect h = Shown();
    EXPECT_EQ(h.Left, r.Left);
    EXPECT_EQ(h.Top, r.Bottom + 2);
    EXPECT_EQ(h.Width(), Manager->Tip->Layout.Width);
    EXPECT_EQ(h.Height(), 19);
}

TEST_F(HintPlace, AboveTheControlNearTheBottomEdge) {
    const int screenH = plat::PApplication::ScreenHeight();
    TPanelWin* box = ShowAt(100, screenH - 10 - 30);
    ASSERT_TRUE(HintShown());
    const plat::TRect r = box->Control->ScreenRect();
    ASSERT_EQ(r.Bottom, screenH - 10);
    const plat::TRect h = Shown();
    EXPECT_EQ(h.Left, r.Left);
    EXPECT_EQ(h.Bottom, r.Top - 2) << "its bottom 2 pixels above the control";
    EXPECT_EQ(h.Height(), 19);
}

TEST_F(HintPlace, JustFitsBelowWhenTheEdgeLeavesRoom) {
    // Bottom edge at r.Bottom + 19 + 2 exactly: the hint stays below.
    const int screenH = plat::PApplication::ScreenHeight();
    TPanelWin* box = ShowAt(100, screenH - 21 - 30);
    ASSERT_TRUE(HintShown());
    const plat::TRect r = box->Control->ScreenRect();
    ASSERT_EQ(r.Bottom + 21, screenH);
    EXPECT_EQ(Shown().Top, r.Bottom + 2);
}

TEST_F(HintPlace, ShiftedLeftNearTheRightEdge) {
    const int screenW = plat::PApplication::ScreenWidth();
    TPanelWin* box = ShowAt(screenW - 40, 100, "A longer hint text");
    ASSERT_TRUE(HintShown());
    const plat::TRect r = box->Control->ScreenRect();
    ASSERT_EQ(r.Left, screenW - 40);
    const plat::TRect h = Shown();
    ASSERT_GT(h.Width(), 40);
    EXPECT_EQ(h.Right, screenW - 2) << "it ends 2 pixels before the edge";
    EXPECT_EQ(h.Top, r.Bottom + 2);
}

TEST_F(HintPlace, TopmostWindowThatTakesNoActivation) {
    Form->SetBounds(100, 100, 200, 100);
    TPanelWin* box = Box(10, 10, 100, 30, "Save");
    ASSERT_TRUE(kit::ShowAndActivate(Form));
    Settle();
    Hover(*box);
    Ticks(11);
    Settle();
    ASSERT_TRUE(HintShown());
    EXPECT_TRUE(kit::IsTopMost(HintWindow));
    EXPECT_FALSE(kit::IsActive(HintWindow));
    EXPECT_TRUE(kit::IsActive(Form)) << "the form keeps the activation";
}

}  // namespace
}  // namespace ht
