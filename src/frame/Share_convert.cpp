// SPDX-License-Identifier: MIT
// Share: integer and real values to text and back, and the TData
// conversions built on them.
#include <cmath>
#include <cstring>

#include "frame/Share.h"
#include "frame/checked.h"
#include "frame/err.h"

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes `value` as exactly `width` decimal digits ending at `end`.
void WriteDigits(char* end, uint64_t value, int width) {
    while (width >= 2) {
        const unsigned pair = static_cast<unsigned>(value % 100);
        value /= 100;
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * pair, 2);
        width -= 2;
    }
    if (width == 1) *--end = static_cast<char>('0' + value % 10);
}

// Rounds 0 <= x < 2^63 to the nearest integer, halves to even, whatever
// the current rounding mode. The fraction is exact in long double.
uint64_t RoundHalfEven(long double x) {
    uint64_t whole = static_cast<uint64_t>(x);
    const long double fraction = x - static_cast<long double>(whole);
    if (fraction > 0.5L || (fraction == 0.5L && (whole & 1) != 0)) ++whole;
    return whole;
}

constexpr uint64_t kFifteenDigits = 100000000000000ULL;  // smallest 15-digit number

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

// The value is brought into 15 significant digits by scaling with 10 in
// long double, one step at a time, so that every value formats the same way
// on every run: X = |value| * 10^(15-n) ends as a 15-digit integer D and the
// value is 0.D * 10^n.
std::string RealToStr(double value) {
    if (value == 0.0) return "0";
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    const bool negative = std::signbit(value);
    long double x = std::fabs(static_cast<long double>(value));
    int n = 15;
    if (x < 5e12L) {
        do {
            x *= 10.0L;
            --n;
        } while (x < 5e12L);
    } else {
        while (x >= 1e13L) {
            x /= 10.0L;
            ++n;
        }
    }
    uint64_t digits = RoundHalfEven(x);
    while (digits < kFifteenDigits) {
        x *= 10.0L;
        --n;
        digits = RoundHalfEven(x);
    }

    char fifteen[15];
    WriteDigits(fifteen + 15, digits, 15);

    std::string out;
    if (n >= 15) {
        out.reserve(static_cast<size_t>(n) + 1);
        if (negative) out.push_back('-');
        out.append(fifteen, 15);
        out.append(static_cast<size_t>(n - 15), '0');
        return out;
    }
    int significant = 15;
    while (fifteen[significant - 1] == '0') --significant;  // digits >= 10^14, so one is not 0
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

namespace {
// 10^e by repeated squaring in long double; a negative e starts from 1/10.
long double PowerOfTen(int32_t e) {
    long double base = e < 0 ? 0.1L : 10.0L;
    uint32_t k = e < 0 ? 0u - static_cast<uint32_t>(e) : static_cast<uint32_t>(e);
    long double result = 1.0L;
    while (k != 0) {
        if (k & 1u) result *= base;
        k >>= 1;
        if (k != 0) base *= base;
    }
    return result;
}

// The exponent after an "E": one sign, then decimal digits up to the first
// other character, as text to integer reads it, except that a value beyond
// any double's reach stays there instead of wrapping modulo 2^32 (which made
// "1e4294967296" worth 1).
int32_t ExponentOf(std::string_view text) {
    constexpr int32_t Beyond = 1 << 20;  // 10^Beyond overflows, 10^-Beyond underflows
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
    int32_t e = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (e < Beyond) e = e * 10 + (text[i] - '0');
    }
    if (e > Beyond) e = Beyond;
    return negative ? -e : e;
}
}  // namespace

double StrToReal(std::string_view text) {
    if (text.empty()) return 0.0;
    const bool negative = text[0] == '-';
    size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;

    const int saved = checked_detail::ClearFloatFlags();
    double r = 0.0;
    long double scale = 1.0L;
    bool fraction = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            const int digit = c - '0';
            if (!fraction) {
                r = static_cast<double>(r * 10.0L + digit);
            } else {
                scale *= 0.1L;
                r = static_cast<double>(r + digit * scale);
            }
        } else if (c == '.' && !fraction) {
            fraction = true;
        } else if (c == 'E' || c == 'e') {
            r = static_cast<double>(r * PowerOfTen(ExponentOf(text.substr(i + 1))));
            break;
        } else {
            break;
        }
    }
    checked_detail::Launder(r);
    checked_detail::RaiseFloatFlags(saved);
    return negative ? -r : r;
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
