// SPDX-License-Identifier: MIT
// PopupPosition: the packed screen position a keypad's pop-up travels in, one
// 32-bit integer with X in bits 0-15 and Y in bits 16-31, both unsigned.
#pragma once

#include <cstdint>

namespace keypad {

inline constexpr int PackedCoordinateMax = 0xFFFF;

// True when both coordinates lie in 0..65535, so that the point survives
// packing; a point left of or above the primary screen does not.
constexpr bool FitsPacked(int x, int y) {
    return x >= 0 && x <= PackedCoordinateMax && y >= 0 && y <= PackedCoordinateMax;
}

// Y * 65536 + X, wrapped into the signed 32 bits (Y of 32768 and more gives a
// negative value). Only meaningful when FitsPacked(x, y).
constexpr int32_t PackPosition(int x, int y) {
    return static_cast<int32_t>((static_cast<uint32_t>(y) << 16) | (static_cast<uint32_t>(x) & 0xFFFFu));
}

constexpr int PackedX(int32_t packed) { return static_cast<int>(static_cast<uint32_t>(packed) & 0xFFFFu); }
constexpr int PackedY(int32_t packed) { return static_cast<int>(static_cast<uint32_t>(packed) >> 16); }

}  // namespace keypad

namespace keypad {

// A rectangle on the screen: left and top inclusive, right and bottom exclusive.
struct TScreenArea {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TScreenPoint {
    int X = 0, Y = 0;
    friend constexpr bool operator==(TScreenPoint, TScreenPoint) = default;
};

// Where a keypad of `width` x `height` whose top-left would go to `under`
// (directly under its field) goes instead so that it lies inside `area`
// (the main window's client area): when it would stick out below, it opens
// above the field (its bottom on `fieldTop`, the field's outer top) if it
// fits there, else it moves up just as far as it needs, but never above the
// area's top; when it would stick out on the right it moves left just as far
// as it needs, but never left of the area. A keypad that fits stays put.
constexpr TScreenPoint FitPopup(TScreenPoint under, int width, int height, int fieldTop, TScreenArea area) {
    TScreenPoint p = under;
    if (p.Y + height > area.Bottom) {
        const int above = fieldTop - height;
        if (above >= area.Top && above + height <= area.Bottom)
            p.Y = above;
        else
            p.Y = area.Bottom - height < area.Top ? area.Top : area.Bottom - height;
    }
    if (p.X + width > area.Right) p.X = area.Right - width < area.Left ? area.Left : area.Right - width;
    return p;
}

}  // namespace keypad
