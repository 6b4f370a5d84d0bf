// SPDX-License-Identifier: MIT
// The number grammar of the amount field and the value of an accepted text.
#include "editfield/AcceptNumber.h"

#include <cstddef>

#include "frame/RealText.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool IsNumberText(std::string_view text) {
    const size_t n = text.size();
    if (n == 0) return false;
    size_t i = 0;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i == n) return false;

    // mantissa: digits [ "." digits ] or "." digits
    const size_t mantissa = i;
    if (text[i] != '.' && !IsDigit(text[i])) return false;
    while (i < n && IsDigit(text[i])) ++i;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) ++i;
    }
    if (i - mantissa == 1 && text[mantissa] == '.') return false;

    while (i < n && IsBlank(text[i])) ++i;

    // exponent: "e" blanks [ sign ] blanks digits
    if (i < n && text[i] == 'e') {
        ++i;
        while (i < n && IsBlank(text[i])) ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        while (i < n && IsBlank(text[i])) ++i;
        if (i == n || !IsDigit(text[i])) return false;
        while (i < n && IsDigit(text[i])) ++i;
    }
    return i == n;
}

bool AcceptNumber(std::string_view text, TData& value) {
    if (!IsNumberText(text)) return false;
    // The evaluator reads the same text to the same value: blanks around the
    // exponent belong to the number.
    const TDecimalRead number = ReadDecimal(text, true);
    if (number.Overflow) return false;  // not a number the field can hold
    MakeReal(value, number.Value);
    return true;
}
