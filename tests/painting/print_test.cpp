// SPDX-License-Identifier: MIT
// A system control printed into a canvas leaves the canvas as it found it.
// Wine's edit left the clipping of its text lines behind, so that whatever
// was drawn next in the same canvas (a themed button over its parent, the
// face of a drawn button) was clipped away.
#include <gtest/gtest.h>

#include <ostream>

#include "frame/Share.h"
#include "picture.h"
#include "platform/canvas.h"
#include "platform/control.h"

namespace {

struct TPrintCase {
    const char* Name;
    plat::PControl* (*Create)(plat::PControl* parent);
};
void PrintTo(const TPrintCase& c, std::ostream* os) { *os << c.Name; }

const TPrintCase kControls[] = {
    {"Edit",
     [](plat::PControl* parent) {
         plat::PControl* c = plat::PControl::CreateEdit(parent);
         c->SetText("12345");
         return c;
     }},
    {"ReadOnlyEdit",
     [](plat::PControl* parent) {
         plat::PControl* c = plat::PControl::CreateEdit(parent, true);
         c->SetText("12345");
         return c;
     }},
    {"PushButton", [](plat::PControl* parent) { return plat::PControl::CreateButton(parent, "OK"); }},
};

class PrintTest : public ::testing::TestWithParam<TPrintCase> {
protected:
    plat::PControl* Form = nullptr;
    void SetUp() override {
        Form = plat::PControl::CreateForm(nullptr, "print");
        Form->SetBounds(0, 0, 160, 80);
    }
    void TearDown() override { Form->Destroy(); }
};

TEST_P(PrintTest, FillAfterPrintCoversTheWholeCanvas) {
    plat::PControl* control = GetParam().Create(Form);
    control->SetBounds(8, 8, 90, 24);
    constexpr uint32_t kFill = 0x000000FF;  // 0x00BBGGRR: pure red
    const plat::PImage image = painting::Print(control, [&](plat::PCanvas& canvas) {
        canvas.FillRect(plat::TRect{0, 0, control->Width(), control->Height()}, kFill);
    });
    ASSERT_EQ(image.Width, 90);
    const int red = painting::Count(image, [](uint32_t p) { return (p & 0xFFFFFFu) == 0xFF0000u; });
    EXPECT_EQ(red, 90 * 24) << "the fill after printing was clipped";
}

INSTANTIATE_TEST_SUITE_P(Controls, PrintTest, ::testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
