// SPDX-License-Identifier: MIT
// Tab navigation among the tab stops of a form, in tab order, skipping
// controls that are no tab stops, cannot take the focus, or are hidden.
#include "fixture.h"

namespace plat {
namespace {

class FocusTest : public FormTest {
protected:
    // Tab (Shift+Tab with MK_SHIFT) into whichever of the controls has the focus.
    void TabFromFocus(uint32_t shift = 0) {
        for (int i = 0; i < form->ChildCount(); ++i) {
            PControl* c = form->Child(i);
            if (c->Focused()) {
                testkit::KeyClick(c, VK_TAB, shift);
                return;
            }
        }
        ADD_FAILURE() << "no control has the focus";
    }
};

TEST_F(FocusTest, TabVisitsTabStopsInTabOrder) {
    PControl* e1 = PControl::CreateEdit(form);
    PControl* e2 = PControl::CreateEdit(form);
    PControl* skip = PControl::CreateButton(form, "never");
    PControl* e3 = PControl::CreateEdit(form);
    PControl* hidden = PControl::CreateEdit(form);
    e1->SetTabOrder(1);
    e3->SetTabOrder(2);
    e2->SetTabOrder(2);  // takes position 2; e3 moves to 3
    skip->SetTabOrder(-1);
    hidden->Hide();
    form->EnableTabNavigation();
    ShowAndActivate();

    e1->SetFocus();
    ASSERT_TRUE(e1->Focused());
    TabFromFocus();
    EXPECT_TRUE(e2->Focused());
    TabFromFocus();
    EXPECT_TRUE(e3->Focused());
    TabFromFocus();
    EXPECT_TRUE(e1->Focused());  // wraps, never visiting skip or hidden
    TabFromFocus(MK_SHIFT);
    EXPECT_TRUE(e3->Focused());

    // A control that may not take the focus at all is skipped and refuses it.
    e2->SetFocusable(false);
    e1->SetFocus();
    TabFromFocus();
    EXPECT_TRUE(e3->Focused());
    e2->SetFocus();
    EXPECT_FALSE(e2->Focused());
}

TEST_F(FocusTest, WithoutNavigationTabIsAnOrdinaryKey) {
    PControl* e1 = PControl::CreateEdit(form);
    PControl* e2 = PControl::CreateEdit(form);
    (void)e2;
    int tabs = 0;
    e1->OnKeyDown = [&](PControl*, int& key, uint32_t) { tabs += key == VK_TAB; };
    ShowAndActivate();
    e1->SetFocus();
    testkit::KeyClick(e1, VK_TAB);
    EXPECT_EQ(tabs, 1);
    EXPECT_TRUE(e1->Focused());
}

TEST_F(FocusTest, ShowGivesATabStopTheFocus) {
    PControl* e1 = PControl::CreateEdit(form);
    e1->Hide();
    ShowAndActivate();
    e1->Show();
    EXPECT_TRUE(e1->Focused());
    PControl::ClearFocus();
    EXPECT_FALSE(e1->Focused());
}

}  // namespace
}  // namespace plat
