// SPDX-License-Identifier: MIT
// Key table and key handling of the calculator keypad.
#include "keypad/KeypadLogic.h"

#include <algorithm>
#include <array>

#include "evaluator/keypadEval.h"

namespace keypad {
namespace {

constexpr std::array<std::string_view, KeyCount> Captions = {
    "0", "1", "2", "3", ".", "=",  // bottom row
    "4", "5", "6", "7", "*", "(",  // middle row
    "8", "9", "+", "-", "/", ")",  // row under the display
};

}  // namespace

std::string_view KeyCaption(int index) {
    if (index < 0 || index >= KeyCount) return {};
    return Captions[static_cast<size_t>(index)];
}

TKeyOutcome PressKey(const std::string& display, int index) {
    if (index < 0 || index >= KeyCount) return {};
    if (index != EqualsKey) return {TKeyAction::Append, display + std::string(KeyCaption(index))};
    if (display.empty()) return {};
    TKeypadOutcome result = KeypadEvaluate(display);
    if (!result.Ok()) return {TKeyAction::Rejected, display, ErrorCaretAt(display, result.Location)};
    return {TKeyAction::Evaluate, result.Text};
}

int ErrorCaretAt(std::string_view display, std::string_view location) {
    const int end = static_cast<int>(display.size());
    const size_t colon = location.find(':');
    if (colon == std::string_view::npos || colon == 0 || location.substr(colon + 1) != "1") return end;
    int column = 0;
    for (char c : location.substr(0, colon)) {
        if (c < '0' || c > '9' || column > end) return end;
        column = column * 10 + (c - '0');
    }
    return std::clamp(column - 1, 0, end);
}

namespace {

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || IsDigitChar(c); }
bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

// True when the innermost parenthesis still open in `text` belongs to a
// function call: a name stands right before it (blanks between allowed).
bool InArgumentList(std::string_view text) {
    int depth = 0;
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] == ')') {
            ++depth;
        } else if (text[i] == '(') {
            if (depth > 0) {
                --depth;
                continue;
            }
            size_t j = i;
            while (j > 0 && IsBlankChar(text[j - 1])) --j;
            return j > 0 && IsNameChar(text[j - 1]) && !IsDigitChar(text[j - 1]);
        }
    }
    return false;
}

// True when a "." at the end of `text` would go on with a number or start one.
bool PointFits(std::string_view text) {
    size_t i = text.size();
    while (i > 0 && IsDigitChar(text[i - 1])) --i;
    if (i == 0) return true;
    const char before = text[i - 1];
    if (before == '.' || IsNameChar(before) || before == ')' || before == ']' || before == '%') return false;
    return true;
}

}  // namespace

char TypedDisplayChar(std::string_view before, char typed, bool decimalKey) {
    if (decimalKey) return '.';
    if (typed != ',') return typed;
    if (InArgumentList(before) || !PointFits(before)) return typed;
    return '.';
}

}  // namespace keypad
