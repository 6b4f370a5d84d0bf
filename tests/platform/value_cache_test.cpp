// SPDX-License-Identifier: MIT
// What the drawing caches of the backends rest on: a cache that makes each
// object once, keeps no failed one and starts afresh when full; the keys of
// brushes; the whole pixels a drawing covers; and the copy of pixel rows
// between pictures of different strides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/path_geometry.h"
#include "platform/value_cache.h"

namespace plat {
namespace {

TEST(ValueCache, MakesEachObjectOnceAndKeepsNoFailedOne) {
    PValueCache<int, const char*> cache;
    int made = 0;
    const char* const kFound = "found";
    auto make = [&](bool works) {
        return [&made, works, kFound] {
            ++made;
            return works ? kFound : nullptr;
        };
    };
    EXPECT_EQ(cache.Get(1, make(true)), kFound);
    EXPECT_EQ(cache.Get(1, make(true)), kFound);
    EXPECT_EQ(made, 1) << "a kept object is not made again";
    EXPECT_EQ(cache.Get(2, make(false)), nullptr);
    EXPECT_EQ(cache.Get(2, make(false)), nullptr);
    EXPECT_EQ(made, 3) << "a failure is asked for again";
    EXPECT_EQ(cache.Find(2), nullptr);
}

TEST(ValueCache, ABoundedCacheStartsAfreshWhenFull) {
    PValueCache<std::string, int> cache(2);
    cache.Keep("a", 1);
    cache.Keep("b", 2);
    cache.Keep("a", 3);  // already there: replaced, but still full
    ASSERT_NE(cache.Find("a"), nullptr);
    cache.Keep("c", 4);  // full: everything goes first
    EXPECT_EQ(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.Find("b"), nullptr);
    ASSERT_NE(cache.Find("c"), nullptr);
    EXPECT_EQ(*cache.Find("c"), 4);
    int count = 0;
    cache.ForEach([&count](int) { ++count; });
    EXPECT_EQ(count, 1);
}

TEST(ValueCache, BrushKeysTellEveryValueApart) {
    const TGPRect box{0, 0, 10, 20}, other{0, 0, 10, 21};
    const TGPSolidBrush red(0xFFFF0000u), blue(0xFF0000FFu);
    const TGPLinearGradientBrush down(box, 0xFFFF0000u, 0xFF0000FFu, LinearGradientModeVertical);
    const TGPLinearGradientBrush across(box, 0xFFFF0000u, 0xFF0000FFu, LinearGradientModeHorizontal);
    const TGPLinearGradientBrush longer(other, 0xFFFF0000u, 0xFF0000FFu, LinearGradientModeVertical);
    const TGPLinearGradientBrush swapped(box, 0xFF0000FFu, 0xFFFF0000u, LinearGradientModeVertical);
    const TGPBrush* brushes[] = {&red, &blue, &down, &across, &longer, &swapped};
    std::vector<std::string> keys;
    for (const TGPBrush* b : brushes) {
        std::string key;
        AppendBrushKey(key, *b);
        EXPECT_FALSE(key.empty());
        for (const std::string& seen : keys) EXPECT_NE(key, seen);
        keys.push_back(key);
    }
    std::string again;
    AppendBrushKey(again, TGPSolidBrush(0xFFFF0000u));
    EXPECT_EQ(again, keys[0]) << "the same values give the same key";
}

TEST(ValueCache, CoveringPixelsHoldTheWholeBox) {
    struct Case {
        const char* name;
        double l, t, r, b;
        TRect pixels;
    };
    const Case cases[] = {
        {"whole pixels", 1, 2, 5, 6, {1, 2, 5, 6}},
        {"fractions grow outwards", 0.5, 1.25, 4.5, 3.75, {0, 1, 5, 4}},
        {"negative start", -1.5, -0.25, 2, 2, {-2, -1, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TRect got = CoveringPixels(c.l, c.t, c.r, c.b);
        EXPECT_EQ(got.Left, c.pixels.Left);
        EXPECT_EQ(got.Top, c.pixels.Top);
        EXPECT_EQ(got.Right, c.pixels.Right);
        EXPECT_EQ(got.Bottom, c.pixels.Bottom);
    }
}

TEST(ValueCache, PixelRowsCopyBetweenStrides) {
    // A 3 x 2 block out of a picture 5 pixels wide into one 4 wide: the
    // pixels past the width stay as they were on both sides.
    std::vector<uint32_t> from(10), to(8, 0xEEu);
    for (size_t i = 0; i < from.size(); ++i) from[i] = uint32_t(i);
    CopyPixelRows(to.data(), 4, from.data(), 5, 3, 2);
    EXPECT_EQ(to, (std::vector<uint32_t>{0, 1, 2, 0xEE, 5, 6, 7, 0xEE}));
    CopyPixelRows(to.data(), 4, from.data(), 5, 0, 2);  // nothing wide: nothing copied
    EXPECT_EQ(to[3], 0xEEu);
}

}  // namespace
}  // namespace plat
