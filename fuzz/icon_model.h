// SPDX-License-Identifier: MIT
// Valid icon and bitmap files built from fuzzer bytes, each with the picture
// it must decode to, worked out here apart from the program's reader: the
// sizes, bit depths 1, 4, 8, 24 and 32 (also with bit-field masks), short
// palettes, AND masks and alpha; and compressed (PNG) entries and entries
// whose directory width is not their image's, which the reader refuses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace iconmodel {

struct TPicture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;  // 0xAARRGGBB, top row first
};

struct TFile {
    std::vector<uint8_t> Bytes;
    int Desired = 32;                  // the size asked of the icon reader
    std::optional<TPicture> Expected;  // nothing when the reader must refuse
};

// An icon file of one to three entries.
TFile MakeIcon(const uint8_t* data, size_t size);
// A bitmap file.
TFile MakeBitmap(const uint8_t* data, size_t size);

}  // namespace iconmodel
