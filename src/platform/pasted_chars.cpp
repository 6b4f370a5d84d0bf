// SPDX-License-Identifier: MIT
// FoldPastedChar: spaces, minus forms and currency signs of pasted text.
#include "platform/pasted_chars.h"

namespace plat {
namespace {

bool IsOtherSpace(char16_t ch) {
    return ch == 0x00A0 || ch == 0x1680 || (ch >= 0x2000 && ch <= 0x200A) || ch == 0x202F || ch == 0x205F ||
           ch == 0x3000;
}

bool IsMinusForm(char16_t ch) { return (ch >= 0x2010 && ch <= 0x2013) || ch == 0x2212 || ch == 0xFE63 || ch == 0xFF0D; }

// Currency signs (Unicode's Sc) that code page 1251 lacks; "$", "€" (0x88)
// and "¤" (0xA4) have their places there and stay.
bool IsForeignCurrency(char16_t ch) {
    switch (ch) {
        case 0x00A2:
        case 0x00A3:
        case 0x00A5:
        case 0x058F:
        case 0x060B:
        case 0x07FE:
        case 0x07FF:
        case 0x09F2:
        case 0x09F3:
        case 0x09FB:
        case 0x0AF1:
        case 0x0BF9:
        case 0x0E3F:
        case 0x17DB:
        case 0xA838:
        case 0xFDFC:
        case 0xFE69:
        case 0xFF04:
        case 0xFFE0:
        case 0xFFE1:
        case 0xFFE5:
        case 0xFFE6: return true;
        default: return ch >= 0x20A0 && ch <= 0x20C0 && ch != 0x20AC;
    }
}

}  // namespace

char16_t FoldPastedChar(char16_t ch) {
    if (IsOtherSpace(ch)) return 0x00A0;
    if (IsMinusForm(ch)) return u'-';
    if (IsForeignCurrency(ch)) return 0x00A4;
    return ch;
}

}  // namespace plat
