// SPDX-License-Identifier: MIT
// Images and colours: the grey copy, the memory stream, decoding, the system
// colour table.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "platform/application.h"
#include "platform/image.h"

namespace plat {
namespace {

// Every test builds its input in memory, calls the helpers directly and compares exact values, so
// no window or image file is needed. Pixels are 0xAARRGGBB, while the system colours are
// 0x00BBGGRR, so red sits at opposite ends of the colour bytes in the two. The tests share no
// state and can run in any order.
TEST(ImageTest, GrayCopyWeighsChannelsAndKeepsAlpha) {
    struct Case {
        uint32_t in, out;
    };
    // The blue row has alpha 0 and must still be weighed, so fully transparent pixels cannot be
    // skipped. White stays 255 because the weights add up to 1.
    const Case cases[] = {
        {0xFFFF0000u, 0xFF4D4D4Du},  // red: 0.3 * 255 = 76.5 -> 77
        {0x8000FF00u, 0x80969696u},  // green: 0.59 * 255 = 150.45 -> 150, alpha kept
        {0x000000FFu, 0x001C1C1Cu},  // blue: 0.11 * 255 = 28.05 -> 28
        {0xFFFFFFFFu, 0xFFFFFFFFu}, {0xFF000000u, 0xFF000000u},
    };
    PImage img(static_cast<int>(std::size(cases)), 1);
    for (size_t i = 0; i < std::size(cases); ++i) img.Pixels[i] = cases[i].in;
    const PImage g = GrayCopy(img);
    ASSERT_EQ(g.Width, img.Width);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(g.Pixels[i], cases[i].out) << i;
    EXPECT_TRUE(GrayCopy(PImage()).Empty());
}

TEST(ImageTest, MemoryStreamWritesAtItsPosition) {
    TMemoryStream s;
    s.Write("abcd", 4);
    EXPECT_EQ(s.Size(), 4u);
    EXPECT_EQ(s.Position, 4u);
    s.Seek(1);
    // Four bytes from position 1 end at 5: b, c and d are replaced and Z is added.
    s.Write("XYZW", 4);  // overwrites and grows
    EXPECT_EQ(std::string(s.Bytes.begin(), s.Bytes.end()), "aXYZW");
    // A seek past the end stops at the size, here 5.
    s.Seek(100);
    EXPECT_EQ(s.Position, 5u);
    s.Write(nullptr, 0);
    EXPECT_EQ(s.Size(), 5u);
}

TEST(ImageTest, DecodeImageGivesStraightArgbOrNothing) {
    QImage src(3, 2, QImage::Format_ARGB32);
    src.fill(Qt::transparent);
    src.setPixel(0, 0, 0x80FF0000u);
    src.setPixel(2, 1, 0xFF00FF00u);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(src.save(&buf, "PNG"));
    const auto img = DecodeImage(reinterpret_cast<const uint8_t*>(png.constData()), size_t(png.size()));
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->Width, 3);
    EXPECT_EQ(img->Height, 2);
    // Premultiplied by its alpha of 0x80, this red would read 0x80800000.
    EXPECT_EQ(img->At(0, 0), 0x80FF0000u);  // not premultiplied
    EXPECT_EQ(img->At(2, 1), 0xFF00FF00u);
    const uint8_t junk[] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(DecodeImage(junk, sizeof junk).has_value());
    EXPECT_FALSE(DecodeImage(nullptr, 0).has_value());
    EXPECT_FALSE(ThemeIcon("", 16).has_value());
}

TEST(ImageTest, SystemColoursComeFromTheClassicTable) {
    EXPECT_EQ(SysColor(5), 0xFFFFFFu);
    EXPECT_EQ(SysColor(8), 0u);
    EXPECT_EQ(SysColor(15), 0xC8D0D4u);  // RGB(212, 208, 200)
    EXPECT_EQ(SysColor(17), 0x808080u);
    EXPECT_EQ(SysColor(24), 0xE1FFFFu);  // RGB(255, 255, 225)
    EXPECT_EQ(SysColor(13), 0x6A240Au);  // RGB(10, 36, 106)
    EXPECT_EQ(SysColor(31), 0u);
    EXPECT_EQ(SysColor(-1), 0u);
    // The low byte is the index: 0x11 is 17 and 0x0F is 15. A value with a zero top byte is a
    // plain colour and comes back unchanged.
    EXPECT_EQ(ResolveSysColor(0x80000011u), 0x808080u);
    EXPECT_EQ(ResolveSysColor(0xFF00000Fu), 0xC8D0D4u);
    EXPECT_EQ(ResolveSysColor(0x00123456u), 0x00123456u);
}

}  // namespace
}  // namespace plat
