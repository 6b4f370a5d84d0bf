// SPDX-License-Identifier: MIT
// The Win32 backend at the DPI of the Wine prefix it runs in (96, 144 or
// 192, set by dpi_prefix.sh; ORMIC_TEST_DPI names the one expected): the
// rounding of lengths to device pixels, the icon drawing chosen for a DPI,
// and the assembled program's windows in device pixels: the 96-DPI layout
// scaled within a pixel, no caption clipped, every key's caption drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assembly_fixture.h"
#include "assembly_geometry.h"
#include "keypad/KeypadLogic.h"
#include "platform/image.h"
#include "platform/testkit.h"
#include "platform/win32/dpi_win32.h"

namespace {

using plat::win32::Scale;
using plat::win32::Unscale;
using plat::win32::UnscaleUp;

// --- lengths ---

struct ScaleCase {
    const char* Name;
    int Logical, Dpi, Device;
};

// Halves go away from zero, as MulDiv rounds dialog units.
const ScaleCase kScaleCases[] = {
    {"same at 96", 37, 96, 37},
    {"half up at 144", 1, 144, 2},
    {"negative half away from zero", -1, 144, -2},
    {"odd length at 144", 3, 144, 5},
    {"odd negative at 144", -3, 144, -5},
    {"double at 192", 110, 192, 220},
    {"quarter down at 120", 5, 120, 6},
    {"three quarters up at 120", 15, 120, 19},
    {"half at 120", 2, 120, 3},
    {"zero", 0, 144, 0},
    {"below 96", 3, 72, 2},
};

TEST(DpiLengths, ScaleRoundsAsMulDiv) {
    for (const ScaleCase& c : kScaleCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Scale(c.Logical, c.Dpi), c.Device);
        EXPECT_EQ(Scale(c.Logical, c.Dpi), MulDiv(c.Logical, c.Dpi, 96));
    }
}

TEST(DpiLengths, UnscaleGivesBackEveryScaledLength) {
    for (int dpi : {96, 120, 144, 168, 192, 240, 288})
        for (int v = -400; v <= 400; ++v) ASSERT_EQ(Unscale(Scale(v, dpi), dpi), v) << v << " at " << dpi;
}

TEST(DpiLengths, AnExtentRoundedUpHoldsTheDeviceExtentAgain) {
    for (int dpi : {120, 144, 192, 240})
        for (int device = 0; device <= 400; ++device) {
            const int logical = UnscaleUp(device, dpi);
            ASSERT_GE(Scale(logical, dpi), device) << device << " at " << dpi;
            ASSERT_LE(logical, Unscale(device, dpi) + 1) << device << " at " << dpi;
        }
}

// --- icons ---

// A picture of one colour.
plat::PImage Filled(int size, uint32_t argb) {
    plat::PImage image(size, size);
    std::fill(image.Pixels.begin(), image.Pixels.end(), argb);
    return image;
}

struct IconCase {
    const char* Name;
    int Dpi;
    int Width;        // of the picture given
    uint32_t Colour;  // the drawing it comes from
};

TEST(DpiIcons, TheDrawingClosestToTheScaledSizeIsTaken) {
    const plat::PImage icon = Filled(16, 0xFF000016u);
    const std::vector<plat::PImage> larger = {Filled(24, 0xFF000024u), Filled(32, 0xFF000032u)};
    const IconCase cases[] = {
        {"96: the icon itself", 96, 16, 0xFF000016u},
        {"144: the 24 drawing", 144, 24, 0xFF000024u},
        {"192: the 32 drawing", 192, 32, 0xFF000032u},
        {"120: 20, as near to 16 as to 24, from the icon", 120, 20, 0xFF000016u},
        {"168: 28, as near to 24 as to 32, from the 24", 168, 28, 0xFF000024u},
        {"288: 48, from the largest", 288, 48, 0xFF000032u},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const plat::PImage got = plat::win32::IconForDpi(icon, larger, c.Dpi);
        ASSERT_EQ(got.Width, c.Width);
        ASSERT_EQ(got.Height, c.Width);
        EXPECT_EQ(got.Pixels.front(), c.Colour);
        EXPECT_EQ(got.Pixels.back(), c.Colour);
    }
}

TEST(DpiIcons, AResampledIconKeepsItsQuarters) {
    // Four quarters of four colours stay four quarters at 1.5 times the size.
    plat::PImage icon(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) icon.Pixels[size_t(y * 16 + x)] = 0xFF000000u | uint32_t((y / 8) * 2 + x / 8);
    const plat::PImage got = plat::win32::IconForDpi(icon, {}, 144);
    ASSERT_EQ(got.Width, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(got.Pixels[size_t(y * 24 + x)], 0xFF000000u | uint32_t((y / 12) * 2 + x / 12)) << x << "," << y;
}

// --- the assembled program in device pixels ---

int ExpectedDpi() {
    const char* dpi = std::getenv("ORMIC_TEST_DPI");
    return dpi && *dpi ? std::atoi(dpi) : 96;
}

class DpiAssembly : public asmt::AssemblyFixture {
protected:
    void SetUp() override {
        AssemblyFixture::SetUp();
        dpi = ExpectedDpi();
    }

    HWND Form() const { return plat::win32::WindowOf(assembly->MainForm->Control); }

    // A control's window rectangle in device pixels of the form's client area.
    RECT DeviceRect(const plat::PControl* c) const {
        RECT r{};
        GetWindowRect(plat::win32::WindowOf(c), &r);
        MapWindowPoints(nullptr, Form(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // A box of the 96-DPI layout at the DPI.
    RECT Scaled(const geo::TBox& b) const {
        return RECT{Scale(b.Left, dpi), Scale(b.Top, dpi), Scale(b.Left + b.Width, dpi), Scale(b.Top + b.Height, dpi)};
    }

    // Each side of `got` within a pixel of `want`.
    static ::testing::AssertionResult WithinAPixel(const RECT& got, const RECT& want) {
        auto close = [](LONG a, LONG b) { return a - b <= 1 && b - a <= 1; };
        if (close(got.left, want.left) && close(got.top, want.top) && close(got.right, want.right) &&
            close(got.bottom, want.bottom))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "{" << got.left << "," << got.top << "," << got.right << "," << got.bottom << "} for {" << want.left
               << "," << want.top << "," << want.right << "," << want.bottom << "}";
    }

    // The pixels of a control's window for which `ink` holds, in the box
    // `inset` device pixels in from its left and right, `insetY` from its
    // top and bottom.
    template <class Ink>
    static int CountInk(plat::PControl* c, int inset, int insetY, Ink ink) {
        const plat::testkit::TImage image = plat::testkit::Grab(c);
        int n = 0;
        for (int y = insetY; y < image.Height - insetY; ++y)
            for (int x = inset; x < image.Width - inset; ++x) {
                const uint32_t p = image.Pixel(x, y);
                if (ink(plat::testkit::Red(p), plat::testkit::Green(p), plat::testkit::Blue(p))) ++n;
            }
        return n;
    }

    int dpi = 96;
};

// The key in row r (0: the top one) and column c of keypad i at 96 DPI: the
// keys (width - 16) / 6 wide and 15 high, 2 apart, 4 in from the keypad's
// side, the top row's 29 below its top.
geo::TBox KeyBox(int i, int r, int c) {
    const geo::TBox pad = geo::Keypad(i);
    const int width = (pad.Width - 16) / 6;
    return {pad.Left + 4 + c * (width + 2), pad.Top + 29 + r * 21, width, 15};
}

TEST_F(DpiAssembly, TheWindowsAreAtTheExpectedDpi) {
    Start();
    EXPECT_EQ(plat::win32::DpiOfWindow(Form()), dpi);
    EXPECT_EQ(plat::win32::DpiOfWindow(plat::win32::WindowOf(fields[0]->IconButton)), dpi);
}

TEST_F(DpiAssembly, GeometryIsThe96DpiLayoutScaled) {
    Start();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TVexaEditEx& f = *fields[size_t(i)];
        EXPECT_TRUE(WithinAPixel(DeviceRect(f.Control), Scaled(geo::Panel(i))));
        EXPECT_TRUE(WithinAPixel(DeviceRect(f.IconButton), Scaled(geo::IconButton(i))));
        // The caption's label, 13 high, and the edit filling the panel under it.
        const geo::TBox panel = geo::Panel(i);
        EXPECT_TRUE(WithinAPixel(DeviceRect(f.LabelControl), Scaled({panel.Left, panel.Top, panel.Width, 13})));
        EXPECT_TRUE(WithinAPixel(DeviceRect(f.EditControl),
                                 Scaled({panel.Left, panel.Top + 13, panel.Width, panel.Height - 13})));
        Click(f.IconButton);
        TVexaOrmic& pad = *keypads[size_t(i)];
        EXPECT_TRUE(WithinAPixel(DeviceRect(pad.Control), Scaled(geo::Keypad(i))));
        // The keys at the corners of the key block and one inside it.
        for (const auto& [r, c] : {std::pair{0, 0}, {0, 5}, {1, 2}, {2, 0}, {2, 5}}) {
            const char caption = geo::KeyRows[r][c];
            for (int k = 0; k < keypad::KeyCount; ++k) {
                if (keypad::KeyCaption(k) != std::string(1, caption)) continue;
                EXPECT_TRUE(WithinAPixel(DeviceRect(pad.Keys[size_t(k)]->Control), Scaled(KeyBox(i, r, c)))) << caption;
            }
        }
        Click(f.IconButton);
    }
}

// The width and height of a text in a font, and the font's line height.
struct TextBox {
    int Width, Height;
};
TextBox Measure(HDC dc, HFONT font, const std::wstring& text) {
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    return {int(extent.cx), int(metrics.tmHeight)};
}

TEST_F(DpiAssembly, AMoveToAScreenOfAnotherDpiRescalesTheWindowsAndBack) {
    // WM_DPICHANGED as the system sends it when the window moves to a screen
    // of another DPI: the form takes the suggested rectangle, every control
    // (the keypad's keys made before the move and those made after it) its
    // layout at the new DPI; the way back gives the first geometry again.
    Start();
    Click(fields[0]->IconButton);  // keypad 1's keys are made now, at the start DPI
    Click(fields[0]->IconButton);
    const int start = dpi;
    for (const int to : {start == 96 ? 192 : 96, start}) {
        SCOPED_TRACE(to);
        RECT now{};
        GetWindowRect(Form(), &now);
        RECT suggested{now.left, now.top, now.left + MulDiv(now.right - now.left, to, dpi),
                       now.top + MulDiv(now.bottom - now.top, to, dpi)};
        SendMessageW(Form(), WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
        asmt::Settle();
        dpi = to;
        RECT after{};
        GetWindowRect(Form(), &after);
        EXPECT_TRUE(WithinAPixel(after, suggested));
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            TVexaEditEx& f = *fields[size_t(i)];
            EXPECT_TRUE(WithinAPixel(DeviceRect(f.Control), Scaled(geo::Panel(i))));
            EXPECT_TRUE(WithinAPixel(DeviceRect(f.IconButton), Scaled(geo::IconButton(i))));
            Click(f.IconButton);
            TVexaOrmic& pad = *keypads[size_t(i)];
            EXPECT_TRUE(WithinAPixel(DeviceRect(pad.Control), Scaled(geo::Keypad(i))));
            for (const auto& [r, c] : {std::pair{0, 0}, {2, 5}}) {
                for (int k = 0; k < keypad::KeyCount; ++k) {
                    if (keypad::KeyCaption(k) != std::string(1, geo::KeyRows[r][c])) continue;
                    EXPECT_TRUE(WithinAPixel(DeviceRect(pad.Keys[size_t(k)]->Control), Scaled(KeyBox(i, r, c))));
                }
            }
            Click(f.IconButton);
        }
    }
}

TEST_F(DpiAssembly, EveryFieldCaptionFitsItsLabelAsAt96Dpi) {
    // The caption's text may stand out of its label by no more than it does
    // at 96 DPI, scaled (with the fonts Wine gives, "Сумма платежа" is 3
    // pixels wider than its 110-pixel label there, its line 3 higher, the
    // glyphs' ink inside). A label left at its 96-DPI size under a font of
    // the DPI showed only "Сумма пла".
    Start();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        plat::PControl* labelControl = fields[size_t(i)]->LabelControl;
        HWND label = plat::win32::WindowOf(labelControl);
        wchar_t text[64] = {};
        const int length = GetWindowTextW(label, text, 64);
        ASSERT_GT(length, 0);
        const std::wstring caption(text, size_t(length));
        HDC dc = GetDC(label);
        // The label draws its caption itself, in its font at the DPI.
        const TextBox shown = Measure(dc, plat::win32::FontHandle(labelControl->Font(), dpi), caption);
        const TextBox at96 = Measure(dc, plat::win32::FontHandle(labelControl->Font(), 96), caption);
        ReleaseDC(label, dc);
        RECT client{};
        GetClientRect(label, &client);
        const int width96 = labelControl->ClientWidth(), height96 = labelControl->ClientHeight();
        EXPECT_LE(shown.Width - client.right, Scale(std::max(0, at96.Width - width96), dpi) + 1)
            << "the caption is clipped on the right: " << shown.Width << " in " << client.right;
        EXPECT_LE(shown.Height - client.bottom, Scale(std::max(0, at96.Height - height96), dpi) + 1)
            << "the caption is clipped at the bottom: " << shown.Height << " in " << client.bottom;
        // The font is the one of 96 DPI scaled, not left at its 96-DPI size.
        EXPECT_GE(shown.Height, Scale(at96.Height, dpi) - 1);
    }
}

TEST_F(DpiAssembly, EveryKeyShowsItsCaption) {
    Start();
    Click(fields[0]->IconButton);
    TVexaOrmic& pad = *keypads[0];
    // The captions are written in the keypad's dark blue; the faces run from
    // white to light blue; the outline is left out by the inset. The thin
    // "." and "-" leave a pixel or two of full ink at 96 DPI.
    auto ink = [](int r, int g, int) { return r < 130 && g < 150; };
    for (int k = 0; k < keypad::KeyCount; ++k)
        EXPECT_GE(CountInk(pad.Keys[size_t(k)]->Control, Scale(4, dpi), Scale(2, dpi), ink), 1)
            << "key " << keypad::KeyCaption(k);
    EXPECT_GE(CountInk(pad.ClearButton->Control, Scale(3, dpi), Scale(2, dpi), ink), Scale(3, dpi)) << "key C";
}

TEST_F(DpiAssembly, KeypadRowsShowTheKeypadBackground) {
    // A row's background is the keypad's, painted at the row's place in
    // it: once that place was taken in device pixels and scaled again, so
    // the lower rows showed the black of a bitmap nothing was painted on.
    Start();
    Click(fields[0]->IconButton);
    TVexaOrmic& pad = *keypads[0];
    auto black = [](int r, int g, int b) { return r < 20 && g < 20 && b < 20; };
    for (int r = 0; r < keypad::RowCount; ++r)
        EXPECT_EQ(CountInk(pad.Rows[size_t(r)]->Control, 0, 0, black), 0) << "row " << r;
}

}  // namespace
