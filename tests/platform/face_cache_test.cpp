// SPDX-License-Identifier: MIT
// The face cache on an off-screen picture: whatever a backend keeps, the
// pixels after each paint are those the draw would give. The draw here
// fills the inner rectangle of the face and leaves its frame to the
// background, so a face put back over another background, or one kept from
// a clipped paint, shows at once.
#include <gtest/gtest.h>

#include <string>

#include "platform/canvas.h"
#include "platform/face_cache.h"

namespace plat {
namespace {

constexpr int kW = 12, kH = 8;
constexpr uint32_t kBlue = 0x00FF0000u, kGreen = 0x0000FF00u, kRed = 0x000000FFu, kGrey = 0x00808080u;

// 0x00BBGGRR as the picture gives it (0xFFRRGGBB).
uint32_t Pixel(uint32_t c) { return 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); }

struct TStep {
    uint32_t Background;  // filled over the whole picture before the paint
    std::string Key;
    uint32_t Face;  // the inner rectangle's colour the draw fills
    bool Clipped;   // the paint's clipping leaves out the face's right half
};

struct TCase {
    const char* Name;
    TStep First, Second;
};
void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }

class FaceCacheTest : public ::testing::TestWithParam<TCase> {};

// Paints one step into the canvas through the cache and checks every pixel
// of the face against what the draw alone gives.
void PaintAndCheck(PFaceCache& cache, PCanvas& canvas, const TStep& step, const char* which) {
    canvas.SetClip(nullptr);
    canvas.FillRect(TRect{0, 0, kW, kH}, step.Background);
    const TRect half{0, 0, kW / 2, kH};
    if (step.Clipped) canvas.SetClip(&half);
    cache.Paint(canvas, kW, kH, step.Key, [&] { canvas.FillRect(TRect{2, 2, kW - 2, kH - 2}, step.Face); });
    canvas.SetClip(nullptr);
    const PImage p = canvas.Picture();
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const bool inner = x >= 2 && x < kW - 2 && y >= 2 && y < kH - 2 && (!step.Clipped || x < kW / 2);
            ASSERT_EQ(p.At(x, y), Pixel(inner ? step.Face : step.Background))
                << which << " paint, pixel (" << x << ", " << y << ")";
        }
    }
}

TEST_P(FaceCacheTest, EveryPaintShowsWhatTheDrawGives) {
    const TCase& c = GetParam();
    auto canvas = PCanvas::CreatePicture(kW + 4, kH + 4);
    PFaceCache cache;
    PaintAndCheck(cache, *canvas, c.First, "first");
    PaintAndCheck(cache, *canvas, c.Second, "second");
    cache.Clear();
    PaintAndCheck(cache, *canvas, c.Second, "after Clear");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaceCacheTest,
    ::testing::Values(TCase{"SameKeySameBackground", {kGrey, "a", kRed, false}, {kGrey, "a", kRed, false}},
                      TCase{"NewKey", {kGrey, "a", kRed, false}, {kGrey, "b", kBlue, false}},
                      // Regression: a face is never put back over another background.
                      TCase{"NewBackground", {kGrey, "a", kRed, false}, {kGreen, "a", kRed, false}},
                      // Regression: a face drawn under clipping is never kept.
                      TCase{"ClippedThenWhole", {kGrey, "a", kRed, true}, {kGrey, "a", kRed, false}},
                      TCase{"WholeThenClipped", {kGrey, "a", kRed, false}, {kGrey, "a", kRed, true}},
                      TCase{"EmptyKeyIsNeverKept", {kGrey, "", kRed, false}, {kGrey, "", kBlue, false}}),
    [](const ::testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

// The face goes where the canvas's origin puts it, kept or drawn.
TEST(FaceCacheOrigin, AFaceKeptAtOneOriginIsPutBackAtAnother) {
    auto canvas = PCanvas::CreatePicture(2 * kW, kH);
    PFaceCache cache;
    const auto paint = [&] { cache.Paint(*canvas, kW, kH, "a", [&] { canvas->FillRect(TRect{0, 0, kW, kH}, kRed); }); };
    canvas->FillRect(TRect{0, 0, 2 * kW, kH}, kGrey);
    paint();
    canvas->SetViewportOrg({kW, 0});
    paint();
    canvas->SetViewportOrg({0, 0});
    const PImage p = canvas->Picture();
    EXPECT_EQ(p.At(kW - 1, 0), Pixel(kRed));
    EXPECT_EQ(p.At(2 * kW - 1, kH - 1), Pixel(kRed));
}

}  // namespace
}  // namespace plat
