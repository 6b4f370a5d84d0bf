// SPDX-License-Identifier: MIT
// The message parameters both backends build the Win32 way: a key
// message's lParam bits, the wheel's wParam with its turn held within 16
// bits, and the button messages and flags of the three buttons.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/types.h"

namespace plat {
namespace {

// Pins the helpers that pack input into message parameters, with no form or event loop involved.
// Each test walks a table of inputs and exact expected values, and SCOPED_TRACE names the failing
// row because the rows share their EXPECT lines.
TEST(MessagePacking, KeyLParamSetsTheBitsOfEachFlag) {
    struct Case {
        const char* name;
        uint32_t scan;
        bool extended, alt, repeat, release;
        uint32_t lParam;
    };
    const Case cases[] = {
        {"plain_press", 0x1E, false, false, false, false, 0x001E0001u},
        {"scan_code_low_byte_only", 0x11E, false, false, false, false, 0x001E0001u},
        {"keypad_enter_extended", 0x1C, true, false, false, false, 0x011C0001u},
        {"alt_held", 0x1E, false, true, false, false, 0x201E0001u},
        {"repeat_was_down", 0x1E, false, false, true, false, 0x401E0001u},
        {"release", 0x1E, false, false, false, true, 0xC01E0001u},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Scan code 0x11E must pack as 0x1E in bits 16 to 23: its ninth bit may not leak into bit
        // 24, which belongs to the extended flag.
        EXPECT_EQ(static_cast<uint32_t>(KeyLParam(k.scan, k.extended, k.alt, k.repeat, k.release)), k.lParam);
    }
}

TEST(MessagePacking, WheelTurnIsHeldWithinSixteenBits) {
    struct Case {
        const char* name;
        int delta;
        uint32_t flags;
        uintptr_t wParam;
    };
    const Case cases[] = {
        {"notch_away", 120, MK_CONTROL, 0x00780008u},
        {"notch_towards", -120, 0, 0xFF880000u},
        {"beyond_the_top_saturates", 40000, 0, 0x7FFF0000u},
        {"beyond_the_bottom_saturates", -40000, MK_SHIFT, 0x80000004u},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Unheld, 40000 is 0x9C40 and would read back as a turn of -25536. A turn of -120 becomes
        // 0xFF88 in the high word, with no sign bits above bit 31.
        EXPECT_EQ(WheelWParam(k.delta, k.flags), k.wParam);
    }
}

TEST(MessagePacking, ButtonsHaveTheirMessagesAndFlags) {
    struct Case {
        int button;
        uint32_t down, up, dbl, flag;
    };
    const Case cases[] = {
        {MB_LEFT, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, MK_LBUTTON},
        {MB_RIGHT, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, MK_RBUTTON},
        {MB_MIDDLE, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, MK_MBUTTON},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        // The left button's message is the base for all three; Win32 numbers the presses 0x201,
        // 0x204 and 0x207, three apart.
        EXPECT_EQ(ButtonMessage(WM_LBUTTONDOWN, k.button), k.down);
        EXPECT_EQ(ButtonMessage(WM_LBUTTONUP, k.button), k.up);
        EXPECT_EQ(ButtonMessage(WM_LBUTTONDBLCLK, k.button), k.dbl);
        EXPECT_EQ(ButtonFlag(k.button), k.flag);
        EXPECT_EQ(ButtonOfFlags(k.flag | MK_SHIFT), k.button);
    }
    EXPECT_EQ(ButtonFlag(0), 0u);
    EXPECT_EQ(ButtonOfFlags(MK_SHIFT | MK_CONTROL), 0);
    // With both held, right wins over middle.
    EXPECT_EQ(ButtonOfFlags(MK_RBUTTON | MK_MBUTTON), MB_RIGHT);
}

}  // namespace
}  // namespace plat
