// SPDX-License-Identifier: MIT
// The classic system colour table of application.h, and the resolution of
// system-colour references through the backend's SysColor.
#include "platform/application.h"

namespace plat {

namespace {
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

// The classic "Windows Standard" scheme of Windows 2000 (the grey
// 212/208/200 face), with the two later entries (menu highlight and menu
// bar) as the "Windows Classic" scheme of XP gives them.
constexpr uint32_t kTable[31] = {
    Rgb(200, 200, 200),  //  0 scroll bar
    Rgb(58, 110, 165),   //  1 desktop background
    Rgb(10, 36, 106),    //  2 active caption
    Rgb(128, 128, 128),  //  3 inactive caption
    Rgb(212, 208, 200),  //  4 menu
    Rgb(255, 255, 255),  //  5 window background
    Rgb(0, 0, 0),        //  6 window frame
    Rgb(0, 0, 0),        //  7 menu text
    Rgb(0, 0, 0),        //  8 window text
    Rgb(255, 255, 255),  //  9 caption text
    Rgb(212, 208, 200),  // 10 active border
    Rgb(212, 208, 200),  // 11 inactive border
    Rgb(128, 128, 128),  // 12 application workspace
    Rgb(10, 36, 106),    // 13 highlight
    Rgb(255, 255, 255),  // 14 highlight text
    Rgb(212, 208, 200),  // 15 button face
    Rgb(128, 128, 128),  // 16 button shadow
    Rgb(128, 128, 128),  // 17 grey text
    Rgb(0, 0, 0),        // 18 button text
    Rgb(212, 208, 200),  // 19 inactive caption text
    Rgb(255, 255, 255),  // 20 button highlight
    Rgb(64, 64, 64),     // 21 3-D dark shadow
    Rgb(212, 208, 200),  // 22 3-D light
    Rgb(0, 0, 0),        // 23 tooltip text
    Rgb(255, 255, 225),  // 24 tooltip background
    Rgb(181, 181, 181),  // 25 alternate button face
    Rgb(0, 0, 128),      // 26 hot-tracked item
    Rgb(166, 202, 240),  // 27 active caption gradient
    Rgb(192, 192, 192),  // 28 inactive caption gradient
    Rgb(10, 36, 106),    // 29 menu highlight
    Rgb(212, 208, 200),  // 30 menu bar
};
}  // namespace

uint32_t ClassicSysColor(int index) {
    if (index < 0 || index >= static_cast<int>(sizeof(kTable) / sizeof(kTable[0]))) return 0;
    return kTable[index];
}

uint32_t ResolveSysColor(uint32_t color) {
    if (color & 0x80000000u) return SysColor(static_cast<int>(color & 0xFFu));
    return color;
}

int TextColorIndexOver(int background) {
    switch (background) {
        case 2: return 9;    // active caption: caption text
        case 3: return 19;   // inactive caption: its text
        case 4: return 7;    // menu: menu text
        case 5: return 8;    // window background: window text
        case 13: return 14;  // highlight: highlight text
        case 15: return 18;  // button face: button text
        case 24: return 23;  // tooltip background: tooltip text
        case 29: return 14;  // menu highlight: highlight text
        case 30: return 7;   // menu bar: menu text
        default: return -1;
    }
}

uint32_t TextColorOver(uint32_t background, uint32_t text) {
    if (!(background & 0x80000000u) || (text & 0x80000000u)) return text;
    const int index = TextColorIndexOver(static_cast<int>(background & 0xFFu));
    if (index < 0 || text != ClassicSysColor(index)) return text;
    return SysColor(index);
}

}  // namespace plat
