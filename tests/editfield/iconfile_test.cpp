// SPDX-License-Identifier: MIT
// The program's icon-file and bitmap-file readers, the embedded files and
// BitmapToIcon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editfield/BitmapToIcon.h"
#include "editfield/EmbeddedIconFiles.h"
#include "icon_builder.h"
#include "platform/iconfile.h"

namespace {

using testicons::Entry;
using testicons::IconFile;

std::optional<plat::PImage> Read(const std::vector<uint8_t>& f, int desired = 32) {
    return plat::ReadIconFile(f.data(), f.size(), desired);
}

int CountAlpha(const plat::PImage& img, bool opaque) {
    int n = 0;
    for (uint32_t p : img.Pixels) n += opaque ? (p >> 24) == 255 : (p >> 24) == 0;
    return n;
}

TEST(EmbeddedIcons, EveryFileIsAPlain16x16IconWithAlpha) {
    struct File {
        std::string Name;
        const uint8_t* Data;
        size_t Size;
    };
    std::vector<File> files;
    for (int i = 0; i < FieldIconFileCount; ++i)
        files.push_back({"field " + std::to_string(i), FieldIconFile(i), FieldIconFileSize(i)});
    for (int i = 0; i < HintIconFileCount; ++i)
        files.push_back({"hint " + std::to_string(i), HintIconFile(i), HintIconFileSize(i)});
    for (const File& f : files) {
        SCOPED_TRACE(f.Name);
        ASSERT_NE(f.Data, nullptr);
        ASSERT_EQ(f.Size, 1150u);
        // The fixed layout of the program's icon files.
        EXPECT_EQ(f.Data[4], 1);                            // one image
        EXPECT_EQ(f.Data[6], 16);                           // 16 wide
        EXPECT_EQ(f.Data[12], 32);                          // 32 bits per pixel
        auto img = plat::ReadIconFile(f.Data, f.Size, 32);  // asks for 32, gets 16
        ASSERT_TRUE(img);
        EXPECT_EQ(img->Width, 16);
        EXPECT_EQ(img->Height, 16);
        // Real pictures: opaque inside, antialiased (partly transparent) edges.
        int clear = 0;
        for (uint32_t p : img->Pixels) clear += (p >> 24) < 128;
        EXPECT_GT(clear, 0);
        EXPECT_GT(CountAlpha(*img, true), 20);
        EXPECT_LT(CountAlpha(*img, true) + CountAlpha(*img, false), 256);
    }
    EXPECT_EQ(FieldIconFile(6), nullptr);
    EXPECT_EQ(HintIconFileSize(-1), 0u);
}

TEST(EmbeddedIcons, PicturesShowWhatTheyStandFor) {
    // A few pixels that prove the point of a picture.
    auto icon = [](const uint8_t* d, size_t n) { return *plat::ReadIconFile(d, n, 16); };
    auto red = [](uint32_t p) { return int((p >> 16) & 0xFF); };
    auto green = [](uint32_t p) { return int((p >> 8) & 0xFF); };
    auto blue = [](uint32_t p) { return int(p & 0xFF); };
    // The check mark is green along its stroke.
    plat::PImage check = icon(FieldIconFile(4), FieldIconFileSize(4));
    uint32_t p = check.At(6, 11);
    EXPECT_EQ(p >> 24, 255u);
    EXPECT_GT(green(p), red(p) + 40);
    // The crossed check mark has a dark red centre.
    plat::PImage crossed = icon(FieldIconFile(5), FieldIconFileSize(5));
    p = crossed.At(8, 8);
    EXPECT_GT(red(p), 100);
    EXPECT_LT(green(p), 60);
    // The error hint: white centre, red rim.
    plat::PImage error = icon(HintIconFile(3), HintIconFileSize(3));
    EXPECT_EQ(error.At(8, 8) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_GT(red(error.At(8, 2)), 150);
    EXPECT_EQ(error.At(0, 0) >> 24, 0u);  // outside the circle
    // The warning hint is yellow beside its black mark.
    plat::PImage warning = icon(HintIconFile(1), HintIconFileSize(1));
    p = warning.At(5, 12);
    EXPECT_GT(red(p), 200);
    EXPECT_GT(green(p), 150);
    EXPECT_LT(blue(p), 80);
    EXPECT_LT(red(warning.At(8, 7)) + green(warning.At(8, 7)), 60);
}

TEST(IconReader, ChoosesTheClosestWidthFirstOnTies) {
    const auto file = IconFile({{16, -1, 32, 0xFF000016}, {32, -1, 32, 0xFF000032}, {48, -1, 32, 0xFF000048}});
    struct Case {
        int Desired;
        int Width;
    } cases[] = {{32, 32}, {16, 16}, {48, 48}, {100, 48}, {1, 16}, {24, 16}, {40, 32}, {41, 48}};
    for (const Case& c : cases) {
        auto img = Read(file, c.Desired);
        ASSERT_TRUE(img) << c.Desired;
        EXPECT_EQ(img->Width, c.Width) << c.Desired;
        EXPECT_EQ(img->Height, c.Width) << c.Desired;
        // The fills are the widths written as hexadecimal digits: 0x16, 0x32, 0x48.
        EXPECT_EQ(img->At(0, 0), 0xFF000000u | uint32_t(c.Width / 10 * 16 + c.Width % 10));
    }
    // Equal widths: the first entry.
    auto twins = Read(IconFile({{16, -1, 32, 0xFF0000AA}, {16, -1, 32, 0xFF0000BB}}), 16);
    ASSERT_TRUE(twins);
    EXPECT_EQ(twins->At(3, 3), 0xFF0000AAu);
}

TEST(IconReader, MaskGivesTransparencyWithoutAlpha) {
    auto img = Read(IconFile({{16, -1, 24, 0x00FF8040, true}}));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->At(2, 5), 0u);            // left half masked out
    EXPECT_EQ(img->At(12, 5), 0xFFFF8040u);  // right half opaque
    // A 32-bit image whose alpha is all zero falls back to the mask too.
    auto zeroAlpha = Read(IconFile({{16, -1, 32, 0x00123456, true}}));
    ASSERT_TRUE(zeroAlpha);
    EXPECT_EQ(zeroAlpha->At(1, 1), 0u);
    EXPECT_EQ(zeroAlpha->At(15, 15), 0xFF123456u);
    // With alpha, the alpha wins over the mask.
    auto alpha = Read(IconFile({{16, -1, 32, 0x80123456, true}}));
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->At(1, 1), 0x80123456u);
}

// The mask's bits run from a byte's high bit, the leftmost pixel, down; a
// mask of whole bytes (as the half above) cannot tell that order from its
// reverse.
TEST(IconReader, MaskBitsRunFromTheHighBitOfEachByte) {
    auto file = IconFile({{16, -1, 24, 0x00FF8040}});
    // The mask rows follow the 16 colour rows of 48 bytes; each is 4 bytes.
    const size_t mask = 6 + 16 + 40 + 16 * 48;
    for (size_t row = 0; row < 16; ++row) {
        file[mask + 4 * row] = 0x40;      // pixel 1
        file[mask + 4 * row + 1] = 0x01;  // pixel 15
    }
    auto img = Read(file);
    ASSERT_TRUE(img);
    for (int x = 0; x < 16; ++x) {
        const bool masked = x == 1 || x == 15;
        EXPECT_EQ(img->At(x, 7), masked ? 0u : 0xFFFF8040u) << "pixel " << x;
    }
}

TEST(IconReader, RowsAreStoredBottomFirst) {
    auto file = IconFile({{16, -1, 32, 0xFF000000}});
    // Pixel (0, 0) of the stored data is the bottom-left pixel.
    const size_t colour = 6 + 16 + 40;
    file[colour + 2] = 0xFF;  // red
    auto img = Read(file);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->At(0, 15), 0xFFFF0000u);
    EXPECT_EQ(img->At(0, 0), 0xFF000000u);
}

TEST(IconReader, BrokenFilesAreRejected) {
    const auto good = IconFile({{16, -1, 32}, {32, -1, 32}});
    ASSERT_TRUE(Read(good));
    struct Case {
        const char* Name;
        std::vector<uint8_t> Bytes;
    };
    std::vector<Case> cases;
    auto with = [&](const char* name, auto change) {
        auto b = good;
        change(b);
        cases.push_back({name, b});
    };
    cases.push_back({"empty", {}});
    cases.push_back({"header_only", std::vector<uint8_t>(good.begin(), good.begin() + 6)});
    cases.push_back({"cut_in_directory", std::vector<uint8_t>(good.begin(), good.begin() + 20)});
    cases.push_back({"cut_in_image", std::vector<uint8_t>(good.begin(), good.end() - 200)});
    with("reserved_set", [](auto& b) { b[0] = 1; });
    with("cursor_type", [](auto& b) { b[2] = 2; });
    with("no_images", [](auto& b) { b[4] = 0; });
    with("more_entries_than_bytes", [](auto& b) { b[4] = 200; });
    // a wrong entry that is not the one chosen still spoils the whole file
    with("zero_width_other_entry", [](auto& b) { b[6] = 0; });
    with("height_neither_w_nor_2w", [](auto& b) { b[7] = 20; });
    with("height_of_other_entry", [](auto& b) { b[6 + 16 + 1] = 31; });
    with("offset_past_end", [](auto& b) { testicons::Set32(b, 6 + 16 + 12, 100000); });
    with("size_past_end", [](auto& b) { testicons::Set32(b, 6 + 16 + 8, 0xFFFFFFF0u); });
    with("header_size_huge", [](auto& b) {
        const size_t at = b[6 + 16 + 12] | (b[6 + 16 + 13] << 8);
        testicons::Set32(b, at, 0x7FFFFFFF);
    });
    with("bits_per_pixel_odd", [](auto& b) {
        const size_t at = b[6 + 16 + 12] | (b[6 + 16 + 13] << 8);
        b[at + 14] = 7;
    });
    with("compressed", [](auto& b) {
        const size_t at = b[6 + 16 + 12] | (b[6 + 16 + 13] << 8);
        b[at + 16] = 1;
    });
    with("header_width_differs", [](auto& b) {
        const size_t at = b[6 + 16 + 12] | (b[6 + 16 + 13] << 8);
        b[at + 4] = 33;
    });
    with("png_entry", [](auto& b) {
        const size_t at = b[6 + 16 + 12] | (b[6 + 16 + 13] << 8);
        const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        for (int i = 0; i < 8; ++i) b[at + size_t(i)] = sig[i];
    });
    for (const Case& c : cases) {
        EXPECT_FALSE(plat::ReadIconFile(c.Bytes.data(), c.Bytes.size(), 32)) << c.Name;
    }
    EXPECT_FALSE(plat::ReadIconFile(nullptr, 1150, 32));
    // Every prefix of a real file is rejected without reading past it.
    const uint8_t* star = FieldIconFile(3);
    for (size_t n = 0; n < FieldIconFileSize(3) - 64; ++n) {
        std::vector<uint8_t> prefix(star, star + n);
        EXPECT_FALSE(plat::ReadIconFile(prefix.data(), prefix.size(), 32)) << n;
    }
}

TEST(IconReader, TwiceTheWidthIsAValidHeight) {
    auto img = Read(IconFile({{16, 32, 32, 0xFF445566}}));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->Width, 16);
    EXPECT_EQ(img->Height, 16);
}

TEST(BitmapReader, CalculatorBitmapsAre16x16With32Bits) {
    for (const char* name : {"BITMAP0", "BITMAP1", "BITMAP2"}) {
        SCOPED_TRACE(name);
        const uint8_t* data = BitmapResourceFile(name);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data[28], 32);  // bits per pixel
        auto img = plat::ReadBitmapFile(data, BitmapResourceFileSize(name));
        ASSERT_TRUE(img);
        EXPECT_EQ(img->Width, 16);
        EXPECT_EQ(img->Height, 16);
        EXPECT_EQ(img->At(0, 0) >> 24, 0u);    // rounded corner
        EXPECT_EQ(img->At(8, 8) >> 24, 255u);  // body
        // The field turns pixels of its own colour (white) transparent, so the
        // picture must not use exactly that colour anywhere.
        for (uint32_t p : img->Pixels) ASSERT_NE(p & 0xFFFFFF, 0xFFFFFFu);
    }
    EXPECT_EQ(BitmapResourceFile("BITMAP3"), nullptr);
    EXPECT_EQ(BitmapResourceFile("bitmap0"), nullptr);
}

TEST(BitmapReader, BrokenBitmapsAreRejected) {
    const uint8_t* data = BitmapResourceFile("BITMAP0");
    std::vector<uint8_t> good(data, data + BitmapResourceFileSize("BITMAP0"));
    ASSERT_TRUE(plat::ReadBitmapFile(good.data(), good.size()));
    for (size_t n = 0; n < good.size(); ++n) {
        EXPECT_FALSE(plat::ReadBitmapFile(good.data(), n)) << n;
    }
    auto bad = good;
    bad[0] = 'X';
    EXPECT_FALSE(plat::ReadBitmapFile(bad.data(), bad.size()));
    bad = good;
    testicons::Set32(bad, 10, 0xFFFFFF00u);  // pixel offset beyond the file
    EXPECT_FALSE(plat::ReadBitmapFile(bad.data(), bad.size()));
    bad = good;
    testicons::Set32(bad, 18, 0x40000000);  // absurd width
    EXPECT_FALSE(plat::ReadBitmapFile(bad.data(), bad.size()));
}

TEST(BitmapToIcon, KeyColourBecomesTransparentBlack) {
    plat::PImage bmp(4, 2, 0xFF102030);
    bmp.At(1, 0) = 0xFFFFFFFF;  // white
    bmp.At(2, 1) = 0x80FFFFFF;  // white at half alpha: the colour still matches
    plat::PImage icon(16, 16, 0xFFABCDEF);
    BitmapToIcon(&bmp, icon, 0x00FFFFFF);
    EXPECT_EQ(icon.Width, 4);
    EXPECT_EQ(icon.Height, 2);
    EXPECT_EQ(icon.At(1, 0), 0u);
    EXPECT_EQ(icon.At(2, 1), 0u);
    EXPECT_EQ(icon.At(0, 0), 0xFF102030u);
}

TEST(BitmapToIcon, ColourOrderAndAlphaRules) {
    // The key is 0x00BBGGRR; the pixels are 0xAARRGGBB.
    plat::PImage bmp(2, 1, 0xFF0000FF);  // blue
    plat::PImage icon;
    BitmapToIcon(&bmp, icon, 0x000000FF);  // red: matches nothing
    EXPECT_EQ(icon.At(0, 0), 0xFF0000FFu);
    BitmapToIcon(&bmp, icon, 0x00FF0000);  // blue: matches everything
    EXPECT_EQ(icon.At(0, 0), 0u);
    EXPECT_EQ(icon.At(1, 0), 0u);
    // A bitmap without any alpha is opaque where the colour does not match.
    plat::PImage plain(2, 1, 0x00336699);
    plain.At(1, 0) = 0x00FFFFFF;
    BitmapToIcon(&plain, icon, 0x00FFFFFF);
    EXPECT_EQ(icon.At(0, 0), 0xFF336699u);
    EXPECT_EQ(icon.At(1, 0), 0u);
}

TEST(BitmapToIcon, CalculatorOnWhiteShowsTheWholePicture) {
    const uint8_t* data = BitmapResourceFile("BITMAP1");
    auto bmp = plat::ReadBitmapFile(data, BitmapResourceFileSize("BITMAP1"));
    ASSERT_TRUE(bmp);
    plat::PImage icon;
    BitmapToIcon(&*bmp, icon, 0x00FFFFFF);
    EXPECT_EQ(icon.Pixels, bmp->Pixels);
}

TEST(BitmapToIcon, MissingBitmapDoesNothing) {
    plat::PImage icon(16, 16, 0xFF010203);
    BitmapToIcon(nullptr, icon, 0);
    EXPECT_EQ(icon.Width, 16);
    EXPECT_EQ(icon.At(5, 5), 0xFF010203u);
}

}  // namespace
