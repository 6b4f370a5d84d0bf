// SPDX-License-Identifier: MIT
// The hint picture: sizes and text positions the renderer reports, checked
// against independent measurements and against the pixels it drew; the icon
// kinds; the background; and what HintWindow shows.
#include "hints/HintManagerIconData.h"
#include "support.h"

namespace ht {
namespace {

using HintPicture = HintTest;

// All three channels are equal, so the colour reads the same as 0x00BBGGRR and as ARGB:
// WithOutline can write 0xFF808080 straight into the pixels while ExpectOutline reads them through
// RgbAt.
constexpr uint32_t Border = 0x808080u;

// `kind` is either a small number or the address of a caller's PImage. The two default colours are
// equal and end in 0x18, which is 24, the index TooltipRgb looks up, so a tip made without colours
// is expected to be flat in TooltipRgb. The font passed is plain; a bold title is the renderer's
// own doing.
std::unique_ptr<TToolTipsEx> Tip(plat::PControl* control, uintptr_t kind, const std::string& text,
                                 uint32_t top = 0x80000018u, uint32_t bottom = 0x80000018u) {
    return std::make_unique<TToolTipsEx>(control, kind, text, top, bottom, Border, HintFontWith(0));
}

// The outline is the border colour all around.
void ExpectOutline(const plat::PImage& p) {
    for (int x = 0; x < p.Width; ++x) {
        EXPECT_EQ(RgbAt(p, x, 0), Border) << "top, x=" << x;
        EXPECT_EQ(RgbAt(p, x, p.Height - 1), Border) << "bottom, x=" << x;
    }
    for (int y = 0; y < p.Height; ++y) {
        EXPECT_EQ(RgbAt(p, 0, y), Border) << "left, y=" << y;
        EXPECT_EQ(RgbAt(p, p.Width - 1, y), Border) << "right, y=" << y;
    }
}

// The reference with the outline copied in, so whole pictures compare.
plat::PImage WithOutline(plat::PImage ref) {
    // Reference draws no outline, so without this step a comparison of whole pictures would fail
    // at the edges. `ref` is a copy, and the caller's picture stays as it was.
    for (int x = 0; x < ref.Width; ++x) ref.At(x, 0) = ref.At(x, ref.Height - 1) = 0xFF808080u;
    for (int y = 0; y < ref.Height; ++y) ref.At(0, y) = ref.At(ref.Width - 1, y) = 0xFF808080u;
    return ref;
}

TEST_F(HintPicture, OneLineWithoutIcon) {
    auto tip = Tip(Form, 0, "Save");
    ASSERT_TRUE(tip->Render());
    const TTipLayout& l = tip->Layout;
    const plat::TRect m = Measured("Save\r\n", 0, 0);
    EXPECT_EQ(l.LineCount, 1);
    EXPECT_EQ(l.Height, 19);
    // Six pixels more than the same line gets with an icon kind, where the margin is 5: a text
    // measured at 20 gives 31 here and 25 there.
    EXPECT_EQ(l.Width, m.Width() + 11);
    EXPECT_EQ(l.TextPos, (plat::TPoint{5, 2}));
    EXPECT_FALSE(l.TitleBold);
    EXPECT_FALSE(l.IconDrawn);
    EXPECT_EQ(tip->Bounds, (plat::TRect{0, 0, l.Width, 19}));
    EXPECT_EQ(tip->PictureWidth, l.Width);
    EXPECT_EQ(tip->PictureHeight, 19);

    const plat::PImage& p = tip->Picture;
    ASSERT_EQ(p.Width, l.Width);
    ASSERT_EQ(p.Height, 19);
    ExpectOutline(p);
    const plat::PImage ref = WithOutline(Reference(p.Width, p.Height, TooltipRgb(), "Save", 0, 5, 2));
    EXPECT_TRUE(SameIn(p, ref, {0, 0, p.Width, p.Height})) << "plain \"Save\" at (5, 2) on the flat background";
    // The search starts one pixel inside the picture, because the outline also differs from the
    // background and would otherwise count as ink.
    const plat::TRect ink = InkBox(p, {1, 1, p.Width - 1, p.Height - 1}, TooltipRgb());
    EXPECT_GE(ink.Left, 5);
    EXPECT_GE(ink.Top, 2);
}

TEST_F(HintPicture, TwoLinesWithTheInformationIcon) {
    if (kit::UnderWine())
        GTEST_SKIP() << "Wine's DrawText counts no empty line after a final line break when it measures, so the "
                        "picture is a line short and the body runs over the outline";
    const std::string title = "Title";
    const std::string body = "The body is wider than the title";
    auto tip = Tip(Form, 4, title + "\r\n" + body);
    ASSERT_TRUE(tip->Render());
    const TTipLayout& l = tip->Layout;
    // The five A's only widen the measurement; the title area is compared below with a reference
    // that holds the title alone.
    const plat::TRect m = Measured("AAAAA" + title + "\r\n" + body + "\r\n", FontStyleBold, plat::DT_WORDBREAK);
    // Both lines are measured in bold, although the body is drawn plain, and the wider one
    // decides: a padded title of 70 and a body of 180 give a picture 190 wide.
    const int wider =
        std::max(Measured("AAAAA" + title, FontStyleBold, 0).Width(), Measured(body, FontStyleBold, 0).Width());
    EXPECT_EQ(l.LineCount, 2);
    EXPECT_EQ(l.Width, wider + 10);
    EXPECT_EQ(l.Height, m.Height()) << "three lines: the empty one after the last break counts";
    EXPECT_TRUE(l.TitleBold);
    EXPECT_EQ(l.TextPos, (plat::TPoint{32, 5}));
    EXPECT_TRUE(l.IconDrawn);
    EXPECT_EQ(l.IconPos, (plat::TPoint{5, 5}));
    EXPECT_TRUE(l.HasBody);
    EXPECT_EQ(l.BodyPos, (plat::TPoint{8, 22}));

    const plat::PImage& p = tip->Picture;
    ASSERT_EQ(p.Width, l.Width);
    ExpectOutline(p);
    const uint32_t bg = TooltipRgb();
    // Title: bold, not plain, at (32, 5).
    const plat::TRect titleArea{32, 5, p.Width - 1, 22};
    // The area ends at row 22, where the body starts, and one pixel before the right edge, so
    // neither the body nor the outline can disturb the comparison.
    EXPECT_TRUE(SameIn(p, Reference(p.Width, p.Height, bg, title, FontStyleBold, 32, 5), titleArea));
    // The same area must not match the plain title. Without this, an area too empty to tell the
    // two styles apart would pass as bold.
    EXPECT_FALSE(SameIn(p, Reference(p.Width, p.Height, bg, title, 0, 32, 5), titleArea));
    // Body: plain, not bold, at (8, 22).
    const plat::TRect bodyArea{8, 22, p.Width - 1, p.Height - 1};
    EXPECT_TRUE(SameIn(p, Reference(p.Width, p.Height, bg, body, 0, 8, 22), bodyArea));
    EXPECT_FALSE(SameIn(p, Reference(p.Width, p.Height, bg, body, FontStyleBold, 8, 22), bodyArea));
    // The icon covers rows 5 to 20, so row 21 is the first one below it; columns 1 to 7 lie
    // between the outline and the body.
    EXPECT_EQ(CountNot(p, {1, 21, 8, p.Height - 1}, bg), 0) << "nothing left of the body";

    // The information icon at (5, 5), 16 x 16.
    auto icon = ReadHintIcon(HintIconInformation);
    ASSERT_TRUE(icon);
    // The icon is drawn on the same background and at the same place as in the tip, so pixels that
    // let the background through compare equal too.
    auto canvas = plat::PCanvas::CreatePicture(p.Width, p.Height);
    canvas->FillRect({0, 0, p.Width, p.Height}, bg);
    canvas->DrawIcon(5, 5, *icon);
    EXPECT_TRUE(SameIn(p, canvas->Picture(), {5, 5, 21, 21}));
    // The match above would also hold for an icon that leaves no mark, so more than 20 of its 256
    // pixels must differ from the background.
    EXPECT_GT(CountNot(p, {5, 5, 21, 21}, bg), 20);
    EXPECT_EQ(CountNot(p, {1, 1, 32, 5}, bg), 0);
}

TEST_F(HintPicture, TwoLinesWithoutIconStartTheTitleAtSizePlusThree) {
    auto tip = Tip(Form, 0, "Title\r\nBody");
    ASSERT_TRUE(tip->Render());
    // The hint font has size 8, and 8 + 3 gives the 11. The body stays at (8, 22), just as it does
    // beside an icon.
    EXPECT_EQ(tip->Layout.TextPos, (plat::TPoint{11, 5}));
    EXPECT_EQ(tip->Layout.BodyPos, (plat::TPoint{8, 22}));
    EXPECT_FALSE(tip->Layout.IconDrawn);
    // The title is measured with the five A's even though no icon is drawn, so the width follows
    // the same rule as with an icon.
    const int wider =
        std::max(Measured("AAAAATitle", FontStyleBold, 0).Width(), Measured("Body", FontStyleBold, 0).Width());
    EXPECT_EQ(tip->Layout.Width, wider + 10);
}

// Kind 4 draws its icon once there are two lines; a single line keeps the layout of plain text and
// only its width margin changes.
TEST_F(HintPicture, IconKindWithOneLineDrawsNoIconButAddsFive) {
    auto tip = Tip(Form, 4, "Save");
    ASSERT_TRUE(tip->Render());
    const plat::PImage& p = tip->Picture;
    EXPECT_EQ(tip->Layout.Width, Measured("Save\r\n", 0, 0).Width() + 5);
    EXPECT_EQ(tip->Layout.Height, 19);
    EXPECT_FALSE(tip->Layout.IconDrawn);
    EXPECT_EQ(tip->Layout.TextPos, (plat::TPoint{5, 2}));
    const plat::PImage ref = Reference(p.Width, p.Height, TooltipRgb(), "Save", 0, 5, 2);
    // This reference has no outline, so the outermost pixels are left out.
    EXPECT_TRUE(SameIn(p, ref, {1, 1, p.Width - 1, p.Height - 1}));
}

TEST_F(HintPicture, EqualColoursGiveAFlatBackground) {
    auto tip = Tip(Form, 0, "Title\r\nBody");
    ASSERT_TRUE(tip->Render());
    const plat::PImage& p = tip->Picture;
    // Columns 1 and Width - 2 lie just inside the outline and clear of the text, which starts at x
    // = 8 or further right, so they show the bare background.
    for (int y = 1; y < p.Height - 1; ++y) {
        EXPECT_EQ(RgbAt(p, 1, y), TooltipRgb()) << "y=" << y;
        EXPECT_EQ(RgbAt(p, p.Width - 2, y), TooltipRgb()) << "y=" << y;
    }
}

TEST_F(HintPicture, TheBackgroundRunsRowByRowFromTopToBottom) {
    const uint32_t top = 0x00F0C010u, bottom = 0x00102030u;
    auto tip = Tip(Form, 0, "Save", top, bottom);
    ASSERT_TRUE(tip->Render());
    const plat::PImage& p = tip->Picture;
    const std::vector<uint32_t> rows = GradientRows(top, bottom, p.Height);
    ASSERT_EQ(rows.size(), size_t(p.Height));
    EXPECT_EQ(rows.front(), top);
    // The outline covers the first and last rows of the gradient, so only rows 1 to Height - 2 can
    // be seen in the picture.
    for (int y = 1; y < p.Height - 1; ++y) {
        EXPECT_EQ(RgbAt(p, 1, y), rows[size_t(y)]) << "y=" << y;
        EXPECT_EQ(RgbAt(p, p.Width - 2, y), rows[size_t(y)]) << "y=" << y;
    }
    // The two ends must differ, which a flat fill could not satisfy.
    EXPECT_NE(RgbAt(p, 1, 1), RgbAt(p, 1, p.Height - 2));
}

// Pairs the kind handed to the tip with the icon number handed to ReadHintIcon; the two are
// separate numberings.
struct TIconCase {
    uintptr_t Kind;
    int File;
};

TEST_F(HintPicture, IconKindsPickTheirEmbeddedIcons) {
    const TIconCase cases[] = {{1, HintIconError}, {2, HintIconShield}, {3, HintIconWarning}, {4, HintIconInformation}};
    for (const auto& c : cases) {
        // Two lines are needed, since a single line never gets its icon drawn. The icon is already
        // chosen when the tip is constructed, so it is compared before Render.
        auto tip = Tip(Form, c.Kind, "T\r\nB");
        auto icon = ReadHintIcon(c.File);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->Width, 16);
        EXPECT_EQ(icon->Height, 16);
        EXPECT_EQ(tip->Icon.Pixels, icon->Pixels) << "kind " << c.Kind;
        ASSERT_TRUE(tip->Render());
        EXPECT_TRUE(tip->Layout.IconDrawn) << "kind " << c.Kind;
    }
    EXPECT_TRUE(Tip(Form, 0, "T\r\nB")->Icon.Empty());
    // The icons differ from each other, so the mapping is visible.
    EXPECT_NE(ReadHintIcon(HintIconError)->Pixels, ReadHintIcon(HintIconInformation)->Pixels);
    EXPECT_FALSE(ReadHintIcon(5));
    EXPECT_FALSE(ReadHintIcon(-1));
}

TEST_F(HintPicture, ACallersIconIsShownAtSixteenBySixteen) {
    const uint32_t magenta = 0xFFFF00FFu;
    const plat::PImage small(16, 16, magenta);
    const plat::PImage large(32, 32, magenta);
    for (const plat::PImage* image : {&small, &large}) {
        // The image's address travels as the kind, and the tip reports it as kind 5. Both images
        // outlive the tips made in this loop.
        auto tip = Tip(Form, reinterpret_cast<uintptr_t>(image), "T\r\nB");
        EXPECT_EQ(tip->IconKind, 5);
        ASSERT_TRUE(tip->Render());
        const plat::PImage& p = tip->Picture;
        EXPECT_EQ(CountNot(p, {5, 5, 21, 21}, 0xFF00FFu), 0) << image->Width;
        // The icon spans 5 to 20 both ways, so (21, 12) and (12, 21) are the first pixels past its
        // right and bottom edges. The large image drawn unscaled would reach 36 and colour both.
        EXPECT_EQ(RgbAt(p, 21, 12), TooltipRgb()) << image->Width;
        EXPECT_EQ(RgbAt(p, 12, 21), TooltipRgb()) << image->Width;
        EXPECT_EQ(tip->Layout.TextPos, (plat::TPoint{32, 5}));
    }
}

TEST_F(HintPicture, ATextWithoutLinesIsNeverDrawn) {
    auto tip = Tip(Form, 0, "");
    EXPECT_FALSE(tip->Render());
    EXPECT_TRUE(tip->Picture.Empty());
    // Placing a tip that rendered nothing must not bring up the window.
    tip->Place();
    EXPECT_FALSE(HintShown());
}

TEST_F(HintPicture, BarAndCrLfGiveTheSamePictureInTheWindow) {
    TPanelWin* bar = Box(20, 20, 100, 30, "Title|Body");
    TPanelWin* crlf = Box(20, 80, 100, 30, "Title\r\nBody");
    Hover(*bar);
    Ticks(11);
    ASSERT_TRUE(HintShown());
    const plat::PImage first = FromGrab(HintWindow);
    // A copy, because the second hover puts another picture into the manager's tip before the two
    // are compared.
    const plat::PImage firstTip = Manager->Tip->Picture;
    EXPECT_EQ(Manager->Tip->Layout.LineCount, 2);
    Away();
    Hover(*crlf);
    Ticks(11);
    ASSERT_TRUE(HintShown());
    const plat::PImage second = FromGrab(HintWindow);
    EXPECT_EQ(first.Width, second.Width);
    EXPECT_EQ(first.Height, second.Height);
    EXPECT_EQ(first.Pixels, second.Pixels);
    EXPECT_EQ(firstTip.Pixels, Manager->Tip->Picture.Pixels);
}

TEST_F(HintPicture, TheWindowRepaintsItsLastPicture) {
    TPanelWin* box = Box(20, 20, 100, 30, "Title|Body");
    Hover(*box);
    Ticks(11);
    ASSERT_TRUE(HintShown());
    const plat::PImage& tip = Manager->Tip->Picture;
    EXPECT_EQ(HintWindow->Width(), tip.Width);
    EXPECT_EQ(HintWindow->Height(), tip.Height);
    // A fresh paint of the window (as when it is uncovered) shows the picture.
    HintWindow->Invalidate();
    const plat::PImage shown = FromGrab(HintWindow);
    ASSERT_EQ(shown.Width, tip.Width);
    ASSERT_EQ(shown.Height, tip.Height);
    // Alpha is compared as well: FromGrab makes each grabbed pixel opaque, so the tip's picture
    // has to be opaque too.
    EXPECT_EQ(shown.Pixels, tip.Pixels);
}

}  // namespace
}  // namespace ht
