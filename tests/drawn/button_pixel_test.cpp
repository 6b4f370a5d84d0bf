// SPDX-License-Identifier: MIT
// What the drawn button paints, read back from grab() of its parent.
#include "platform/testkit.h"

#include "drawn/GDIPButton.h"
#include "drawn/GDIPHelpers.h"
#include "gui_fixture.h"

namespace {

// Builds buttons on the fixture's host panel, captures the host and compares chosen pixels with
// colours worked out by hand or through ShadeColor. Button() fills in shared defaults, lets the
// test change them, and hands over to the fixture's Make, which runs Init and owns the component
// until TearDown. Tests that need a state send mouse input between creation and Grab(). Component
// colours are 0x00BBGGRR while captured pixels are 0xFFRRGGBB, so expected values pass through
// Bgr() or are written with Rgb().
constexpr uint32_t kTop = 0x00FFFFFF;
constexpr uint32_t kBottom = 0x00A0A0A0;
constexpr uint32_t kHot = 0x0040A0F0;  // red F0, green A0, blue 40
constexpr int BX = 20, BY = 30;        // where the 100 x 40 buttons sit on the host

class ButtonPixels : public DrawnFixture {
protected:
    template <class Setup>
    TVexaGDIPButton* Button(Setup setup) {
        // setup runs last in this lambda, so a test's values win over the defaults, and Make calls
        // Init only afterwards, so Init sees the final properties.
        return Make<TVexaGDIPButton>([&](TVexaGDIPButton& b) {
            b.Left = BX;
            b.Top = BY;
            b.Width = 100;
            b.Height = 40;
            b.TabOrder = -1;
            b.TopColor = kTop;
            b.BottomColor = kBottom;
            b.HotColor = kHot;
            b.Border = true;
            setup(b);
        });
    }
};

TEST_F(ButtonPixels, GradientRunsFromTopToBottomColour) {
    Button([](TVexaGDIPButton& b) {
        b.TopColor = 0x00FFFFFF;
        b.BottomColor = 0x00000000;
        b.Border = false;
    });
    const TImage img = Grab();
    // White to black over 40 rows loses about 6.4 levels a row. Row 20 is therefore near 124, and
    // rows 1 and 38 are still close to the two end colours.
    EXPECT_PIXEL(img, BX + 50, BY + 1, Rgb(250, 250, 250), 8);
    EXPECT_PIXEL(img, BX + 50, BY + 38, Rgb(6, 6, 6), 8);
    EXPECT_PIXEL(img, BX + 50, BY + 20, Rgb(124, 124, 124), 10);
}

enum class TState { Normal, Hot, Pressed, Checked };

// Outline is kept as 0x00BBGGRR and converted in the test, while TopPixel and BottomPixel are
// already converted to captured form. Mixing the two up swaps red and blue.
struct TStateCase {
    // Also becomes the suffix of the generated test name, so it must be unique and made of
    // letters, digits or underscores.
    const char* Name;
    TState State;
    uint32_t Outline;  // darkened by 48
    uint32_t TopPixel, BottomPixel;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TStateCase. Failures then show the case name instead of raw bytes.
void PrintTo(const TStateCase& c, std::ostream* os) { *os << c.Name; }

class ButtonStates : public ButtonPixels, public ::testing::WithParamInterface<TStateCase> {};

TEST_P(ButtonStates, OutlineAndGradientOfTheState) {
    const auto& c = GetParam();
    // Only a check button keeps its down look after a full click, so the Checked case needs the
    // other kind.
    auto* b = Button([&](TVexaGDIPButton& b) { b.ButtonKind = c.State == TState::Checked ? bkCheck : bkPush; });
    plat::PControl* w = b->Control;
    const TPoint inside{50, 20};
    switch (c.State) {
        case TState::Normal: break;
        case TState::Hot: plat::testkit::MouseMove(w, inside); break;
        // Left held on purpose: the pressed face exists only until the release, which follows the
        // capture.
        case TState::Pressed: plat::testkit::MousePress(w, plat::MB_LEFT, inside); break;
        case TState::Checked: plat::testkit::MouseClick(w, plat::MB_LEFT, inside); break;
    }
    const TImage img = Grab();
    EXPECT_PIXEL(img, BX, BY + 20, Bgr(c.Outline), 3);
    EXPECT_PIXEL(img, BX + 99, BY + 20, Bgr(c.Outline), 3);
    // Rows 2 and 37 are inside the outline but already part of the way along the gradient. For
    // Hot, blue falls from 0xFF to 0x40, 191 levels over 40 rows, so it is about 12 off by row 2;
    // hence the wide tolerance.
    EXPECT_PIXEL(img, BX + 50, BY + 2, c.TopPixel, 24);
    EXPECT_PIXEL(img, BX + 50, BY + 37, c.BottomPixel, 24);
    // The EXPECT checks above do not end the test when they fail, so the release is still reached.
    if (c.State == TState::Pressed) plat::testkit::MouseRelease(w, plat::MB_LEFT, inside);
}

// Darkening by 48 turns kBottom into 0x00707070 and kHot into 0x001070C0. Hot, Pressed and Checked
// share the second outline, so only the gradient tells them apart: Hot runs from kTop to kHot, the
// other two from kHot to kTop.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonStates,
    ::testing::Values(TStateCase{"Normal", TState::Normal, ShadeColor(kBottom, 48, false), Bgr(kTop), Bgr(kBottom)},
                      TStateCase{"Hot", TState::Hot, ShadeColor(kHot, 48, false), Bgr(kTop), Bgr(kHot)},
                      TStateCase{"Pressed", TState::Pressed, ShadeColor(kHot, 48, false), Bgr(kHot), Bgr(kTop)},
                      TStateCase{"Checked", TState::Checked, ShadeColor(kHot, 48, false), Bgr(kHot), Bgr(kTop)}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ButtonPixels, CornerSizeZeroDrawsSquareCorners) {
    auto* b = Button([](TVexaGDIPButton& b) { b.CornerSize = 0; });
    // The requested 0 reads back as 2, and half of that is 1, the same value an unrounded corner
    // gets.
    EXPECT_EQ(b->CornerSize, 2);
    EXPECT_EQ(b->Corners, (TCornerSizes{1, 1, 1, 1}));
    const TImage img = Grab();
    const uint32_t outline = Bgr(ShadeColor(kBottom, 48, false));
    // The outline runs straight into each corner: the neighbours of a corner
    // pixel are pure outline, and the corner pixel itself is largely covered
    // (an arc box of 1 shaves a little off it; a rounded corner leaves it
    // entirely to the parent, see below).
    const TPoint corners[] = {{BX, BY}, {BX + 99, BY}, {BX + 99, BY + 39}, {BX, BY + 39}};
    for (TPoint p : corners) {
        // Steps point into the button: at the top right corner dx is -1 and dy is 1, so both
        // neighbours lie on the outline.
        const int dx = p.X == BX ? 1 : -1, dy = p.Y == BY ? 1 : -1;
        EXPECT_PIXEL(img, p.X + dx, p.Y, outline, 3);
        EXPECT_PIXEL(img, p.X, p.Y + dy, outline, 3);
        // Wine's GDI+ leaves the top-left corner pixel of a 1-pixel arc
        // uncovered (the parent shows in that one pixel); its neighbours
        // above still show the square corner.
        if (p.X == BX && p.Y == BY && plat::testkit::UnderWine()) continue;
        // Red is 0 in the host colour and 0x70 or more in outline and face.
        EXPECT_GE(Red(img.Pixel(p.X, p.Y)), 0x30)
            << "corner (" << p.X << ", " << p.Y << ") is " << Hex(img.Pixel(p.X, p.Y));
    }
}

TEST_F(ButtonPixels, RoundedCornerShowsTheParent) {
    Button([](TVexaGDIPButton& b) {
        b.CornerSize = 20;
        b.RoundTopLeft = b.RoundTopRight = b.RoundBottomRight = b.RoundBottomLeft = true;
    });
    const TImage img = Grab();
    // Tolerance 0, because even a faint trace of outline in a corner pixel would mean that the
    // curve reaches it.
    for (TPoint p : {TPoint{BX, BY}, TPoint{BX + 99, BY}, TPoint{BX + 99, BY + 39}, TPoint{BX, BY + 39}})
        EXPECT_PIXEL(img, p.X, p.Y, Bgr(kHostColor), 0);
    EXPECT_PIXEL(img, BX + 50, BY + 20, Rgb(208, 208, 208), 12);  // the face inside
}

TEST_F(ButtonPixels, TransparentFaceShowsTheParentUnderIt) {
    Button([](TVexaGDIPButton& b) {
        b.TopAlpha = 0;
        b.BottomAlpha = 0;
    });
    const TImage img = Grab();
    // Border is still on from the defaults, and the grid touches column 0 and rows 0 and 39, so
    // the outline has to vanish along with the face.
    for (int y = BY; y < BY + 40; y += 3)
        for (int x = BX; x < BX + 100; x += 7) EXPECT_PIXEL(img, x, y, Bgr(kHostColor), 0);
}

TEST_F(ButtonPixels, PictureAlignedRightWithMargin) {
    auto* b = Button([&](TVexaGDIPButton& b) {
        b.Picture = Picture(16, 16, 0xFF0000FF);
        b.ShowImage = true;
        b.ImageAlign = iaRight;
        b.ImageMargin = 4;
    });
    // 100 - 16 - 4 = 80 across, and (40 - 16) / 2 = 12 down.
    EXPECT_EQ(b->ImageX, 80);
    EXPECT_EQ(b->ImageY, 12);
    const TImage img = Grab();
    const uint32_t blue = Rgb(0, 0, 255);
    // The picture covers columns 80 to 95 and rows 12 to 27. Its first and last pixels must be
    // pure blue, and the pixels just beyond each side must not be.
    EXPECT_PIXEL(img, BX + 80, BY + 12, blue, 0);
    EXPECT_PIXEL(img, BX + 95, BY + 27, blue, 0);
    EXPECT_FALSE(Near(img.Pixel(BX + 79, BY + 12), blue, 60));
    EXPECT_FALSE(Near(img.Pixel(BX + 96, BY + 27), blue, 60));
    EXPECT_FALSE(Near(img.Pixel(BX + 80, BY + 11), blue, 60));
    EXPECT_FALSE(Near(img.Pixel(BX + 80, BY + 28), blue, 60));
}

TEST_F(ButtonPixels, PictureLayoutTable) {
    // TextArea is what the picture leaves inside the margin of 4. With iaLeft the text starts at 4
    // + 16 = 20 and ends at 96; with iaCenter the area is empty.
    struct TCase {
        uint8_t Align;
        int X, Y;
        plat::TRect TextArea;
    } cases[] = {
        {iaLeft, 4, 12, {20, 4, 96, 36}},   {iaTop, 42, 4, {4, 20, 96, 36}}, {iaRight, 80, 12, {4, 4, 80, 36}},
        {iaBottom, 42, 20, {4, 4, 96, 20}}, {iaCenter, 42, 12, {}},
    };
    // The buttons pile up on one spot until TearDown, which does no harm because only their fields
    // are read, not pixels.
    for (const auto& c : cases) {
        auto* b = Button([&](TVexaGDIPButton& b) {
            b.Picture = Picture(16, 16, 0xFF0000FF);
            b.ShowImage = true;
            b.ImageAlign = c.Align;
            b.ImageMargin = 4;
        });
        // Align is a uint8_t and would be streamed as a character without the cast.
        EXPECT_EQ(b->ImageX, c.X) << int(c.Align);
        EXPECT_EQ(b->ImageY, c.Y) << int(c.Align);
        EXPECT_EQ(b->TextArea, c.TextArea) << int(c.Align);
    }
}

TEST_F(ButtonPixels, PressedPushButtonShiftsThePicture) {
    auto* b = Button([&](TVexaGDIPButton& b) {
        b.Picture = Picture(16, 16, 0xFF0000FF);
        b.ShowImage = true;
        b.ImageAlign = iaRight;
        b.ImageMargin = 4;
    });
    plat::testkit::MousePress(b->Control, plat::MB_LEFT, TPoint{50, 20});
    const TImage img = Grab();
    // Moved one pixel right and down, the picture covers columns 81 to 96 and rows 13 to 28, so
    // its last pixel lands here and its old first pixel shows the face again.
    EXPECT_PIXEL(img, BX + 96, BY + 28, Rgb(0, 0, 255), 0);
    EXPECT_FALSE(Near(img.Pixel(BX + 80, BY + 12), Rgb(0, 0, 255), 60));
    plat::testkit::MouseRelease(b->Control, plat::MB_LEFT, TPoint{50, 20});
}

TEST_F(ButtonPixels, DisabledPictureIsGreyAtTheSamePlace) {
    for (bool enabled : {true, false}) {
        auto* b = Button([&](TVexaGDIPButton& b) {
            // Both buttons live until TearDown, so the second stands 150 to the right, clear of
            // the first.
            b.Left = enabled ? BX : BX + 150;
            b.Picture = Picture(16, 16, 0xFFFF0000);
            b.ShowImage = true;
            b.ImageAlign = iaCenter;
            b.Enabled = enabled;
        });
        EXPECT_EQ(b->ImageX, 42);
        const TImage img = Grab();
        const int x = b->Left + 42 + 8, y = BY + 12 + 8;
        // 0.3 x 255 in each channel when disabled.
        EXPECT_PIXEL(img, x, y, enabled ? Rgb(255, 0, 0) : Rgb(77, 77, 77), 1) << "enabled " << enabled;
        EXPECT_PIXEL(img, b->Left + 42, BY + 12, enabled ? Rgb(255, 0, 0) : Rgb(77, 77, 77), 1);
    }
}

TEST_F(ButtonPixels, BoldItalicCaptionDrawsRegular) {
    // Three buttons that differ only in the font style: regular, bold plus
    // italic, and bold alone.
    const uint8_t styles[] = {0, FontStyleBold | FontStyleItalic, FontStyleBold};
    TImage faces[3];
    for (int i = 0; i < 3; ++i) {
        auto* b = Button([&](TVexaGDIPButton& b) {
            // Gives 10, 115 and 220; the third button ends at 320, exactly the host's right edge.
            b.Left = 10 + 105 * i;
            b.Caption = "Wgm";
            MakeFontRec("DejaVu Sans", 14, styles[i], 0x00000000, 1, b.Font);
        });
        // Cropping at each button's own position makes the three images directly comparable.
        faces[i] = Crop(Grab(), b->Left, BY, 100, 40);
    }
    EXPECT_TRUE(faces[1] == faces[0]);
    // Bold alone must differ, otherwise the equality above would also hold if the style were
    // ignored altogether.
    EXPECT_FALSE(faces[2] == faces[0]);
    // The caption is there at all: some pixel in the middle is dark.
    int darkest = 255;
    // The face gets no darker than 0xA0, or 160, and this area stays clear of the outline, so a
    // value under 80 can only come from the caption.
    for (int y = 10; y < 30; ++y)
        for (int x = 30; x < 70; ++x) darkest = std::min(darkest, Gray(faces[0].Pixel(x, y)));
    EXPECT_LT(darkest, 80);
}

TEST_F(ButtonPixels, CaptionColourRules) {
    // The last case sets both flags, which fixes the precedence: the accent text colour wins over
    // shading.
    struct TCase {
        const char* Name;
        bool Accent, Shaded;
        uint32_t Expected;
    } cases[] = {
        {"FontColour", false, false, Rgb(0, 0, 255)},
        {"Shaded", false, true, Bgr(ShadeColor(kTop, 48, false))},  // the bottom colour, darkened
        {"Accent", true, true, Rgb(0, 160, 0)},
    };
    int i = 0;
    for (const auto& c : cases) {
        auto* b = Button([&](TVexaGDIPButton& b) {
            // Make calls the setup once per button, so i advances once per case.
            b.Left = 10 + 105 * i++;
            b.Caption = "MW";  // bold strokes, so some pixels are fully covered
            b.Accent = c.Accent;
            b.AccentTopColor = kTop;
            b.ShadedText = c.Shaded;
            b.AccentTextColor = 0x0000A000;
            b.TopColor = b.BottomColor = kTop;  // a flat face
            MakeFontRec("DejaVu Sans", 20, FontStyleBold, 0x00FF0000, 1, b.Font);
        });
        const TImage face = Crop(Grab(), b->Left, BY, 100, 40);
        // Starts above 765, the largest possible sum of three channel differences.
        int best = 1000;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 100; ++x) {
                const uint32_t p = face.Pixel(x, y);
                best = std::min(best, std::abs(Red(p) - Red(c.Expected)) + std::abs(Green(p) - Green(c.Expected)) +
                                          std::abs(Blue(p) - Blue(c.Expected)));
            }
        EXPECT_LE(best, 6) << c.Name;
    }
}

}  // namespace
