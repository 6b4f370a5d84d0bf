// SPDX-License-Identifier: MIT
// TClassMainForm_5E14120: the main window with its property values, the
// finishing calls and the teardown.
#include "app/vexaMainForm_5E14120.h"

#include <optional>

#include "editfield/AmountFieldLook.h"
#include "embedded/vexa_ico.h"
#include "frame/cp1251.h"
#include "keypad/KeypadLook.h"
#include "platform/iconfile.h"
#include "platform/image.h"

TClassMainForm_5E14120* MainAssembly = nullptr;

namespace {

// Every component of the scheme is placed the same way: at its bounds, not
// aligned, anchored left and top, without margins or size limits.
void WritePlacement(TVexaWin& w, int32_t left, int32_t top, int32_t width, int32_t height, int32_t spacing) {
    w.Left = left;
    w.Top = top;
    w.Width = width;
    w.Height = height;
    w.Align = 0;
    w.AnchorLeft = true;
    w.AnchorTop = true;
    w.AnchorRight = false;
    w.AnchorBottom = false;
    w.MarginLeft = 0;
    w.MarginTop = 0;
    w.MarginRight = 0;
    w.MarginBottom = 0;
    w.Spacing = spacing;
    w.MaxWidth = 0;
    w.MaxHeight = 0;
    w.MinWidth = 0;
    w.MinHeight = 0;
}

// What the three keypads do not share.
struct TKeypadValues {
    int32_t Left, Top, Width, Height;
    TKeypadLook Look;
};

TVexaOrmic* CreateKeypad(plat::PControl* parent, const TKeypadValues& v) {
    auto* k = new TVexaOrmic(parent);
    WritePlacement(*k, v.Left, v.Top, v.Width, v.Height, 2);
    // Color and EdgeStyle are not written: the form's colour taken at
    // creation, and the edge left as created.
    WriteKeypadLook(*k, v.Look);
    k->ParentFont = false;
    k->Enabled = true;
    k->Cursor = 0;
    k->TabOrder = 0;
    k->Hint.clear();
    k->KeyShadedText = false;
    k->RoundTopLeft = false;
    k->RoundTopRight = false;
    k->Init();
    return k;
}

TVexaEditEx* CreateEdit(plat::PControl* parent, int32_t left, int32_t top, const char* bitmap) {
    auto* e = new TVexaEditEx(parent);
    WritePlacement(*e, left, top, 110, 37, 0);
    WriteAmountFieldLook(*e, bitmap);
    e->ParentFont = false;
    e->Visible = true;
    e->Enabled = true;
    e->Cursor = 0;
    e->TabOrder = 0;
    e->Hint.clear();
    e->Caption = "Сумма платежа"_cp1251;
    e->CaptionPosition = 1;  // above the field
    e->CaptionWidth = -1;    // sized to the text
    MakeFontRec("MS Sans Serif", 8, 0, 0x000000, 1, e->CaptionFont);
    e->CueText.clear();
    e->SystemIconIndex = -1;
    e->StatusImage = -1;
    e->Text.clear();
    e->TextAlign = 0;
    e->ZeroFillNotifies = false;
    e->Password = false;
    e->ReadOnly = false;
    e->MaxLength = 0;
    e->Init();
    return e;
}

template <class T>
void DestroyComponent(T*& component) {
    if (component != nullptr) component->Destroy();
    component = nullptr;
}

void Finish(TVexaWin& component) {
    component.AttachHint(nullptr);
    component.AttachLayoutManager(nullptr);
}

}  // namespace

TClassMainForm_5E14120::TClassMainForm_5E14120() {
    // 1. The one assembly, reachable from the program entry.
    MainAssembly = this;

    // 2. The main form.
    MainForm = new TVexaMainForm(nullptr);
    {
        TVexaMainForm& f = *MainForm;
        WritePlacement(f, 0, 0, 437, 403, 0);
        f.Color = 0xFF00000F;  // system colour 15, button face
        MakeFontRec("MS Sans Serif", 8, 0, 0x000000, 1, f.Font);
        f.ParentFont = false;
        f.Visible = true;
        f.Enabled = true;
        f.Cursor = 0;
        f.TabOrder = 0;
        f.EdgeStyle = 1;
        f.FrameStyle = 0;
        f.Hint.clear();
        f.AlphaBlend = 255;
        f.SetCaption("Ormic v1.0 demo");
        f.SetBorderStyle(2);  // caption, system menu, sizing frame, minimize and maximize boxes
        f.WindowState = 0;
        std::optional<plat::PImage> icon = plat::ReadIconFile(vexa_ico, vexa_ico_size);
        f.SetIcon(icon ? &*icon : nullptr);
        f.SetAppToolWindow(false);
        f.DragByClient = false;
        f.KeyPreview = true;
        f.MouseCapture = false;
        f.ClientSizing = false;
        f.Init();
    }

    // 3. The calculator fields, created in this order.
    plat::PControl* form = MainForm->Control;
    Keypad1 = CreateKeypad(form, {235, -500, 140, 90, {0x644225, 0xF0CAA6, 0xF0CAA6, true}});
    Edit1 = CreateEdit(form, 30, 10, "BITMAP0");
    Edit2 = CreateEdit(form, 285, 15, "BITMAP1");
    Keypad2 = CreateKeypad(form, {240, -500, 110, 90, {0x644225, 0xC0DCC0, 0xC0DCC0, false}});
    Edit3 = CreateEdit(form, 130, 170, "BITMAP2");
    Keypad3 = CreateKeypad(form, {240, -500, 110, 90, {0x000000, 0x808000, 0x008000, false}});

    // The nine links of the calculation, in this order, then the three that
    // tell each icon button whether its keypad is shown.
    Keypad1->onResult = Link<&TVexaEditEx::doText>(Edit1);
    Keypad1->PopupAnchor = Link<&TVexaWin::GetControl>(Edit1);
    Edit1->onIconClick = Link<&TVexaOrmic::Popup>(Keypad1);
    Edit2->onIconClick = Link<&TVexaOrmic::Popup>(Keypad2);
    Keypad2->onResult = Link<&TVexaEditEx::doText>(Edit2);
    Keypad2->PopupAnchor = Link<&TVexaWin::GetControl>(Edit2);
    Edit3->onIconClick = Link<&TVexaOrmic::Popup>(Keypad3);
    Keypad3->onResult = Link<&TVexaEditEx::doText>(Edit3);
    Keypad3->PopupAnchor = Link<&TVexaWin::GetControl>(Edit3);
    Keypad1->onExpand = Link<&TVexaEditEx::SetIconExpanded>(Edit1);
    Keypad2->onExpand = Link<&TVexaEditEx::SetIconExpanded>(Edit2);
    Keypad3->onExpand = Link<&TVexaEditEx::SetIconExpanded>(Edit3);

    // 4. Finish every component in creation order.
    Finish(*MainForm);
    Finish(*Keypad1);
    Finish(*Edit1);
    Edit1->ControlManager = nullptr;
    Finish(*Edit2);
    Edit2->ControlManager = nullptr;
    Finish(*Keypad2);
    Finish(*Edit3);
    Edit3->ControlManager = nullptr;
    Finish(*Keypad3);

    // 5. Tab and Shift+Tab move the focus among the tab stops.
    MainForm->Control->EnableTabNavigation();
}

void TClassMainForm_5E14120::Destroy() {
    // The calculator fields, in reverse order of creation.
    DestroyComponent(Keypad3);
    DestroyComponent(Edit3);
    DestroyComponent(Keypad2);
    DestroyComponent(Edit2);
    DestroyComponent(Edit1);
    DestroyComponent(Keypad1);
    MainForm->Destroy();
    MainForm = nullptr;
    if (MainAssembly == this) MainAssembly = nullptr;
    delete this;
}
