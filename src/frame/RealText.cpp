// SPDX-License-Identifier: MIT
// RealText: decimal number texts read as the nearest double.
//
// The digits are gathered once. A number of at most 19 significant digits
// whose value is an integer below 2^53 times a power of ten up to 10^22 is
// computed with one correctly rounded multiplication or division of two
// exact doubles; every other number goes to std::from_chars, which rounds
// any decimal text correctly, in a short normalised form "d.ddde±x".
#include "frame/RealText.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

size_t SkipBlanks(std::string_view text, size_t i, bool blanks) {
    if (blanks) {
        while (i < text.size() && IsBlank(text[i])) ++i;
    }
    return i;
}

// The powers of ten that are exact doubles.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPower = 22;
// Every integer up to 2^53 is an exact double.
constexpr uint64_t kMaxExactInteger = uint64_t{1} << 53;
// Significant digits that fit into the 64-bit accumulator.
constexpr int kAccumulated = 19;
// No double and no midpoint between two doubles has more than 767
// significant digits, so the digits after the first kKeptDigits only tell
// whether the number lies above the kept ones: one "1" stands for them all.
constexpr size_t kKeptDigits = 800;
// An exponent is read up to this magnitude; anything beyond is far outside
// the double range for every text that fits in memory.
constexpr int64_t kExponentCap = int64_t{1} << 40;

// The number whose significant digits (a "." among them is skipped) are
// `digits`, the first of them worth 10^lead, rounded by std::from_chars.
// Kept apart from ReadDecimal so that the common short numbers take no part
// in its large buffer.
[[gnu::noinline]] void ReadRounded(std::string_view digits, int64_t lead, TDecimalRead& out) {
    // From 10^309 on every number overflows; below 10^-324 every one is
    // nearer to 0 than to the smallest subnormal (4.9e-324).
    if (lead > 308) {
        out.Overflow = true;
        return;
    }
    if (lead < -324) return;

    char buffer[kKeptDigits + 16];
    size_t length = 0;
    size_t kept = 0;
    for (const char c : digits) {
        if (c == '.') continue;
        if (kept == kKeptDigits) {
            if (c != '0') {
                buffer[length++] = '1';
                break;
            }
            continue;
        }
        buffer[length++] = c;
        if (++kept == 1) buffer[length++] = '.';
    }
    buffer[length++] = 'e';
    length = static_cast<size_t>(std::to_chars(buffer + length, buffer + sizeof buffer, lead).ptr - buffer);

    double v = 0.0;
    if (std::from_chars(buffer, buffer + length, v).ec == std::errc::result_out_of_range) {
        // Beyond the largest double, or nearer to 0 than to the smallest one.
        if (lead > 0) out.Overflow = true;
        return;
    }
    out.Value = v;
}

}  // namespace

TDecimalRead ReadDecimal(std::string_view text, bool exponentBlanks) {
    TDecimalRead out;
    const size_t n = text.size();
    size_t i = 0;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // Mantissa. `w` holds its first kAccumulated significant digits and the
    // number is w * 10^scale, plus whatever the digits after them add; those
    // only matter when one of them is not 0 (`dropped`).
    uint64_t w = 0;
    int accumulated = 0;
    int64_t scale = 0;
    bool dropped = false;
    const size_t mantissaStart = i;
    while (i < n && text[i] == '0') ++i;  // leading zeros
    size_t firstSignificant = i;
    for (; i < n && IsDigit(text[i]); ++i) {
        const unsigned digit = static_cast<unsigned>(text[i] - '0');
        if (accumulated < kAccumulated) {
            w = w * 10 + digit;
            ++accumulated;
        } else {
            dropped = dropped || digit != 0;
            ++scale;
        }
    }
    bool anyDigit = i > mantissaStart;
    if (i < n && text[i] == '.') {
        const size_t fractionStart = ++i;
        if (accumulated == 0) {
            while (i < n && text[i] == '0') ++i;  // zeros after the point and before the first digit
            scale -= static_cast<int64_t>(i - fractionStart);
            firstSignificant = i;
        }
        for (; i < n && IsDigit(text[i]); ++i) {
            const unsigned digit = static_cast<unsigned>(text[i] - '0');
            if (accumulated < kAccumulated) {
                w = w * 10 + digit;
                ++accumulated;
                --scale;
            } else {
                dropped = dropped || digit != 0;
            }
        }
        anyDigit = anyDigit || i > fractionStart;
    }
    if (!anyDigit) return out;
    const size_t mantissaEnd = i;

    // Exponent: only an "e" followed by the digits of one belongs to the number.
    size_t k = SkipBlanks(text, i, exponentBlanks);
    if (k < n && (text[k] == 'e' || text[k] == 'E')) {
        k = SkipBlanks(text, k + 1, exponentBlanks);
        bool exponentNegative = false;
        if (k < n && (text[k] == '+' || text[k] == '-')) {
            exponentNegative = text[k] == '-';
            k = SkipBlanks(text, k + 1, exponentBlanks);
        }
        if (k < n && IsDigit(text[k])) {
            int64_t e = 0;
            for (; k < n && IsDigit(text[k]); ++k) {
                if (e < kExponentCap) e = e * 10 + (text[k] - '0');
            }
            scale += exponentNegative ? -e : e;
            i = k;
        }
    }
    out.Length = i;

    if (w == 0) {  // only zeros: 0 whatever the exponent
        out.Value = negative ? -0.0 : 0.0;
        return out;
    }

#if FLT_EVAL_METHOD == 0  // double operations round to double (no extended x87 registers)
    if (!dropped && w <= kMaxExactInteger && scale >= -kMaxExactPower && scale <= kMaxExactPower) {
        const double whole = static_cast<double>(w);
        const double v = scale >= 0 ? whole * kExactPowers[scale] : whole / kExactPowers[-scale];
        out.Value = negative ? -v : v;
        return out;
    }
#endif

    // The decimal exponent of the first significant digit is scale + accumulated - 1.
    ReadRounded(text.substr(firstSignificant, mantissaEnd - firstSignificant), scale + accumulated - 1, out);
    if (negative && !out.Overflow) out.Value = -out.Value;
    return out;
}
