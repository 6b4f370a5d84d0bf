// SPDX-License-Identifier: MIT
// The field's control tree and look: caption positions, the icon button's
// size, side and image by IconSource, the status pane, and the pixels that
// show them. Also the icons of IconMemory.
#include <algorithm>
#include <cstdlib>

#include "field_fixture.h"

namespace eft {
namespace {

using plat::testkit::Blue;
using plat::testkit::Green;
using plat::testkit::Red;

// A rectangle of an image: its left, top, width and height.
struct TArea {
    int X = 0, Y = 0, W = 0, H = 0;
};
TArea Whole(const TImage& img) { return {0, 0, img.Width, img.Height}; }

// The grey level of a pixel, weighted 11 : 16 : 5 as red, green and blue.
int Gray(uint32_t p) { return (Red(p) * 11 + Green(p) * 16 + Blue(p) * 5) / 32; }

// How many pixels of `img` inside `r` are close to `rgb`.
int CountNear(const TImage& img, TArea r, uint32_t rgb, int tolerance = 24) {
    int n = 0;
    const int right = std::min(r.X + r.W, img.Width), bottom = std::min(r.Y + r.H, img.Height);
    for (int y = std::max(r.Y, 0); y < bottom; ++y) {
        for (int x = std::max(r.X, 0); x < right; ++x) {
            const uint32_t p = img.Pixel(x, y);
            if (std::abs(Red(p) - int(rgb >> 16 & 0xFF)) <= tolerance &&
                std::abs(Green(p) - int(rgb >> 8 & 0xFF)) <= tolerance &&
                std::abs(Blue(p) - int(rgb & 0xFF)) <= tolerance)
                ++n;
        }
    }
    return n;
}

// The leftmost column of `img` inside `r` that holds a dark pixel, counted
// from r's left edge.
int FirstDarkColumn(const TImage& img, TArea r) {
    for (int x = 0; x < r.W; ++x) {
        for (int y = 0; y < r.H; ++y) {
            if (Gray(img.Pixel(r.X + x, r.Y + y)) < 100) return x;
        }
    }
    return -1;
}

TEST_F(FieldFixture, TreeOfTheAssemblysField) {
    MakeField();
    TVexaEditEx& f = *field;
    ASSERT_NE(f.Control, nullptr);
    EXPECT_EQ(f.Control->Kind(), plat::TControlKind::Panel);
    EXPECT_EQ(f.Control->Parent(), form);
    EXPECT_EQ(f.Control->BoundsRect(), (plat::TRect{30, 10, 140, 47}));
    EXPECT_EQ(f.FrameStyle, 1);
    ASSERT_NE(f.LabelControl, nullptr);
    EXPECT_EQ(f.LabelControl->Parent(), f.Control);
    EXPECT_EQ(f.LabelControl->Align(), plat::TAlign::Top);
    EXPECT_EQ(f.LabelControl->Text(), "Сумма платежа"_cp1251.str());
    EXPECT_EQ(f.EditControl->Parent(), f.Control);
    EXPECT_EQ(f.EditControl->Align(), plat::TAlign::Fill);
    EXPECT_EQ(f.StatusPane->Parent(), f.EditControl);
    EXPECT_EQ(f.StatusPane->Align(), plat::TAlign::Left);
    ASSERT_NE(f.IconButton, nullptr);
    EXPECT_EQ(f.IconButton->Parent(), f.EditControl);
    EXPECT_EQ(f.IconButton->Align(), plat::TAlign::Right);
    // The caption is above the edit, and the edit fills the rest of the panel.
    EXPECT_EQ(f.LabelControl->Top(), 0);
    EXPECT_GE(f.EditControl->Top(), f.LabelControl->Height());
    EXPECT_EQ(f.EditControl->Top() + f.EditControl->Height(), 37);
    // Button: caption above, so the larger of 24 and edit height - label height.
    EXPECT_EQ(f.IconButton->Width(), std::max(24, f.EditControl->Height() - f.LabelControl->Height()));
    EXPECT_EQ(f.EditControl->RightMargin(), f.IconButton->Width());
    // No status image: no pane width, the saved left margin.
    EXPECT_EQ(f.StatusPane->Width(), 0);
    EXPECT_EQ(f.EditControl->LeftMargin(), f.SavedMargins & 0xFFFF);
    // The bitmap is consumed by the icon.
    EXPECT_FALSE(f.IconBitmap.has_value());
    EXPECT_TRUE(f.IconButton->HasIcon());
}

TEST_F(FieldFixture, CaptionPositions) {
    struct Case {
        uint8_t Position;
        plat::TAlign Align;
        std::string Shown;
    } cases[] = {
        {0, plat::TAlign::Left, "Сумма платежа "_cp1251.str()},
        {1, plat::TAlign::Top, "Сумма платежа"_cp1251.str()},
        {2, plat::TAlign::Right, " Сумма платежа"_cp1251.str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Position));
        MakeField([&](TVexaEditEx& f) {
            f.CaptionPosition = c.Position;
            f.Width = 250;
        });
        EXPECT_EQ(field->LabelControl->Align(), c.Align);
        EXPECT_EQ(field->LabelControl->Text(), c.Shown);
        EXPECT_EQ(field->Caption, c.Shown);
        if (c.Position == 0) {
            EXPECT_EQ(field->EditControl->Left(), field->LabelControl->Width());
        }
        if (c.Position == 2) {
            EXPECT_EQ(field->EditControl->Left() + field->EditControl->Width(), field->LabelControl->Left());
        }
        if (c.Position != 1) {
            EXPECT_EQ(field->IconButton->Width(), field->EditControl->Height());
        }
        field->Destroy();
        field = nullptr;
    }
    // A fixed width for the side positions.
    MakeField([](TVexaEditEx& f) {
        f.CaptionPosition = 0;
        f.CaptionWidth = 90;
        f.Width = 250;
    });
    EXPECT_EQ(field->LabelControl->Width(), 90);
    EXPECT_EQ(field->EditControl->Left(), 90);
}

TEST_F(FieldFixture, EmptyCaptionGivesNoLabelAndEditHighButton) {
    MakeField([](TVexaEditEx& f) {
        f.Caption.clear();
        f.Height = 30;
    });
    EXPECT_EQ(field->LabelControl, nullptr);
    EXPECT_EQ(field->EditControl->Height(), 30);
    EXPECT_EQ(field->IconButton->Width(), field->EditControl->Height());
}

TEST_F(FieldFixture, CaptionIsDrawnOverTheFormBackground) {
    MakeField();
    Settle();
    const TImage img = plat::testkit::Grab(field->Control);
    const int labelHeight = field->LabelControl->Height();
    // Dark text pixels in the label, the form's grey around them.
    EXPECT_GT(CountNear(img, {0, 0, img.Width, labelHeight}, 0x000000, 60), 10);
    EXPECT_GT(CountNear(img, {0, 0, img.Width, labelHeight}, FormColor, 4), img.Width * labelHeight / 3);
}

TEST_F(FieldFixture, IconSourceTable) {
    struct Case {
        uint8_t Source;
        bool Icon;
        std::string Caption;
    } cases[] = {
        {0, false, "..."}, {1, true, ""}, {2, true, ""}, {3, true, ""}, {6, true, ""}, {7, false, ""}, {200, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Source));
        MakeField([&](TVexaEditEx& f) { f.IconSource = c.Source; });
        ASSERT_NE(field->IconButton, nullptr);
        EXPECT_EQ(field->IconButton->HasIcon(), c.Icon);
        EXPECT_EQ(field->IconButton->Text(), c.Caption);
        EXPECT_EQ(field->EditControl->RightMargin(), field->IconButton->Width());
        if (c.Source == 0) {
            EXPECT_EQ(plat::testkit::ShownText(field->IconButton), "...");
        }
        field->Destroy();
        field = nullptr;
    }
}

TEST_F(FieldFixture, EmbeddedIconOnTheButtonIsDrawn) {
    // Source 3, the magnifier: its light blue glass shows on the button.
    MakeField([](TVexaEditEx& f) { f.IconSource = 3; });
    const TImage img = plat::testkit::Grab(field->IconButton);
    EXPECT_GT(CountNear(img, Whole(img), 0xC0DCF2, 20), 6);
}

TEST_F(FieldFixture, CalculatorBitmapOnTheButtonIsDrawnWhole) {
    MakeField();
    const TImage img = plat::testkit::Grab(field->IconButton);
    // The orange operator keys and the green display of the calculator.
    EXPECT_EQ(CountNear(img, Whole(img), 0xF69630, 4), 8);
    EXPECT_GE(CountNear(img, Whole(img), 0xC0DABA, 4), 25);
}

TEST_F(FieldFixture, SystemIconsWithoutEntryLeaveTheButtonEmpty) {
    for (uint8_t source : {uint8_t(4), uint8_t(5)}) {
        for (int index : {-1, 14, 100000}) {
            SCOPED_TRACE(std::to_string(source) + " " + std::to_string(index));
            MakeField([&](TVexaEditEx& f) {
                f.IconSource = source;
                f.SystemIconIndex = index;
            });
            EXPECT_FALSE(field->IconButton->HasIcon());
            field->Destroy();
            field = nullptr;
        }
    }
    // An index with an entry shows the theme's icon when the theme has it.
    MakeField([](TVexaEditEx& f) {
        f.IconSource = 4;
        f.SystemIconIndex = 3;
    });
    EXPECT_EQ(field->IconButton->HasIcon(), plat::ThemeIcon("folder", 16).has_value());
}

TEST_F(FieldFixture, NoIconButtonWhenInvisible) {
    MakeField([](TVexaEditEx& f) { f.IconVisible = false; });
    EXPECT_EQ(field->IconButton, nullptr);
    EXPECT_EQ(field->EditControl->RightMargin(), int(uint32_t(field->SavedMargins) >> 16));
    EXPECT_EQ(field->EditControl->LeftMargin(), field->SavedMargins & 0xFFFF);
    EXPECT_EQ(field->EditControl->ChildCount(), 1);  // the status pane only
}

TEST_F(FieldFixture, RightAlignedTextPutsTheButtonLeft) {
    MakeField([](TVexaEditEx& f) { f.TextAlign = 1; });
    EXPECT_EQ(field->IconButton->Align(), plat::TAlign::Left);
    EXPECT_EQ(field->IconButton->Left(), 0);
    EXPECT_EQ(field->EditControl->RightMargin(), int(uint32_t(field->SavedMargins) >> 16));
    // Regression: the status image's margin rule used to drop the button's
    // share, so a long text ran under the button.
    EXPECT_EQ(field->EditControl->LeftMargin(), field->IconButton->Width());
    EXPECT_EQ(plat::testkit::ShownLeftMargin(field->EditControl), field->IconButton->Width());
    // With a status image the margin holds the pane and the button.
    TData d;
    MakeInt(d, 0);
    field->SetStatusImage(d);
    EXPECT_EQ(field->EditControl->LeftMargin(), field->StatusPane->Width() + 2 + field->IconButton->Width());
}

TEST_F(FieldFixture, StatusImageOutOfRangeGivesEmptyPaneAndTextAfterIt) {
    MakeField([](TVexaEditEx& f) {
        f.StatusImage = 3;
        f.Caption.clear();
        f.Height = 24;
    });
    const int h = field->EditControl->Height();
    EXPECT_EQ(field->StatusPane->Width(), h);
    EXPECT_EQ(field->EditControl->LeftMargin(), h + 2);
    TData d;
    MakeStr(d, "8888");
    field->doText(d);
    Settle();
    const TImage pane = plat::testkit::Grab(field->StatusPane);
    EXPECT_EQ(CountNear(pane, Whole(pane), 0xFFFFFF, 0), pane.Width * pane.Height);  // empty, window colour
    // The first ink inside the edit's border comes after the pane.
    const TImage edit = plat::testkit::Grab(field->EditControl);
    const int border = 3;
    const int firstInk =
        FirstDarkColumn(edit, {border, border, edit.Width - 2 * border, edit.Height - 2 * border}) + border;
    ASSERT_GE(firstInk, border);
    EXPECT_GE(firstInk, h);
}

TEST_F(FieldFixture, StatusImagesDrawTheirIcons) {
    struct Case {
        int Image;
        uint32_t Colour;  // a colour of the picture
    } cases[] = {{0, 0xFACC50}, {1, 0x3CA832}, {2, 0xA01212}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Image);
        MakeField([&](TVexaEditEx& f) { f.StatusImage = c.Image; });
        Settle();
        const TImage pane = plat::testkit::Grab(field->StatusPane);
        EXPECT_GT(CountNear(pane, {0, 0, 16, 16}, c.Colour, 40), 4);
        field->Destroy();
        field = nullptr;
    }
}

TEST_F(FieldFixture, SetStatusImageLaterMovesTheMargin) {
    MakeField();
    const int saved = field->SavedMargins & 0xFFFF;
    TData d;
    MakeInt(d, 1);
    field->SetStatusImage(d);
    EXPECT_EQ(field->StatusImage, 1);
    EXPECT_EQ(field->EditControl->LeftMargin(), field->EditControl->Height() + 2);
    MakeStr(d, "-1");
    field->SetStatusImage(d);
    EXPECT_EQ(field->StatusPane->Width(), 0);
    EXPECT_EQ(field->EditControl->LeftMargin(), saved);
}

// Pixels of the cue banner's grey (neither the white ground nor black text).
int GreyPixels(const TImage& img) {
    int n = 0;
    for (int y = 3; y < img.Height - 3; ++y)  // inside the border
        for (int x = 3; x < img.Width - 3; ++x) {
            const int g = Gray(img.Pixel(x, y));
            if (g > 90 && g < 200) ++n;
        }
    return n;
}

TEST_F(FieldFixture, CueTextShowsOnlyWithoutFocus) {
    MakeField([](TVexaEditEx& f) {
        f.CueText = "Betrag";
        f.IconVisible = false;
    });
    Settle();
    const int shown = GreyPixels(plat::testkit::Grab(field->EditControl));
    EXPECT_GT(shown, 10);
    field->EditControl->SetFocus();
    Settle();
    EXPECT_LT(GreyPixels(plat::testkit::Grab(field->EditControl)), shown / 4);
    field->Destroy();
    field = nullptr;
    MakeField([](TVexaEditEx& f) { f.IconVisible = false; });
    Settle();
    EXPECT_LT(GreyPixels(plat::testkit::Grab(field->EditControl)), shown / 4);
}

TEST(IconMemory, EmbeddedIconsAre16x16) {
    for (int i = 0; i < EmbeddedIconCount; ++i) {
        EXPECT_EQ(EmbeddedIcon(i).Width, 16) << i;
        EXPECT_EQ(EmbeddedIcon(i).Height, 16) << i;
        EXPECT_EQ(IconStream(i).Size(), 1150u) << i;
        EXPECT_EQ(IconStream(i).Position, 0u) << i;
        auto again = IconFromStream(IconStream(i));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->Pixels, EmbeddedIcon(i).Pixels);
    }
}

TEST(IconMemory, ThemeTable) {
    EXPECT_EQ(SystemIconName(GeneralIconLibrary, 3), "folder");
    EXPECT_EQ(SystemIconName(GeneralIconLibrary, 23), "system-search");
    EXPECT_EQ(SystemIconName(ImageIconLibrary, 5), "image-x-generic");
    EXPECT_EQ(SystemIconName(GeneralIconLibrary, 14), "");
    EXPECT_EQ(SystemIconName(GeneralIconLibrary, -1), "");
    EXPECT_EQ(SystemIconName("other.dll", 3), "");
    EXPECT_FALSE(SystemIcon(GeneralIconLibrary, 14, 16));
}

TEST(IconMemory, BitmapResources) {
    for (const char* name : {"BITMAP0", "BITMAP1", "BITMAP2"}) {
        auto bmp = LoadBitmapResource(name);
        ASSERT_TRUE(bmp) << name;
        EXPECT_EQ(bmp->Width, 16);
        EXPECT_EQ(bmp->Height, 16);
    }
    EXPECT_FALSE(LoadBitmapResource("VEXA"));
}

}  // namespace
}  // namespace eft
