// SPDX-License-Identifier: MIT
// The premultiplied form of a pixel the Win32 backend hands to GDI, and the
// way back from the pixels GDI drew: channels scaled by alpha and rounded
// down, the way back clamped, transparent and opaque pixels untouched.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/image.h"

namespace plat {
namespace {

struct AlphaCase {
    const char* name;
    uint32_t straight;       // the pixel as the program keeps it
    uint32_t premultiplied;  // as a premultiplying device keeps it
};

TEST(PixelAlpha, PremultipliedScalesTheChannelsByAlphaRoundedDown) {
    const AlphaCase cases[] = {
        {"opaque_unchanged", 0xFF123456u, 0xFF123456u}, {"transparent_goes_black", 0x00FFFFFFu, 0x00000000u},
        {"half_white", 0x80FFFFFFu, 0x80808080u},       {"half_rounds_down", 0x80010203u, 0x80000101u},
        {"one_step", 0x01FF0000u, 0x01010000u},
    };
    for (const AlphaCase& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Premultiplied(k.straight), k.premultiplied);
    }
}

TEST(PixelAlpha, UnpremultipliedRestoresClampsAndLeavesTheEndsAlone) {
    const AlphaCase cases[] = {
        {"half_white_back", 0x80FFFFFFu, 0x80808080u},
        {"quarter_grey_back", 0x40FBFBFBu, 0x403F3F3Fu},  // 63 * 255 / 64 = 251
        {"over_full_clamped", 0x10FF0000u, 0x10200000u},  // a channel above its alpha
        {"opaque_unchanged", 0xFF123456u, 0xFF123456u},
        {"transparent_unchanged", 0x00123456u, 0x00123456u},
    };
    for (const AlphaCase& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Unpremultiplied(k.premultiplied), k.straight);
    }
}

}  // namespace
}  // namespace plat
