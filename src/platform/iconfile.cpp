// SPDX-License-Identifier: MIT
// The program's own readers of icon files and bitmap files. Every offset and
// size read from the bytes is checked against the data before it is used, so
// broken or hostile files give nothing instead of reading out of bounds.
#include "platform/iconfile.h"

#include <cstdlib>
#include <limits>

namespace plat {
namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

int32_t S32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

// Pictures larger than this on a side are not read (an icon entry is at most
// 256 wide; bitmaps of the program are 16), so that no file, however it is
// made, has a picture of more than 4 MiB decoded.
constexpr int64_t MaxSide = 1024;

constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_BITFIELDS = 3;

// Bytes of one row of `width` pixels at `bpp` bits, padded to 4 bytes.
uint64_t Stride(int64_t width, int bpp) {
    return ((static_cast<uint64_t>(width) * static_cast<uint64_t>(bpp) + 31) / 32) * 4;
}

// A channel value out of a pixel word through a bit-field mask.
uint32_t Channel(uint32_t word, uint32_t mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    const uint32_t m = mask >> shift;
    const uint32_t v = (word >> shift) & m;
    return m == 0xFF ? v : static_cast<uint32_t>((uint64_t(v) * 255 + m / 2) / m);
}

struct TDib {
    int Width = 0;
    int Height = 0;  // rows of the colour image
    bool TopDown = false;
    int Bpp = 0;
    uint32_t Compression = BI_RGB;
    uint32_t Masks[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};  // r, g, b, a
    const uint8_t* Palette = nullptr;
    uint32_t PaletteCount = 0;
    const uint8_t* Bits = nullptr;      // colour rows
    const uint8_t* MaskBits = nullptr;  // AND mask rows, or nullptr
};

// Reads the colour of pixel (x, row) of the stored row order as 0x00RRGGBB
// plus the raw alpha byte of 32-bit pixels (0 otherwise).
void ReadPixel(const TDib& d, const uint8_t* row, int x, uint32_t& rgb, uint32_t& alpha) {
    alpha = 0;
    switch (d.Bpp) {
        case 32: {
            const uint8_t* p = row + size_t(x) * 4;
            if (d.Compression == BI_BITFIELDS) {
                const uint32_t w = U32(p);
                rgb = (Channel(w, d.Masks[0]) << 16) | (Channel(w, d.Masks[1]) << 8) | Channel(w, d.Masks[2]);
                alpha = Channel(w, d.Masks[3]);
            } else {
                rgb = (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
                alpha = p[3];
            }
            return;
        }
        case 24: {
            const uint8_t* p = row + size_t(x) * 3;
            rgb = (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
            return;
        }
        default: {
            const int perByte = 8 / d.Bpp;
            const uint8_t byte = row[size_t(x / perByte)];
            const int shift = 8 - d.Bpp * (x % perByte + 1);
            const uint32_t index = (byte >> shift) & ((1u << d.Bpp) - 1);
            if (index >= d.PaletteCount) {
                rgb = 0;
                return;
            }
            const uint8_t* c = d.Palette + size_t(index) * 4;
            rgb = (uint32_t(c[2]) << 16) | (uint32_t(c[1]) << 8) | c[0];
            return;
        }
    }
}

// The picture of a parsed DIB. Alpha: a 32-bit image with any non-zero alpha
// byte keeps its alpha; otherwise the AND mask decides (1 = transparent), and
// without a mask the picture is opaque.
PImage Decode(const TDib& d) {
    PImage img(d.Width, d.Height);
    const uint64_t stride = Stride(d.Width, d.Bpp);
    const uint64_t maskStride = Stride(d.Width, 1);

    bool anyAlpha = false;
    for (int y = 0; y < d.Height; ++y) {
        const int stored = d.TopDown ? y : d.Height - 1 - y;
        const uint8_t* row = d.Bits + stride * uint64_t(stored);
        for (int x = 0; x < d.Width; ++x) {
            uint32_t rgb = 0, alpha = 0;
            ReadPixel(d, row, x, rgb, alpha);
            if (alpha != 0) anyAlpha = true;
            img.At(x, y) = (alpha << 24) | rgb;
        }
    }
    if (anyAlpha) return img;

    for (int y = 0; y < d.Height; ++y) {
        const int stored = d.TopDown ? y : d.Height - 1 - y;
        const uint8_t* maskRow = d.MaskBits ? d.MaskBits + maskStride * uint64_t(stored) : nullptr;
        for (int x = 0; x < d.Width; ++x) {
            const bool transparent = maskRow && ((maskRow[x / 8] >> (7 - x % 8)) & 1);
            uint32_t& p = img.At(x, y);
            p = transparent ? 0 : (p | 0xFF000000u);
        }
    }
    return img;
}

// Parses the BITMAPINFOHEADER (or a later version) at `dib`, of which `avail`
// bytes are readable, up to and including its palette. Fills everything but
// the pixel pointers; `rows` is the header's height as stored.
bool ParseHeader(const uint8_t* dib, uint64_t avail, TDib& d, int64_t& rows, uint64_t& headerBytes) {
    if (avail < 40) return false;
    const uint32_t headerSize = U32(dib);
    if (headerSize < 40 || headerSize > avail) return false;
    const int64_t width = S32(dib + 4);
    const int64_t height = S32(dib + 8);
    const int bpp = U16(dib + 14);
    const uint32_t compression = U32(dib + 16);
    const uint32_t clrUsed = U32(dib + 32);
    if (width <= 0 || width > MaxSide || height == 0 || std::llabs(height) > 2 * MaxSide) return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
    if (compression != BI_RGB && !(compression == BI_BITFIELDS && bpp == 32)) return false;

    uint64_t pos = headerSize;
    d.Width = static_cast<int>(width);
    d.Bpp = bpp;
    d.Compression = compression;
    rows = height;
    if (compression == BI_BITFIELDS) {
        if (headerSize >= 52) {
            // Later header versions hold the masks (the alpha mask from 56 bytes on).
            for (int i = 0; i < 3; ++i) d.Masks[i] = U32(dib + 40 + 4 * i);
            d.Masks[3] = headerSize >= 56 ? U32(dib + 52) : 0;
        } else {
            // The three masks follow a plain 40-byte header; no alpha mask then.
            if (avail < pos + 12) return false;
            for (int i = 0; i < 3; ++i) d.Masks[i] = U32(dib + pos + 4 * uint64_t(i));
            d.Masks[3] = 0;
            pos += 12;
        }
    }
    if (bpp <= 8) {
        const uint32_t full = 1u << bpp;
        const uint32_t count = clrUsed == 0 ? full : clrUsed;
        if (count > full) return false;
        if (avail < pos + uint64_t(count) * 4) return false;
        d.Palette = dib + pos;
        d.PaletteCount = count;
        pos += uint64_t(count) * 4;
    }
    headerBytes = pos;
    return true;
}

// The image of one icon entry (a DIB with its colour rows and AND mask) whose
// directory gives it `width` pixels. A header of another width is refused
// before anything is decoded.
std::optional<PImage> DecodeIconImage(const uint8_t* dib, uint64_t avail, int width) {
    static const uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (avail >= 8) {
        bool png = true;
        for (int i = 0; i < 8; ++i) png = png && dib[i] == PngSignature[i];
        if (png) return std::nullopt;  // compressed entries are not read
    }
    TDib d;
    int64_t rows = 0;
    uint64_t pos = 0;
    if (!ParseHeader(dib, avail, d, rows, pos) || d.Width != width) return std::nullopt;
    // The stored height counts the colour image and the mask.
    if (rows <= 0 || rows % 2 != 0) return std::nullopt;
    d.Height = static_cast<int>(rows / 2);
    const uint64_t colourBytes = Stride(d.Width, d.Bpp) * uint64_t(d.Height);
    const uint64_t maskBytes = Stride(d.Width, 1) * uint64_t(d.Height);
    if (avail < pos + colourBytes) return std::nullopt;
    d.Bits = dib + pos;
    if (avail >= pos + colourBytes + maskBytes) {
        d.MaskBits = dib + pos + colourBytes;
    } else if (d.Bpp != 32) {
        return std::nullopt;  // without alpha the mask is the only transparency
    }
    return Decode(d);
}

}  // namespace

std::optional<PImage> ReadIconFile(const uint8_t* data, size_t size, int desiredSize) {
    if (data == nullptr || size < 6) return std::nullopt;
    if (U16(data) != 0 || U16(data + 2) != 1) return std::nullopt;
    const uint32_t count = U16(data + 4);
    if (count == 0 || 6 + uint64_t(count) * 16 > size) return std::nullopt;

    // Every entry must be sound before one is chosen: a width of 0 or a height
    // other than the width or twice the width makes the whole file unreadable.
    uint32_t chosen = 0;
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* e = data + 6 + size_t(i) * 16;
        const int w = e[0];
        const int h = e[1];
        if (w == 0 || (h != w && h != 2 * w)) return std::nullopt;
        const int64_t distance = std::llabs(int64_t(w) - int64_t(desiredSize));
        if (distance < bestDistance) {  // strict: the first entry wins a tie
            bestDistance = distance;
            chosen = i;
        }
    }

    const uint8_t* e = data + 6 + size_t(chosen) * 16;
    const uint64_t bytes = U32(e + 8);
    const uint64_t offset = U32(e + 12);
    if (offset >= size || bytes > size - offset) return std::nullopt;
    return DecodeIconImage(data + offset, bytes, e[0]);
}

std::optional<PImage> ReadBitmapFile(const uint8_t* data, size_t size) {
    if (data == nullptr || size < 14 + 40) return std::nullopt;
    if (data[0] != 'B' || data[1] != 'M') return std::nullopt;
    const uint64_t bitsOffset = U32(data + 10);
    TDib d;
    int64_t rows = 0;
    uint64_t headerBytes = 0;
    if (!ParseHeader(data + 14, size - 14, d, rows, headerBytes)) return std::nullopt;
    d.TopDown = rows < 0;
    if (std::llabs(rows) > MaxSide) return std::nullopt;
    d.Height = static_cast<int>(std::llabs(rows));
    if (bitsOffset < 14 + headerBytes || bitsOffset > size) return std::nullopt;
    const uint64_t colourBytes = Stride(d.Width, d.Bpp) * uint64_t(d.Height);
    if (size - bitsOffset < colourBytes) return std::nullopt;
    d.Bits = data + bitsOffset;
    return Decode(d);  // no mask: opaque unless it carries alpha
}

}  // namespace plat
