// SPDX-License-Identifier: MIT
// Tab navigation among the tab stops of a form, in tab order, skipping
// controls that are no tab stops, cannot take the focus, or are hidden; the
// form a control navigates in, and what a Tab the form takes leaves behind.
#include <initializer_list>
#include <vector>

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
    // Focuses the first control, then Tab from each one must reach the next.
    static void ExpectTabVisits(std::initializer_list<PControl*> order) {
        const std::vector<PControl*> path(order);
        path[0]->SetFocus();
        testkit::ProcessEvents();
        ASSERT_TRUE(path[0]->Focused());
        for (size_t i = 1; i < path.size(); ++i) {
            testkit::KeyClick(path[i - 1], VK_TAB);
            EXPECT_TRUE(path[i]->Focused()) << "Tab number " << i;
        }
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

// A form inside a form navigates among its own tab stops: Tab wraps inside
// it and never reaches the outer form's controls.
TEST_F(FocusTest, AFormInsideAFormIsTheFormOfItsControls) {
    PControl* outer = PControl::CreateEdit(form);
    PControl* inner = PControl::CreateForm(form, "inner");
    inner->SetBounds(10, 40, 200, 120);
    PControl* i1 = PControl::CreateEdit(inner);
    PControl* i2 = PControl::CreateEdit(inner);
    i2->SetBounds(0, 30, 100, 22);
    i1->EnableTabNavigation();  // switches it on for the inner form, not the outer one
    ShowAndActivate();
    inner->Show();
    ExpectTabVisits({i1, i2, i1});
    EXPECT_FALSE(outer->Focused());

    // The outer form's own Tab stays an ordinary key.
    int tabs = 0;
    outer->OnKeyDown = [&](PControl*, int& key, uint32_t) { tabs += key == VK_TAB; };
    outer->SetFocus();
    testkit::ProcessEvents();
    testkit::KeyClick(outer, VK_TAB);
    EXPECT_EQ(tabs, 1);
    EXPECT_TRUE(outer->Focused());
}

// EnableTabNavigation called on any control of a form switches it on for
// the form.
TEST_F(FocusTest, TabNavigationSwitchedOnFromAChildIsTheForms) {
    PControl* e1 = PControl::CreateEdit(form);
    PControl* e2 = PControl::CreateEdit(form);
    e1->EnableTabNavigation();
    ShowAndActivate();
    ExpectTabVisits({e2, e1, e2});
}

// A negative tab order keeps a control out of Tab for good: a later tab
// stop does not bring it back, a later position does.
TEST_F(FocusTest, NegativeTabOrderOutlastsALaterTabStop) {
    PControl* e1 = PControl::CreateEdit(form);
    PControl* never = PControl::CreateEdit(form);
    PControl* e3 = PControl::CreateEdit(form);
    never->SetTabOrder(-1);
    never->SetTabStop(true);
    form->EnableTabNavigation();
    ShowAndActivate();
    ExpectTabVisits({e1, e3, e1});
    never->SetTabOrder(0);
    ExpectTabVisits({e1, never});
}

// A Tab the form navigates by is the form's: it types no character, also
// when the form has no tab stop at all and the focus stays where it is.
struct TakenTabCase {
    const char* Name;
    bool SecondIsTabStop;
    bool FocusMoves;
};
void PrintTo(const TakenTabCase& c, std::ostream* os) { *os << c.Name; }

class TakenTab : public FocusTest, public testing::WithParamInterface<TakenTabCase> {};

TEST_P(TakenTab, TypesNothingAndReachesNoWidget) {
    PControl* e1 = PControl::CreateEdit(form);
    PControl* e2 = PControl::CreateEdit(form);
    e1->SetTabStop(false);
    e2->SetTabStop(GetParam().SecondIsTabStop);
    form->EnableTabNavigation();
    std::string chars;
    int tabs = 0;
    e1->OnKeyDown = [&](PControl*, int& key, uint32_t) { tabs += key == VK_TAB; };
    e1->OnChar = [&](PControl*, char& ch, uint32_t) { chars += ch; };
    ShowAndActivate();
    e1->SetFocus();
    ASSERT_TRUE(e1->Focused());
    testkit::KeyClick(e1, VK_TAB);
    EXPECT_EQ(tabs, 1);  // the notification still sees it first
    EXPECT_EQ(chars, "");
    EXPECT_EQ(e1->Text(), "");
    EXPECT_EQ(e2->Focused(), GetParam().FocusMoves);
    EXPECT_EQ(e1->Focused(), !GetParam().FocusMoves);
    // The next key types as ever.
    testkit::KeyClick(e1->Focused() ? e1 : e2, 'Q');
    EXPECT_EQ(e1->Text() + e2->Text(), "q");
}

INSTANTIATE_TEST_SUITE_P(Form, TakenTab,
                         testing::Values(TakenTabCase{"ToTheNextTabStop", true, true},
                                         TakenTabCase{"WithNoTabStopInTheForm", false, false}),
                         [](const testing::TestParamInfo<TakenTabCase>& info) { return std::string(info.param.Name); });

// Tab into an edit selects its whole text, so that typing replaces it.
TEST_F(FocusTest, TabIntoAnEditSelectsItsText) {
    PControl* e1 = PControl::CreateEdit(form);
    PControl* e2 = PControl::CreateEdit(form);
    e2->SetText("123");
    form->EnableTabNavigation();
    ShowAndActivate();
    e1->SetFocus();
    testkit::KeyClick(e1, VK_TAB);
    ASSERT_TRUE(e2->Focused());
    testkit::TypeText(e2, "7");
    EXPECT_EQ(e2->Text(), "7");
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
