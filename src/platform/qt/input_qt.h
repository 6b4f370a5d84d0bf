// SPDX-License-Identifier: MIT
// Translation of Qt keys, mouse buttons and modifiers into the program's
// codes (Win32 virtual keys, MK_ flags, MB_ buttons) and back. All such
// translation lives in input_qt.cpp, in one table read both ways.
#pragma once

#include <cstdint>

#include <Qt>

namespace plat::qt {

// The virtual key of a Qt key; keypad keys (KeypadModifier) give the numeric
// pad codes. Keys without a code of their own give VK_UNMAPPED (never 0,
// which means "swallowed").
int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
constexpr int VK_UNMAPPED = 0xFF;

// The Qt key of a virtual key, Qt::Key_unknown when there is none; sets
// `keypad` for the numeric pad codes.
int QtKeyFromVirtualKey(int vk, bool& keypad);

// MK_ flags of the pressed buttons and modifier keys.
uint32_t ShiftFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// MB_LEFT, MB_RIGHT, MB_MIDDLE; 0 for other buttons.
int ButtonFromQt(Qt::MouseButton button);

}  // namespace plat::qt
