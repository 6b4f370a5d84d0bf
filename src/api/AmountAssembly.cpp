// SPDX-License-Identifier: MIT
// TAmountAssembly: the field and keypad with the demo's first field's
// look (AmountFieldLook, KeypadLook), their links, the keypad's window and
// its placing.
#include "api/AmountAssembly.h"

#include <algorithm>

#include "editfield/AmountFieldLook.h"
#include "keypad/KeypadLook.h"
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
    WriteAmountFieldLook(*e, "BITMAP0");
    // No caption of its own: a label of the host names the field.
    e->Caption.clear();
    e->Init();
    e->AttachHint(nullptr);
    e->AttachLayoutManager(nullptr);
    return e;
}

TVexaOrmic* CreateKeypad(PControl* parent, bool extendedKeys) {
    auto* k = new TVexaOrmic(parent);
    PlaceAt(*k, KeypadWidth, KeypadHeight, 2);
    WriteKeypadLook(*k, {0x644225, 0xF0CAA6, 0xF0CAA6, true});
    k->ExtendedKeys = extendedKeys;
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

    Keypad = Keypads[0] = CreateKeypad(KeypadWindow, false);
    Edit = CreateField(Panel, FieldWidth, FieldHeight);

    LinkKeypad();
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
    if (Keypads[1] != nullptr) Keypads[1]->Destroy();
    Keypads[0]->Destroy();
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

void TAmountAssembly::KeypadMemory(TData& data, uint16_t) {
    MakeMemoryRef(data, MemoryOfForm ? MemoryOfForm() : nullptr);
}

void TAmountAssembly::LinkKeypad() {
    Keypad->onResult = Link<&TAmountAssembly::KeypadResult>(this);
    Keypad->PopupAnchor = Link<&TVexaWin::GetControl>(Edit);
    Keypad->onExpand = Link<&TAmountAssembly::KeypadExpanded>(this);
    Keypad->MemorySource = Link<&TAmountAssembly::KeypadMemory>(this);
    Keypad->DisplaySource = Link<&TVexaEditEx::KeypadText>(Edit);
}

void TAmountAssembly::SetExtendedKeys(bool on) {
    if (Keypad->ExtendedKeys == on) return;
    if (KeypadShown()) ToggleKeypad();
    const std::string text = Keypad->Display != nullptr ? Keypad->Display->Text() : std::string();
    TVexaOrmic*& next = Keypads[on ? 1 : 0];
    if (next == nullptr) next = CreateKeypad(KeypadWindow, on);
    Keypad = next;
    LinkKeypad();
    KeypadWindow->SetClientSize(Keypad->Control->Width(), Keypad->Control->Height());
    if (Keypad->Display != nullptr) Keypad->Display->SetText(text);
}

}  // namespace ormic::detail
