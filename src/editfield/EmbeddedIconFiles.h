// SPDX-License-Identifier: MIT
// The bytes of the picture files built into the program from resources/:
// the six icon files of the edit field, the five hint icon files and the
// calculator bitmaps "BITMAP0".."BITMAP2". Plain data, no window code
// (library target ormic_iconfiles, which the edit field and the hints link).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr int FieldIconFileCount = 6;
inline constexpr int HintIconFileCount = 5;

// Icon file i of the edit field (each 1150 bytes, one 16 x 16 image with
// 32 bits per pixel): 0 open folder with a document, 1 document with a floppy
// disk, 2 magnifier, 3 star, 4 green check mark, 5 check mark crossed out.
// nullptr and 0 for an index outside 0..5.
const uint8_t* FieldIconFile(int i);
size_t FieldIconFileSize(int i);

// Hint icon file i (same format): 0 information, 1 warning, 2 shield,
// 3 error, 4 white X on a red square. nullptr and 0 outside 0..4.
const uint8_t* HintIconFile(int i);
size_t HintIconFileSize(int i);

// The bytes of the bitmap file (.bmp, 16 x 16, 32 bits per pixel) of a bitmap
// resource by name; nullptr and 0 for a name the program does not carry.
const uint8_t* BitmapResourceFile(std::string_view name);
size_t BitmapResourceFileSize(std::string_view name);
