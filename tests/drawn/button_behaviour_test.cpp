// SPDX-License-Identifier: MIT
// The drawn button's behaviour under real mouse and key events: clicks,
// toggles, the radio group and its "LOCK" property, focus and hover.
#include "platform/testkit.h"

#include "drawn/GDIPButton.h"
#include "gui_fixture.h"

namespace {

class ButtonBehaviour : public DrawnFixture {
protected:
    TRecorder Rec;

    // A button at (x, 10), 60 x 30, whose points report to Rec with `index`.
    TVexaGDIPButton* Button(uint8_t kind, int x, uint16_t index, bool checked = false,
                            plat::PControl* parent = nullptr) {
        return Make<TVexaGDIPButton>(
            [&](TVexaGDIPButton& b) {
                b.Left = x;
                b.Top = 10;
                b.Width = 60;
                b.Height = 30;
                b.TabOrder = -1;
                b.ButtonKind = kind;
                b.Checked = checked;
                MakeInt(b.Data, 100 + index);
                b.onCheck = Link<&TRecorder::OnCheck>(&Rec, index);
                b.onClick = Link<&TRecorder::OnClick>(&Rec, index);
                b.onMouseEnter = Link<&TRecorder::OnEnter>(&Rec, index);
                b.onMouseLeave = Link<&TRecorder::OnLeave>(&Rec, index);
            },
            parent);
    }

    static constexpr TPoint kIn{30, 15};
    using TChecks = std::vector<std::pair<uint16_t, int32_t>>;
};

TEST_F(ButtonBehaviour, PushClickFiresOnClickWithData) {
    auto* b = Button(bkPush, 10, 1);
    plat::testkit::MouseClick(b->Control, plat::MB_LEFT, kIn);
    EXPECT_EQ(Rec.Clicks, std::vector<int32_t>{101});
    EXPECT_TRUE(Rec.Checks.empty());
    EXPECT_FALSE(b->Pressed);
    EXPECT_EQ(b->Data.IntValue, 101);
}

TEST_F(ButtonBehaviour, DoubleClickedCheckButtonTogglesTwiceClicksOnce) {
    // down, up, double click, up: the double click does not press.
    auto* b = Button(bkCheck, 10, 1);
    plat::PControl* w = b->Control;
    plat::testkit::MouseClick(w, plat::MB_LEFT, kIn);
    plat::testkit::MouseDoubleClick(w, plat::MB_LEFT, kIn);
    plat::testkit::MouseRelease(w, plat::MB_LEFT, kIn);
    EXPECT_EQ(Rec.Clicks.size(), 1u);
    EXPECT_EQ(Rec.Checks, (TChecks{{1, 1}, {1, 0}}));
    EXPECT_FALSE(b->IsChecked);
}

TEST_F(ButtonBehaviour, PressOutsideReleaseOverTogglesWithoutClick) {
    auto* b = Button(bkCheck, 10, 1);
    plat::testkit::MousePress(Host, plat::MB_LEFT, TPoint{200, 150});
    plat::testkit::MouseRelease(b->Control, plat::MB_LEFT, kIn);
    EXPECT_TRUE(Rec.Clicks.empty());
    EXPECT_EQ(Rec.Checks, (TChecks{{1, 1}}));
    EXPECT_TRUE(b->IsChecked);
}

TEST_F(ButtonBehaviour, RadioClickUnchecksSiblings) {
    auto* r1 = Button(bkRadio, 10, 1, true);
    auto* r2 = Button(bkRadio, 75, 2);
    auto* r3 = Button(bkRadio, 140, 3);
    auto* push = Button(bkPush, 205, 4);
    auto* check = Button(bkCheck, 10, 5, true);
    check->Control->SetTop(50);
    EXPECT_EQ(r1->Control->GetProp("LOCK"), 1);
    EXPECT_EQ(r2->Control->GetProp("LOCK"), 0);

    plat::testkit::MouseClick(r2->Control, plat::MB_LEFT, kIn);
    EXPECT_EQ(Rec.Clicks, std::vector<int32_t>{102});
    // The clicked one reports 1 first, then every other radio sibling 0.
    EXPECT_EQ(Rec.Checks, (TChecks{{2, 1}, {1, 0}, {3, 0}}));
    EXPECT_EQ(r1->Control->GetProp("LOCK"), 0);
    EXPECT_EQ(r2->Control->GetProp("LOCK"), 1);
    EXPECT_EQ(r3->Control->GetProp("LOCK"), 0);
    EXPECT_EQ(push->Control->GetProp("LOCK"), 0);
    EXPECT_EQ(check->Control->GetProp("LOCK"), 0);

    // The paint reads the property back: r1 is drawn unchecked, r2 checked,
    // and the check sibling keeps its own state.
    const TImage img = Grab();
    EXPECT_FALSE(r1->IsChecked);
    EXPECT_TRUE(r2->IsChecked);
    EXPECT_TRUE(check->IsChecked);
    EXPECT_NE(img.Pixel(10 + 30, 10 + 2), img.Pixel(75 + 30, 10 + 2));

    // Clicking the checked radio button again keeps it checked and reports again.
    Rec.Checks.clear();
    plat::testkit::MouseClick(r2->Control, plat::MB_LEFT, kIn);
    EXPECT_EQ(Rec.Checks, (TChecks{{2, 1}, {1, 0}, {3, 0}}));
    EXPECT_EQ(r2->Control->GetProp("LOCK"), 1);
}

TEST_F(ButtonBehaviour, RadioGroupIsThePerParentSiblings) {
    auto* a = Button(bkRadio, 10, 1, true);
    plat::PControl* other = plat::PControl::CreatePanel(Host);
    other->SetBounds(0, 100, 320, 50);
    auto* b = Button(bkRadio, 10, 2, true, other);
    plat::testkit::MouseClick(b->Control, plat::MB_LEFT, kIn);
    EXPECT_EQ(Rec.Checks, (TChecks{{2, 1}}));
    EXPECT_EQ(a->Control->GetProp("LOCK"), 1);
}

TEST_F(ButtonBehaviour, SpaceBarClicks) {
    auto* b = Button(bkCheck, 10, 1);
    plat::PControl* w = b->Control;
    plat::testkit::KeyPress(w, plat::VK_SPACE);
    EXPECT_TRUE(b->Pressed);
    plat::testkit::KeyRelease(w, plat::VK_SPACE);
    EXPECT_EQ(Rec.Clicks, std::vector<int32_t>{101});
    EXPECT_EQ(Rec.Checks, (TChecks{{1, 1}}));
    // Other keys neither press nor release.
    plat::testkit::KeyClick(w, 'A');
    plat::testkit::KeyClick(w, plat::VK_RETURN);
    EXPECT_EQ(Rec.Clicks.size(), 1u);
    EXPECT_FALSE(b->Pressed);
}

// A check or radio button's paint shows its checked state; a repaint that
// comes between the press and the release (as one always does when a person
// clicks) must not make the release forget the press.
TEST_F(ButtonBehaviour, RepaintBetweenPressAndReleaseKeepsTheClick) {
    struct TCase {
        const char* Name;
        uint8_t Kind;
        bool Space;  // the space bar, else the left button
    };
    const TCase cases[] = {{"push, button", bkPush, false},   {"check, button", bkCheck, false},
                           {"radio, button", bkRadio, false}, {"push, space", bkPush, true},
                           {"check, space", bkCheck, true},   {"radio, space", bkRadio, true}};
    int x = 0;
    uint16_t index = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Rec.Clicks.clear();
        // Each on a parent of its own, so that no radio button has siblings.
        plat::PControl* parent = plat::PControl::CreatePanel(Host);
        parent->SetBounds(x, 0, 50, 40);
        x += 52;
        auto* b = Button(c.Kind, 0, ++index, false, parent);
        b->Control->SetWidth(50);
        plat::PControl* w = b->Control;
        if (c.Space) {
            plat::testkit::KeyPress(w, plat::VK_SPACE);
        } else {
            plat::testkit::MousePress(w, plat::MB_LEFT, TPoint{25, 15});
        }
        Grab();  // paints the pressed button
        if (c.Space) {
            plat::testkit::KeyRelease(w, plat::VK_SPACE);
        } else {
            plat::testkit::MouseRelease(w, plat::MB_LEFT, TPoint{25, 15});
        }
        EXPECT_EQ(Rec.Clicks, std::vector<int32_t>{100 + index});
        if (c.Kind != bkPush) {
            EXPECT_TRUE(b->IsChecked);
        }
    }
}

// Showing a new button gives it the keyboard focus only when it is a tab
// stop; a button kept out of the tab order leaves the focus where it was and
// is not drawn focused.
TEST_F(ButtonBehaviour, ShownButtonTakesTheFocusOnlyAsATabStop) {
    for (int tabOrder : {-1, 1}) {
        SCOPED_TRACE(tabOrder);
        plat::PControl::ClearFocus();
        auto* b = Make<TVexaGDIPButton>([&](TVexaGDIPButton& b) {
            b.Left = 10 + 70 * (tabOrder + 1);
            b.Top = 10;
            b.Width = 60;
            b.Height = 30;
            b.TabOrder = tabOrder;
        });
        plat::testkit::ProcessEvents();
        const bool tabStop = tabOrder >= 0;
        EXPECT_EQ(b->Control->Focused(), tabStop);
        EXPECT_EQ(b->CurrentBottomColor, tabStop ? b->HotColor : b->BottomColor);
    }
}

TEST_F(ButtonBehaviour, DisabledButtonCannotBePressed) {
    auto* b = Make<TVexaGDIPButton>([&](TVexaGDIPButton& b) {
        b.Left = 10;
        b.Top = 10;
        b.Width = 60;
        b.Height = 30;
        b.Enabled = false;
        b.onClick = Link<&TRecorder::OnClick>(&Rec, 1);
    });
    plat::testkit::MouseClick(b->Control, plat::MB_LEFT, kIn);
    EXPECT_TRUE(Rec.Clicks.empty());
    EXPECT_FALSE(b->Pressed);
}

TEST_F(ButtonBehaviour, HoverMakesAPushButtonHotAndLeaveEndsThePress) {
    auto* b = Button(bkPush, 10, 1);
    plat::PControl* w = b->Control;
    plat::testkit::MouseMove(w, kIn);
    EXPECT_EQ(Rec.Enters, 1);
    EXPECT_EQ(b->CurrentBottomColor, b->HotColor);
    plat::testkit::MousePress(w, plat::MB_LEFT, kIn);
    EXPECT_TRUE(b->Pressed);
    plat::testkit::MouseLeave(w);
    EXPECT_EQ(Rec.Leaves, 1);
    EXPECT_FALSE(b->Pressed);
    EXPECT_EQ(b->CurrentBottomColor, b->BottomColor);
    plat::testkit::MouseRelease(w, plat::MB_LEFT, kIn);  // a release after the leave is no click
    EXPECT_TRUE(Rec.Clicks.empty());
}

TEST_F(ButtonBehaviour, HoverChangesNothingOnACheckButton) {
    auto* b = Button(bkCheck, 10, 1);
    plat::testkit::MouseMove(b->Control, kIn);
    EXPECT_EQ(Rec.Enters, 1);
    EXPECT_EQ(b->CurrentBottomColor, b->BottomColor);
}

TEST_F(ButtonBehaviour, FocusShowsThroughTheBottomColour) {
    auto* b = Button(bkPush, 10, 1);
    b->Control->SetFocus();
    plat::testkit::ProcessEvents();
    EXPECT_EQ(b->CurrentBottomColor, b->HotColor);
    plat::PControl::ClearFocus();
    plat::testkit::ProcessEvents();
    EXPECT_EQ(b->CurrentBottomColor, b->BottomColor);
}

}  // namespace
