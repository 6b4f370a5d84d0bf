// SPDX-License-Identifier: MIT
// The hint picture shows its text: title and body lines leave ink on the
// tooltip background (the hint font is "Tahoma", which a Wine prefix need
// not have).
#include <gtest/gtest.h>

#include <ostream>

#include "frame/Share.h"
#include "hints/vexaHintManager.h"
#include "picture.h"
#include "platform/application.h"
#include "platform/control.h"

namespace {

struct TTipCase {
    const char* Name;
    const char* Text;
    uint8_t Style;
};
void PrintTo(const TTipCase& c, std::ostream* os) { *os << c.Name; }

const TTipCase kTips[] = {
    {"OneLine", "Save", 0},
    {"TitleAndBody", "Title\r\nBody text", 0},
    {"BoldFont", "Save", 1},
};

// Black text; the background is the tooltip colour and the outline grey.
bool Ink(uint32_t p) { return painting::Red(p) < 100 && painting::Green(p) < 100 && painting::Blue(p) < 100; }

class TooltipTest : public ::testing::TestWithParam<TTipCase> {
protected:
    plat::PControl* Form = nullptr;
    void SetUp() override {
        Form = plat::PControl::CreateForm(nullptr, "tips");
        Form->SetBounds(0, 0, 160, 80);
    }
    void TearDown() override { Form->Destroy(); }
};

TEST_P(TooltipTest, TextLeavesInk) {
    const TTipCase& c = GetParam();
    TFontRec font;
    MakeFontRec("Tahoma", 8, c.Style, 0, 1, font);
    const uint32_t tooltip = 0x80000018u;  // system colour 24, tooltip background
    TToolTipsEx tip(Form, 0, c.Text, tooltip, tooltip, 0x808080u, font);
    ASSERT_TRUE(tip.Render());
    EXPECT_GE(painting::Count(tip.Picture, Ink), 10) << "no text in the hint picture";
}

INSTANTIATE_TEST_SUITE_P(Hints, TooltipTest, ::testing::ValuesIn(kTips),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
