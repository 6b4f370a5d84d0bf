// SPDX-License-Identifier: MIT
// RealText: the 15 significant digits of a real, rounded to nearest with
// halves to even from its exact binary value, as real to text shows them.
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "frame/RealText.h"

namespace {

// An unsigned 128-bit number, for exact products of a 53-bit significand
// and a power of ten (portable: 32-bit targets have no 128-bit type).
struct TWide {
    uint64_t Hi, Lo;

    static TWide Product(uint64_t a, uint64_t b) {
#ifdef __SIZEOF_INT128__
        __extension__ using Wide = unsigned __int128;  // one multiplication where the target has it
        const Wide p = static_cast<Wide>(a) * b;
        return {static_cast<uint64_t>(p >> 64), static_cast<uint64_t>(p)};
#else
        const uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32, bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
        const uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
        const uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
        return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xFFFFFFFFu)};
#endif
    }
    bool Bit(int i) const { return ((i < 64 ? Lo >> i : Hi >> (i - 64)) & 1u) != 0; }
    // Whether any of the bits below bit i is set.
    bool AnyBelow(int i) const {
        if (i <= 64) return i > 0 && (i == 64 ? Lo != 0 : (Lo & ((uint64_t{1} << i) - 1)) != 0);
        return Lo != 0 || (Hi & ((uint64_t{1} << (i - 64)) - 1)) != 0;
    }
    // The number shifted right by s (1..127) bits; it must fit in 64 bits.
    uint64_t Shifted(int s) const { return s >= 64 ? Hi >> (s - 64) : (Hi << (64 - s)) | (Lo >> s); }
};

constexpr uint64_t kPowersOfTen[] = {1u,
                                     10u,
                                     100u,
                                     1000u,
                                     10000u,
                                     100000u,
                                     1000000u,
                                     10000000u,
                                     100000000u,
                                     1000000000u,
                                     10000000000u,
                                     100000000000u,
                                     1000000000000u,
                                     10000000000000u,
                                     100000000000000u,
                                     1000000000000000u,
                                     10000000000000000u,
                                     100000000000000000u,
                                     1000000000000000000u,
                                     10000000000000000000u};
constexpr uint64_t kFifteenDigits = 1000000000000000u;  // 10^15
// The doubles nearest to 10^-5 ... 10^15.
constexpr double kDecadeStarts[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4, 1e5,
                                    1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// "00" to "99".
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The decimal zeros at the end of `value`, which is not 0.
int TrailingZeros(uint32_t value) {
    int zeros = 0;
    if (value % 10000 == 0) value /= 10000, zeros += 4;
    if (value % 100 == 0) value /= 100, zeros += 2;
    if (value % 10 == 0) ++zeros;
    return zeros;
}

// `value` as exactly `count` decimal digits (leading zeros included) at `out`.
void WriteDigits(uint32_t value, char* out, int count) {
    int i = count;
    for (; i >= 2; i -= 2) {
        std::memcpy(out + i - 2, kDigitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (i == 1) out[0] = static_cast<char>('0' + value);
}

// The 15 digits of `magnitude` from its exact value, in integers: with
// x = m * 2^e (m the 53-bit significand), x * 10^k for the k that puts 15
// digits before the point is m * 10^k / 2^-e, whose quotient and
// remainder a shift gives exactly; the remainder against half of 2^-e
// rounds to nearest with halves to even. That needs m * 10^k in 128 bits
// and a fraction (e < 0): the doubles from 10^-5 up to 10^15, where the
// keypad's results lie. Answers n as RealFifteenDigits does, or 0 outside them.
int ExactFifteenDigits(double magnitude, char* fifteen, int& significant) {
    uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0) return 0;  // subnormal
    const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int e = biased - 1075;
    if (e >= 0) return 0;
    // floor(log10 x) is this or one more (78913 / 2^18 is log10(2) from
    // below); the nearest doubles to the powers of ten tell which nearly
    // always, and the digit count settles it.
    int decimal = ((biased - 1023) * 78913) >> 18;
    if (decimal >= -6 && decimal <= 14 && magnitude >= kDecadeStarts[decimal + 6]) ++decimal;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 14 - decimal;
        if (k < 0 || k > 19 || -e > 127) return 0;
        const TWide n = TWide::Product(m, kPowersOfTen[k]);
        uint64_t digits = n.Shifted(-e);
        if (digits >= kFifteenDigits) {  // 16 digits: one decimal place more
            ++decimal;
            continue;
        }
        if (digits < kFifteenDigits / 10) {  // 14 digits: one less
            --decimal;
            continue;
        }
        const bool half = n.Bit(-e - 1);
        if (half && (n.AnyBelow(-e - 1) || (digits & 1u) != 0)) ++digits;
        int exponent = decimal + 1;
        if (digits == kFifteenDigits) {  // 999...9.5 rounded up: 10^15
            digits /= 10;
            ++exponent;
        }
        // Two independent halves of 7 and 8 digits, two digits a step.
        const auto high = static_cast<uint32_t>(digits / 100000000u);
        const auto low = static_cast<uint32_t>(digits % 100000000u);
        WriteDigits(high, fifteen, 7);
        WriteDigits(low, fifteen + 7, 8);
        significant = low != 0 ? 15 - TrailingZeros(low) : 7 - TrailingZeros(high);
        return exponent;
    }
    return 0;
}

// The significant digits of a decimal in std::to_chars' scientific form
// "d.ddde±x" (or "de±x") copied into `digits` (room for 17), and its
// exponent; answers how many digits there are.
int ScientificDigits(const char* text, const char* end, char* digits, int& exponent) {
    int count = 0;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p != '.') digits[count++] = *p;
    }
    const bool negative = p[1] == '-';
    int e = 0;
    for (p += 2; p < end; ++p) e = e * 10 + (*p - '0');
    exponent = negative ? -e : e;
    return count;
}

// The 15 digits outside the range of ExactFifteenDigits. The shortest
// digits that read back as the same double say them at once when there are
// at most 15 of them: for a normal double every other decimal of 15 digits
// lies farther away than they do, since two of them are at least 10^-15 of
// the value apart while the shortest digits lie within half a step between
// doubles (at most 2^-53 of the value) of it. With 16 or 17 of them, they
// round to the same 15 digits as the exact value unless a halfway point of
// the 15th digit lies within that half step of them. Those, and subnormal
// doubles, whose steps are far coarser, take std::to_chars with 15 digits,
// which rounds the exact value itself.
int RoundedFifteenDigits(double magnitude, char* fifteen) {
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
    char digits[17];
    int exponent = 0;
    const int count = ScientificDigits(text, end, digits, exponent);
    if (magnitude >= DBL_MIN && count <= 15) {
        std::memcpy(fifteen, digits, static_cast<size_t>(count));
        std::memset(fifteen + count, '0', static_cast<size_t>(15 - count));
        return exponent + 1;
    }
    if (magnitude >= DBL_MIN) {
        // The dropped digits as a number of units of the last one, and how
        // far from the halfway point they must be: half a step between
        // doubles is below 1.12 units of the 16th digit.
        int dropped = digits[15] - '0';
        int half = 5;
        int margin = 2;
        if (count == 17) {
            dropped = dropped * 10 + (digits[16] - '0');
            half = 50;
            margin = 12;
        }
        if (dropped <= half - margin || dropped >= half + margin) {
            std::memcpy(fifteen, digits, 15);
            if (dropped < half) return exponent + 1;
            int i = 14;
            for (; i >= 0 && fifteen[i] == '9'; --i) fifteen[i] = '0';
            if (i >= 0) {
                ++fifteen[i];
                return exponent + 1;
            }
            fifteen[0] = '1';  // 9.99...9 rounded up to 10
            return exponent + 2;
        }
    }
    end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14).ptr;
    ScientificDigits(text, end, digits, exponent);
    std::memcpy(fifteen, digits, 15);
    return exponent + 1;
}

}  // namespace

// Between 10^-5 and 10^15 integer arithmetic gives the digits exactly,
// elsewhere the shortest round-trip digits or std::to_chars.
int RealFifteenDigits(double magnitude, char* fifteen, int& significant) {
    if (const int n = ExactFifteenDigits(magnitude, fifteen, significant); n != 0) return n;
    const int n = RoundedFifteenDigits(magnitude, fifteen);
    significant = 15;
    while (fifteen[significant - 1] == '0') --significant;  // the first digit is not 0
    return n;
}
