// SPDX-License-Identifier: MIT
// The field's settings at work in the component itself, on either backend:
// commits on Enter with places and separators, the limit state and its
// tint, operator-first texts, read-only, and the keypad's starting text.
#include <string>

#include "field_fixture.h"

namespace eft {
namespace {

TAmountSettings RussianTwoPlaces() {
    TAmountSettings s;
    s.Decimals = 2;
    s.DecimalSeparator = ',';
    s.GroupSeparator = '\xA0';
    s.GroupSeparatorShown = true;
    return s;
}

// Answers the keypad's starting text as the keypad reads it when the field
// asks for it to drop down.
struct TKeypadStand {
    TVexaEditEx* Field = nullptr;
    std::string Start;
    int Opened = 0;
    void Open(TData&, uint16_t) {
        TData start;
        Field->KeypadText(start);
        // "(none)" marks a reply that is not a string, which keeps it distinct from an empty
        // starting text.
        Start = start.Kind == KindStr ? start.StrValue : "(none)";
        ++Opened;
    }
};

TEST_F(FieldFixture, EnterWritesTheNumberInTheFieldsOwnForm) {
    MakeField([](TVexaEditEx& f) { f.Settings = RussianTwoPlaces(); });
    EnableEvents();
    Type("1234567.125");  // either decimal mark enters ","
    EXPECT_EQ(EditText(), "1234567,125") << "no digit dropped while typing";
    Press(plat::VK_RETURN);
    // The literal is split after each \xA0 because a hex escape takes in every hex digit that
    // follows, so "\xA0234" would be read as one escape. The value ends in .12, where rounding
    // halves up would give .13.
    EXPECT_EQ(EditText(),
              "1\xA0"
              "234\xA0"
              "567,12");
    // Stops the test here when nothing was recorded, since back() on an empty list is undefined.
    ASSERT_FALSE(Changes().empty());
    EXPECT_EQ(Changes().back().Real, 1234567.12);
    EXPECT_EQ(field->Value, 1234567.12);
}

TEST_F(FieldFixture, DefaultSettingsLeaveTheTextAsTyped) {
    MakeField();
    EnableEvents();
    Type("0.125");
    Press(plat::VK_RETURN);
    EXPECT_EQ(EditText(), "0.125");
}

TEST_F(FieldFixture, ValueOutsideTheLimitsTintsTheEdit) {
    MakeField([](TVexaEditEx& f) {
        f.Settings.Minimum = 0;
        f.Settings.Maximum = 100;
    });
    EnableEvents();
    Type("50");
    Settle();
    const TImage inside = plat::testkit::Grab(field->EditControl);
    const int x = inside.Width / 2, y = inside.Height / 2;
    // The text becomes "500", above the maximum of 100.
    Type("0");
    Settle();
    EXPECT_TRUE(field->OutOfLimits);
    EXPECT_EQ(field->Value, 50) << "never clamped, the last value inside kept";
    const TImage outside = plat::testkit::Grab(field->EditControl);
    const uint32_t tint = Rgb(outside, x, y), plain = Rgb(inside, x, y);
    // Red minus green measures the tint, and any neutral grey gives 0. The casts to int keep the
    // difference signed; unsigned, a pixel with more green than red would wrap to a huge number.
    EXPECT_GT(int(tint >> 16) - int((tint >> 8) & 0xFF), 20) << std::hex << tint;
    EXPECT_LT(int(plain >> 16) - int((plain >> 8) & 0xFF), 10) << std::hex << plain;
    Press(plat::VK_BACK);
    Settle();
    EXPECT_FALSE(field->OutOfLimits);
    EXPECT_EQ(Rgb(plat::testkit::Grab(field->EditControl), x, y), plain);
}

TEST_F(FieldFixture, OperatorFirstTextAppliedOnEnter) {
    MakeField([](TVexaEditEx& f) { f.Settings.OperatorFirst = true; });
    EnableEvents();
    Type("100");
    // Selects all of "100" so that "/4" replaces it. The value stays 100 as the left operand, and
    // Enter gives 100 / 4 = 25.
    field->EditControl->SetSelection(0, 3);
    Type("/4");
    EXPECT_EQ(EditText(), "/4");
    EXPECT_TRUE(field->OperatorPending);
    EXPECT_EQ(field->Value, 100);
    Press(plat::VK_RETURN);
    EXPECT_EQ(EditText(), "25");
    EXPECT_EQ(field->Value, 25);
    EXPECT_FALSE(field->OperatorPending);
}

TEST_F(FieldFixture, ReadOnlyKeepsTheTextAndTheKeypadShut) {
    MakeField([&](TVexaEditEx& f) {
        f.Text = "42";
        f.Settings.ReadOnly = true;
        f.onIconClick = rec.Point(IconClickPoint);
    });
    EnableEvents();
    Type("7");
    Press(plat::VK_F4);
    Press(plat::VK_DOWN, plat::MK_ALT);
    plat::testkit::MouseClick(field->IconButton, plat::MB_LEFT, plat::testkit::Centre(field->IconButton));
    EXPECT_EQ(EditText(), "42");
    EXPECT_TRUE(rec.Of(IconClickPoint).empty());
    // Switched off, F4 opens again.
    TAmountSettings s = field->Settings;
    s.ReadOnly = false;
    field->ApplySettings(s);
    Press(plat::VK_F4);
    // Exactly one click in total, so none of the three earlier attempts was recorded late.
    EXPECT_EQ(rec.Of(IconClickPoint).size(), 1u);
}

TEST_F(FieldFixture, KeypadStartsWithTheValueInTheKeypadsForm) {
    TKeypadStand stand;
    MakeField([&](TVexaEditEx& f) {
        f.Settings = RussianTwoPlaces();
        f.Settings.KeypadStartsWithValue = true;
        f.onIconClick = Link<&TKeypadStand::Open>(&stand);
    });
    // The field exists only after MakeField, and Open dereferences this pointer, so it must be set
    // before a key can open the keypad.
    stand.Field = field;
    EnableEvents();
    Type("1234,5");
    Press(plat::VK_F4);
    EXPECT_EQ(stand.Opened, 1);
    // The decimal comma becomes a point, with no group separator and no padding to "1234.50".
    EXPECT_EQ(stand.Start, "1234.5");
}

TEST_F(FieldFixture, OperatorTheFieldCannotTakeOpensTheKeypadWithIt) {
    TKeypadStand stand;
    MakeField([&](TVexaEditEx& f) {
        f.Settings.KeypadOnOperator = true;
        f.onIconClick = Link<&TKeypadStand::Open>(&stand);
    });
    stand.Field = field;
    EnableEvents();
    Type("5*");
    // Typing "*" alone opened the keypad, with no F4. The operator goes to the keypad's text while
    // the field keeps "5".
    EXPECT_EQ(stand.Opened, 1);
    EXPECT_EQ(stand.Start, "5*");
    EXPECT_EQ(EditText(), "5");
    // Without the option the keypad keeps its own display.
    field->Settings.KeypadOnOperator = false;
    Press(plat::VK_F4);
    EXPECT_EQ(stand.Opened, 2);
    EXPECT_EQ(stand.Start, "(none)");
}

}  // namespace
}  // namespace eft
