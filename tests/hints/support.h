// SPDX-License-Identifier: MIT
// Test fixtures of the hints: a panel component that carries a hint, a
// recorder of fired values, a top-level form, a hint manager of the test's
// own that ticks only when the test says so, and pixel helpers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components.h"
#include "frame/Share.h"
#include "hints/vexaHintManager.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/testkit.h"
#include "windows/Win.h"

namespace ht {

using tsup::TPanelWin;
using tsup::TRecorder;

namespace kit = plat::testkit;

// Lets queued window-system events arrive. The hint timers of the fixture's
// manager are never on the loop, so waiting here ticks nothing.
inline void Settle() {
    for (int i = 0; i < 3; ++i) {
        kit::ProcessEvents();
        kit::Wait(5);
    }
}

// The tooltip background of the defaults, as plain RGB.
inline uint32_t TooltipRgb() { return plat::SysColor(24); }

// 0x00BBGGRR of a pixel of an image (alpha ignored).
inline uint32_t RgbAt(const plat::PImage& img, int x, int y) {
    const uint32_t argb = img.At(x, y);
    return ((argb >> 16) & 0xFFu) | (argb & 0xFF00u) | ((argb & 0xFFu) << 16);
}

// What the window shows, as an opaque image.
inline plat::PImage FromGrab(plat::PControl* c) {
    const kit::TImage img = kit::Grab(c);
    plat::PImage out(img.Width, img.Height);
    for (int y = 0; y < img.Height; ++y)
        for (int x = 0; x < img.Width; ++x) out.At(x, y) = img.Pixel(x, y) | 0xFF000000u;
    return out;
}

// The pixels of `a` and `b` inside r agree.
inline bool SameIn(const plat::PImage& a, const plat::PImage& b, const plat::TRect& r) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if ((a.At(x, y) & 0xFFFFFFu) != (b.At(x, y) & 0xFFFFFFu)) return false;
    return true;
}

// Pixels inside r that differ from `rgb`.
inline int CountNot(const plat::PImage& img, const plat::TRect& r, uint32_t rgb) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (RgbAt(img, x, y) != rgb) ++n;
    return n;
}

// The smallest rectangle holding every pixel inside r that differs from `rgb`.
inline plat::TRect InkBox(const plat::PImage& img, const plat::TRect& r, uint32_t rgb) {
    plat::TRect box{r.Right, r.Bottom, r.Left, r.Top};
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (RgbAt(img, x, y) != rgb) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    return box;
}

// The default hint font, with a style.
inline TFontRec HintFontWith(uint8_t style) {
    TFontRec f;
    MakeFontRec("Tahoma", 8, style, 0, 1, f);
    return f;
}

// The extent DrawText measures for `text` in the hint font with `style`.
inline plat::TRect Measured(const std::string& text, uint8_t style, uint32_t flags) {
    auto canvas = plat::PCanvas::CreatePicture(1, 1);
    canvas->SetFont(HintFontWith(style));
    plat::TRect r{0, 0, 1000, 1000};
    canvas->DrawText(text, r, plat::DT_CALCRECT | flags);
    return r;
}

// A flat picture of the hint's size with `text` drawn at (x, y) in the hint
// font with `style`: what a region of the hint must look like.
inline plat::PImage Reference(int w, int h, uint32_t background, const std::string& text, uint8_t style, int x, int y) {
    auto canvas = plat::PCanvas::CreatePicture(w, h);
    canvas->FillRect({0, 0, w, h}, background);
    canvas->SetFont(HintFontWith(style));
    canvas->SetFontColor(0);
    canvas->SetBkMode(plat::TBkMode::Transparent);
    plat::TRect r{x, y, w, h};
    canvas->DrawText(text, r, plat::DT_LEFT);
    return canvas->Picture();
}

// Every test gets a visible form at (0, 0) and a manager of its own with the
// defaults, whose timers are driven by Tick alone. Components are destroyed
// in reverse order after the test; the mouse is moved off them first.
class HintTest : public testing::Test {
protected:
    void SetUp() override {
        InstallHintManager();
        InitWinUnit();
        DisableEvents();
        ASSERT_FALSE(HintActive) << "a previous test left a hint active";
        Manager = std::make_unique<TVexaHintManager>();
        Manager->SetDefaults();
        Manager->ManualTicks = true;
        Form = plat::PControl::CreateForm(nullptr, "hints");
        Form->SetBounds(0, 0, 400, 300);
        Form->SetVisible(true);
        Settle();
    }
    void TearDown() override {
        DisableEvents();
        if (Form) Away();
        for (auto it = Components.rbegin(); it != Components.rend(); ++it) (*it)->Destroy();
        Components.clear();
        Manager.reset();
        if (Form) Form->Destroy();
        Settle();
        HintActive = false;
    }

    // A panel component at (left, top) in `parent` (the form when none) that
    // carries `hint`, attached to the fixture's manager.
    TPanelWin* Box(int left, int top, int width, int height, const std::string& hint,
                   plat::PControl* parent = nullptr) {
        auto* c = new TPanelWin(parent ? parent : Form);
        Components.push_back(c);
        c->Left = left;
        c->Top = top;
        c->Width = width;
        c->Height = height;
        c->Hint = hint;
        c->Init();
        c->AttachHint(&Manager->Service);
        return c;
    }

    // A mouse move to (x, y) inside the component's control.
    static void Hover(const TVexaWin& c, int x = 5, int y = 5) { kit::MouseMove(c.Control, {x, y}); }
    // A mouse move to a point of the form outside every box.
    void Away() { kit::MouseMove(Form, {395, 295}); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Manager->Tick();
    }
    static bool HintShown() { return HintWindow && HintWindow->Visible(); }

    std::unique_ptr<TVexaHintManager> Manager;
    plat::PControl* Form = nullptr;
    std::vector<TVexaWin*> Components;
};

}  // namespace ht
