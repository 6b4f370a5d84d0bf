// SPDX-License-Identifier: MIT
// AmountSettings: writing values with places and separators, reading them
// back, the limits.
#include "editfield/AmountSettings.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

#include "editfield/AcceptNumber.h"
#include "frame/Share.h"
#include "frame/cp1251.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// When both separators are the same byte, the decimal reading wins and grouping is off in writing
// and reading alike.
bool GroupsUsed(const TAmountSettings& s) { return s.GroupSeparatorShown && s.GroupSeparator != s.DecimalSeparator; }

// The digits of |value| rounded to `places` places, halves to even, worked
// on its exact decimal expansion: every double has one of at most 1074
// fraction digits, so the digit after the last place and whether any other
// follows decide the rounding exactly, with no binary arithmetic on the
// value ("x * 100") that would round first.
std::string RoundedPlain(double value, int places) {
    constexpr int ExactFraction = 1074;
    // The largest double has 309 integer digits, and fabs keeps a sign out of the buffer.
    char exact[310 + 1 + ExactFraction + 8];
    const auto written =
        std::to_chars(exact, exact + sizeof exact, std::fabs(value), std::chars_format::fixed, ExactFraction);
    if (written.ec != std::errc()) return RealToStr(value);  // (cannot happen: the buffer holds every double)
    const std::string_view all(exact, static_cast<size_t>(written.ptr - exact));
    const size_t point = all.find('.');
    const std::string_view whole = all.substr(0, point), fraction = all.substr(point + 1);
    std::string digits(whole);
    digits += fraction.substr(0, static_cast<size_t>(places));
    // The fraction always has 1074 digits, so `places` must lie in 0..1074 or substr throws;
    // callers cap it at MaxAmountDecimals.
    const std::string_view rest = fraction.substr(static_cast<size_t>(places));

    bool up = false;
    if (!rest.empty() && rest[0] > '5') up = true;
    // Only an exact tie looks at the last kept digit: 0.125 at 2 places leaves "012" and rest
    // "500...", and 2 is even, so it stays; 0.375 leaves "037", and the odd 7 goes up.
    if (!rest.empty() && rest[0] == '5')
        up = rest.find_first_not_of('0', 1) != std::string_view::npos || (digits.back() - '0') % 2 == 1;
    if (up) {
        // The carry runs left over nines. 99.5 at 0 places holds "99", turns to "00", then gets a
        // leading 1: "100".
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    // Counted from the right after the carry, because an inserted digit lengthens the whole part:
    // 9.96875 at 1 place goes from "99" to "100" and is split as "10.0".
    const size_t wholeDigits = digits.size() - static_cast<size_t>(places);
    std::string out;
    if (std::signbit(value) && digits.find_first_not_of('0') != std::string::npos) out += '-';
    out.append(digits, 0, wholeDigits);
    if (places > 0) {
        out += '.';
        out.append(digits, wholeDigits, std::string::npos);
    }
    return out;
}

// Display form, strictly: group separators only before the decimal
// separator, each after a digit and followed by exactly three digits, the
// first group of one to three digits.
bool GroupsInPlace(std::string_view text, const TAmountSettings& s) {
    if (!GroupsUsed(s)) return true;  // no groups in the display: the number grammar judges
    size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    // Digits seen since the last group separator or the start.
    size_t run = 0;
    bool grouped = false;
    for (; i < text.size() && text[i] != s.DecimalSeparator; ++i) {
        if (IsDigit(text[i])) {
            ++run;
            continue;
        }
        if (text[i] != s.GroupSeparator) break;
        // A run of 0 is a leading or doubled separator, and more than 3 an ungrouped stretch such
        // as "1234,567". Only the first group may be shorter than three.
        if (run == 0 || run > 3 || (grouped && run != 3)) return false;
        grouped = true;
        run = 0;
    }
    if (grouped && run != 3) return false;
    // The scan stopped at the decimal separator, another character or the end; a group separator
    // after that point rejects the text.
    return text.find(s.GroupSeparator, i) == std::string_view::npos;
}

// Strips only space and tab, so a no-break space at an edge stays. The result is a view into the
// caller's text.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Lowers the text first because the grammar knows only a small "e": "1E3" gives 1000.
std::optional<double> ValueOfPlain(std::string_view plain) {
    TData value;
    if (!AcceptNumber(LowerAscii(plain), value)) return std::nullopt;
    return ToReal(value);
}

}  // namespace

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string PlainAmountText(std::string_view text, const TAmountSettings& s) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Tested before the decimal mapping, so a "." that serves as group separator is dropped:
        // "1.234,5" becomes "1234.5".
        if (GroupsUsed(s) && c == s.GroupSeparator) continue;
        out += c == s.DecimalSeparator ? '.' : c;
    }
    return out;
}

std::string FieldFormOf(std::string_view plain, const TAmountSettings& s) {
    size_t i = (!plain.empty() && (plain[0] == '+' || plain[0] == '-')) ? 1 : 0;
    const size_t wholeStart = i;
    while (i < plain.size() && IsDigit(plain[i])) ++i;
    std::string out(plain.substr(0, wholeStart));
    const std::string_view whole = plain.substr(wholeStart, i - wholeStart);
    for (size_t k = 0; k < whole.size(); ++k) {
        // A separator goes in where a multiple of three digits remains: in "1234567" before k = 1
        // and k = 4. The k > 0 test keeps "123456" from starting with one.
        if (k > 0 && GroupsUsed(s) && (whole.size() - k) % 3 == 0) out += s.GroupSeparator;
        out += whole[k];
    }
    if (i < plain.size() && plain[i] == '.') {
        out += s.DecimalSeparator;
        ++i;
    }
    // Fraction digits and any exponent are copied unchanged and never grouped.
    out += plain.substr(i);
    return out;
}

std::string AmountText(double value, const TAmountSettings& s) {
    const int places = std::min(s.Decimals, MaxAmountDecimals);
    return FieldFormOf(places < 0 ? RealToStr(value) : RoundedPlain(value, places), s);
}

double RoundedAmount(double value, const TAmountSettings& s) {
    // The digit expansion works only for finite values, so infinities and NaN are returned as they
    // came.
    if (s.Decimals < 0 || !std::isfinite(value)) return value;
    // Goes through the same digits that AmountText shows, so the value and its display agree:
    // 2.675 at 2 places becomes 2.67.
    const std::optional<double> rounded = ValueOfPlain(RoundedPlain(value, std::min(s.Decimals, MaxAmountDecimals)));
    return rounded && *rounded != 0.0 ? *rounded : 0.0;
}

std::optional<std::string> PlainOfDisplayForm(std::string_view text, const TAmountSettings& s) {
    text = Trimmed(text);
    // Group positions must be checked before PlainAmountText, which drops separators wherever they
    // stand and would turn "12,34" into 1234.
    if (text.empty() || !GroupsInPlace(text, s)) return std::nullopt;
    std::string plain = PlainAmountText(text, s);
    if (!ValueOfPlain(plain)) return std::nullopt;
    return plain;
}

std::optional<double> ReadAmount(std::string_view text, const TAmountSettings& s) {
    // The display's form has precedence. With "." for groups and "," for decimals, "1.234" is
    // 1234, while "1.5" fails the group check and falls through to the plain reading, 1.5.
    if (const std::optional<std::string> plain = PlainOfDisplayForm(text, s)) return ValueOfPlain(*plain);
    return ValueOfPlain(Trimmed(text));
}

// Expects lower case and does not trim, so a leading blank gives nullopt. Unlike ReadAmount it
// takes "12,34" with "," groups as 1234, since groups may be uneven during typing.
std::optional<double> ReadTypedAmount(std::string_view lower, const TAmountSettings& s) {
    std::string plain;
    plain.reserve(lower.size());
    bool fraction = false;
    for (size_t i = 0; i < lower.size(); ++i) {
        const char c = lower[i];
        if (c == s.DecimalSeparator) {
            // From here on group separators are no longer skipped but passed to the grammar.
            fraction = true;
            plain += '.';
        } else if (GroupsUsed(s) && c == s.GroupSeparator && !fraction && i > 0 && IsDigit(lower[i - 1])) {
            continue;  // a group separator wherever digits stand on its left
        } else {
            plain += c;
        }
    }
    TData value;
    if (!AcceptNumber(plain, value)) return std::nullopt;
    return ToReal(value);
}

std::optional<double> ValueOfFieldText(std::string_view text, const TAmountSettings& s) {
    if (text.empty()) return 0.0;
    // The plain branch does not trim: " 5" is no number there, but ReadAmount reads it as 5.
    return s.Reformats() ? ReadAmount(text, s) : ValueOfPlain(text);
}

char SeparatorByteOf(char32_t mark, char fallback) {
    switch (mark) {
        case U' ':
        case U'\u00A0':
        case U'\u2007':
        // An ordinary space also becomes the no-break byte, which IsBlank does not match, so group
        // marks stay distinct from the blanks around a number.
        case U'\u202F': return '\xA0';
        case U',':
        case U'.':
        case U'\'': return static_cast<char>(mark);
        default: return fallback;
    }
}

// NaN fails both comparisons and counts as outside; so does infinity under the default limits.
bool InAmountLimits(double value, const TAmountSettings& s) { return value >= s.Minimum && value <= s.Maximum; }

std::string OutOfLimitsDescription(const TAmountSettings& s) {
    std::string text = "Значение вне допустимых пределов"_cp1251;
    // A bound left at its default is not mentioned. The limits are rounded like any shown value,
    // so a Maximum of 0.125 at 2 places is announced as 0.12.
    if (s.Minimum > std::numeric_limits<double>::lowest()) text += " от "_cp1251 + AmountText(s.Minimum, s);
    if (s.Maximum < std::numeric_limits<double>::max()) text += " до "_cp1251 + AmountText(s.Maximum, s);
    return text;
}

std::string KeypadTextOf(double value, std::string_view appended) {
    // Uses RealToStr instead of AmountText, so the field's places, groups and decimal separator do
    // not reach the keypad: 12.5 with "+" gives "12.5+".
    std::string text = RealToStr(value);
    text += appended;
    return text;
}
