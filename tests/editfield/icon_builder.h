// SPDX-License-Identifier: MIT
// Builds icon and bitmap files in memory for the reader tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testicons {

inline void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
inline void Set32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// One image of an icon file: a square of `width` pixels filled with one
// colour (0xAARRGGBB). 32-bit images store the alpha; 24-bit images get
// their transparency from the mask, which marks the left half transparent
// when `maskLeftHalf` is set.
struct Entry {
    int Width = 16;
    int DirHeight = -1;  // directory height byte; -1 = the width
    int Bpp = 32;
    uint32_t Fill = 0xFF112233;
    bool MaskLeftHalf = false;
};

inline std::vector<uint8_t> DibOf(const Entry& e) {
    std::vector<uint8_t> d;
    const int w = e.Width;
    const uint32_t stride = ((uint32_t(w) * uint32_t(e.Bpp) + 31) / 32) * 4;
    const uint32_t maskStride = ((uint32_t(w) + 31) / 32) * 4;
    Put32(d, 40);
    Put32(d, uint32_t(w));
    Put32(d, uint32_t(2 * w));
    Put16(d, 1);
    Put16(d, uint32_t(e.Bpp));
    Put32(d, 0);
    Put32(d, (stride + maskStride) * uint32_t(w));
    for (int i = 0; i < 4; ++i) Put32(d, 0);
    for (int y = 0; y < w; ++y) {
        size_t start = d.size();
        for (int x = 0; x < w; ++x) {
            d.push_back(uint8_t(e.Fill));
            d.push_back(uint8_t(e.Fill >> 8));
            d.push_back(uint8_t(e.Fill >> 16));
            if (e.Bpp == 32) d.push_back(uint8_t(e.Fill >> 24));
        }
        while (d.size() - start < stride) d.push_back(0);
    }
    for (int y = 0; y < w; ++y) {
        std::vector<uint8_t> row(maskStride, 0);
        if (e.MaskLeftHalf) {
            for (int x = 0; x < w / 2; ++x) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        }
        d.insert(d.end(), row.begin(), row.end());
    }
    return d;
}

inline std::vector<uint8_t> IconFile(const std::vector<Entry>& entries) {
    std::vector<uint8_t> f;
    Put16(f, 0);
    Put16(f, 1);
    Put16(f, uint32_t(entries.size()));
    std::vector<std::vector<uint8_t>> images;
    for (const Entry& e : entries) images.push_back(DibOf(e));
    uint32_t offset = 6 + 16 * uint32_t(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        f.push_back(uint8_t(e.Width));
        f.push_back(uint8_t(e.DirHeight < 0 ? e.Width : e.DirHeight));
        f.push_back(0);
        f.push_back(0);
        Put16(f, 1);
        Put16(f, uint32_t(e.Bpp));
        Put32(f, uint32_t(images[i].size()));
        Put32(f, offset);
        offset += uint32_t(images[i].size());
    }
    for (const auto& img : images) f.insert(f.end(), img.begin(), img.end());
    return f;
}

}  // namespace testicons
