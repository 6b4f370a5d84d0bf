// SPDX-License-Identifier: MIT
// The one place that maps Qt keys, buttons and modifiers to the program's
// codes and back. Symbols are mapped to the key that carries them on a US
// keyboard, as Win32 reports them.
#include "platform/qt/input_qt.h"

#include "platform/types.h"

namespace plat::qt {

namespace {

// Where a row applies: to the key wherever it lies, or only on the main
// keyboard or the numeric pad (KeypadModifier).
enum class Pad : uint8_t { Any, Main, Numeric };

// One key of the table. `Back`: the row also gives the virtual key's Qt key
// (the first such row of a code wins); the other rows are the shifted
// symbols and second names of a key, read one way only.
struct KeyRow {
    int Qt;
    int Vk;
    Pad Where;
    bool Back;
};

// Letters, digits and F-keys are ranges, outside the table.
constexpr KeyRow kKeyTable[] = {
    {Qt::Key_Backspace, VK_BACK, Pad::Any, true},
    {Qt::Key_Tab, VK_TAB, Pad::Any, true},
    {Qt::Key_Backtab, VK_TAB, Pad::Any, false},
    {Qt::Key_Return, VK_RETURN, Pad::Any, true},
    {Qt::Key_Enter, VK_RETURN, Pad::Any, false},
    {Qt::Key_Shift, VK_SHIFT, Pad::Any, true},
    {Qt::Key_Control, VK_CONTROL, Pad::Any, true},
    {Qt::Key_Alt, VK_MENU, Pad::Any, true},
    {Qt::Key_Pause, VK_PAUSE, Pad::Any, true},
    {Qt::Key_CapsLock, VK_CAPITAL, Pad::Any, true},
    {Qt::Key_Escape, VK_ESCAPE, Pad::Any, true},
    {Qt::Key_Space, VK_SPACE, Pad::Any, true},
    {Qt::Key_PageUp, VK_PRIOR, Pad::Any, true},
    {Qt::Key_PageDown, VK_NEXT, Pad::Any, true},
    {Qt::Key_End, VK_END, Pad::Any, true},
    {Qt::Key_Home, VK_HOME, Pad::Any, true},
    {Qt::Key_Left, VK_LEFT, Pad::Any, true},
    {Qt::Key_Up, VK_UP, Pad::Any, true},
    {Qt::Key_Right, VK_RIGHT, Pad::Any, true},
    {Qt::Key_Down, VK_DOWN, Pad::Any, true},
    {Qt::Key_Print, VK_SNAPSHOT, Pad::Any, true},
    {Qt::Key_Insert, VK_INSERT, Pad::Any, true},
    {Qt::Key_Delete, VK_DELETE, Pad::Any, true},
    {Qt::Key_Meta, VK_LWIN, Pad::Any, true},
    {Qt::Key_Menu, VK_APPS, Pad::Any, true},
    {Qt::Key_NumLock, VK_NUMLOCK, Pad::Any, true},
    {Qt::Key_ScrollLock, VK_SCROLL, Pad::Any, true},
    // The numeric pad's operators and decimal key.
    {Qt::Key_Asterisk, VK_MULTIPLY, Pad::Numeric, true},
    {Qt::Key_Plus, VK_ADD, Pad::Numeric, true},
    {Qt::Key_Minus, VK_SUBTRACT, Pad::Numeric, true},
    {Qt::Key_Period, VK_DECIMAL, Pad::Numeric, true},
    {Qt::Key_Comma, VK_DECIMAL, Pad::Numeric, false},
    {Qt::Key_Slash, VK_DIVIDE, Pad::Numeric, true},
    // The main keyboard's punctuation keys, unshifted and shifted.
    {Qt::Key_Equal, VK_OEM_PLUS, Pad::Any, true},
    {Qt::Key_Plus, VK_OEM_PLUS, Pad::Main, false},
    {Qt::Key_Minus, VK_OEM_MINUS, Pad::Main, true},
    {Qt::Key_Underscore, VK_OEM_MINUS, Pad::Any, false},
    {Qt::Key_Comma, VK_OEM_COMMA, Pad::Main, true},
    {Qt::Key_Less, VK_OEM_COMMA, Pad::Any, false},
    {Qt::Key_Period, VK_OEM_PERIOD, Pad::Main, true},
    {Qt::Key_Greater, VK_OEM_PERIOD, Pad::Any, false},
    {Qt::Key_Semicolon, VK_OEM_1, Pad::Any, true},
    {Qt::Key_Colon, VK_OEM_1, Pad::Any, false},
    {Qt::Key_Slash, VK_OEM_2, Pad::Main, true},
    {Qt::Key_Question, VK_OEM_2, Pad::Any, false},
    {Qt::Key_QuoteLeft, VK_OEM_3, Pad::Any, true},
    {Qt::Key_AsciiTilde, VK_OEM_3, Pad::Any, false},
    {Qt::Key_BracketLeft, VK_OEM_4, Pad::Any, true},
    {Qt::Key_BraceLeft, VK_OEM_4, Pad::Any, false},
    {Qt::Key_Backslash, VK_OEM_5, Pad::Any, true},
    {Qt::Key_Bar, VK_OEM_5, Pad::Any, false},
    {Qt::Key_BracketRight, VK_OEM_6, Pad::Any, true},
    {Qt::Key_BraceRight, VK_OEM_6, Pad::Any, false},
    {Qt::Key_Apostrophe, VK_OEM_7, Pad::Any, true},
    {Qt::Key_QuoteDbl, VK_OEM_7, Pad::Any, false},
    // The digit keys' shifted symbols.
    {Qt::Key_Exclam, '1', Pad::Any, false},
    {Qt::Key_At, '2', Pad::Any, false},
    {Qt::Key_NumberSign, '3', Pad::Any, false},
    {Qt::Key_Dollar, '4', Pad::Any, false},
    {Qt::Key_Percent, '5', Pad::Any, false},
    {Qt::Key_AsciiCircum, '6', Pad::Any, false},
    {Qt::Key_Ampersand, '7', Pad::Any, false},
    {Qt::Key_Asterisk, '8', Pad::Main, false},
    {Qt::Key_ParenLeft, '9', Pad::Any, false},
    {Qt::Key_ParenRight, '0', Pad::Any, false},
};

}  // namespace

int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? VK_NUMPAD0 + (qtKey - Qt::Key_0) : '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + (qtKey - Qt::Key_F1);
    const Pad here = keypad ? Pad::Numeric : Pad::Main;
    for (const KeyRow& row : kKeyTable)
        if (row.Qt == qtKey && (row.Where == Pad::Any || row.Where == here)) return row.Vk;
    return VK_UNMAPPED;
}

int QtKeyFromVirtualKey(int vk, bool& keypad) {
    keypad = false;
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) {
        keypad = true;
        return Qt::Key_0 + (vk - VK_NUMPAD0);
    }
    if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
    for (const KeyRow& row : kKeyTable) {
        if (!row.Back || row.Vk != vk) continue;
        keypad = row.Where == Pad::Numeric;
        return row.Qt;
    }
    return Qt::Key_unknown;
}

// Flags combine: the left button with Ctrl held gives MK_LBUTTON | MK_CONTROL. Other buttons and
// modifiers, such as Qt::MetaModifier, add nothing.
uint32_t ShiftFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    uint32_t flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    if (modifiers & Qt::AltModifier) flags |= MK_ALT;
    return flags;
}

// Takes a single button, not a set of held ones; the side buttons and Qt::NoButton give 0.
int ButtonFromQt(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return MB_LEFT;
        case Qt::RightButton: return MB_RIGHT;
        case Qt::MiddleButton: return MB_MIDDLE;
        default: return 0;
    }
}

}  // namespace plat::qt
