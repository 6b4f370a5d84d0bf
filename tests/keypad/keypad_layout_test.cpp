// SPDX-License-Identifier: MIT
// The keypad's controls as Init builds them (or the first show, for a keypad
// created hidden) and the platform's docking places them: display, "C",
// three rows of six keys, and their settings.
#include "keypad_fixture.h"

namespace {

struct SizeRow {
    const char* name;
    int width, height;
    // Expected results of dividing up the keypad: rowHeight is (height - 22 - 5 * 2) / 3 and
    // keyWidth is (width - 8 * 2) / 6, where 22 is the display's height and 2 the spacing.
    int rowHeight, keyWidth;
};

// GoogleTest finds this overload for the parameter and prints the row's name in a failure instead
// of its raw bytes.
void PrintTo(const SizeRow& row, std::ostream* os) { *os << row.name; }

class KeypadSizes : public KeypadFixture, public testing::WithParamInterface<SizeRow> {};

// A keypad of 140 x 90 leaves 58 pixels for three rows and 124 for six keys, hence 19 and 20. One
// that is far too small is still built, with negative sizes rather than sizes held at 0.
TEST_P(KeypadSizes, RowHeightAndKeyWidthTruncateTowardZero) {
    const SizeRow& row = GetParam();
    BuildKeypad(row.width, row.height);
    EXPECT_EQ(keypad->Display->Height(), 22);
    EXPECT_EQ(keypad->RowHeight, row.rowHeight);
    EXPECT_EQ(keypad->KeyWidth, row.keyWidth);
    // Here row is a keypad row and hides the table row. The checks above tie RowHeight and
    // KeyWidth to the table; these loops tie the rows and keys to those two fields.
    for (const auto& row : keypad->Rows) EXPECT_EQ(row->Height, keypad->RowHeight);
    for (const auto& key : keypad->Keys) EXPECT_EQ(key->Width, keypad->KeyWidth);
    EXPECT_EQ(keypad->ClearButton->Width, keypad->KeyWidth);
}

INSTANTIATE_TEST_SUITE_P(Sizes, KeypadSizes,
                         testing::Values(SizeRow{"FirstKeypad", 140, 90, 19, 20},
                                         SizeRow{"NarrowKeypad", 110, 90, 19, 15},
                                         // (14 - 16) div 6 and (30 - 32) div 3 are 0, not -1.
                                         SizeRow{"SlightlyTooSmall", 14, 30, 0, 0},
                                         SizeRow{"FarTooSmall", 4, 20, -4, -2}),
                         [](const testing::TestParamInfo<SizeRow>& info) { return std::string(info.param.name); });

// The display is inset by the spacing of 2 at the left, top and right, which leaves it 136 wide.
TEST_F(KeypadFixture, DisplayAlongTheTopWithClearAtItsRightEnd) {
    BuildKeypad();
    plat::PControl* display = keypad->Display;
    EXPECT_EQ(keypad->Control->Child(0), display);
    EXPECT_EQ(display->Kind(), plat::TControlKind::Edit);
    EXPECT_EQ(display->Left(), 2);
    EXPECT_EQ(display->Top(), 2);
    EXPECT_EQ(display->Width(), 140 - 2 * 2);
    // White as a plain colour, not the system window colour: the keypad's
    // own colours stay whatever the desktop's scheme.
    EXPECT_EQ(display->Color(), 0x00FFFFFFu);

    // This button is a child of the display, so its Left counts from the display's edge and its
    // right end is compared with the display's client width, not the keypad's.
    plat::PControl* clear = keypad->ClearButton->Control;
    EXPECT_EQ(clear->Parent(), display);
    EXPECT_EQ(keypad->ClearButton->Caption, "C");
    EXPECT_EQ(clear->Width(), 20);
    EXPECT_EQ(clear->Left() + clear->Width(), display->ClientWidth());
}

// From the top down: the display from 2 to 24, row 2 at 27, row 1 at 48 and row 0 at 69, which
// ends at 88 and leaves the spacing of 2 below it.
TEST_F(KeypadFixture, RowTwoUnderTheDisplayAndRowZeroLowest) {
    BuildKeypad();
    const int spacing = 2;
    plat::PControl* display = keypad->Display;
    plat::PControl* rows[3] = {keypad->Rows[0]->Control, keypad->Rows[1]->Control, keypad->Rows[2]->Control};
    // The rows take 3 x 19 of the 58 pixels left under the display; the one
    // pixel the division drops stays between the display and row 2.
    const int dropped = (90 - 22 - 5 * spacing) % 3;
    EXPECT_EQ(rows[2]->Top(), display->Top() + display->Height() + spacing + dropped);
    EXPECT_EQ(rows[1]->Top(), rows[2]->Top() + 19 + spacing);
    EXPECT_EQ(rows[0]->Top(), rows[1]->Top() + 19 + spacing);
    EXPECT_EQ(rows[0]->Top() + rows[0]->Height(), 90 - spacing);
    for (int r = 0; r < 3; ++r) {
        // Child order follows the row index, not the place on screen: row 0 comes right after the
        // display although it lies lowest.
        EXPECT_EQ(keypad->Control->Child(r + 1), rows[r]);
        EXPECT_EQ(rows[r]->Height(), 19);
        EXPECT_EQ(rows[r]->Left(), spacing);
        EXPECT_EQ(rows[r]->Width(), 140 - 2 * spacing);
        // The row's own gradient has alpha 0 at both ends, yet the row still takes over the
        // keypad's bottom colour.
        EXPECT_EQ(keypad->Rows[size_t(r)]->TopAlpha, 0u);
        EXPECT_EQ(keypad->Rows[size_t(r)]->BottomAlpha, 0u);
        EXPECT_EQ(keypad->Rows[size_t(r)]->BottomColor, 0xF0CAA6u);
    }
}

// Key 8, for example, stands in row 1, column 2, and so starts at 2 + 2 * 22 = 46. The last column
// ends at 112 + 20 = 132, inside a row 136 wide.
TEST_F(KeypadFixture, KeysStandLeftToRightInIndexOrderWithTheirIndex) {
    BuildKeypad();
    for (int k = 0; k < keypad::KeyCount; ++k) {
        SCOPED_TRACE("key " + std::to_string(k));
        const TVexaGDIPButton& key = *keypad->Keys[size_t(k)];
        const int row = k / 6, column = k % 6;
        // The tag leads from a control back to its index in Keys and in the caption table.
        EXPECT_EQ(key.Control->Tag(), k);
        EXPECT_EQ(key.Caption, keypad::KeyCaption(k));
        EXPECT_EQ(key.Control->Parent(), keypad->Rows[size_t(row)]->Control);
        EXPECT_EQ(key.Control->Parent()->Child(column), key.Control);
        // Row spacing 2 at the edge and between keys 20 wide.
        EXPECT_EQ(key.Control->Left(), 2 + column * 22);
        EXPECT_EQ(key.Control->Width(), 20);
        EXPECT_EQ(key.Control->Height(), 19 - 2 * 2);
    }
}

TEST_F(KeypadFixture, EveryKeyAndClearCarryTheKeypadsKeySettings) {
    TVexaOrmic& k = MakeKeypad();
    k.KeyShadedText = true;
    // One square corner shows which place in Corners is the bottom left: the fourth becomes 1,
    // while the rounded ones get half of 15, truncated to 7.
    k.KeyRoundBottomLeft = false;
    k.Init();
    // Plain pointers for the loop below; the keypad goes on owning the buttons.
    std::vector<const TVexaGDIPButton*> buttons{k.ClearButton.get()};
    for (const auto& key : k.Keys) buttons.push_back(key.get());
    for (const TVexaGDIPButton* b : buttons) {
        SCOPED_TRACE(b->Caption);
        EXPECT_EQ(b->TopColor, 0xFFFFFFu);
        EXPECT_EQ(b->BottomColor, 0xF0CAA6u);
        EXPECT_EQ(b->HotColor, 0x38C5F3u);
        EXPECT_EQ(b->AccentTopColor, 0xFFFFFFu);
        EXPECT_EQ(b->TopAlpha, 255u);
        EXPECT_EQ(b->BottomAlpha, 255u);
        EXPECT_EQ(b->Corners, (TCornerSizes{7, 7, 7, 1}));
        EXPECT_TRUE(b->Border);
        EXPECT_TRUE(b->ShadedText);
        EXPECT_EQ(b->ButtonKind, bkPush);
        EXPECT_EQ(b->TabOrder, -1);
        EXPECT_EQ(b->Font.Name, "Helvetica");
        EXPECT_EQ(b->Font.Color, 0x644225u);
    }
}

struct CornerRow {
    const char* name;
    int32_t cornerSize;
    // CornerSize after Init, which writes the raised value back into the property.
    int32_t raised;
    TCornerSizes corners;
};

void PrintTo(const CornerRow& row, std::ostream* os) { *os << row.name; }

class KeypadCorners : public KeypadFixture, public testing::WithParamInterface<CornerRow> {};

// A rounded corner gets half the size, so 30 gives 15, and a square one gets 1. With the size
// raised to 2 the half is 1, so 0, 1 and -8 look the same on rounded and square corners.
TEST_P(KeypadCorners, CornerSizeIsRaisedToTwo) {
    const CornerRow& row = GetParam();
    TVexaOrmic& k = MakeKeypad();
    k.CornerSize = row.cornerSize;
    k.Init();
    EXPECT_EQ(k.CornerSize, row.raised);
    EXPECT_EQ(k.CornerSizes, row.corners);
}

INSTANTIATE_TEST_SUITE_P(Corners, KeypadCorners,
                         testing::Values(CornerRow{"Assembly", 30, 30, {1, 1, 15, 15}},
                                         CornerRow{"Zero", 0, 2, {1, 1, 1, 1}}, CornerRow{"One", 1, 2, {1, 1, 1, 1}},
                                         CornerRow{"Negative", -8, 2, {1, 1, 1, 1}}),
                         [](const testing::TestParamInfo<CornerRow>& info) { return std::string(info.param.name); });

// Left and Top are replaced before Init, and the control takes both unchanged, the negative Top
// included.
TEST_F(KeypadFixture, AssemblysKeypadStartsHiddenAboveTheWindow) {
    TVexaOrmic& k = MakeKeypad(140, 90, false);
    k.Left = 235;
    k.Top = -500;
    k.Init();
    EXPECT_FALSE(k.Control->Visible());
    EXPECT_EQ(k.Control->Left(), 235);
    EXPECT_EQ(k.Control->Top(), -500);
    EXPECT_TRUE(k.Control->TransparentChildren());
}

// A keypad created hidden makes its display and keys on its first show, and
// then is the keypad that one created visible would have been.
class HiddenKeypad : public KeypadFixture {
public:
    // Linked to the keypad's onShow: what the handler found built.
    void Shown(TData&) { shownWithKeys.push_back(keypad->Display != nullptr && keypad->Keys[17] != nullptr); }

protected:
    // The handlers are linked after Init, which is early enough because a hidden keypad fires its
    // first onShow only when the test shows it.
    TVexaOrmic& BuildHidden() {
        TVexaOrmic& k = MakeKeypad(140, 90, false);
        k.Init();
        k.onShow = Link<&HiddenKeypad::Shown>(this);
        k.onResult = Link<&KeypadFixture::TakeResult>(this);
        return k;
    }

    // Gets one entry per onShow, so its length also counts the shows.
    std::vector<bool> shownWithKeys;
};

TEST_F(HiddenKeypad, MakesItsKeysOnTheFirstShowOnly) {
    TVexaOrmic& k = BuildHidden();
    EXPECT_EQ(k.Display, nullptr);
    EXPECT_EQ(k.ClearButton, nullptr);
    EXPECT_EQ(k.Keys[0], nullptr);
    // Init has already made the keypad's own control, only without children.
    EXPECT_EQ(k.Control->ChildCount(), 0);

    k.Control->Show();
    ASSERT_NE(k.Display, nullptr);
    EXPECT_EQ(k.Control->Child(0), k.Display);
    EXPECT_EQ(k.RowHeight, 19);
    EXPECT_EQ(k.KeyWidth, 20);
    for (int i = 0; i < keypad::KeyCount; ++i) EXPECT_EQ(k.Keys[size_t(i)]->Control->Tag(), i);
    // Kept for the comparison after the second show: unchanged addresses mean that the controls
    // were not built again.
    const plat::PControl* display = k.Display;
    const TVexaGDIPButton* equals = k.Keys[keypad::EqualsKey].get();

    k.Control->Hide();
    k.Control->Show();
    EXPECT_EQ(k.Display, display);
    EXPECT_EQ(k.Keys[keypad::EqualsKey].get(), equals);
    // Only the display and the rows are direct children, since the clear button sits in the
    // display and the keys sit in their rows.
    EXPECT_EQ(k.Control->ChildCount(), 1 + keypad::RowCount);
    // onShow fired on both shows, each time with the keys in place.
    EXPECT_EQ(shownWithKeys, (std::vector<bool>{true, true}));

    ClickKeys("7*6=");
    EXPECT_EQ(results, (std::vector<std::string>{"42"}));
}

TEST_F(HiddenKeypad, KeysTakeThePropertiesAsTheyStoodAtInit) {
    TVexaOrmic& k = BuildHidden();
    // Each value set from here on differs from the one in MakeKeypad, so a key built from the
    // current properties would give itself away.
    k.KeyTopColor = 0x0000FF;
    k.KeyCornerSize = 4;
    k.Border = false;
    k.Spacing = 5;
    k.BottomColor = 0x00FF00;
    MakeFontRec("Courier", 12, 0, 0, 1, k.Font);
    // Read at the first show, this width would make the keys (200 - 16) / 6 = 30 wide, and the
    // spacing of 5 would make the rows (90 - 22 - 25) / 3 = 14 high.
    k.Control->SetWidth(200);

    k.Control->Show();
    ASSERT_NE(k.Display, nullptr);
    EXPECT_EQ(k.KeyWidth, (140 - 8 * 2) / 6);
    EXPECT_EQ(k.RowHeight, 19);
    for (const auto& key : k.Keys) {
        EXPECT_EQ(key->TopColor, 0xFFFFFFu);
        EXPECT_EQ(key->Corners, (TCornerSizes{7, 7, 7, 7}));
        EXPECT_TRUE(key->Border);
        EXPECT_EQ(key->Font.Name, "Helvetica");
        EXPECT_EQ(key->Width, 20);
    }
    for (const auto& row : k.Rows) {
        EXPECT_EQ(row->Spacing, 2);
        EXPECT_EQ(row->BottomColor, 0xF0CAA6u);
    }
}

TEST_F(HiddenKeypad, FirstShownLooksLikeOneCreatedVisible) {
    // The reference: the same keypad created visible, at another place of
    // the plain form.
    TVexaOrmic& shown = BuildKeypad();
    // The hidden keypad will cover 10 to 150 across, so the reference moves aside to keep either
    // from covering the other in the pictures.
    shown.Control->SetLeft(230);
    // BuildHidden points the keypad member at the new keypad, so the first one has to be
    // remembered here.
    TVexaOrmic* reference = keypad;
    TVexaOrmic& hidden = BuildHidden();
    hidden.Control->Show();
    // Lets pending painting finish before the pictures are taken.
    plat::testkit::ProcessEvents();

    const plat::testkit::TImage expected = plat::testkit::Grab(reference->Control);
    const plat::testkit::TImage actual = plat::testkit::Grab(hidden.Control);
    // The size is checked first, so that two empty pictures cannot pass as equal.
    ASSERT_EQ(actual.Width, 140);
    ASSERT_EQ(actual.Height, 90);
    EXPECT_TRUE(actual == expected);
    // TearDown destroys just the keypad that the member points to, which is now the hidden one.
    reference->Destroy();
}

}  // namespace
