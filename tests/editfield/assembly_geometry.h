// SPDX-License-Identifier: MIT
// Where the assembled program's fields, icon buttons and keypad keys lie in
// the main window's client area, for tests that drive the real program from
// outside (xdotool knows only window coordinates). The off-screen round-trip
// test checks every number here against the live controls.
#pragma once

#include <string>

namespace geo {

struct TPoint {
    int X = 0, Y = 0;
};

struct TBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// Field i (0..2) of the assembly: its panel's position, and the width of the
// keypad that drops down under it.
struct TField {
    int Left, Top;
    int KeypadWidth;
};
inline constexpr TField Fields[3] = {{30, 10, 140}, {285, 15, 110}, {130, 170, 110}};
inline constexpr int FieldWidth = 110, FieldHeight = 37, KeypadHeight = 90;

inline TBox Panel(int i) { return {Fields[i].Left, Fields[i].Top, FieldWidth, FieldHeight}; }
// The caption label's band above the edit.
inline TBox CaptionBand(int i) { return {Fields[i].Left, Fields[i].Top, FieldWidth, 12}; }
// The icon button (24 x 20 inside the edit's right end) and its centre.
inline TBox IconButton(int i) { return {Fields[i].Left + 84, Fields[i].Top + 15, 24, 20}; }
inline TPoint IconCentre(int i) { return {Fields[i].Left + 96, Fields[i].Top + 25}; }
// The edit's text, inside its border and left of the button.
inline TBox TextArea(int i) { return {Fields[i].Left + 3, Fields[i].Top + 16, 78, 18}; }
// The keypad once it has dropped down: directly under the panel.
inline TBox Keypad(int i) { return {Fields[i].Left, Fields[i].Top + FieldHeight, Fields[i].KeypadWidth, KeypadHeight}; }

// The keys stand in three rows of six under the display (spacing 2, display
// 22 high): rows 19 high with keys 15 high, the keys (width - 16) / 6 wide.
// Captions row by row from the top.
inline constexpr const char* KeyRows[3] = {"89+-/)", "4567*(", "0123.="};

// The centre of the key with `caption` on keypad i; {-1, -1} for no such key.
inline TPoint KeyCentre(int i, char caption) {
    const TBox pad = Keypad(i);
    const int keyWidth = (pad.Width - 16) / 6;
    for (int r = 0; r < 3; ++r) {
        const std::string row = KeyRows[r];
        const size_t c = row.find(caption);
        if (c != std::string::npos)
            return {pad.Left + 4 + int(c) * (keyWidth + 2) + keyWidth / 2, pad.Top + 29 + r * 21 + 7};
    }
    return {-1, -1};
}

}  // namespace geo
