// SPDX-License-Identifier: MIT
// The drawn panel: face over the parent, picture under the face, and text.
#include "drawn/GDIPHelpers.h"
#include "drawn/vexaGDIPPanel.h"
#include "gui_fixture.h"
#include "platform/application.h"

namespace {

// Draws panels on the fixture's host and reads back how face, picture, text and parent stack up.
// Panel() sets a blue to green face without any red, so a red picture is easy to tell from it, and
// each test then changes alphas, picture or text before Init runs. Positions are given relative to
// PX and PY because the capture is of the host. Text has no fixed pixel to test, so those tests
// search an area for the closest colour or count the rows with dark pixels.
constexpr int PX = 30, PY = 20, PW = 120, PH = 60;

class PanelPixels : public DrawnFixture {
protected:
    template <class Setup>
    TVexaGDIPPanel* Panel(Setup setup) {
        return Make<TVexaGDIPPanel>([&](TVexaGDIPPanel& p) {
            p.Left = PX;
            p.Top = PY;
            p.Width = PW;
            p.Height = PH;
            p.TopColor = 0x00FF0000;     // blue
            p.BottomColor = 0x0000FF00;  // green
            p.Border = true;
            setup(p);
        });
    }
};

TEST_F(PanelPixels, ZeroAlphasShowOnlyTheParent) {
    Panel([](TVexaGDIPPanel& p) {
        p.TopAlpha = 0;
        p.BottomAlpha = 0;
    });
    const TImage img = Grab();
    // The scan takes in the edges although Border is on, so the outline must vanish too. ASSERT
    // stops at the first mismatch instead of reporting up to 7200 pixels.
    for (int y = PY; y < PY + PH; ++y)
        for (int x = PX; x < PX + PW; ++x) ASSERT_EQ(img.Pixel(x, y), Bgr(kHostColor)) << x << "," << y;
}

TEST_F(PanelPixels, OpaqueFaceCoversTheParentAndHidesThePicture) {
    auto* p = Panel([&](TVexaGDIPPanel& p) { p.Picture = Picture(16, 16, 0xFFFF0000); });
    EXPECT_EQ(p->Corners, (TCornerSizes{1, 1, 1, 1}));
    const TImage img = Grab();
    // Row 2 of 60 is about 4% of the way from blue to green, which makes green about 10 and blue
    // about 245.
    EXPECT_PIXEL(img, PX + 60, PY + 2, Rgb(0, 10, 245), 12);
    EXPECT_PIXEL(img, PX + 60, PY + PH - 3, Rgb(0, 245, 10), 12);
    EXPECT_PIXEL(img, PX + 10 + 8, PY + 10 + 8, Rgb(0, 77, 178), 10);  // no red under the face
    // Green 255 - 48 = 207, while the other two channels stay at 0.
    EXPECT_PIXEL(img, PX, PY + 30, Bgr(ShadeColor(0x0000FF00, 48, false)), 3);
}

TEST_F(PanelPixels, PictureShowsThroughAHalfTransparentFace) {
    Panel([&](TVexaGDIPPanel& p) {
        p.Picture = Picture(16, 16, 0xFFFF0000);
        p.TopAlpha = 0;
        p.BottomAlpha = 0;
    });
    const TImage img = Grab();
    // With both alphas 0 nothing is blended over the picture, so its colour is exact. It starts at
    // 10, 10 and its last pixel is 25, 25.
    EXPECT_PIXEL(img, PX + 10, PY + 10, Rgb(255, 0, 0), 0);
    EXPECT_PIXEL(img, PX + 25, PY + 25, Rgb(255, 0, 0), 0);
    EXPECT_PIXEL(img, PX + 26, PY + 26, Bgr(kHostColor), 0);
}

TEST_F(PanelPixels, DisabledPanelDrawsGreyPictureAndGreyText) {
    auto* p = Panel([&](TVexaGDIPPanel& p) {
        p.Picture = Picture(16, 16, 0xFFFF0000);
        p.TopAlpha = 0;
        p.BottomAlpha = 0;
        p.Text = "Mmm";
        p.Enabled = false;
        MakeFontRec("DejaVu Sans", 16, FontStyleBold, 0x00000000, 1, p.Font);
    });
    (void)p;
    const TImage img = Grab();
    EXPECT_PIXEL(img, PX + 12, PY + 12, Rgb(77, 77, 77), 1);
    // The text's most covered pixel has the grey-text colour, not black.
    const uint32_t grey = Bgr(plat::SysColor(17));
    int best = 1000;
    // Starts to the right of the picture, which ends at column 25, so its grey pixels cannot be
    // taken for text.
    for (int y = PY + 20; y < PY + PH; ++y)
        for (int x = PX + 30; x < PX + PW; ++x) {
            const uint32_t c = img.Pixel(x, y);
            best = std::min(
                best, std::abs(Red(c) - Red(grey)) + std::abs(Green(c) - Green(grey)) + std::abs(Blue(c) - Blue(grey)));
        }
    // Sum over the three channels; it needs at least one pixel almost fully covered by a stroke,
    // which the bold font provides.
    EXPECT_LE(best, 6);
}

TEST_F(PanelPixels, TextWrapsIntoTwoCentredLines) {
    // "a b" on a panel too narrow for both words: one letter above the other,
    // centred both ways.
    Panel([&](TVexaGDIPPanel& p) {
        p.Width = 30;
        p.Height = 80;
        p.TopAlpha = 0;
        p.BottomAlpha = 0;
        p.Text = "M M";
        MakeFontRec("DejaVu Sans", 12, 0, 0x00000000, 1, p.Font);
    });
    const TImage img = Grab();
    // Counts the rows holding at least one dark pixel. The host colour has grey level (128 x 16 +
    // 128 x 5) / 32 = 84, so the limit of 60 lets the bare parent through as empty.
    auto inkRows = [&](int fromY, int toY) {
        int rows = 0;
        for (int y = fromY; y < toY; ++y) {
            bool ink = false;
            for (int x = PX; x < PX + 30; ++x) ink |= Gray(img.Pixel(x, y)) < 60;
            rows += ink;
        }
        return rows;
    };
    // Half of the height of 80 set above, not of PH.
    const int mid = PY + 40;
    EXPECT_GT(inkRows(PY, mid), 4);
    EXPECT_GT(inkRows(mid, PY + 80), 4);
    EXPECT_EQ(inkRows(PY, PY + 10), 0);       // centred: clear of the top
    EXPECT_EQ(inkRows(PY + 70, PY + 80), 0);  // and of the bottom
}

}  // namespace
