// SPDX-License-Identifier: MIT
// A drawn button repainted after a change shows what a button made in the
// changed state shows, whatever the backend keeps of its face between
// paints: the two stand side by side on the host, and the changed one must
// also differ from what it showed before.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "drawn/GDIPButton.h"
#include "gui_fixture.h"
#include "platform/control.h"

namespace {

constexpr int kLeftA = 10, kLeftB = 160, kTop = 40, kW = 60, kH = 30;

struct TFaceChange {
    const char* Name;
    // Applied to the button made first, after its first paint.
    std::function<void(TVexaGDIPButton&, plat::PControl* host)> Change;
    // Writes the changed state into the properties of the button made second.
    std::function<void(TVexaGDIPButton&)> Final;
    bool Moves = true;  // the change alters the pixels (false: a repaint of the same face)
    int Width = kW;     // the changed button's width
};
void PrintTo(const TFaceChange& c, std::ostream* os) { *os << c.Name; }

// A one-letter caption. Assigned as a count and a letter: GCC 12 at -O3
// warns falsely (-Wrestrict) on a short literal assigned to a string.
void SetCaption(TVexaGDIPButton& b, char letter) { b.Caption.assign(1, letter); }

void Base(TVexaGDIPButton& b) {
    b.Top = kTop;
    b.Width = kW;
    b.Height = kH;
    b.TabOrder = -1;
    SetCaption(b, '7');
    b.TopColor = 0x00FFFFFF;
    b.BottomColor = 0x00B0A090;
    b.HotColor = 0x0040A0F0;
    b.Border = true;
    b.CornerSize = 8;
    b.RoundTopLeft = b.RoundTopRight = b.RoundBottomRight = b.RoundBottomLeft = true;
    MakeFontRec("DejaVu Sans", 10, 0, 0x00000000, 1, b.Font);
}

class ButtonFaceChange : public DrawnFixture, public ::testing::WithParamInterface<TFaceChange> {};

TEST_P(ButtonFaceChange, RepaintShowsTheChangedFace) {
    const TFaceChange& c = GetParam();
    auto* a = Make<TVexaGDIPButton>([](TVexaGDIPButton& b) {
        Base(b);
        b.Left = kLeftA;
    });
    const TImage before = Crop(Grab(), kLeftA, kTop, c.Width, kH);
    // A second paint of the unchanged face, which a backend may put back.
    const TImage again = Crop(Grab(), kLeftA, kTop, c.Width, kH);
    ASSERT_EQ(again.Pixels, before.Pixels) << "a repaint of the unchanged button differs";

    c.Change(*a, Host);
    a->Control->Invalidate();
    auto* b = Make<TVexaGDIPButton>([&](TVexaGDIPButton& b) {
        Base(b);
        b.Left = kLeftB;
        c.Final(b);
    });
    const TImage both = Grab();
    const TImage changed = Crop(both, kLeftA, kTop, c.Width, kH);
    const TImage fresh = Crop(both, kLeftB, kTop, c.Width, kH);
    int worst = 0;
    for (size_t i = 0; i < changed.Pixels.size(); ++i) {
        const uint32_t p = changed.Pixels[i], q = fresh.Pixels[i];
        worst =
            std::max({worst, std::abs(Red(p) - Red(q)), std::abs(Green(p) - Green(q)), std::abs(Blue(p) - Blue(q))});
    }
    EXPECT_LE(worst, 2) << "the repainted button differs from one made in its state";
    if (c.Moves) {
        EXPECT_NE(changed.Pixels, before.Pixels) << "the change left the face as it was";
    }
    (void)b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonFaceChange,
    ::testing::Values(
        TFaceChange{"Unchanged", [](TVexaGDIPButton&, plat::PControl*) {}, [](TVexaGDIPButton&) {}, false},
        TFaceChange{"Caption", [](TVexaGDIPButton& b, plat::PControl*) { SetCaption(b, '8'); },
                    [](TVexaGDIPButton& b) { SetCaption(b, '8'); }},
        TFaceChange{"TopColour", [](TVexaGDIPButton& b, plat::PControl*) { b.TopColor = 0x0000C0FF; },
                    [](TVexaGDIPButton& b) { b.TopColor = 0x0000C0FF; }},
        TFaceChange{"FontSize", [](TVexaGDIPButton& b, plat::PControl*) { b.Font.Size = 14; },
                    [](TVexaGDIPButton& b) { b.Font.Size = 14; }},
        TFaceChange{"FontColour", [](TVexaGDIPButton& b, plat::PControl*) { b.Font.Color = 0x000000FF; },
                    [](TVexaGDIPButton& b) { b.Font.Color = 0x000000FF; }},
        TFaceChange{"FontStyle", [](TVexaGDIPButton& b, plat::PControl*) { b.Font.Style = FontStyleBold; },
                    [](TVexaGDIPButton& b) { b.Font.Style = FontStyleBold; }},
        TFaceChange{"Pressed", [](TVexaGDIPButton& b, plat::PControl*) { b.Pressed = true; },
                    [](TVexaGDIPButton& b) { b.Pressed = true; }},
        TFaceChange{"Width",
                    [](TVexaGDIPButton& b, plat::PControl*) { b.Control->SetBounds(kLeftA, kTop, kW + 20, kH); },
                    [](TVexaGDIPButton& b) { b.Width = kW + 20; }, true, kW + 20},
        // What lies under the face changes: its anti-aliased corners take
        // the new colour, a kept face would bring back the old one.
        TFaceChange{"Background", [](TVexaGDIPButton&, plat::PControl* host) { host->SetColor(0x000000C0); },
                    [](TVexaGDIPButton&) {}}),
    [](const ::testing::TestParamInfo<TFaceChange>& info) { return std::string(info.param.Name); });

}  // namespace
