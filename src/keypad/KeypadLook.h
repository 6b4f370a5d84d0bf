// SPDX-License-Identifier: MIT
// KeypadLook: the property values the program's keypads and the widget
// library's keypad share (a gradient face with rounded bottom corners,
// rounded keys, folding up after "="), written into a keypad before its Init.
#pragma once

#include <cstdint>

class TVexaOrmic;

// What differs between the keypads.
struct TKeypadLook {
    uint32_t FontColor = 0;
    uint32_t BottomColor = 0, KeyBottomColor = 0;
    bool KeyRoundBottom = false;  // KeyRoundBottomRight and KeyRoundBottomLeft
};

// The font, the colours, the corners and the behaviour; the keypad is made
// hidden. Placement and the values a keypad leaves at its defaults are the
// caller's.
void WriteKeypadLook(TVexaOrmic& keypad, const TKeypadLook& look);
