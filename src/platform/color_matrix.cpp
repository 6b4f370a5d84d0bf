// SPDX-License-Identifier: MIT
// The colour matrix of the image attributes applied to a picture's pixels,
// for backends whose drawing has no colour matrix of its own.
#include <algorithm>

#include "platform/gdiplus.h"

namespace plat {

PImage TGPImageAttributes::Applied(const PImage& image) const {
    if (!hasMatrix_) return image;
    PImage out(image.Width, image.Height);
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            const uint32_t p = image.At(x, y);
            const float in[5] = {float((p >> 16) & 0xFF) / 255.0f, float((p >> 8) & 0xFF) / 255.0f,
                                 float(p & 0xFF) / 255.0f, float(p >> 24) / 255.0f, 1.0f};
            uint32_t c[4];
            for (int col = 0; col < 4; ++col) {
                float v = 0;
                for (int row = 0; row < 5; ++row) v += in[row] * matrix_[row][col];
                c[col] = uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
            out.At(x, y) = (c[3] << 24) | (c[0] << 16) | (c[1] << 8) | c[2];
        }
    }
    return out;
}

}  // namespace plat
