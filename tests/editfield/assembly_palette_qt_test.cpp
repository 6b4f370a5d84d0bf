// SPDX-License-Identifier: MIT
// The assembled program under a dark palette set by the application: the
// form, the fields and their captions take the palette's colours, the
// keypad keeps its own; a change while it runs repaints with the new ones.
// Also the desktop's dark theme through the gtk3 platform theme, where that
// plugin is installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPalette>
#include <QProcess>
#include <QStandardPaths>

#include "assembly_fixture.h"
#include "platform/qt/palette_qt.h"

namespace {

using plat::testkit::Blue;
using plat::testkit::Green;
using plat::testkit::Red;
using plat::testkit::TImage;

struct TRgb {
    int R, G, B;
};

bool Near(uint32_t argb, TRgb c, int tolerance) {
    return std::abs(Red(argb) - c.R) <= tolerance && std::abs(Green(argb) - c.G) <= tolerance &&
           std::abs(Blue(argb) - c.B) <= tolerance;
}

int CountNear(const TImage& img, TRgb c, int tolerance = 0) {
    int n = 0;
    for (uint32_t p : img.Pixels) n += Near(p, c, tolerance);
    return n;
}

TImage Crop(const TImage& whole, int left, int top, int width, int height) {
    TImage part;
    part.Width = width;
    part.Height = height;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) part.Pixels.push_back(whole.Pixel(x, y));
    return part;
}

// The edit's picture left of its icon button, edge and all: its own face and
// text. (The button's bitmap is keyed by the colour the field had when it
// was made.)
TImage TextPart(const TVexaEditEx& field) {
    const TImage whole = plat::testkit::Grab(field.EditControl);
    return Crop(whole, 0, 0, field.IconButton->Left(), whole.Height);
}

// The keypad's display inside its 3-D edge (which the window system draws
// in the system's edge colours, as around any edit).
TImage DisplayFace(const TVexaOrmic& keypad) {
    const TImage whole = plat::testkit::Grab(keypad.Display);
    return Crop(whole, 2, 2, whole.Width - 4, whole.Height - 4);
}

constexpr TRgb kWindow{48, 50, 52}, kWindowText{236, 236, 234}, kBase{28, 29, 30}, kText{252, 251, 250},
    kButton{62, 64, 66}, kButtonText{226, 227, 228};
constexpr TRgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kClassicFace{212, 208, 200};

QPalette DarkPalette() {
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Window, QColor(kWindow.R, kWindow.G, kWindow.B));
    p.setColor(QPalette::WindowText, QColor(kWindowText.R, kWindowText.G, kWindowText.B));
    p.setColor(QPalette::Base, QColor(kBase.R, kBase.G, kBase.B));
    p.setColor(QPalette::Text, QColor(kText.R, kText.G, kText.B));
    p.setColor(QPalette::Button, QColor(kButton.R, kButton.G, kButton.B));
    p.setColor(QPalette::ButtonText, QColor(kButtonText.R, kButtonText.G, kButtonText.B));
    // The 3-D edge of the edit, darker than the classic one.
    p.setColor(QPalette::Light, QColor(90, 92, 94));
    p.setColor(QPalette::Midlight, QColor(76, 78, 80));
    p.setColor(QPalette::Dark, QColor(36, 37, 38));
    p.setColor(QPalette::Shadow, QColor(20, 20, 20));
    return p;
}

class AssemblyPalette : public asmt::AssemblyFixture {
protected:
    void SetUp() override {
        Use(DarkPalette());
        AssemblyFixture::SetUp();
    }
    void TearDown() override {
        AssemblyFixture::TearDown();
        Use(plat::qt::ClassicPalette(QApplication::palette()));
    }
    static void Use(const QPalette& p) {
        QApplication::setPalette(p);
        asmt::Settle();
    }
    uint32_t FormPixel() const {
        // An empty place of the window, below the third field.
        return plat::testkit::Grab(assembly->MainForm->Control).Pixel(5, 390);
    }
};

TEST_F(AssemblyPalette, FormAndFieldsFollowTheKeypadKeepsItsColours) {
    Start();
    TVexaEditEx& field = *fields[1];
    field.EditControl->SetText("8888");
    asmt::Settle();

    // The form in the button face, the field's edit in the base colour with
    // its digits in the text colour, the caption in the button text.
    EXPECT_TRUE(Near(FormPixel(), kButton, 0)) << std::hex << FormPixel();

    const TImage edit = TextPart(field);
    EXPECT_GT(CountNear(edit, kBase), edit.Width * edit.Height / 2);
    EXPECT_GT(CountNear(edit, kText, 60), 10);
    EXPECT_EQ(CountNear(edit, kBlack, 6), 0);
    EXPECT_EQ(CountNear(edit, kWhite, 0), 0);
    const TImage caption = plat::testkit::Grab(field.LabelControl);
    EXPECT_GT(CountNear(caption, kButtonText, 60), 10);
    EXPECT_EQ(CountNear(caption, kBlack, 6), 0);

    // The keypad: its display stays white, its keys as drawn.
    Click(fields[0]->IconButton);
    TVexaOrmic& keypad = *keypads[0];
    ASSERT_TRUE(keypad.Control->Visible());
    const TImage display = DisplayFace(keypad);
    EXPECT_GT(CountNear(display, kWhite), display.Width * display.Height / 2);
    EXPECT_EQ(CountNear(display, kBase, 4), 0);
    const TImage key = plat::testkit::Grab(keypad.Keys[0]->Control);

    // Back to the classic colours while running: the form and the field
    // repaint in them, the keypad's pictures do not change.
    Use(plat::qt::ClassicPalette(QApplication::palette()));
    EXPECT_TRUE(Near(FormPixel(), kClassicFace, 0)) << std::hex << FormPixel();

    const TImage classicEdit = TextPart(field);
    EXPECT_GT(CountNear(classicEdit, kWhite), classicEdit.Width * classicEdit.Height / 2);
    EXPECT_GT(CountNear(classicEdit, kBlack, 60), 10);
    EXPECT_EQ(plat::testkit::Grab(keypad.Keys[0]->Control), key);
    EXPECT_EQ(CountNear(DisplayFace(keypad), kWhite), CountNear(display, kWhite));

    // And dark again: the same field as at first.
    Use(DarkPalette());
    EXPECT_EQ(TextPart(field), edit);
    EXPECT_EQ(plat::testkit::Grab(keypad.Keys[0]->Control), key);
}

// The desktop's own dark theme: Adwaita's dark variant through Qt's gtk3
// platform theme, on a virtual X server. Skipped where the plugin, the
// X server or the theme's files are missing.
TEST(DesktopTheme, Gtk3DarkThemeDarkensTheForm) {
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    if (!QFileInfo::exists(plugins + QStringLiteral("/platformthemes/libqgtk3.so")))
        GTEST_SKIP() << "Qt's gtk3 platform theme is not installed";
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) GTEST_SKIP() << "no xvfb-run";
    // This program again, in a child on the X server, running the case
    // below alone and printing the form's colour.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
    env.insert(QStringLiteral("GTK_THEME"), QStringLiteral("Adwaita:dark"));
    env.insert(QStringLiteral("ORMIC_PALETTE_PROBE"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QCoreApplication::applicationFilePath(),
                                             QStringLiteral("--gtest_filter=DesktopTheme.Probe")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const std::string out = child.readAllStandardOutput().toStdString();
    ASSERT_EQ(child.exitCode(), 0) << out;
    if (out.find("probe-skipped") != std::string::npos) GTEST_SKIP() << out;
    EXPECT_NE(out.find("probe-dark"), std::string::npos) << out;
}

TEST(DesktopTheme, Probe) {
    if (qgetenv("ORMIC_PALETTE_PROBE").isEmpty()) GTEST_SKIP() << "run by Gtk3DarkThemeDarkensTheForm";
    // The test start set the classic palette; an empty one gives the
    // platform theme's back. A light one means the theme did not load (no
    // dark variant installed).
    QApplication::setPalette(QPalette());
    asmt::Settle();
    const QColor window = QApplication::palette().color(QPalette::Button);
    if (window.lightness() > 128) {
        std::printf("probe-skipped: the theme gave a light palette\n");
        return;
    }
    TClassMainForm_5E14120* assembly = new TClassMainForm_5E14120();
    assembly->MainForm->StartForm();
    ASSERT_TRUE(plat::testkit::ShowAndWait(assembly->MainForm->Control));
    asmt::Settle();
    const uint32_t p = plat::testkit::Grab(assembly->MainForm->Control).Pixel(5, 390);
    const bool follows = Red(p) == window.red() && Green(p) == window.green() && Blue(p) == window.blue();
    std::printf("%s %d %d %d\n", follows ? "probe-dark" : "probe-light", Red(p), Green(p), Blue(p));
    DisableEvents();
    assembly->Destroy();
}

}  // namespace
