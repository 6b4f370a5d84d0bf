// SPDX-License-Identifier: MIT
// A main window with one keypad set up as the assembly sets up its first
// keypad, result and message-box capture, and real mouse clicks on keys.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "frame/Share.h"
#include "frame/hooks.h"
#include "keypad/vexaOrmic.h"
#include "platform/control.h"
#include "platform/testkit.h"
#include "windows/Win.h"

namespace plat {
inline void PrintTo(const TPoint& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ")"; }
}  // namespace plat

class KeypadFixture : public testing::Test {
public:
    // The handler onResult is linked to: keeps every text reported.
    void TakeResult(TData& data) { results.push_back(ToString(data)); }

protected:
    // Distinct from every keypad colour, so that the parent shows plainly.
    static constexpr uint32_t FormColor = 0x000000FF;  // red

    void SetUp() override {
        InitWinUnit();
        SetMessageBoxHook([this](const TMessageBoxRequest& r) {
            boxes.push_back(r);
            return IDOK;
        });
        form = plat::PControl::CreateForm(nullptr, "Keypad test");
        form->SetColor(FormColor);
        form->SetBounds(100, 100, 420, 320);
        ASSERT_TRUE(plat::testkit::ShowAndWait(form));
        EnableEvents();
    }

    void TearDown() override {
        DisableEvents();
        if (keypad != nullptr) keypad->Destroy();
        keypad = nullptr;
        form->Destroy();
        SetMessageBoxHook(nullptr);
    }

    // The first keypad of the assembly (Keypad1), at (10, 10) and shown
    // unless `visible` is false; onResult goes to `results`.
    TVexaOrmic& MakeKeypad(int width = 140, int height = 90, bool visible = true) {
        keypad = new TVexaOrmic(form);
        TVexaOrmic& k = *keypad;
        k.Left = 10;
        k.Top = 10;
        k.Width = width;
        k.Height = height;
        MakeFontRec("Helvetica", 8, 0, 0x644225, 204, k.Font);
        k.AnchorLeft = true;
        k.AnchorTop = true;
        k.Spacing = 2;
        k.Visible = visible;
        k.FillColor = 0xFF000005;
        k.FillStyle = 1;
        k.TopColor = 0xFFFFFF;
        k.BottomColor = 0xF0CAA6;
        k.KeyTopColor = 0xFFFFFF;
        k.KeyBottomColor = 0xF0CAA6;
        k.KeyHotColor = 0x38C5F3;
        k.KeyAccentTopColor = 0xFFFFFF;
        k.TopAlpha = 255;
        k.BottomAlpha = 255;
        k.CornerSize = 30;
        k.KeyCornerSize = 15;
        k.Border = true;
        k.AutoHide = true;
        k.TransparentChildren = true;
        k.RoundBottomRight = true;
        k.RoundBottomLeft = true;
        k.KeyRoundTopLeft = true;
        k.KeyRoundTopRight = true;
        k.KeyRoundBottomRight = true;
        k.KeyRoundBottomLeft = true;
        return k;
    }

    TVexaOrmic& BuildKeypad(int width = 140, int height = 90, bool visible = true) {
        TVexaOrmic& k = MakeKeypad(width, height, visible);
        k.Init();
        k.onResult = Link<&KeypadFixture::TakeResult>(this);
        return k;
    }

    // The key with this caption.
    plat::PControl* KeyControl(char caption) {
        for (int k = 0; k < keypad::KeyCount; ++k) {
            if (keypad::KeyCaption(k) == std::string(1, caption)) return keypad->Keys[size_t(k)]->Control;
        }
        ADD_FAILURE() << "no key '" << caption << "'";
        return nullptr;
    }

    static void Click(plat::PControl* control, plat::testkit::TButton button = plat::MB_LEFT) {
        plat::testkit::MouseClick(control, button, plat::testkit::Centre(control));
    }

    // Clicks the keys named by `captions` in order.
    void ClickKeys(const std::string& captions) {
        for (char ch : captions) {
            if (plat::PControl* c = KeyControl(ch)) Click(c);
        }
    }

    std::string DisplayText() const { return keypad->Display->Text(); }

    plat::PControl* form = nullptr;
    TVexaOrmic* keypad = nullptr;
    std::vector<std::string> results;
    std::vector<TMessageBoxRequest> boxes;
};
