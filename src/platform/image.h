// SPDX-License-Identifier: MIT
// Pictures of the platform layer: a plain ARGB pixel image used for icons and
// bitmaps, a memory stream, and decoding of encoded image bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// Non-premultiplied 0xAARRGGBB pixels, top row first.
struct PImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;

    PImage() = default;
    PImage(int w, int h, uint32_t fill = 0) : Width(w), Height(h), Pixels(size_t(w) * size_t(h), fill) {}
    bool Empty() const { return Width <= 0 || Height <= 0; }
    uint32_t At(int x, int y) const { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
    uint32_t& At(int x, int y) { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
};

// A growable byte stream with a read position, standing for an in-memory
// stream object.
struct TMemoryStream {
    std::vector<uint8_t> Bytes;
    size_t Position = 0;

    void Write(const void* data, size_t count);
    void Seek(size_t pos) { Position = pos < Bytes.size() ? pos : Bytes.size(); }
    size_t Size() const { return Bytes.size(); }
};

// Decodes encoded image bytes (PNG, BMP, ICO and the other formats the
// imaging layer knows). Answers nothing when the bytes do not decode.
std::optional<PImage> DecodeImage(const uint8_t* data, size_t size);

// The same image with each pixel's red, green and blue replaced by
// 0.3 R + 0.59 G + 0.11 B (alpha unchanged).
PImage GrayCopy(const PImage& image);

// A pixel (0xAARRGGBB) with its red, green and blue multiplied by its alpha
// (alpha / 255, rounded down), the form a device that blends premultiplied
// colours keeps.
uint32_t Premultiplied(uint32_t argb);
// The reverse, for a pixel of alpha 1 to 254: each channel times 255 /
// alpha, rounded down and at most 255. Pixels of alpha 0 or 255 come back
// unchanged.
uint32_t Unpremultiplied(uint32_t argb);

// Copies `height` rows of `width` pixels from rows `fromStride` pixels apart
// (the top row first) to rows `toStride` pixels apart.
void CopyPixelRows(uint32_t* to, size_t toStride, const uint32_t* from, size_t fromStride, int width, int height);

// Icons of the desktop theme by name (for example "document-open"); empty
// when the theme has no such icon. The image is size x size.
std::optional<PImage> ThemeIcon(const std::string& name, int size);

}  // namespace plat
