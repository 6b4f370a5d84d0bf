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
