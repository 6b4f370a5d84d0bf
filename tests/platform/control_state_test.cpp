// SPDX-License-Identifier: MIT
// A control's life, text and settings on either backend: destroying a
// tree, the one change report of every SetText of an edit, the edit
// settings the window takes over, window data and the screen conversions.
#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/canvas.h"
#include "platform/image.h"

namespace plat {
namespace {

class ControlStateTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ShowAndActivate();
    }
};

TEST_F(ControlStateTest, DestroyTakesChildrenFirstAndLeavesTheParent) {
    std::vector<std::string> order;
    PControl* outer = PControl::CreatePanel(form);
    PControl* inner = PControl::CreateEdit(outer);
    PControl* keep = PControl::CreateButton(form, "keep");
    PControl* sibling = PControl::CreateLabel(form, "sibling");
    outer->OnDestroy = [&](PControl* self) {
        order.push_back("outer");
        self->Destroy();  // once dead, a second Destroy does nothing
    };
    // A handler may take another control down with it.
    inner->OnDestroy = [&](PControl*) {
        order.push_back("inner");
        sibling->Destroy();
    };
    sibling->OnDestroy = [&](PControl*) { order.push_back("sibling"); };
    outer->Destroy();
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "sibling", "outer"}));
    ASSERT_EQ(form->ChildCount(), 1);
    EXPECT_EQ(form->Child(0), keep);
}

TEST_F(ControlStateTest, OnlyAnEditReportsAChangeForEverySetText) {
    struct Case {
        const char* name;
        PControl* (*make)(PControl* parent);
        int changesPerSetText;
    };
    const Case cases[] = {
        {"edit", [](PControl* p) { return PControl::CreateEdit(p); }, 1},
        {"label", [](PControl* p) { return PControl::CreateLabel(p, ""); }, 0},
        {"button", [](PControl* p) { return PControl::CreateButton(p, ""); }, 0},
        {"panel", [](PControl* p) { return PControl::CreatePanel(p); }, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PControl* c = k.make(form);
        int changes = 0;
        c->OnChange = [&](PControl*) { ++changes; };
        c->SetText("12");
        c->SetText("12");  // unchanged: reported all the same
        c->SetText("");
        EXPECT_EQ(changes, 3 * k.changesPerSetText);
        c->SetText("7,5");
        EXPECT_EQ(c->Text(), "7,5");
        c->Destroy();
    }
}

// Regression: on Win32 the rest of SetText ran on the freed edit when its
// change handler destroyed it.
TEST_F(ControlStateTest, ChangeHandlerMayDestroyTheEditItsSetTextReports) {
    PControl* edit = PControl::CreateEdit(form);
    int destroyed = 0;
    edit->OnDestroy = [&](PControl*) { ++destroyed; };
    edit->OnChange = [](PControl* self) { self->Destroy(); };
    edit->SetText("1");
    PApplication::ProcessMessages();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(form->ChildCount(), 0);
}

TEST_F(ControlStateTest, TypedTextIsWhatTheEditReads) {
    PControl* edit = PControl::CreateEdit(form);
    edit->SetBounds(10, 10, 120, 22);
    edit->SetText("4");
    edit->SetFocus();
    edit->SetCaretPos(1);
    testkit::TypeText(edit, "2");
    EXPECT_EQ(edit->Text(), "42");
    EXPECT_EQ(testkit::ShownText(edit), "42");
}

// Regression: the Win32 edit took a negative margin as a width of some
// 65,000 pixels; a margin below 0 keeps no room on either backend.
TEST_F(ControlStateTest, EditMarginsAreNeverNegative) {
    struct Case {
        int asked, kept;
    };
    const Case cases[] = {{7, 7}, {0, 0}, {-1, 0}, {-30, 0}};
    PControl* edit = PControl::CreateEdit(form);
    edit->SetBounds(10, 10, 120, 22);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.asked);
        edit->SetLeftMargin(k.asked);
        edit->SetRightMargin(k.asked);
        EXPECT_EQ(edit->LeftMargin(), k.kept);
        EXPECT_EQ(edit->RightMargin(), k.kept);
        EXPECT_EQ(testkit::ShownLeftMargin(edit), k.kept);
    }
}

TEST_F(ControlStateTest, EditSettingsReachTheWindow) {
    PControl* edit = PControl::CreateEdit(form);
    edit->SetText("secret");
    edit->SetPasswordChar('*');
    EXPECT_EQ(edit->PasswordChar(), '*');
    EXPECT_TRUE(testkit::ShowsMasked(edit));
    edit->SetPasswordChar(0);
    EXPECT_FALSE(testkit::ShowsMasked(edit));

    PControl* button = PControl::CreateButton(form, "b");
    const PImage icon(4, 4, 0xFF00FF00u);
    button->SetIcon(&icon);
    EXPECT_TRUE(button->HasIcon());
    const PImage none;
    button->SetIcon(&none);  // an empty image removes the icon
    EXPECT_FALSE(button->HasIcon());
}

// Regression: a Win32 child reported the style bits it was created or last
// styled with, so a hidden edit still had WS_VISIBLE and an edit (a tab stop
// from the start) no WS_TABSTOP.
TEST_F(ControlStateTest, ChildStyleBitsFollowVisibilityAndTabStop) {
    constexpr uint32_t kTabStop = 0x00010000u, kVisible = 0x10000000u;
    struct Case {
        const char* name;
        void (*change)(PControl*);
        uint32_t set, clear;
    };
    const Case cases[] = {
        {"a new edit", [](PControl*) {}, kTabStop | kVisible, 0},
        {"hidden", [](PControl* c) { c->Hide(); }, kTabStop, kVisible},
        {"out of the tab order", [](PControl* c) { c->SetTabStop(false); }, kVisible, kTabStop},
        {"hidden and shown again",
         [](PControl* c) {
             c->Hide();
             c->SetVisible(true);
         },
         kTabStop | kVisible, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PControl* edit = PControl::CreateEdit(form);
        k.change(edit);
        EXPECT_EQ(edit->WindowStyle() & (k.set | k.clear), k.set);
        edit->Destroy();
    }
}

TEST_F(ControlStateTest, WindowDataIsKeptByExactName) {
    PControl* panel = PControl::CreatePanel(form);
    panel->SetProp("LOCK", 7);
    panel->SetProp("lock", 3);
    panel->SetProp("LOCK2", -1);
    panel->SetProp("LOCK", 9);  // a second value replaces the first
    struct Case {
        const char* name;
        intptr_t value;
    };
    const Case cases[] = {{"LOCK", 9}, {"lock", 3}, {"LOCK2", -1}, {"LOC", 0}, {"", 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(panel->GetProp(k.name), k.value);
    }
    // Another control keeps its own values.
    EXPECT_EQ(PControl::CreatePanel(form)->GetProp("LOCK"), 0);
}

// The client area of a child starts inside its edge: two pixels of a sunken
// edge, one of a single line, none without an edge. The conversions are a
// shift by that origin, the same for every point and undone by the other.
TEST_F(ControlStateTest, ScreenConversionsShiftByTheClientOrigin) {
    struct Case {
        const char* name;
        int edge, border;
    };
    const Case cases[] = {{"sunken", 0, 2}, {"single line", 1, 1}, {"none", 2, 0}};
    const TPoint parent = form->ClientToScreen({0, 0});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PControl* panel = PControl::CreatePanel(form);
        panel->SetEdge(k.edge);
        panel->SetBounds(10, 20, 60, 40);
        testkit::ProcessEvents();
        const TPoint origin = panel->ClientToScreen({0, 0});
        EXPECT_EQ(origin, (TPoint{parent.X + 10 + k.border, parent.Y + 20 + k.border}));
        for (const TPoint p : {TPoint{0, 0}, TPoint{5, 7}, TPoint{-3, 100}}) {
            const TPoint s = panel->ClientToScreen(p);
            EXPECT_EQ(s, (TPoint{origin.X + p.X, origin.Y + p.Y}));
            EXPECT_EQ(panel->ScreenToClient(s), p);
        }
        panel->Destroy();
    }
}

// Each edge takes the client area in by its width, and the docked children
// follow; asking for the edge a control already has changes nothing, and a
// change after such a repeat still takes effect.
TEST_F(ControlStateTest, EdgeChangesTakeEffectAndARepeatChangesNothing) {
    PControl* panel = PControl::CreatePanel(form);
    panel->SetBounds(10, 20, 60, 40);
    PControl* filler = PControl::CreatePanel(panel);
    filler->SetAlign(TAlign::Fill);
    struct Step {
        const char* name;
        int edge, border;
    };
    const Step steps[] = {{"sunken", 0, 2},
                          {"sunken again", 0, 2},
                          {"none", 2, 0},
                          {"none again", 2, 0},
                          {"single line", 1, 1},
                          {"single line again", 1, 1},
                          {"sunken after a line", 0, 2}};
    for (const Step& k : steps) {
        SCOPED_TRACE(k.name);
        panel->SetEdge(k.edge);
        testkit::ProcessEvents();
        EXPECT_EQ(panel->BoundsRect(), (TRect{10, 20, 70, 60}));
        EXPECT_EQ(panel->ClientWidth(), 60 - 2 * k.border);
        EXPECT_EQ(panel->ClientHeight(), 40 - 2 * k.border);
        EXPECT_EQ(filler->BoundsRect(), (TRect{0, 0, 60 - 2 * k.border, 40 - 2 * k.border}));
    }
}

// What a control is asked to show while it is off the screen (hidden itself
// or inside a hidden form) is painted once it is shown.
TEST_F(ControlStateTest, ChangesMadeWhileHiddenArePaintedWhenShown) {
    PControl* panel = PControl::CreatePanel(form);
    panel->SetBounds(10, 10, 40, 30);
    uint32_t shown = 0, asked = 0x0000FF;
    int paints = 0;
    panel->OnPaint = [&](PControl*, PCanvas&) {
        shown = asked;
        ++paints;
    };
    testkit::ProcessEvents();
    ASSERT_GT(paints, 0);
    ASSERT_EQ(shown, 0x0000FFu);
    struct Case {
        const char* name;
        std::function<void()> hide, show;
        uint32_t colour;
    };
    const Case cases[] = {
        {"control hidden", [&] { panel->SetVisible(false); }, [&] { panel->SetVisible(true); }, 0x00FF00},
        {"form hidden", [&] { form->Hide(); }, [&] { ASSERT_TRUE(testkit::ShowAndActivate(form)); }, 0xFF0000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.hide();
        testkit::ProcessEvents();
        asked = k.colour;
        panel->Invalidate();
        form->InvalidateTree();
        paints = 0;
        k.show();
        testkit::ProcessEvents();
        EXPECT_GT(paints, 0);
        EXPECT_EQ(shown, k.colour);
    }
}

}  // namespace
}  // namespace plat
