// SPDX-License-Identifier: MIT
// A top-level form holding one amount field set up as the assembly sets up
// its fields, a recorder of what the field fires, and real typing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components.h"
#include "editfield/IconMemory.h"
#include "editfield/vexaEditEx.h"
#include "frame/Share.h"
#include "frame/cp1251.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/testkit.h"
#include "windows/Win.h"

namespace eft {

using tsup::TFired;
using tsup::TRecorder;

enum : uint16_t { ChangePoint = 1, EnterPoint = 2, IconClickPoint = 3, KeyDownPoint = 4 };

using plat::testkit::TImage;

inline void Settle() {
    for (int i = 0; i < 3; ++i) {
        plat::testkit::ProcessEvents();
        plat::testkit::Wait(5);
    }
}

// A pixel of a grabbed image as 0x00RRGGBB.
inline uint32_t Rgb(const TImage& img, int x, int y) { return img.Pixel(x, y) & 0xFFFFFFu; }

class FieldFixture : public testing::Test {
protected:
    static constexpr uint32_t FormColor = 0x00C0C0C0;  // grey, as the button face

    void SetUp() override {
        InitWinUnit();
        DisableEvents();
        form = plat::PControl::CreateForm(nullptr, "Field test");
        form->SetColor(FormColor);
        form->SetBounds(50, 50, 300, 200);
        ASSERT_TRUE(plat::testkit::ShowAndWait(form));
    }

    void TearDown() override {
        DisableEvents();
        if (field != nullptr) field->Destroy();
        field = nullptr;
        form->Destroy();
        RunStartHandlers();  // drop what a test left registered
    }

    // A field with the assembly's values of Edit1 (caption above, bitmap on
    // the button, number filter); `configure` may change them before Init.
    template <class Configure>
    TVexaEditEx& MakeField(Configure configure) {
        field = new TVexaEditEx(form);
        TVexaEditEx& f = *field;
        f.Left = 30;
        f.Top = 10;
        f.Width = 110;
        f.Height = 37;
        f.AnchorLeft = true;
        f.AnchorTop = true;
        f.Color = 0xFF000005;
        MakeFontRec("MS Sans Serif", 8, 0, 0x000000, 1, f.Font);
        f.EdgeStyle = 0;
        f.FrameStyle = 0;
        f.Caption = "Сумма платежа"_cp1251;
        f.CaptionPosition = 1;
        f.CaptionWidth = -1;
        MakeFontRec("MS Sans Serif", 8, 0, 0x000000, 1, f.CaptionFont);
        f.IconVisible = true;
        f.IconSource = 6;
        f.SystemIconIndex = -1;
        f.IconBitmap = LoadBitmapResource("BITMAP0");
        f.StatusImage = -1;
        f.TextAlign = 0;
        f.Filter = TVexaEditEx::NumberFilterOf(&f);
        f.ZeroFillNotifies = false;
        f.Password = false;
        f.ReadOnly = false;
        f.MaxLength = 0;
        f.ClearOnEnter = true;
        f.onChange = rec.Point(ChangePoint);
        configure(f);
        f.Init();
        Settle();
        return f;
    }
    TVexaEditEx& MakeField() {
        return MakeField([](TVexaEditEx&) {});
    }

    // Real key presses into the edit, which has the focus.
    void Type(const std::string& text) {
        field->EditControl->SetFocus();
        plat::testkit::TypeText(field->EditControl, text);
    }
    // A key (platform/types.h's VK_ codes) with the modifiers in `shift`.
    void Press(int vk, uint32_t shift = 0) {
        field->EditControl->SetFocus();
        plat::testkit::KeyClick(field->EditControl, vk, shift);
    }
    std::string EditText() const { return field->EditControl->Text(); }
    int Caret() const { return field->EditControl->CaretPos(); }
    std::vector<TFired> Changes() const { return rec.Of(ChangePoint); }

    plat::PControl* form = nullptr;
    TVexaEditEx* field = nullptr;
    TRecorder rec;
};

}  // namespace eft
