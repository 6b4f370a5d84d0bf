// SPDX-License-Identifier: MIT
// RealText: the 15 significant digits of a real, rounded to nearest with
// halves to even from its exact binary value, as real to text shows them.
#include <bit>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "frame/RealText.h"

namespace {

// Unsigned 128-bit numbers, for exact products of a 53-bit significand and
// a power of ten: the compiler's type where the target has one, a pair of
// 64-bit halves on 32-bit targets.
#ifdef __SIZEOF_INT128__
__extension__ using TWide = unsigned __int128;

TWide Product(uint64_t a, uint64_t b) { return static_cast<TWide>(a) * b; }
// v / 2^s, truncated (1 <= s <= 127); it must fit in 64 bits.
uint64_t Quotient(TWide v, int s) { return static_cast<uint64_t>(v >> s); }
// v / 2^s rounded to nearest with halves to even: adding half of 2^s less
// one, and one more when the truncated quotient is odd, carries into the
// quotient exactly when the remainder lies above the half, or on it with
// an odd quotient.
uint64_t RoundedQuotient(TWide v, int s) {
    const TWide bias = (TWide{1} << (s - 1)) - 1 + ((v >> s) & 1u);
    return static_cast<uint64_t>((v + bias) >> s);
}
#else
struct TWide {
    uint64_t Hi, Lo;
};

TWide Product(uint64_t a, uint64_t b) {
    const uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32, bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    const uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    const uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xFFFFFFFFu)};
}
uint64_t Quotient(TWide v, int s) { return s >= 64 ? v.Hi >> (s - 64) : (v.Hi << (64 - s)) | (v.Lo >> s); }
uint64_t RoundedQuotient(TWide v, int s) {
    const uint64_t odd = Quotient(v, s) & 1u;
    // Half of 2^s less one, in two halves.
    const TWide bias =
        s - 1 >= 64 ? TWide{(uint64_t{1} << (s - 65)) - 1, ~uint64_t{0}} : TWide{0, (uint64_t{1} << (s - 1)) - 1};
    uint64_t lo = v.Lo + bias.Lo;
    uint64_t hi = v.Hi + bias.Hi + (lo < v.Lo ? 1u : 0u);
    const uint64_t before = lo;
    lo += odd;
    hi += lo < before ? 1u : 0u;
    return Quotient(TWide{hi, lo}, s);
}
#endif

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

// The eight decimal digits of `value` (below 10^8), leading zeros
// included, as the bytes 0 to 9 of a word, the first digit in its lowest
// byte. The word is split into lanes of two numbers of four digits, then
// four of two, then eight of one; each lane's quotient by 100 or 10 comes
// from a multiplication and a shift, exact for the lane's range, and its
// remainder goes to the next lane up.
inline uint64_t EightDigits(uint32_t value) {
    const uint32_t high = value / 10000u;
    uint64_t lanes = high | (static_cast<uint64_t>(value - high * 10000u) << 32);
    // x / 100 == (x * 5243) >> 19 for x below 10^4.
    uint64_t q = ((lanes * 5243u) >> 19) & 0x0000007F0000007Fu;
    lanes = q | ((lanes - q * 100u) << 16);
    // x / 10 == (x * 103) >> 10 for x below 100.
    q = ((lanes * 103u) >> 10) & 0x000F000F000F000Fu;
    return q | ((lanes - q * 10u) << 8);
}

// The word's bytes at `out`, its lowest first.
void StoreBytes(uint64_t word, char* out) {
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    std::memcpy(out, &word, sizeof word);
}

// `digits` (10^14 to 10^15 - 1) as 15 characters at `fifteen`; answers
// how many of them are left without the zeros at their end. The first
// seven digits are one word (the eight of EightDigits without its leading
// zero) and the last eight another, stored one byte into the first; the
// zeros at the end are the zero bytes at the top of the last word that is
// not 0.
int WriteFifteen(uint64_t digits, char* fifteen) {
    constexpr uint64_t kZeros = 0x3030303030303030u;  // '0' in every byte
    const uint64_t first = EightDigits(static_cast<uint32_t>(digits / 100000000u)) >> 8;
    const uint64_t last = EightDigits(static_cast<uint32_t>(digits % 100000000u));
    StoreBytes(first | kZeros, fifteen);
    StoreBytes(last | kZeros, fifteen + 7);
    const int trailing = last != 0 ? std::countl_zero(last) / 8 : 7 + std::countl_zero(first) / 8;
    return 15 - trailing;
}

// The 15 digits of `magnitude` from its exact value, in integers: with
// x = m * 2^e (m the 53-bit significand), x * 10^k for the k that puts 15
// digits before the point is m * 10^k / 2^-e, which a shift divides
// exactly and rounds to nearest with halves to even. That needs m * 10^k
// in 128 bits and a fraction (e < 0): the doubles from 10^-5 up to 10^15,
// where the keypad's results lie. Answers false outside them; otherwise
// the digits as an integer of 15 digits and the n of RealFifteenDigits.
bool ExactFifteenDigits(double magnitude, uint64_t& digits, int& n) {
    uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0) return false;  // subnormal
    const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int shift = 1075 - biased;  // -e
    if (shift <= 0 || shift > 127) return false;
    // floor(log10 x) is this or one more (78913 / 2^18 is log10(2) from
    // below); the nearest doubles to the powers of ten tell which nearly
    // always, and the digit count settles it.
    int decimal = ((biased - 1023) * 78913) >> 18;
    if (decimal >= -6 && decimal <= 14 && magnitude >= kDecadeStarts[decimal + 6]) ++decimal;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 14 - decimal;
        if (k < 0 || k > 19) return false;
        const TWide product = Product(m, kPowersOfTen[k]);
        const uint64_t truncated = Quotient(product, shift);
        if (truncated >= kFifteenDigits) {  // 16 digits: one decimal place more
            ++decimal;
            continue;
        }
        if (truncated < kFifteenDigits / 10) {  // 14 digits: one less
            --decimal;
            continue;
        }
        digits = RoundedQuotient(product, shift);
        n = decimal + 1;
        if (digits == kFifteenDigits) {  // 999...9.5 rounded up: 10^15
            digits /= 10;
            ++n;
        }
        return true;
    }
    return false;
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
    uint64_t digits = 0;
    int n = 0;
    if (ExactFifteenDigits(magnitude, digits, n)) {
        significant = WriteFifteen(digits, fifteen);
        return n;
    }
    n = RoundedFifteenDigits(magnitude, fifteen);
    significant = 15;
    while (fifteen[significant - 1] == '0') --significant;  // the first digit is not 0
    return n;
}
