// SPDX-License-Identifier: MIT
// What a screen reader is told about a control, the same on both backends:
// the role a control's kind and role setting give, the name it announces
// (its own, its label's, a caption without mnemonic marks), and which
// controls a press reaches and what it runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixture.h"
#include "platform/accessible.h"
#include "platform/lifetime.h"

namespace plat {
namespace {

// Each table row builds its own control on the form that the FormTest fixture supplies, and a
// trace with the row's name tells which row failed. The kind and name tests only ask
// AccessibleKindOf and AccessibleNameOf and leave their controls on the form. The press table asks
// AccessPressable first, then calls AccessPress and pumps messages before it counts, so a click
// that arrives through the queue is counted too. The last tests destroy a label or a control in
// use and check what is left.
class AccessibleRules : public FormTest {};

struct KindCase {
    const char* name;
    // May return the form it was given, as top_level_form does, so the caller must not destroy the
    // result.
    std::function<PControl*(PControl* form)> make;
    TAccessibleKind kind;
};

TEST_F(AccessibleRules, KindFollowsTheRoleSettingThenTheControlKind) {
    const KindCase cases[] = {
        {"top_level_form", [](PControl* f) { return f; }, TAccessibleKind::Window},
        {"inner_form", [](PControl* f) { return PControl::CreateForm(f, "inner"); }, TAccessibleKind::Client},
        {"panel", [](PControl* f) { return PControl::CreatePanel(f); }, TAccessibleKind::Client},
        {"edit", [](PControl* f) { return PControl::CreateEdit(f); }, TAccessibleKind::EditableText},
        {"label", [](PControl* f) { return PControl::CreateLabel(f, "x"); }, TAccessibleKind::StaticText},
        {"button", [](PControl* f) { return PControl::CreateButton(f, "x"); }, TAccessibleKind::PushButton},
        {"drawn_key",
         [](PControl* f) {
             PControl* c = PControl::CreateCustom(f, "AccessTestKey");
             c->SetAccessibleRole(TAccessRole::PushButton);
             return c;
         },
         TAccessibleKind::PushButton},
        {"grouped_panel",
         [](PControl* f) {
             // A plain panel answers Client in the row for "panel", so Grouping here can come only
             // from the role setting.
             PControl* c = PControl::CreatePanel(f);
             c->SetAccessibleRole(TAccessRole::Grouping);
             return c;
         },
         TAccessibleKind::Grouping},
    };
    for (const KindCase& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(AccessibleKindOf(*k.make(form)), k.kind);
    }
}

struct NameCase {
    const char* name;
    std::function<PControl*(PControl* form)> make;
    std::string announced;
};

// Rows with two sources prove the order: "Name" beats the caption "Caption", and "Total" beats the
// label "Sum". A single mark goes, a doubled one leaves one "&", and one at the end is dropped, so
// "Go&" gives "Go".
TEST_F(AccessibleRules, NameIsTheOwnNameThenTheLabelsThenTheCaption) {
    const NameCase cases[] = {
        {"set_name_wins",
         [](PControl* f) {
             PControl* b = PControl::CreateButton(f, "Caption");
             b->SetAccessibleName("Name");
             return b;
         },
         "Name"},
        {"button_caption", [](PControl* f) { return PControl::CreateButton(f, "&Save"); }, "Save"},
        {"doubled_mark_is_one", [](PControl* f) { return PControl::CreateButton(f, "Fish && Chips"); }, "Fish & Chips"},
        {"trailing_mark_dropped", [](PControl* f) { return PControl::CreateButton(f, "Go&"); }, "Go"},
        {"label_text", [](PControl* f) { return PControl::CreateLabel(f, "&Amount"); }, "Amount"},
        {"panel_has_none", [](PControl* f) { return PControl::CreatePanel(f); }, ""},
        {"edit_by_its_label",
         [](PControl* f) {
             PControl* e = PControl::CreateEdit(f);
             // The label's text loses its mark on this path as well: "&Sum" is announced as "Sum".
             e->SetLabelledBy(PControl::CreateLabel(f, "&Sum"));
             return e;
         },
         "Sum"},
        {"own_name_over_label",
         [](PControl* f) {
             PControl* e = PControl::CreateEdit(f);
             e->SetLabelledBy(PControl::CreateLabel(f, "Sum"));
             e->SetAccessibleName("Total");
             return e;
         },
         "Total"},
        // Two controls labelled by each other end after one step.
        {"labels_naming_each_other",
         [](PControl* f) {
             // The name of a comes from b's caption, "B". Following b's link back as well would
             // give "A" or never end.
             PControl* a = PControl::CreateLabel(f, "A");
             PControl* b = PControl::CreateLabel(f, "B");
             a->SetLabelledBy(b);
             b->SetLabelledBy(a);
             return a;
         },
         "B"},
    };
    for (const NameCase& n : cases) {
        SCOPED_TRACE(n.name);
        EXPECT_EQ(AccessibleNameOf(*n.make(form)), n.announced);
    }
}

// Regression: the Win32 backend kept the label as a bare pointer, so an edit
// whose label went first read freed memory for its name.
TEST_F(AccessibleRules, LabelDestroyedFirstNoLongerNamesTheEdit) {
    PControl* edit = PControl::CreateEdit(form);
    PControl* label = PControl::CreateLabel(form, "Sum");
    edit->SetLabelledBy(label);
    // Without this check the later null result would also pass if the link had never been made.
    ASSERT_EQ(edit->LabelledBy(), label);
    label->Destroy();
    PApplication::ProcessMessages();
    EXPECT_EQ(edit->LabelledBy(), nullptr);
    EXPECT_EQ(AccessibleNameOf(*edit), "");
}

// The action and the click share one counter, so a result of 1 for the drawn key also shows that
// the action replaces the click. The panel without an action has a click handler and still expects
// 0: a click handler alone makes nothing pressable.
TEST_F(AccessibleRules, PressReachesEnabledButtonsAndPressActionsOnly) {
    struct Case {
        const char* name;
        bool button, action, enabled;
        bool pressed;  // the press ran (the action, else the button's click)
    };
    const Case cases[] = {
        {"drawn_key_with_action", false, true, true, true},  {"disabled_drawn_key", false, true, false, false},
        {"panel_without_action", false, false, true, false}, {"push_button_clicks", true, false, true, true},
        {"disabled_push_button", true, false, false, false},
    };
    ShowAndActivate();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PControl* c = k.button ? PControl::CreateButton(form, "b") : PControl::CreatePanel(form);
        c->SetBounds(10, 10, 80, 30);
        int runs = 0;
        if (k.action) c->OnAccessPress = [&runs](PControl*) { ++runs; };
        c->OnClick = [&runs](PControl*) { ++runs; };
        c->SetEnabled(k.enabled);
        EXPECT_EQ(AccessPressable(*c), k.pressed);
        // Called even when AccessPressable answered false, so the press itself must refuse a
        // disabled control.
        AccessPress(*c);
        PApplication::ProcessMessages();
        EXPECT_EQ(runs, k.pressed ? 1 : 0);
        // Destroyed within the iteration because both handlers hold runs by reference, and runs
        // ends with it.
        c->Destroy();
    }
}

TEST_F(AccessibleRules, PressThatDestroysItsControlEndsCleanly) {
    PControl* key = PControl::CreateCustom(form, "AccessTestKey");
    bool gone = false;
    // The handler destroys key during the press, so key can't be asked anything afterwards; the
    // flag outlives it. No messages are pumped, so the watcher must have run by the time
    // AccessPress returns.
    WatchDestroy(key, [&gone] { gone = true; });
    key->OnAccessPress = [](PControl* sender) { sender->Destroy(); };
    AccessPress(*key);
    EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace plat
