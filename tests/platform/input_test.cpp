// SPDX-License-Identifier: MIT
// The translation tables of Qt keys and buttons into the program's codes.
#include <gtest/gtest.h>

#include "platform/qt/input_qt.h"
#include "platform/types.h"

namespace plat::qt {
namespace {

// Checks the mapping between Qt keys and Win32 virtual-key codes in both directions, and the
// packing of mouse buttons and modifiers into flags. The forward test compares a table of
// hand-written codes; the reverse test needs none, as it sends its results back through the
// forward mapping. No window or application object is created: the functions are called directly
// on constants.
struct KeyCase {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers mods;
    int vk;
};

// The modifiers decide between rows that share a Qt key: Key_Asterisk is VK_MULTIPLY with the
// keypad modifier but '8' with Shift. An unknown key must not give 0, since a key handler sets 0
// to swallow a key.
const KeyCase kKeys[] = {
    {"Letter", Qt::Key_Q, {}, 'Q'},
    {"Digit", Qt::Key_7, {}, '7'},
    {"PadDigit", Qt::Key_7, Qt::KeypadModifier, VK_NUMPAD0 + 7},
    {"PadPlus", Qt::Key_Plus, Qt::KeypadModifier, VK_ADD},
    {"PadMinus", Qt::Key_Minus, Qt::KeypadModifier, VK_SUBTRACT},
    {"PadStar", Qt::Key_Asterisk, Qt::KeypadModifier, VK_MULTIPLY},
    {"PadSlash", Qt::Key_Slash, Qt::KeypadModifier, VK_DIVIDE},
    {"PadPoint", Qt::Key_Period, Qt::KeypadModifier, VK_DECIMAL},
    {"PadEnter", Qt::Key_Enter, Qt::KeypadModifier, VK_RETURN},
    {"Return", Qt::Key_Return, {}, VK_RETURN},
    {"Escape", Qt::Key_Escape, {}, VK_ESCAPE},
    {"Backspace", Qt::Key_Backspace, {}, VK_BACK},
    {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, VK_TAB},
    {"Delete", Qt::Key_Delete, {}, VK_DELETE},
    {"F5", Qt::Key_F5, {}, VK_F5},
    {"ShiftedStarIsTheEightKey", Qt::Key_Asterisk, Qt::ShiftModifier, '8'},
    {"ShiftedPlusIsTheEqualsKey", Qt::Key_Plus, Qt::ShiftModifier, VK_OEM_PLUS},
    {"Minus", Qt::Key_Minus, {}, VK_OEM_MINUS},
    {"Comma", Qt::Key_Comma, {}, VK_OEM_COMMA},
    {"Period", Qt::Key_Period, {}, VK_OEM_PERIOD},
    {"ParenLeftIsTheNineKey", Qt::Key_ParenLeft, Qt::ShiftModifier, '9'},
    {"Control", Qt::Key_Control, {}, VK_CONTROL},
    {"UnknownKeyIsNeverZero", 0x0430 /* Cyrillic a */, {}, VK_UNMAPPED},
};

TEST(InputTest, QtKeysGiveWin32VirtualKeys) {
    for (const KeyCase& k : kKeys) EXPECT_EQ(VirtualKeyFromQt(k.qtKey, k.mods), k.vk) << k.name;
}

TEST(InputTest, VirtualKeysGoBackToQtKeys) {
    // Every code the program may put into a key notification comes back to
    // a key that gives the same code again.
    for (int vk = 1; vk < 0xFF; ++vk) {
        bool keypad = false;
        const int qk = QtKeyFromVirtualKey(vk, keypad);
        // Codes without a Qt key are passed over, so the loop checks only those that map back.
        if (qk == Qt::Key_unknown) continue;
        // The keypad flag has to travel with the key: Key_7 alone would come back as '7', not
        // VK_NUMPAD0 + 7.
        EXPECT_EQ(VirtualKeyFromQt(qk, keypad ? Qt::KeypadModifier : Qt::NoModifier), vk) << "vk " << vk;
    }
    // Starts as true so that the check below proves the call clears it. Return and the keypad's
    // Enter share VK_RETURN, and the way back picks Return.
    bool keypad = true;
    EXPECT_EQ(QtKeyFromVirtualKey(VK_RETURN, keypad), Qt::Key_Return);
    EXPECT_FALSE(keypad);
    EXPECT_EQ(QtKeyFromVirtualKey(0xE7, keypad), Qt::Key_unknown);
}

TEST(InputTest, ButtonsAndModifiersGiveMkFlags) {
    EXPECT_EQ(ShiftFromQt(Qt::LeftButton | Qt::MiddleButton, Qt::ControlModifier),
              uint32_t(MK_LBUTTON | MK_MBUTTON | MK_CONTROL));
    EXPECT_EQ(ShiftFromQt(Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier),
              uint32_t(MK_RBUTTON | MK_SHIFT | MK_ALT));
    EXPECT_EQ(ShiftFromQt(Qt::NoButton, Qt::NoModifier), 0u);
    EXPECT_EQ(ButtonFromQt(Qt::LeftButton), MB_LEFT);
    EXPECT_EQ(ButtonFromQt(Qt::RightButton), MB_RIGHT);
    EXPECT_EQ(ButtonFromQt(Qt::MiddleButton), MB_MIDDLE);
    // A button without a code of its own gives 0.
    EXPECT_EQ(ButtonFromQt(Qt::BackButton), 0);
}

}  // namespace
}  // namespace plat::qt
