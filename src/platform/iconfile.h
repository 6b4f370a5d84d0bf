// SPDX-License-Identifier: MIT
// Reading one image out of the bytes of an icon file (.ico): the entry whose
// width is closest to the desired size, keeping its alpha channel and mask;
// and reading the image of a bitmap file (.bmp). Plain C++, no toolkit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/image.h"

namespace plat {

// Nothing when the bytes are no icon file, or when any entry's height is
// neither its width nor twice its width, or its width is 0.
std::optional<PImage> ReadIconFile(const uint8_t* data, size_t size, int desiredSize = 32);

// The picture of a bitmap file (uncompressed 1, 4, 8, 24 or 32 bits per
// pixel; 32 bits also with bit-field masks). A 32-bit bitmap keeps its alpha
// bytes unless they are all zero (then it is opaque); the others are opaque.
// Nothing when the bytes are no such file or are cut short.
std::optional<PImage> ReadBitmapFile(const uint8_t* data, size_t size);

}  // namespace plat
