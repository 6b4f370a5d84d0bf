// SPDX-License-Identifier: MIT
// fuzz_real_readback: the first eight bytes (zero-padded) are the bits of a
// double; a ninth byte with its low bit set clears the exponent bits, which
// makes the double a subnormal (or 0). Every finite double, turned into text
// as the keypad's display shows a result, must be exactly its nearest
// 15-significant-digit number (as printf rounds it; toward zero where that
// rounds beyond the largest double), in plain digits, "-" and "."; that text
// must read back, by the frame's text to real, as the double nearest to it,
// which shows as the same text again; and the amount field must accept it
// with that value. Crashes and broken invariants stop the run.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "editfield/AcceptNumber.h"
#include "frame/Share.h"
#include "frame/err.h"

namespace {
void Check(bool ok) {
    if (!ok) __builtin_trap();
}

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A decimal number as its significant digits (no leading or trailing zeros)
// and the power of ten of the first one; "0" is ("", 0).
struct TDecimal {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
    bool operator==(const TDecimal&) const = default;
};

// Of a plain text of digits, "-" and at most one ".".
TDecimal FromPlain(const std::string& text) {
    TDecimal d;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') d.Negative = true, ++i;
    int point = -1;
    int position = 0;
    int first = -1;
    for (; i < text.size(); ++i) {
        if (text[i] == '.') {
            point = position;
            continue;
        }
        if (first < 0 && text[i] == '0') {
            ++position;
            continue;
        }
        if (first < 0) first = position;
        d.Digits.push_back(text[i]);
        ++position;
    }
    if (point < 0) point = position;
    while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
    d.Exponent = d.Digits.empty() ? 0 : point - first - 1;
    if (d.Digits.empty()) d.Negative = false;
    return d;
}

// The 15-digit rounding of v by printf, as a TDecimal.
TDecimal Nearest15(double v) {
    TDecimal d;
    if (v == 0) return d;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", v);
    const char* p = buffer;
    if (*p == '-') d.Negative = true, ++p;
    for (; *p != 'e'; ++p) {
        if (*p != '.') d.Digits.push_back(*p);
    }
    d.Exponent = std::atoi(p + 1);
    while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
    return d;
}

// One unit less in the 15th digit (for the rounding toward zero at the top).
TDecimal TowardZero(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.20e", std::fabs(v));
    std::string digits;
    for (const char* p = buffer; *p != 'e'; ++p) {
        if (*p != '.') digits.push_back(*p);
    }
    TDecimal d;
    d.Negative = v < 0;
    d.Digits = digits.substr(0, 15);
    d.Exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
    return d;
}

std::string Scientific(const TDecimal& d) {
    return (d.Negative ? "-" : "") + (d.Digits.empty() ? "0" : d.Digits) + "e" +
           std::to_string(d.Exponent - int(d.Digits.size()) + 1);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t bits[sizeof(double)] = {};
    std::memcpy(bits, data, size < sizeof bits ? size : sizeof bits);
    uint64_t word = 0;
    std::memcpy(&word, bits, sizeof word);
    if (size > sizeof bits && (data[sizeof bits] & 1)) word &= ~(uint64_t{0x7FF} << 52);
    double value = 0.0;
    std::memcpy(&value, &word, sizeof value);
    if (!std::isfinite(value)) return 0;

    const std::string text = RealToStr(value);
    Check(!text.empty() && text.find_first_not_of("-0123456789.") == std::string::npos);
    Check(std::count(text.begin(), text.end(), '.') <= 1 && text.find('-', 1) == std::string::npos);

    // The nearest 15-digit number, unless that lies beyond the largest double.
    TDecimal want = Nearest15(value);
    if (std::isinf(std::strtod(Scientific(want).c_str(), nullptr))) want = TowardZero(value);
    Check(FromPlain(text) == want);

    double back = 0.0;
    try {
        back = StrToReal(text);
    } catch (const Exception&) {
        Check(false);  // a shown result that cannot be read back
    }
    Check(SameDouble(back, std::strtod(text.c_str(), nullptr)) || (back == 0 && value == 0));
    Check(RealToStr(back) == text);
    TData field;
    Check(AcceptNumber(text, field));
    Check(field.Kind == KindReal && field.RealValue == back);
    return 0;
}
