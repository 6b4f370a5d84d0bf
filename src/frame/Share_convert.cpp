// SPDX-License-Identifier: MIT
// Share: integer and real values to text and back, and the TData
// conversions built on them.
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

// The 15 digits come from RealFifteenDigits, which rounds the exact binary
// value once, to nearest with halves to even; the placement is the
// program's own: the value is 0.d1...d15 * 10^n.
std::string RealToStr(double value) {
    if (value == 0.0) return "0";
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    const bool negative = std::signbit(value);
    char fifteen[15];
    int significant = 15;
    const int n = RealFifteenDigits(std::fabs(value), fifteen, significant);
    if (n == kTopExponent && std::memcmp(fifteen, kTopDigits, 15) == 0) std::memcpy(fifteen, kTopDigitsTowardZero, 15);

    std::string out;
    if (n >= 15) {
        out.reserve(static_cast<size_t>(n) + 1);
        if (negative) out.push_back('-');
        out.append(fifteen, 15);
        out.append(static_cast<size_t>(n - 15), '0');
        return out;
    }
    if (n > 0) {
        // The exact length: a short text stays in the string's own buffer.
        out.reserve(static_cast<size_t>(negative) + static_cast<size_t>(n) +
                    (significant > n ? static_cast<size_t>(significant - n) + 1 : 0));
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
