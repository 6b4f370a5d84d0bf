// SPDX-License-Identifier: MIT
// The image attributes' colour matrix on pixels: each non-premultiplied
// pixel [r g b a 1] times the matrix, rounded and clamped to 0..255.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/gdiplus.h"

namespace plat {
namespace {

// Each row's matrix is set on a TGPImageAttributes, applied to a two-pixel image, and the first
// resulting pixel compared with the expected one. The matrix is indexed by source, then result, in
// the order red, green, blue, alpha, constant, while the pixels put alpha in the top byte. Two
// plain tests cover attributes without a matrix and an image without pixels.
struct MatrixCase {
    const char* name;
    float matrix[5][5];
    uint32_t in, out;  // 0xAARRGGBB
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MatrixCase. Without it a failure prints the row as raw bytes.
void PrintTo(const MatrixCase& c, std::ostream* os) { *os << c.name; }

class ColorMatrix : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(ColorMatrix, MapsThePixel) {
    const MatrixCase& k = GetParam();
    TGPImageAttributes attributes;
    attributes.SetColorMatrix(k.matrix);
    PImage image(2, 1, k.in);
    image.At(1, 0) = 0x00000000u;  // a second pixel keeps its own result
    const PImage out = attributes.Applied(image);
    ASSERT_EQ(out.Width, 2);
    ASSERT_EQ(out.Height, 1);
    // The value is streamed in hex because the comparison itself prints decimal.
    EXPECT_EQ(out.At(0, 0), k.out) << std::hex << out.At(0, 0);
}

constexpr float I = 1.0f, O = 0.0f;

// Half alpha gives 255 * 0.5 = 127.5, rounded up to 0x80. The constant row adds on the same scale,
// 0.5 * 255. Doubled red, 2 * 192 = 384, stops at 255. Row names become test names, so they may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorMatrix,
    ::testing::Values(
        MatrixCase{"identity_keeps_every_channel",
                   {{I, O, O, O, O}, {O, I, O, O, O}, {O, O, I, O, O}, {O, O, O, I, O}, {O, O, O, O, I}},
                   0x80336699u,
                   0x80336699u},
        // Rows are the source channels, columns the results: red comes out as blue.
        MatrixCase{"rows_are_sources_columns_results",
                   {{O, O, I, O, O}, {O, I, O, O, O}, {I, O, O, O, O}, {O, O, O, I, O}, {O, O, O, O, I}},
                   0xFF102030u,
                   0xFF302010u},
        MatrixCase{"half_alpha_rounds",
                   {{I, O, O, O, O}, {O, I, O, O, O}, {O, O, I, O, O}, {O, O, O, 0.5f, O}, {O, O, O, O, I}},
                   0xFF000000u,
                   0x80000000u},
        MatrixCase{"last_row_adds_a_constant",
                   {{I, O, O, O, O}, {O, I, O, O, O}, {O, O, I, O, O}, {O, O, O, I, O}, {0.5f, O, O, O, I}},
                   0xFF000000u,
                   0xFF800000u},
        MatrixCase{"above_one_clamps_to_255",
                   {{2, O, O, O, O}, {O, I, O, O, O}, {O, O, I, O, O}, {O, O, O, I, O}, {O, O, O, O, I}},
                   0xFFC00000u,
                   0xFFFF0000u},
        MatrixCase{"below_zero_clamps_to_0",
                   {{I, O, O, O, O}, {O, I, O, O, O}, {O, O, I, O, O}, {O, O, O, I, O}, {O, -1, O, O, I}},
                   0xFF00FF00u,
                   0xFF000000u},
        MatrixCase{"grey_of_the_three_colours",
                   {{0.3f, 0.3f, 0.3f, O, O},
                    {0.6f, 0.6f, 0.6f, O, O},
                    {0.1f, 0.1f, 0.1f, O, O},
                    {O, O, O, I, O},
                    {O, O, O, O, I}},
                   0xFFFFFFFFu,
                   0xFFFFFFFFu}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorMatrixApplied, WithoutAMatrixTheImageIsUnchanged) {
    PImage image(3, 2, 0x12345678u);
    // One differing pixel in the last corner would reveal a changed order, which a single colour
    // would hide.
    image.At(2, 1) = 0xFF00FF00u;
    EXPECT_EQ(TGPImageAttributes().Applied(image).Pixels, image.Pixels);
}

TEST(ColorMatrixApplied, AnEmptyImageStaysEmpty) {
    TGPImageAttributes attributes;
    const float zero[5][5] = {};
    // A matrix is set so that the empty image does not just take the path without one.
    attributes.SetColorMatrix(zero);
    EXPECT_TRUE(attributes.Applied(PImage()).Empty());
}

}  // namespace
}  // namespace plat
