// SPDX-License-Identifier: MIT
// System colours on Qt: which palette role each index takes, the classic
// palette that gives the classic table back, the text colour read over a
// system background, and plain controls following a palette change.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QPalette>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/qt/palette_qt.h"
#include "platform/testkit.h"

namespace plat {
namespace {

using testkit::Blue;
using testkit::Green;
using testkit::Red;

uint32_t Bgr(int r, int g, int b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }
uint32_t Bgr(const QColor& c) { return Bgr(c.red(), c.green(), c.blue()); }
uint32_t BgrOfPixel(uint32_t argb) { return Bgr(Red(argb), Green(argb), Blue(argb)); }

// A palette in which every role of every group has a colour of its own, so
// that a colour tells which role and group it came from.
QPalette DistinctPalette() {
    QPalette p;
    for (int g = 0; g < 3; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            p.setColor(group, role, QColor(10 + r * 9, 40 + g * 70, 200 - r * 7));
        }
    }
    return p;
}

// A dark palette of the kind a dark desktop theme gives.
QPalette DarkPalette() {
    QPalette p = QApplication::palette();
    auto set = [&p](QPalette::ColorRole role, QColor c) { p.setColor(role, c); };
    set(QPalette::Window, QColor(50, 52, 54));
    set(QPalette::WindowText, QColor(238, 238, 236));
    set(QPalette::Base, QColor(30, 31, 32));
    set(QPalette::Text, QColor(250, 249, 248));
    set(QPalette::Button, QColor(64, 66, 68));
    set(QPalette::ButtonText, QColor(230, 231, 232));
    set(QPalette::Highlight, QColor(21, 83, 158));
    set(QPalette::HighlightedText, QColor(255, 255, 254));
    set(QPalette::ToolTipBase, QColor(20, 20, 22));
    set(QPalette::ToolTipText, QColor(220, 220, 222));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 121, 122));
    return p;
}

// Sets a palette for one test and gives the classic one back after it.
class PaletteTest : public testing::Test {
protected:
    static void Use(const QPalette& p) {
        QApplication::setPalette(p);
        testkit::ProcessEvents();
    }
    void TearDown() override {
        QApplication::setPalette(qt::ClassicPalette(QApplication::palette()));
        testkit::ProcessEvents();
    }
};

TEST_F(PaletteTest, EachSystemColourTakesItsRole) {
    const QPalette p = DistinctPalette();
    Use(p);
    struct Row {
        int Index;
        QPalette::ColorGroup Group;
        QPalette::ColorRole Role;
    } rows[] = {
        {4, QPalette::Active, QPalette::Window},       {5, QPalette::Active, QPalette::Base},
        {6, QPalette::Active, QPalette::WindowText},   {7, QPalette::Active, QPalette::WindowText},
        {8, QPalette::Active, QPalette::Text},         {12, QPalette::Active, QPalette::Dark},
        {13, QPalette::Active, QPalette::Highlight},   {14, QPalette::Active, QPalette::HighlightedText},
        {15, QPalette::Active, QPalette::Button},      {16, QPalette::Active, QPalette::Dark},
        {17, QPalette::Disabled, QPalette::Text},      {18, QPalette::Active, QPalette::ButtonText},
        {20, QPalette::Active, QPalette::Light},       {21, QPalette::Active, QPalette::Shadow},
        {22, QPalette::Active, QPalette::Midlight},    {23, QPalette::Active, QPalette::ToolTipText},
        {24, QPalette::Active, QPalette::ToolTipBase}, {26, QPalette::Active, QPalette::Link},
        {29, QPalette::Active, QPalette::Highlight},   {30, QPalette::Active, QPalette::Window},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Index);
        EXPECT_EQ(SysColor(r.Index), Bgr(p.color(r.Group, r.Role)));
        // A reference resolves through the same table.
        EXPECT_EQ(ResolveSysColor(0x80000000u | uint32_t(r.Index)), SysColor(r.Index));
    }
    // What no role carries stays classic: the desktop, the captions and
    // their texts and gradients, the sizing borders, the scroll bar, the
    // alternate face. Out of range is 0 as ever.
    for (int index : {0, 1, 2, 3, 9, 10, 11, 19, 25, 27, 28}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(SysColor(index), ClassicSysColor(index));
    }
    EXPECT_EQ(SysColor(31), 0u);
    EXPECT_EQ(SysColor(-1), 0u);
}

TEST_F(PaletteTest, ClassicPaletteGivesTheClassicTableBack) {
    // From a palette that differs everywhere, and after a change.
    Use(DistinctPalette());
    ASSERT_NE(SysColor(15), ClassicSysColor(15));
    Use(qt::ClassicPalette(DistinctPalette()));
    for (int i = 0; i <= 30; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(SysColor(i), ClassicSysColor(i));
    }
    // The roles no index maps to keep the base palette's colour.
    EXPECT_EQ(QApplication::palette().color(QPalette::Mid), DistinctPalette().color(QPalette::Mid));
}

TEST_F(PaletteTest, TextOverASystemBackgroundFollowsItsTextColour) {
    Use(DarkPalette());
    const uint32_t black = 0x000000u, white = 0xFFFFFFu, blue = 0x644225u;
    struct Row {
        const char* Name;
        uint32_t Background, Text, Expected;
    } rows[] = {
        {"black on the window colour", 0x80000005u, black, SysColor(8)},
        {"black on the button face", 0xFF00000Fu, black, SysColor(18)},
        {"black on the tooltip", 0x80000018u, black, SysColor(23)},
        {"white on the highlight", 0x8000000Du, white, SysColor(14)},
        {"black on the menu bar", 0x8000001Eu, black, SysColor(7)},
        {"a colour of its own stays", 0x80000005u, blue, blue},
        {"white on the window colour stays", 0x80000005u, white, white},
        {"a text reference stays a reference", 0x80000005u, 0x80000011u, 0x80000011u},
        {"on a plain background black stays", white, black, black},
        {"on the desktop (no text colour) black stays", 0x80000001u, black, black},
        {"no background given: black stays", 0u, black, black},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(TextColorOver(r.Background, r.Text), r.Expected);
    }
    // The dark palette's texts are light: the rule above did change them.
    EXPECT_EQ(SysColor(8), Bgr(250, 249, 248));
}

// A form (button face), an edit (window colour) and a label on the form,
// all with the black text of the classic scheme, as the program makes them.
class PaletteFormTest : public PaletteTest {
protected:
    void SetUp() override {
        form = PControl::CreateForm(nullptr, "palette");
        form->SetBounds(0, 0, 200, 120);
        form->SetColor(0xFF00000Fu);
        edit = PControl::CreateEdit(form);
        edit->SetBounds(10, 40, 150, 24);
        edit->SetEdge(2);
        edit->SetText("8888");
        label = PControl::CreateLabel(form, "WWWW");
        label->SetBounds(10, 10, 100, 20);
        ASSERT_TRUE(testkit::ShowAndWait(form));
    }
    void TearDown() override {
        form->Destroy();
        PaletteTest::TearDown();
    }
    // How many pixels of a control's picture lie within `tolerance` of this
    // colour on every channel (text is smoothed: its strokes come close).
    static int Count(PControl* c, uint32_t bgr, int tolerance = 0) {
        const testkit::TImage img = testkit::Grab(c);
        int n = 0;
        for (uint32_t p : img.Pixels) {
            n += std::abs(Red(p) - int(bgr & 0xFF)) <= tolerance &&
                 std::abs(Green(p) - int(bgr >> 8 & 0xFF)) <= tolerance &&
                 std::abs(Blue(p) - int(bgr >> 16 & 0xFF)) <= tolerance;
        }
        return n;
    }
    PControl* form = nullptr;
    PControl* edit = nullptr;
    PControl* label = nullptr;
};

TEST_F(PaletteFormTest, ControlsTakeTheNewColoursWhileRunning) {
    const uint32_t classicFace = ClassicSysColor(15), classicWindow = ClassicSysColor(5);
    const testkit::TImage before = testkit::Grab(form);
    EXPECT_EQ(BgrOfPixel(before.Pixel(190, 110)), classicFace);
    EXPECT_GT(Count(edit, classicWindow), 100);
    EXPECT_GT(Count(edit, 0u, 60), 10);   // the black digits
    EXPECT_GT(Count(label, 0u, 60), 10);  // the black caption

    Use(DarkPalette());
    const uint32_t face = Bgr(64, 66, 68), base = Bgr(30, 31, 32), text = Bgr(250, 249, 248),
                   buttonText = Bgr(230, 231, 232);
    const testkit::TImage after = testkit::Grab(form);
    EXPECT_EQ(BgrOfPixel(after.Pixel(190, 110)), face);
    EXPECT_EQ(Count(edit, classicWindow), 0);
    EXPECT_GT(Count(edit, base), 100);
    EXPECT_GT(Count(edit, text, 60), 10);  // the digits in the palette's text colour
    EXPECT_EQ(Count(edit, 0u, 12), 0);
    EXPECT_GT(Count(label, buttonText, 60), 10);  // the caption in the button text
    EXPECT_EQ(Count(label, 0u, 12), 0);

    // And back: the same picture as at first.
    Use(qt::ClassicPalette(QApplication::palette()));
    EXPECT_EQ(testkit::Grab(form), before);
}

TEST_F(PaletteFormTest, PlainColoursStayWhateverThePalette) {
    // A control with colours of its own keeps them: white edit, blue text.
    edit->SetColor(0xFFFFFFu);
    TFontRec font = edit->Font();
    font.Color = 0x800000u;  // RGB(0, 0, 128)
    edit->SetFont(font, true);
    testkit::ProcessEvents();
    const testkit::TImage before = testkit::Grab(edit);
    Use(DarkPalette());
    EXPECT_EQ(testkit::Grab(edit), before);
}

}  // namespace
}  // namespace plat
