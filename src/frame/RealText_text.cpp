// SPDX-License-Identifier: MIT
// RealText: a double's display text, written into the caller's buffer: the
// 15 digits of RealFifteenDigits placed as 0.d1...d15 * 10^n, positional,
// without the zeros at the end of a fraction.
#include <cmath>
#include <cstring>

#include "frame/RealText.h"

namespace {

// The largest double rounds, to 15 digits, to 1.79769313486232e308, which is
// beyond the double range; so do all the doubles from 1.797693134862315e308
// up to it. Their text ends at the digits rounded toward zero instead, so
// that every text this program shows reads back as a number.
constexpr char kTopDigits[] = "179769313486232";
constexpr char kTopDigitsTowardZero[] = "179769313486231";
constexpr int kTopExponent = 309;

size_t Written(const char* text, const char* out) { return static_cast<size_t>(out - text); }

}  // namespace

// The copies have fixed sizes (15 digits, 8 zeros), so that they compile
// to a few moves instead of library calls; `digits` holds zeros past the
// 15 digits for the copy of a fraction, and every copy ends within the
// text's longest length.
size_t WriteRealText(double value, char* text) {
    if (value == 0.0) {
        text[0] = '0';
        return 1;
    }
    if (std::isnan(value)) {
        std::memcpy(text, "NAN", 3);
        return 3;
    }
    char* out = text;
    if (std::signbit(value)) *out++ = '-';
    if (std::isinf(value)) {
        std::memcpy(out, "INF", 3);
        return Written(text, out + 3);
    }

    char digits[32] = {};
    int significant = 15;
    const int n = RealFifteenDigits(std::fabs(value), digits, significant);
    if (n == kTopExponent && std::memcmp(digits, kTopDigits, 15) == 0) std::memcpy(digits, kTopDigitsTowardZero, 15);

    if (n >= 15) {  // an integer: the 15 digits, then zeros up to the point
        std::memcpy(out, digits, 15);
        std::memset(out + 15, '0', static_cast<size_t>(n - 15));
        return Written(text, out + n);
    }
    if (n > 0) {  // n integer digits, then the fraction's
        std::memcpy(out, digits, 15);
        if (significant <= n) return Written(text, out + n);
        out[n] = '.';
        std::memcpy(out + n + 1, digits + n, 15);
        return Written(text, out + significant + 1);
    }
    // Below 1: "0.", -n zeros, the significant digits.
    const auto zeros = static_cast<size_t>(-n);
    std::memcpy(out, "0.", 2);
    if (zeros <= 8) {
        std::memcpy(out + 2, "00000000", 8);
    } else {
        std::memset(out + 2, '0', zeros);
    }
    std::memcpy(out + 2 + zeros, digits, 15);
    return Written(text, out + 2 + zeros + significant);
}
