// SPDX-License-Identifier: MIT
// The icon and bitmap readers refuse a picture larger than any icon needs
// before decoding it: counted through this program's own operator new, such
// a file costs no large allocation and almost no time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "icon_builder.h"
#include "platform/iconfile.h"

namespace {
// Bytes asked of operator new while `counting` is set.
bool counting = false;
size_t counted = 0;
}  // namespace

// The pair works on malloc and free; GCC, seeing both inlined, takes free
// for the release of a pointer of another allocator.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(size_t size) {
    if (counting) counted += size;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

using testicons::Put16;
using testicons::Put32;

// A BITMAPINFOHEADER of a one-bit picture with a black-and-white palette,
// followed by `bitBytes` bytes of pixels (all set).
std::vector<uint8_t> OneBitDib(int32_t width, int32_t storedHeight, size_t bitBytes) {
    std::vector<uint8_t> d;
    Put32(d, 40);
    Put32(d, uint32_t(width));
    Put32(d, uint32_t(storedHeight));
    Put16(d, 1);
    Put16(d, 1);
    for (int i = 0; i < 6; ++i) Put32(d, 0);
    Put32(d, 0x00000000);
    Put32(d, 0x00FFFFFF);
    d.resize(d.size() + bitBytes, 0xFF);
    return d;
}

// An icon file of one entry whose directory gives it `dirWidth` pixels.
std::vector<uint8_t> IconOf(int dirWidth, const std::vector<uint8_t>& dib) {
    std::vector<uint8_t> f;
    Put16(f, 0);
    Put16(f, 1);
    Put16(f, 1);
    f.push_back(uint8_t(dirWidth));
    f.push_back(uint8_t(dirWidth));
    f.push_back(0);
    f.push_back(0);
    Put16(f, 1);
    Put16(f, 1);
    Put32(f, uint32_t(dib.size()));
    Put32(f, 22);
    f.insert(f.end(), dib.begin(), dib.end());
    return f;
}

// A bitmap file around a DIB (its 14-byte file header).
std::vector<uint8_t> BitmapOf(const std::vector<uint8_t>& dib) {
    std::vector<uint8_t> f = {'B', 'M'};
    Put32(f, uint32_t(14 + dib.size()));
    Put32(f, 0);
    Put32(f, 14 + 40 + 8);
    f.insert(f.end(), dib.begin(), dib.end());
    return f;
}

// Stride of a one-bit row, padded to 4 bytes.
size_t OneBitStride(int64_t width) { return size_t((width + 31) / 32) * 4; }

struct LimitCase {
    std::string Name;
    bool Icon;       // an icon file, else a bitmap file
    int DirWidth;    // the icon directory's width byte
    int32_t Width;   // the DIB header's width
    int32_t Height;  // the picture's rows (an icon stores twice as many)
    bool Readable;
};

class OversizedPicture : public testing::TestWithParam<LimitCase> {};

TEST_P(OversizedPicture, IsRefusedBeforeDecodingOrReadWhenWithinTheCap) {
    const LimitCase& c = GetParam();
    const size_t rows = size_t(c.Height) * (c.Icon ? 2 : 1);
    const std::vector<uint8_t> dib = OneBitDib(c.Width, int32_t(rows), OneBitStride(c.Width) * rows);
    const std::vector<uint8_t> file = c.Icon ? IconOf(c.DirWidth, dib) : BitmapOf(dib);

    counted = 0;
    counting = true;
    const auto start = std::chrono::steady_clock::now();
    const std::optional<plat::PImage> img =
        c.Icon ? plat::ReadIconFile(file.data(), file.size(), 32) : plat::ReadBitmapFile(file.data(), file.size());
    const auto took = std::chrono::steady_clock::now() - start;
    counting = false;

    ASSERT_EQ(img.has_value(), c.Readable);
    if (c.Readable) {
        EXPECT_EQ(img->Width, c.Width);
        EXPECT_EQ(img->Height, c.Height);
        // Every bit is set: palette entry 1, opaque in a bitmap; an icon's
        // mask bits are set too, which makes its pixels transparent.
        EXPECT_EQ(img->At(c.Width - 1, c.Height - 1), c.Icon ? 0u : 0xFFFFFFFFu);
        return;
    }
    EXPECT_LT(counted, size_t(64) << 10) << "bytes allocated for a refused picture";
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 10);
}

INSTANTIATE_TEST_SUITE_P(IconReader, OversizedPicture,
                         testing::Values(
                             // The 32 MiB one-bit 16384x16384 picture behind a directory entry of 16.
                             LimitCase{"HugeDibUnderASmallDirectoryEntry", true, 16, 16384, 16384, false},
                             // Within the cap, but not the width the directory gives.
                             LimitCase{"DibWiderThanItsDirectoryEntry", true, 16, 1024, 1024, false},
                             // The directory agrees on the width; the height is what is too large.
                             LimitCase{"DirectoryWidthWithAHugeHeight", true, 200, 200, 16384, false},
                             LimitCase{"HugeBitmapFile", false, 0, 16384, 16384, false},
                             LimitCase{"BitmapOneRowTooWide", false, 0, 1025, 1, false},
                             LimitCase{"BitmapOneRowTooTall", false, 0, 1, 1025, false},
                             LimitCase{"BitmapAtTheCap", false, 0, 1024, 1024, true},
                             LimitCase{"IconOfTheLargestDirectoryWidth", true, 255, 255, 255, true}),
                         [](const testing::TestParamInfo<LimitCase>& info) { return info.param.Name; });

}  // namespace
