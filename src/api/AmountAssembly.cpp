// SPDX-License-Identifier: MIT
// TAmountAssembly: the field and keypad with the demo's first field's
// property values, their links, the keypad's window and its placing.
#include "api/AmountAssembly.h"

#include <algorithm>

#include "editfield/IconMemory.h"
#include "frame/cp1251.h"
#include "keypad/PopupPosition.h"
#include "platform/types.h"

using plat::PControl;

namespace ormic::detail {

namespace {

// The keypad's size and look: those of the demo's first keypad.
constexpr int KeypadWidth = 140, KeypadHeight = 90;
// The field is made at the demo's width and an edit's height whatever size
// the host has yet (a widget not laid out yet may be 640 x 480): the icon
// button takes the edit's height as its width once, when it is made.
constexpr int FieldWidth = 110, FieldHeight = 22;

void PlaceAt(TVexaWin& w, int32_t width, int32_t height, int32_t spacing) {
    w.Left = 0;
    w.Top = 0;
    w.Width = width;
    w.Height = height;
    w.Align = 0;
    w.AnchorLeft = true;
    w.AnchorTop = true;
    w.Spacing = spacing;
}

TVexaEditEx* CreateField(PControl* parent, int width, int height) {
    auto* e = new TVexaEditEx(parent);
    PlaceAt(*e, width, height, 0);
    e->Color = 0xFF000005;  // system colour 5, window background
    MakeFontRec("MS Sans Serif", 8, 0, 0x000000, 1, e->Font);
    e->EdgeStyle = 0;
    e->FrameStyle = 0;
    // No caption of its own: a label of the host names the field.
    e->Caption.clear();
    e->IconVisible = true;
    e->IconSource = 6;  // the icon made from IconBitmap
    e->IconBitmap = LoadBitmapResource("BITMAP0");
    for (const char* larger : {"CALCULATOR_24", "CALCULATOR_32"}) {
        if (auto picture = LoadBitmapResource(larger)) e->IconBitmapLarger.push_back(std::move(*picture));
    }
    e->Filter = TVexaEditEx::NumberFilterOf(e);
    e->ClearOnEnter = true;
    e->IconName = "Калькулятор"_cp1251;
    e->IconDescription = "F4 или Alt+Вниз — калькулятор"_cp1251;
    e->Init();
    e->AttachHint(nullptr);
    e->AttachLayoutManager(nullptr);
    return e;
}

TVexaOrmic* CreateKeypad(PControl* parent) {
    auto* k = new TVexaOrmic(parent);
    PlaceAt(*k, KeypadWidth, KeypadHeight, 2);
    MakeFontRec("Helvetica", 8, 0, 0x644225, 204, k->Font);
    k->Visible = false;
    k->FillColor = 0xFF000005;  // system colour 5, window background
    k->FillStyle = 1;           // gradient
    k->TopColor = 0xFFFFFF;
    k->BottomColor = 0xF0CAA6;
    k->KeyTopColor = 0xFFFFFF;
    k->KeyBottomColor = 0xF0CAA6;
    k->KeyHotColor = 0x38C5F3;
    k->KeyAccentTopColor = 0xFFFFFF;
    k->TopAlpha = 255;
    k->BottomAlpha = 255;
    k->CornerSize = 30;
    k->KeyCornerSize = 15;
    k->Border = true;
    k->AutoHide = true;
    k->TransparentChildren = true;
    k->RoundBottomRight = true;
    k->RoundBottomLeft = true;
    k->KeyRoundTopLeft = true;
    k->KeyRoundTopRight = true;
    k->KeyRoundBottomRight = true;
    k->KeyRoundBottomLeft = true;
    k->Init();
    k->AttachHint(nullptr);
    k->AttachLayoutManager(nullptr);
    return k;
}

}  // namespace

TAmountAssembly::TAmountAssembly(PControl* panel) : Panel(panel) {
    Panel->SetColor(0xFF00000F);  // system colour 15, button face, as the demo's form
    Panel->SetTabStop(false);

    // The keypad's window: no caption, no frame, a tool window that the
    // taskbar does not list; shown only while the keypad is.
    KeypadWindow = PControl::CreateForm(nullptr, std::string());
    KeypadWindow->SetWindowStyle(0, plat::WS_EX_TOOLWINDOW);
    KeypadWindow->SetColor(0xFF00000F);
    KeypadWindow->SetClientSize(KeypadWidth, KeypadHeight);

    Keypad = CreateKeypad(KeypadWindow);
    Edit = CreateField(Panel, FieldWidth, FieldHeight);

    Keypad->onResult = Link<&TAmountAssembly::KeypadResult>(this);
    Keypad->PopupAnchor = Link<&TVexaWin::GetControl>(Edit);
    Keypad->onExpand = Link<&TAmountAssembly::KeypadExpanded>(this);
    Edit->onIconClick = Link<&TAmountAssembly::IconClicked>(this);

    // The components' events flow from here on, as they do once the demo's
    // form has started; their start-up handlers (the field's hand-over to a
    // control manager, which it has none of) run now.
    EnableEvents();
    RunStartHandlers();
}

TAmountAssembly::~TAmountAssembly() {
    Dying = true;
    OnKeypadShown = nullptr;
    OnKeypadResult = nullptr;
    Keypad->Destroy();
    Edit->Destroy();
    KeypadWindow->Destroy();
    Panel->Destroy();
}

bool TAmountAssembly::KeypadShown() const { return Keypad->Control->Visible(); }

void TAmountAssembly::Place(int width, int height) {
    Panel->SetBounds(0, 0, width, height);
    Edit->Control->SetBounds(0, 0, width, height);
}

void TAmountAssembly::ShowText(const std::string& text) {
    TData value;
    MakeStr(value, text);
    Edit->doText(value);
    // The caret after the text, as an edit leaves it after a new text.
    Edit->EditControl->SetCaretPos(static_cast<int>(text.size()));
    Edit->LastValidText = Edit->EditControl->Text();
    Edit->LastValidCaret = Edit->EditControl->CaretPos();
}

plat::TPoint TAmountAssembly::KeypadPlace(const plat::TRect& field, int width, int height, const plat::TRect& screen) {
    const keypad::TScreenArea area{screen.Left, screen.Top, screen.Right, screen.Bottom};
    keypad::TScreenPoint p = keypad::FitPopup({field.Left, field.Bottom}, width, height, field.Top, area);
    // The fit moves a keypad left and up only; a field that sticks out on
    // the left or the top of the screen must not take the keys with it.
    p.X = std::max(p.X, area.Left);
    p.Y = std::max(p.Y, area.Top);
    return {p.X, p.Y};
}

plat::TPoint TAmountAssembly::KeypadWindowPlace() const {
    return KeypadPlace(Edit->Control->ScreenRect(), KeypadWindow->Width(), KeypadWindow->Height(), ScreenArea());
}

void TAmountAssembly::FollowField() {
    if (!KeypadShown()) return;
    const plat::TPoint at = KeypadWindowPlace();
    KeypadWindow->SetBounds(at.X, at.Y, KeypadWindow->Width(), KeypadWindow->Height());
}

void TAmountAssembly::ToggleKeypad() {
    if (!KeypadShown()) {
        const plat::TPoint at = KeypadWindowPlace();
        KeypadWindow->SetBounds(at.X, at.Y, KeypadWindow->Width(), KeypadWindow->Height());
    }
    // The keypad takes the point it is given less its window's origin as its
    // own place: its window's origin puts it at the window's top-left.
    const plat::TRect window = KeypadWindow->BoundsRect();
    TData packed;
    MakeInt(packed, keypad::FitsPacked(window.Left, window.Top) ? keypad::PackPosition(window.Left, window.Top) : 0);
    Keypad->PopupAt(packed, 0);
    if (Keypad->Control->Left() != 0 || Keypad->Control->Top() != 0)
        Keypad->Control->SetBounds(0, 0, Keypad->Control->Width(), Keypad->Control->Height());
}

void TAmountAssembly::IconClicked(TData&, uint16_t) { ToggleKeypad(); }

void TAmountAssembly::KeypadExpanded(TData& data, uint16_t) {
    if (Dying) return;
    Edit->SetIconExpanded(data);
    const bool shown = ToInteger(data) != 0;
    if (shown) {
        ShowKeypadWindow(KeypadWindow);
        // The display had the focus while its window was still hidden;
        // given again, it goes with the window's activation.
        if (Keypad->Display != nullptr) Keypad->Display->SetFocus();
    } else {
        HideKeypadWindow(KeypadWindow);
    }
    if (OnKeypadShown) OnKeypadShown(shown);
}

void TAmountAssembly::KeypadResult(TData& data, uint16_t) {
    ShowText(ToString(data));
    if (OnKeypadResult) OnKeypadResult();
}

}  // namespace ormic::detail
