// SPDX-License-Identifier: MIT
// Share: integer and real values to text and back, and the TData
// conversions built on them.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

#include "frame/RealText.h"
#include "frame/Share.h"
#include "frame/checked.h"
#include "frame/err.h"

namespace {

// The largest double rounds, to 15 digits, to 1.79769313486232e308, which is
// beyond the double range; so do all the doubles from 1.797693134862315e308
// up to it. Their text ends at the digits rounded toward zero instead, so
// that every text this program shows reads back as a number.
constexpr char kTopDigits[] = "179769313486232";
constexpr char kTopDigitsTowardZero[] = "179769313486231";
constexpr int kTopExponent = 309;

}  // namespace

std::string IntToStr(int32_t value) {
    char buf[12];
    char* end = buf + sizeof buf;
    char* p = end;
    // Work in unsigned so the most negative value has a magnitude.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--p = '-';
    return std::string(p, end);
}

namespace {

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

// The first 15 significant digits of `magnitude` (a positive finite double),
// rounded to nearest with halves to even from its exact binary value; the
// value is 0.d1...d15 * 10^n with the n this answers.
//
// The shortest digits that read back as the same double say it at once
// when there are at most 15 of them: for a normal double every other
// decimal of 15 digits lies farther away than they do, since two of them
// are at least 10^-15 of the value apart while the shortest digits lie
// within half a step between doubles (at most 2^-53 of the value) of it.
// With 16 or 17 of them, they round to the same 15 digits as the exact
// value unless a halfway point of the 15th digit lies within that half step
// of them. Those, and subnormal doubles, whose steps are far coarser, take
// std::to_chars with 15 digits, which rounds the exact value itself.
int FifteenDigits(double magnitude, char* fifteen) {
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

// The placement is the program's own: the value is 0.d1...d15 * 10^n.
std::string RealToStr(double value) {
    if (value == 0.0) return "0";
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    const bool negative = std::signbit(value);
    char fifteen[15];
    const int n = FifteenDigits(std::fabs(value), fifteen);
    if (n == kTopExponent && std::memcmp(fifteen, kTopDigits, 15) == 0) std::memcpy(fifteen, kTopDigitsTowardZero, 15);

    std::string out;
    if (n >= 15) {
        out.reserve(static_cast<size_t>(n) + 1);
        if (negative) out.push_back('-');
        out.append(fifteen, 15);
        out.append(static_cast<size_t>(n - 15), '0');
        return out;
    }
    int significant = 15;
    while (fifteen[significant - 1] == '0') --significant;  // the first digit is not 0
    if (n > 0) {
        out.reserve(17);
        if (negative) out.push_back('-');
        out.append(fifteen, static_cast<size_t>(n));
        if (significant > n) {
            out.push_back('.');
            out.append(fifteen + n, static_cast<size_t>(significant - n));
        }
        return out;
    }
    out.reserve(static_cast<size_t>(3 - n + significant));
    if (negative) out.push_back('-');
    out.append("0.");
    out.append(static_cast<size_t>(-n), '0');
    out.append(fifteen, static_cast<size_t>(significant));
    return out;
}

int32_t StrToInt(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    uint32_t value = 0;  // unsigned: wraps modulo 2^32 by definition
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10u + static_cast<uint32_t>(text[i] - '0');
    }
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

double StrToReal(std::string_view text) {
    const TDecimalRead number = ReadDecimal(text);
    if (number.Overflow) throw Exception::Create(ErrCode::Overflow, "Floating point overflow");
    return number.Value;
}

std::string ToString(const TData& data) {
    switch (data.Kind) {
        case KindInt: return IntToStr(data.IntValue);
        case KindStr: return data.StrValue;
        case KindReal: return RealToStr(data.RealValue);
        default: return std::string();
    }
}

int32_t ToInteger(const TData& data) {
    switch (data.Kind) {
        case KindInt: return data.IntValue;
        case KindStr: return StrToInt(data.StrValue);
        case KindReal:
            // The low 32 bits of the 64-bit value (conversion is modular).
            return static_cast<int32_t>(static_cast<uint32_t>(CheckedToInt64(data.RealValue)));
        default: return 0;
    }
}

double ToReal(const TData& data) {
    switch (data.Kind) {
        case KindInt: return static_cast<double>(data.IntValue);
        case KindStr: return StrToReal(data.StrValue);
        case KindReal: return data.RealValue;
        default: return 0.0;
    }
}
