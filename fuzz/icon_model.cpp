// SPDX-License-Identifier: MIT
// The icon and bitmap models: each picture is made first, as the pixels it
// must show, and then written out in the file format, so that the expected
// picture never comes from reading the bytes back.
#include "icon_model.h"

#include <cstdlib>

namespace iconmodel {
namespace {

// Choices out of the fuzzer's bytes; past their end a small pseudo-random
// sequence fills pixels, so that short inputs still make large pictures.
class TBytes {
public:
    TBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    unsigned Byte() {
        if (at_ < size_) return data_[at_++];
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<unsigned>(state_ >> 24) & 0xFF;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
    uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// A DIB's content: the colour, the optional AND mask and how it is stored.
struct TDib {
    int Width = 1;
    int Height = 1;
    int Bpp = 32;
    bool Fields = false;        // 32 bits through bit-field masks
    uint32_t Masks[3] = {};     // red, green, blue when Fields
    uint32_t PaletteCount = 0;  // entries written (0 in the header means all)
    bool CountInHeader = false;
    std::vector<uint32_t> Palette;  // 0x00RRGGBB
    std::vector<uint32_t> Words;    // per pixel, top row first: an index, or the stored word
    std::vector<bool> Mask;         // per pixel, top row first: 1 = transparent
};

int BitsOf(uint32_t m) { return __builtin_popcount(m); }

uint32_t Scale(uint32_t word, uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = __builtin_ctz(mask);
    const uint32_t top = (1u << BitsOf(mask)) - 1;
    const uint32_t v = (word & mask) >> shift;
    // A field of n bits stretched over 0..255, rounded to nearest.
    return top == 0xFF ? v : static_cast<uint32_t>((uint64_t(v) * 255 + top / 2) / top);
}

// The picture of a DIB; with `maskRows` the mask decides transparency when
// no pixel carries alpha.
TPicture PictureOf(const TDib& d, bool withMask) {
    TPicture p;
    p.Width = d.Width;
    p.Height = d.Height;
    bool alpha = false;
    for (size_t i = 0; i < d.Words.size(); ++i) {
        const uint32_t w = d.Words[i];
        uint32_t argb = 0;
        if (d.Bpp <= 8) {
            argb = w < d.Palette.size() ? d.Palette[w] : 0;
        } else if (d.Bpp == 24) {
            argb = w & 0xFFFFFF;
        } else if (d.Fields) {
            argb = (Scale(w, d.Masks[0]) << 16) | (Scale(w, d.Masks[1]) << 8) | Scale(w, d.Masks[2]);
        } else {
            argb = w;
            alpha = alpha || (w >> 24) != 0;
        }
        p.Pixels.push_back(argb);
    }
    if (alpha) return p;
    for (size_t i = 0; i < p.Pixels.size(); ++i) {
        const bool clear = withMask && d.Mask[i];
        p.Pixels[i] = clear ? 0 : (p.Pixels[i] | 0xFF000000u);
    }
    return p;
}

TDib MakeDib(TBytes& b, int width, int height) {
    TDib d;
    d.Width = width;
    d.Height = height;
    static const int Depths[] = {1, 4, 8, 24, 32};
    const unsigned form = b.Byte();
    d.Bpp = Depths[form % 5];
    d.Fields = d.Bpp == 32 && (form & 0x10);
    if (d.Fields) {
        // Contiguous fields of 1 to 8 bits somewhere in the word.
        for (uint32_t& m : d.Masks) {
            const int bits = 1 + b.Byte() % 8;
            const int shift = b.Byte() % (33 - bits);
            m = static_cast<uint32_t>(((uint64_t{1} << bits) - 1) << shift);
        }
    }
    if (d.Bpp <= 8) {
        const uint32_t full = 1u << d.Bpp;
        d.CountInHeader = form & 0x20;
        d.PaletteCount = d.CountInHeader ? 1 + b.Byte() % full : full;
        for (uint32_t i = 0; i < d.PaletteCount; ++i)
            d.Palette.push_back((b.Byte() << 16) | (b.Byte() << 8) | b.Byte());
    }
    const bool noAlpha = form & 0x40;  // 32-bit words without alpha: the mask decides
    const bool noMask = form & 0x80;
    for (int i = 0; i < width * height; ++i) {
        uint32_t w = 0;
        if (d.Bpp <= 8) {
            w = b.Byte() & ((1u << d.Bpp) - 1);
        } else {
            w = (b.Byte() << 16) | (b.Byte() << 8) | b.Byte();
            if (d.Bpp == 32) w |= d.Fields ? (b.Byte() << 24) : noAlpha ? 0 : (b.Byte() << 24);
        }
        d.Words.push_back(w);
        d.Mask.push_back(!noMask && (b.Byte() & 1));
    }
    return d;
}

// The header (40 bytes, or more with masks), the palette, the colour rows
// stored bottom first unless `topDown`, and the mask rows when `withMask`.
std::vector<uint8_t> WriteDib(const TDib& d, int32_t storedHeight, bool topDown, bool withMask) {
    std::vector<uint8_t> out;
    const uint32_t stride = ((uint32_t(d.Width) * uint32_t(d.Bpp) + 31) / 32) * 4;
    const uint32_t maskStride = ((uint32_t(d.Width) + 31) / 32) * 4;
    Put32(out, 40);
    Put32(out, uint32_t(d.Width));
    Put32(out, uint32_t(storedHeight));
    Put16(out, 1);
    Put16(out, uint32_t(d.Bpp));
    Put32(out, d.Fields ? 3 : 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, d.CountInHeader ? d.PaletteCount : 0);
    Put32(out, 0);
    if (d.Fields) {
        for (const uint32_t m : d.Masks) Put32(out, m);
    }
    for (const uint32_t c : d.Palette) Put32(out, c);
    for (int r = 0; r < d.Height; ++r) {
        const int y = topDown ? r : d.Height - 1 - r;
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < d.Width; ++x) {
            const uint32_t w = d.Words[size_t(y) * size_t(d.Width) + size_t(x)];
            if (d.Bpp <= 8) {
                const int bit = x * d.Bpp;
                row[size_t(bit / 8)] |= uint8_t(w << (8 - d.Bpp - bit % 8));
            } else {
                for (int k = 0; k < d.Bpp / 8; ++k) row[size_t(x * (d.Bpp / 8) + k)] = uint8_t(w >> (8 * k));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    if (withMask) {
        for (int r = 0; r < d.Height; ++r) {
            const int y = d.Height - 1 - r;
            std::vector<uint8_t> row(maskStride, 0);
            for (int x = 0; x < d.Width; ++x) {
                if (d.Mask[size_t(y) * size_t(d.Width) + size_t(x)]) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
            }
            out.insert(out.end(), row.begin(), row.end());
        }
    }
    return out;
}

}  // namespace

TFile MakeIcon(const uint8_t* data, size_t size) {
    TBytes b(data, size);
    TFile f;
    const int count = 1 + int(b.Byte() % 3);
    f.Desired = int(b.Byte() % 80);
    struct TEntry {
        int Width;
        int DirWidth;  // what the directory says: now and then not the image's width
        bool Png;
        std::vector<uint8_t> Image;
        std::optional<TPicture> Picture;
    };
    std::vector<TEntry> entries;
    for (int i = 0; i < count; ++i) {
        static const int Sizes[] = {16, 1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 17, 24, 32};
        const unsigned s = b.Byte();
        TEntry e;
        e.Width = (s & 0x80) ? 1 + int(b.Byte() % 16) : Sizes[s % 14];
        e.Png = (s & 0x70) == 0x70;
        e.DirWidth = (s & 0x70) == 0x60 ? e.Width + 1 : e.Width;
        if (e.Png) {
            e.Image = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D};
        } else {
            const TDib d = MakeDib(b, e.Width, e.Width);
            const bool withMask = d.Bpp != 32 || !(b.Byte() & 1);  // a 32-bit entry may go without
            e.Image = WriteDib(d, 2 * e.Width, false, withMask);
            if (e.DirWidth == e.Width) e.Picture = PictureOf(d, withMask);
        }
        entries.push_back(std::move(e));
    }
    Put16(f.Bytes, 0);
    Put16(f.Bytes, 1);
    Put16(f.Bytes, uint32_t(count));
    uint32_t offset = 6 + 16 * uint32_t(count);
    size_t chosen = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const TEntry& e = entries[i];
        f.Bytes.push_back(uint8_t(e.DirWidth));
        f.Bytes.push_back(uint8_t((b.Byte() & 1) && e.DirWidth < 128 ? 2 * e.DirWidth : e.DirWidth));
        f.Bytes.push_back(0);
        f.Bytes.push_back(0);
        Put16(f.Bytes, 1);
        Put16(f.Bytes, 32);
        Put32(f.Bytes, uint32_t(e.Image.size()));
        Put32(f.Bytes, offset);
        offset += uint32_t(e.Image.size());
        if (std::abs(e.DirWidth - f.Desired) < std::abs(entries[chosen].DirWidth - f.Desired)) chosen = i;
    }
    for (const TEntry& e : entries) f.Bytes.insert(f.Bytes.end(), e.Image.begin(), e.Image.end());
    f.Expected = entries[chosen].Picture;
    return f;
}

TFile MakeBitmap(const uint8_t* data, size_t size) {
    TBytes b(data, size);
    TFile f;
    const int width = 1 + int(b.Byte() % 24);
    const int height = 1 + int(b.Byte() % 24);
    const bool topDown = b.Byte() & 1;
    const TDib d = MakeDib(b, width, height);
    const std::vector<uint8_t> dib = WriteDib(d, topDown ? -height : height, topDown, false);
    const size_t header = 40 + (d.Fields ? 12 : 0) + 4 * d.Palette.size();
    const uint32_t gap = b.Byte() % 4 * 4;  // bytes between the palette and the pixels
    f.Bytes = {'B', 'M'};
    Put32(f.Bytes, uint32_t(14 + dib.size() + gap));
    Put32(f.Bytes, 0);
    Put32(f.Bytes, uint32_t(14 + header + gap));
    f.Bytes.insert(f.Bytes.end(), dib.begin(), dib.begin() + std::ptrdiff_t(header));
    f.Bytes.insert(f.Bytes.end(), gap, 0xAB);
    f.Bytes.insert(f.Bytes.end(), dib.begin() + std::ptrdiff_t(header), dib.end());
    f.Expected = PictureOf(d, false);
    return f;
}

}  // namespace iconmodel
