// SPDX-License-Identifier: MIT
// PastedNumber: group separators, currency marks and the decimal separator
// of pasted text.
#include "editfield/PastedNumber.h"

#include <cstddef>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsCurrencySign(char c) { return c == '$' || c == EuroSign || c == CurrencySign; }

// The length of a currency mark at `at` of `text`: a sign (1) or three
// capitals (3) not followed by a fourth; 0 for none.
size_t MarkAt(std::string_view text, size_t at) {
    if (at < text.size() && IsCurrencySign(text[at])) return 1;
    if (at + 3 <= text.size() && IsCapital(text[at]) && IsCapital(text[at + 1]) && IsCapital(text[at + 2]) &&
        (at + 3 == text.size() || !IsCapital(text[at + 3])))
        return 3;
    return 0;
}

// The text without one leading (after an optional sign) or trailing
// currency mark; a text that is nothing but a mark keeps it.
std::string WithoutCurrency(std::string text) {
    const size_t sign = !text.empty() && IsSign(text[0]) ? 1 : 0;
    if (const size_t n = MarkAt(text, sign); n > 0 && sign + n < text.size()) {
        text.erase(sign, n);
        return text;
    }
    for (size_t n : {size_t(1), size_t(3)}) {
        if (text.size() > n && MarkAt(text, text.size() - n) == n) {
            // Three capitals must not eat the end of a longer word.
            if (n == 3 && IsCapital(text[text.size() - 4])) continue;
            text.erase(text.size() - n);
            return text;
        }
    }
    return text;
}

// Both "," and "." appear: the later kind is the decimal separator, the
// other kind groups digits and goes, when every one of it stands between
// two digits and the decimal separator stands once, before a digit.
// Otherwise the text stays, for the filter to refuse.
std::string WithGroupsRemoved(const std::string& text, char decimal, char group) {
    const size_t at = text.find(decimal);
    if (at != text.rfind(decimal) || at + 1 == text.size() || !IsDigit(text[at + 1])) return text;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != group) continue;
        if (i == 0 || i + 1 == text.size() || !IsDigit(text[i - 1]) || !IsDigit(text[i + 1])) return text;
    }
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch == group) continue;
        out += ch == decimal ? '.' : ch;
    }
    return out;
}

}  // namespace

std::string NormalisePastedNumber(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char ch : text) {
        if (ch != ' ' && ch != '\t' && ch != NoBreakSpace) compact += ch;
    }
    compact = WithoutCurrency(std::move(compact));

    const size_t comma = compact.rfind(','), point = compact.rfind('.');
    if (comma != std::string::npos && point != std::string::npos)
        return comma > point ? WithGroupsRemoved(compact, ',', '.') : WithGroupsRemoved(compact, '.', ',');
    for (char& ch : compact) ch = TypedNumberChar(ch);
    return compact;
}
