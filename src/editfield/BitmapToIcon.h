// SPDX-License-Identifier: MIT
// BitmapToIcon: an icon made from a bitmap in which every pixel of one colour
// is transparent. Pure pixel work on plat::PImage, no window code.
#pragma once

#include <cstdint>

#include "platform/image.h"

// Replaces `icon` by `bitmap` with every pixel whose colour is exactly
// `color` (0x00BBGGRR; a system-colour reference must be resolved first)
// made transparent and black, so that it adds nothing to the background.
// The other pixels keep their alpha when the bitmap has an alpha channel (any
// pixel with non-zero alpha); a bitmap whose alpha is all zero is opaque
// wherever the colour does not match. A missing bitmap does nothing.
void BitmapToIcon(const plat::PImage* bitmap, plat::PImage& icon, uint32_t color);
