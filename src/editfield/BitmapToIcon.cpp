// SPDX-License-Identifier: MIT
// An icon from a bitmap with one colour treated as transparent: the colour
// image plus a one-bit mask, combined into one ARGB picture.
#include "editfield/BitmapToIcon.h"

#include <cstddef>
#include <vector>

void BitmapToIcon(const plat::PImage* bitmap, plat::PImage& icon, uint32_t color) {
    if (bitmap == nullptr) return;
    const plat::PImage& b = *bitmap;
    // The key in the pixel layout (0x00RRGGBB) of PImage.
    const uint32_t key = ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);

    bool hasAlpha = false;
    for (uint32_t p : b.Pixels) {
        if ((p >> 24) != 0) {
            hasAlpha = true;
            break;
        }
    }

    // The mask: 1 where the pixel has exactly the key colour (transparent).
    std::vector<bool> mask(b.Pixels.size());
    for (size_t i = 0; i < b.Pixels.size(); ++i) mask[i] = (b.Pixels[i] & 0x00FFFFFFu) == key;

    plat::PImage out(b.Width, b.Height);
    for (size_t i = 0; i < b.Pixels.size(); ++i) {
        if (mask[i]) {
            out.Pixels[i] = 0;  // black and transparent
        } else {
            const uint32_t p = b.Pixels[i];
            out.Pixels[i] = hasAlpha ? p : (p | 0xFF000000u);
        }
    }
    icon = std::move(out);
}
