// SPDX-License-Identifier: MIT
// The toolkit-free parts of image.h: the memory stream, the grey copy and
// the premultiplied form of a pixel.
#include "platform/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat {

// Byte and pixel work on plain memory, where the stream is the only state kept between calls. A
// write starts at Position, overwrites what lies there, grows Bytes only when it runs past the
// end, and leaves Position just behind the last byte written.
void TMemoryStream::Write(const void* data, size_t count) {
    if (count == 0) return;
    // Position can be set directly, past the end; pulling it back keeps the bytes free of gaps.
    if (Position > Bytes.size()) Position = Bytes.size();
    if (Position + count > Bytes.size()) Bytes.resize(Position + count);
    std::memcpy(Bytes.data() + Position, data, count);
    Position += count;
}

PImage GrayCopy(const PImage& image) {
    PImage out = image;
    for (uint32_t& p : out.Pixels) {
        const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // The colour-matrix form: every output channel is the same weighted sum.
        const long v = std::lround(std::clamp(0.3 * r + 0.59 * g + 0.11 * b, 0.0, 255.0));
        const uint32_t y = static_cast<uint32_t>(v);
        p = (p & 0xFF000000u) | (y << 16) | (y << 8) | y;
    }
    return out;
}

uint32_t Premultiplied(uint32_t argb) {
    const uint32_t a = argb >> 24;
    // Red 200 at alpha 128 becomes 25600 / 255 = 100.
    const uint32_t r = ((argb >> 16) & 0xFF) * a / 255, g = ((argb >> 8) & 0xFF) * a / 255, b = (argb & 0xFF) * a / 255;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

void CopyPixelRows(uint32_t* to, size_t toStride, const uint32_t* from, size_t fromStride, int width, int height) {
    // A negative width would turn into a huge size_t byte count below.
    if (width <= 0) return;
    for (int y = 0; y < height; ++y)
        std::memcpy(to + size_t(y) * toStride, from + size_t(y) * fromStride, size_t(width) * sizeof(uint32_t));
}

uint32_t Unpremultiplied(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 0 || a == 255) return argb;
    // 100 at alpha 128 gives 199, as the division rounds down. A channel above its alpha would
    // pass 255 and spill into its neighbour's bits without the cap.
    const uint32_t r = std::min(255u, ((argb >> 16) & 0xFF) * 255 / a);
    const uint32_t g = std::min(255u, ((argb >> 8) & 0xFF) * 255 / a);
    const uint32_t b = std::min(255u, (argb & 0xFF) * 255 / a);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace plat
