// SPDX-License-Identifier: MIT
// The one place that maps Qt keys, buttons and modifiers to the program's
// codes and back. Symbols are mapped to the key that carries them on a US
// keyboard, as Win32 reports them.
#include "platform/qt/input_qt.h"

#include "platform/types.h"

namespace plat::qt {

// Translates key codes both ways by range arithmetic and a switch, and turns mouse buttons and
// modifiers into the program's flags, keeping no state. Several Qt keys fold into one virtual key,
// since a key and its shifted symbol share a code, so the way back yields the unshifted key. The
// number pad is told apart by Qt::KeypadModifier going in and by the keypad flag coming out. Key
// codes without a counterpart give VK_UNMAPPED or Qt::Key_unknown.
int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    // Key_5 gives '5', or VK_NUMPAD0 + 5 when the keypad modifier is set.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? VK_NUMPAD0 + (qtKey - Qt::Key_0) : '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as a key of its own; after this mapping the Shift shows only in the
        // modifiers.
        case Qt::Key_Backtab: return VK_TAB;
        case Qt::Key_Return:
        // Key_Enter is the number pad's key; both give VK_RETURN, so the difference is lost here.
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt: return VK_MENU;
        case Qt::Key_Pause: return VK_PAUSE;
        case Qt::Key_CapsLock: return VK_CAPITAL;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Print: return VK_SNAPSHOT;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        case Qt::Key_Meta: return VK_LWIN;
        case Qt::Key_Menu: return VK_APPS;
        case Qt::Key_NumLock: return VK_NUMLOCK;
        case Qt::Key_ScrollLock: return VK_SCROLL;
        // Off the number pad '*' is Shift+8 on a US keyboard, hence the digit.
        case Qt::Key_Asterisk: return keypad ? int(VK_MULTIPLY) : int('8');
        case Qt::Key_Plus: return keypad ? VK_ADD : VK_OEM_PLUS;
        case Qt::Key_Minus: return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
        case Qt::Key_Period: return keypad ? VK_DECIMAL : VK_OEM_PERIOD;
        // Some keyboard layouts have a comma on the number pad's decimal key.
        case Qt::Key_Comma: return keypad ? VK_DECIMAL : VK_OEM_COMMA;
        case Qt::Key_Slash: return keypad ? VK_DIVIDE : VK_OEM_2;
        case Qt::Key_Equal: return VK_OEM_PLUS;
        // A shifted symbol goes to the key that carries it: '_' to the minus key, as '?' goes to
        // the slash key.
        case Qt::Key_Underscore: return VK_OEM_MINUS;
        case Qt::Key_Less: return VK_OEM_COMMA;
        case Qt::Key_Greater: return VK_OEM_PERIOD;
        case Qt::Key_Question: return VK_OEM_2;
        case Qt::Key_Semicolon:
        case Qt::Key_Colon: return VK_OEM_1;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return VK_OEM_3;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return VK_OEM_4;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return VK_OEM_5;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return VK_OEM_6;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return VK_OEM_7;
        // The shifted digit row; '*' for 8 is absent because it is handled above, where the number
        // pad makes a difference.
        case Qt::Key_Exclam: return '1';
        case Qt::Key_At: return '2';
        case Qt::Key_NumberSign: return '3';
        case Qt::Key_Dollar: return '4';
        case Qt::Key_Percent: return '5';
        case Qt::Key_AsciiCircum: return '6';
        case Qt::Key_Ampersand: return '7';
        case Qt::Key_ParenLeft: return '9';
        case Qt::Key_ParenRight: return '0';
        default: return VK_UNMAPPED;
    }
}

// Reverses VirtualKeyFromQt for the codes listed. The flag must travel with the result: VK_NUMPAD0
// + 7 gives Key_7 with keypad true, and only with the keypad modifier does that lead back to the
// same code.
int QtKeyFromVirtualKey(int vk, bool& keypad) {
    // Cleared first, so a value left over from an earlier call cannot survive a plain key.
    keypad = false;
    // Letter codes are the uppercase characters; a lowercase character does not match this range.
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) {
        keypad = true;
        return Qt::Key_0 + (vk - VK_NUMPAD0);
    }
    if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
    switch (vk) {
        case VK_BACK: return Qt::Key_Backspace;
        case VK_TAB: return Qt::Key_Tab;
        case VK_RETURN: return Qt::Key_Return;
        case VK_SHIFT: return Qt::Key_Shift;
        case VK_CONTROL: return Qt::Key_Control;
        case VK_MENU: return Qt::Key_Alt;
        case VK_PAUSE: return Qt::Key_Pause;
        case VK_CAPITAL: return Qt::Key_CapsLock;
        case VK_ESCAPE: return Qt::Key_Escape;
        case VK_SPACE: return Qt::Key_Space;
        case VK_PRIOR: return Qt::Key_PageUp;
        case VK_NEXT: return Qt::Key_PageDown;
        case VK_END: return Qt::Key_End;
        case VK_HOME: return Qt::Key_Home;
        case VK_LEFT: return Qt::Key_Left;
        case VK_UP: return Qt::Key_Up;
        case VK_RIGHT: return Qt::Key_Right;
        case VK_DOWN: return Qt::Key_Down;
        case VK_SNAPSHOT: return Qt::Key_Print;
        case VK_INSERT: return Qt::Key_Insert;
        case VK_DELETE: return Qt::Key_Delete;
        case VK_LWIN: return Qt::Key_Meta;
        case VK_APPS: return Qt::Key_Menu;
        case VK_NUMLOCK: return Qt::Key_NumLock;
        case VK_SCROLL: return Qt::Key_ScrollLock;
        // Without the keypad flag Key_Asterisk would translate back to '8' and not to VK_MULTIPLY.
        case VK_MULTIPLY: keypad = true; return Qt::Key_Asterisk;
        case VK_ADD: keypad = true; return Qt::Key_Plus;
        case VK_SUBTRACT: keypad = true; return Qt::Key_Minus;
        case VK_DECIMAL: keypad = true; return Qt::Key_Period;
        case VK_DIVIDE: keypad = true; return Qt::Key_Slash;
        // This key carries '=' and '+'; the unshifted symbol is the one returned, as for the OEM
        // keys below.
        case VK_OEM_PLUS: return Qt::Key_Equal;
        case VK_OEM_MINUS: return Qt::Key_Minus;
        case VK_OEM_COMMA: return Qt::Key_Comma;
        case VK_OEM_PERIOD: return Qt::Key_Period;
        case VK_OEM_1: return Qt::Key_Semicolon;
        case VK_OEM_2: return Qt::Key_Slash;
        case VK_OEM_3: return Qt::Key_QuoteLeft;
        case VK_OEM_4: return Qt::Key_BracketLeft;
        case VK_OEM_5: return Qt::Key_Backslash;
        case VK_OEM_6: return Qt::Key_BracketRight;
        case VK_OEM_7: return Qt::Key_Apostrophe;
        default: return Qt::Key_unknown;
    }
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
