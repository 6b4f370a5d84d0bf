// SPDX-License-Identifier: MIT
// Dropping the keypad down under its anchor control and hiding it again.
#include "keypad/PopupPosition.h"
#include "keypad_fixture.h"

namespace {

// Answers a control reference the way a windowed component's GetControl does.
struct AnchorSource {
    plat::PControl* control = nullptr;
    void GetControl(TData& data) { MakeRef(data, control); }
};

// Answers an integer that is no control reference.
struct NumberSource {
    void Answer(TData& data) { MakeInt(data, 5); }
};

class KeypadPopup : public KeypadFixture {
protected:
    // The assembly's keypad: hidden at (235, -500) until its first pop-up.
    TVexaOrmic& BuildHiddenKeypad() {
        TVexaOrmic& k = MakeKeypad(140, 90, false);
        k.Left = 235;
        k.Top = -500;
        k.Init();
        return k;
    }

    // A 110 x 37 anchor in the form, the form moved so that the anchor's
    // client origin lies at the screen point (x, y); answers where the
    // platform actually put it.
    plat::TPoint AnchorAt(int x, int y) {
        plat::PControl* anchor = plat::PControl::CreatePanel(form);
        anchor->SetBounds(30, 10, 110, 37);
        const plat::TPoint origin = anchor->ClientToScreen({0, 0});
        form->SetLeft(form->Left() + x - origin.X);
        form->SetTop(form->Top() + y - origin.Y);
        plat::testkit::ProcessEvents();
        source.control = anchor;
        return anchor->ClientToScreen({0, 0});
    }

    void FireIconClick() {
        TEventPoint iconClick = Link<&TVexaOrmic::Popup>(keypad);
        FireNull(iconClick);
    }

    plat::TPoint KeypadScreenOrigin() const { return keypad->Control->ClientToScreen({0, 0}); }

    AnchorSource source;
};

TEST_F(KeypadPopup, DropsDownUnderTheAnchorThenHidesInPlace) {
    BuildHiddenKeypad();
    ASSERT_EQ(AnchorAt(300, 200), (plat::TPoint{300, 200}));
    keypad->PopupAnchor = Link<&AnchorSource::GetControl>(&source);

    FireIconClick();
    EXPECT_TRUE(keypad->Control->Visible());
    EXPECT_EQ(KeypadScreenOrigin(), (plat::TPoint{300, 237}));

    FireIconClick();
    EXPECT_FALSE(keypad->Control->Visible());
    EXPECT_EQ(KeypadScreenOrigin(), (plat::TPoint{300, 237}));

    FireIconClick();
    EXPECT_TRUE(keypad->Control->Visible());
    EXPECT_EQ(KeypadScreenOrigin(), (plat::TPoint{300, 237}));
}

TEST_F(KeypadPopup, PackedPositionOfTheAnchorsScreenPoint) {
    BuildHiddenKeypad();
    ASSERT_EQ(AnchorAt(300, 200), (plat::TPoint{300, 200}));
    EXPECT_EQ(keypad::PackPosition(300, 200 + 37), 15532332);

    TData packed;
    MakeInt(packed, 15532332);
    keypad->PopupAt(packed, 1);
    EXPECT_TRUE(keypad->Control->Visible());
    EXPECT_EQ(KeypadScreenOrigin(), (plat::TPoint{300, 237}));
    MakeInt(packed, 15532332);
    keypad->PopupAt(packed, 1);
    EXPECT_FALSE(keypad->Control->Visible());
    EXPECT_EQ(KeypadScreenOrigin(), (plat::TPoint{300, 237}));
}

TEST_F(KeypadPopup, UnlinkedAnchorLeavesTheKeypadHiddenInPlace) {
    BuildHiddenKeypad();
    AnchorAt(300, 200);
    FireIconClick();
    EXPECT_FALSE(keypad->Control->Visible());
    EXPECT_EQ(keypad->Control->Left(), 235);
    EXPECT_EQ(keypad->Control->Top(), -500);
}

TEST_F(KeypadPopup, AnswerThatIsNoControlLeavesTheKeypadHiddenInPlace) {
    BuildHiddenKeypad();
    NumberSource number;
    keypad->PopupAnchor = Link<&NumberSource::Answer>(&number);
    FireIconClick();
    EXPECT_FALSE(keypad->Control->Visible());
    EXPECT_EQ(keypad->Control->Top(), -500);
}

// A field on a monitor left of or above the primary one has negative screen
// coordinates, which the packed value cannot carry: the keypad still goes
// directly under the field.
TEST_F(KeypadPopup, AnchorLeftOfAndAboveThePrimaryScreen) {
    BuildHiddenKeypad();
    const plat::TPoint origin = AnchorAt(-400, -120);
    ASSERT_LT(origin.X, 0);
    ASSERT_LT(origin.Y, 0);
    const plat::TPoint under{origin.X, origin.Y + 37};
    keypad->PopupAnchor = Link<&AnchorSource::GetControl>(&source);
    FireIconClick();
    EXPECT_TRUE(keypad->Control->Visible());
    EXPECT_EQ(KeypadScreenOrigin(), under);
    FireIconClick();
    EXPECT_FALSE(keypad->Control->Visible());
    EXPECT_EQ(KeypadScreenOrigin(), under);
}

}  // namespace
