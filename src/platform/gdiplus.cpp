// SPDX-License-Identifier: MIT
// The drawing objects of gdiplus.h that only hold values: the pen, the
// decoded bitmap and the colour matrix. Each backend draws with them.
#include "platform/gdiplus.h"

#include "platform/image.h"

namespace plat {

TGPPen::TGPPen(uint32_t argb, float width, TUnit) : argb_(argb), width_(width) {}
TGPPen::~TGPPen() = default;

TGPBitmap::TGPBitmap(const uint8_t* data, size_t size) {
    if (data && size > 0) {
        if (auto decoded = DecodeImage(data, size)) image_ = std::move(*decoded);
    }
}

void TGPImageAttributes::SetColorMatrix(const float matrix[5][5]) {
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) matrix_[r][c] = matrix[r][c];
    hasMatrix_ = true;
}

}  // namespace plat
