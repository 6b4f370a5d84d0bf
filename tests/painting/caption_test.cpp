// SPDX-License-Identifier: MIT
// A drawn button shows its caption whatever family its font names. The
// keypad's keys ask for "Helvetica", a family that GDI+ does not find on
// Windows (there it is only a substitute name for Arial) nor in a Wine
// prefix, where the fallback families may be missing too.
#include <gtest/gtest.h>

#include <ostream>

#include "drawn/GDIPButton.h"
#include "frame/Share.h"
#include "picture.h"
#include "platform/control.h"
#include "windows/Win.h"

namespace {

struct TCaptionCase {
    const char* Name;
    const char* Family;
    uint8_t Style;
    const char* Caption;
};
void PrintTo(const TCaptionCase& c, std::ostream* os) { *os << c.Name; }

const TCaptionCase kCaptions[] = {
    {"KeypadFamily", "Helvetica", 0, "8"},
    {"KeypadFamilyBold", "Helvetica", 1, "="},
    {"DialogFamily", "MS Sans Serif", 0, "C"},
    {"FamilyNobodyHas", "Ormic No Such Family", 0, "7"},
};

// Caption ink: black text, anti-aliased; the face runs from white to a
// light blue and has no outline, so nothing else is this dark.
bool Ink(uint32_t p) { return painting::Red(p) < 0x80 && painting::Green(p) < 0x80 && painting::Blue(p) < 0x80; }

class CaptionFixture : public ::testing::Test {
protected:
    plat::PControl* Form = nullptr;
    TVexaGDIPButton* Button = nullptr;

    void SetUp() override {
        EnableEvents();
        Form = plat::PControl::CreateForm(nullptr, "captions");
        Form->SetBounds(0, 0, 120, 80);
    }
    void TearDown() override {
        if (Button) Button->Destroy();
        Form->Destroy();
        DisableEvents();
    }

    // A key of the keypad's size and colours (20 x 15, white to light blue).
    plat::PImage PaintKey(const char* family, uint8_t style, const std::string& caption) {
        Button = new TVexaGDIPButton(Form);
        Button->Left = 4;
        Button->Top = 4;
        Button->Width = 20;
        Button->Height = 15;
        MakeFontRec(family, 8, style, 0x000000, 204, Button->Font);
        Button->TopColor = 0xFFFFFF;
        Button->BottomColor = 0xF5DCBE;
        Button->HotColor = 0x38C5F3;
        Button->TopAlpha = 255;
        Button->BottomAlpha = 255;
        Button->CornerSize = 15;
        Button->Border = false;
        Button->Caption = caption;
        Button->Init();
        return painting::Print(Button->Control);
    }
};

class CaptionTest : public CaptionFixture, public ::testing::WithParamInterface<TCaptionCase> {};

TEST_P(CaptionTest, CaptionLeavesInkOnTheFace) {
    const TCaptionCase& c = GetParam();
    const plat::PImage image = PaintKey(c.Family, c.Style, c.Caption);
    ASSERT_EQ(image.Width, 20);
    EXPECT_GE(painting::Count(image, Ink), 4) << "no caption pixels for \"" << c.Caption << "\" in " << c.Family;
}

// The count above tells a caption from a bare face.
TEST_F(CaptionFixture, BareFaceHasNoInk) {
    const plat::PImage image = PaintKey("Helvetica", 0, "");
    ASSERT_EQ(image.Width, 20);
    EXPECT_EQ(painting::Count(image, Ink), 0);
}

INSTANTIATE_TEST_SUITE_P(Fonts, CaptionTest, ::testing::ValuesIn(kCaptions),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
