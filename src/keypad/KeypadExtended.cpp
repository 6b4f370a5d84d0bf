// SPDX-License-Identifier: MIT
// The extended keys: finding the operand the display ends with, and what
// "←", "±", "%" and the memory keys make of it.
#include "keypad/KeypadExtended.h"

#include <array>
#include <cmath>

#include "evaluator/keypadEval.h"
#include "ormic/evaluate.h"

namespace keypad {
namespace {

constexpr std::array<std::string_view, ExtendedKeyCount> Captions = {"←", "±", "%", "MC", "MR", "M+", "M−"};
constexpr size_t None = std::string_view::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A character of a name or a number as the scanner reads them: ASCII letters
// and digits, "_", the letters of code page 1251, the point and the "$" of
// a hexadecimal number.
bool IsWordChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.' || c == '$' ||
           u >= 0xC0;
}

size_t SkipBlanksBack(std::string_view text, size_t i) {
    while (i > 0 && IsBlank(text[i - 1])) --i;
    return i;
}

// The words the grammar reads as operators, in any case.
bool IsOperatorWord(std::string_view word) {
    std::string lower(word);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower == "div" || lower == "mod" || lower == "and" || lower == "or" || lower == "xor";
}

struct TOperand {
    size_t Begin = None, End = None;
    bool Found() const { return Begin != None; }
};

// The operand the text ends with (blanks may follow it): a number ("12",
// "1.5e-3", "$ff"), a name ("pi"), a parenthesised group or a function call
// ("sqrt(4)"). None when the text ends with an operator, an open
// parenthesis, an unbalanced ")" or nothing.
TOperand LastOperand(std::string_view text) {
    const size_t end = SkipBlanksBack(text, text.size());
    if (end == 0) return {};
    size_t begin = end - 1;
    if (text[begin] == ')') {
        int depth = 0;
        for (size_t i = end; i-- > 0;) {
            if (text[i] == ')') ++depth;
            if (text[i] == '(' && --depth == 0) {
                begin = i;
                break;
            }
        }
        if (depth != 0) return {};
        const size_t nameEnd = SkipBlanksBack(text, begin);
        size_t name = nameEnd;
        while (name > 0 && IsWordChar(text[name - 1])) --name;
        const char first = text[name];
        if (name < nameEnd && !IsDigit(first) && first != '.' && first != '$' &&
            !IsOperatorWord(text.substr(name, nameEnd - name)))
            begin = name;
    } else if (IsWordChar(text[begin])) {
        while (begin > 0 && IsWordChar(text[begin - 1])) --begin;
        // The signed exponent of a number: "1e-5" is one operand.
        if (begin >= 2 && (text[begin - 1] == '+' || text[begin - 1] == '-') &&
            (text[begin - 2] == 'e' || text[begin - 2] == 'E')) {
            size_t mantissa = begin - 2;
            while (mantissa > 0 && (IsDigit(text[mantissa - 1]) || text[mantissa - 1] == '.')) --mantissa;
            if (mantissa < begin - 2 && (mantissa == 0 || !IsWordChar(text[mantissa - 1]))) begin = mantissa;
        }
        if (IsOperatorWord(text.substr(begin, end - begin))) return {};
    } else {
        return {};
    }
    return {begin, end};
}

// Whether a sign may stand at `pos`, as the scanner accepts signs: at the
// start, after "(", ",", "[" or a comparison.
bool SignFits(std::string_view text, size_t pos) {
    const size_t i = SkipBlanksBack(text, pos);
    if (i == 0) return true;
    const char c = text[i - 1];
    return c == '(' || c == ',' || c == '[' || c == '<' || c == '=' || c == '>';
}

// The "-" written as the sign of the operand at `begin` (also one the
// evaluator would refuse, after an operator: "2*-3"); None when there is
// none, as in "12-3", whose "-" is the subtraction.
size_t SignOf(std::string_view text, size_t begin) {
    const size_t i = SkipBlanksBack(text, begin);
    if (i == 0 || text[i - 1] != '-') return None;
    const size_t before = SkipBlanksBack(text, i - 1);
    if (SignFits(text, i - 1)) return i - 1;
    const char c = text[before - 1];
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^' ? i - 1 : None;
}

// The start of the parenthesis or argument that `pos` stands in: just after
// the innermost "(" or "," still open before it, or 0.
size_t GroupStart(std::string_view text, size_t pos) {
    int depth = 0;
    for (size_t i = pos; i-- > 0;) {
        if (text[i] == ')') ++depth;
        if ((text[i] == '(' || text[i] == '[') && depth-- == 0) return i + 1;
        if (text[i] == ',' && depth == 0) return i + 1;
    }
    return 0;
}

// `body` between `open` and `close`, built by appending: GCC 12 at -O3
// warns falsely (-Wrestrict) on a short literal added before a string.
std::string Enclosed(std::string_view open, std::string_view body, std::string_view close) {
    std::string text;
    text.reserve(open.size() + body.size() + close.size());
    text.append(open).append(body).append(close);
    return text;
}

// A value written where an operand starts at `pos`: a negative one in
// parentheses unless a sign may stand there.
std::string OperandText(double value, std::string_view text, size_t pos) {
    std::string written = ormic::format(value);
    if (written.front() == '-' && !SignFits(text, pos)) return Enclosed("(", written, ")");
    return written;
}

// The part [begin, end) of the display evaluated where it stands: blanks in
// place of what comes before it, so that an error's column is the display's.
TKeypadOutcome EvaluatePart(std::string_view display, size_t begin, size_t end) {
    std::string part(begin, ' ');
    part.append(display.substr(begin, end - begin));
    return KeypadEvaluate(part);
}

TKeyOutcome Rejection(const std::string& display, const TKeypadOutcome& error) {
    return {TKeyAction::Rejected, display, ErrorCaretAt(display, error.Location)};
}

// A sum or percentage that the double cannot hold: the evaluator computes
// the same arithmetic, written out from the values, and reports the
// overflow in its box as "=" would. Answers whether `value` is finite.
bool Representable(double value, const std::string& written) {
    if (std::isfinite(value)) return true;
    KeypadEvaluate(written);
    return false;
}

std::string Parenthesised(double value) { return Enclosed("(", ormic::format(value), ")"); }

TKeyOutcome Negate(const std::string& display) {
    const TOperand op = LastOperand(display);
    if (!op.Found()) return {};
    std::string out = display;
    const size_t sign = SignOf(display, op.Begin);
    if (sign != None) return {TKeyAction::Append, out.erase(sign, 1)};
    const std::string_view x = std::string_view(display).substr(op.Begin, op.End - op.Begin);
    // "(-y)" becomes y.
    if (x.front() == '(') {
        const std::string_view inner = x.substr(1, x.size() - 2);
        size_t minus = 0;
        while (minus < inner.size() && IsBlank(inner[minus])) ++minus;
        if (minus < inner.size() && inner[minus] == '-') {
            const std::string_view rest = inner.substr(minus + 1);
            const TOperand y = LastOperand(rest);
            size_t first = 0;
            while (first < rest.size() && IsBlank(rest[first])) ++first;
            if (y.Found() && y.Begin == first)
                return {TKeyAction::Append, out.replace(op.Begin, x.size(), rest.substr(y.Begin, y.End - y.Begin))};
        }
    }
    if (SignFits(display, op.Begin)) return {TKeyAction::Append, out.insert(op.Begin, "-")};
    return {TKeyAction::Append, out.replace(op.Begin, x.size(), Enclosed("(-", x, ")"))};
}

TKeyOutcome Percent(const std::string& display) {
    const TOperand op = LastOperand(display);
    if (!op.Found()) return {};
    const size_t sign = SignOf(display, op.Begin);
    const size_t start = sign != None ? sign : op.Begin;
    const TKeypadOutcome x = EvaluatePart(display, start, op.End);
    if (!x.Ok()) return Rejection(display, x);

    double percent = x.Value / 100.0;
    const size_t before = SkipBlanksBack(display, start);
    if (before > 0 && (display[before - 1] == '+' || display[before - 1] == '-')) {
        const size_t group = GroupStart(display, before - 1);
        if (SkipBlanksBack(display, before - 1) > group) {
            const TKeypadOutcome base = EvaluatePart(display, group, before - 1);
            if (!base.Ok()) return Rejection(display, base);
            percent = base.Value * x.Value / 100.0;
            if (!Representable(percent, Parenthesised(base.Value) + "*" + Parenthesised(x.Value) + "/100"))
                return {TKeyAction::Rejected, display, static_cast<int>(start)};
        }
    }
    std::string out = display;
    return {TKeyAction::Append, out.replace(start, op.End - start, OperandText(percent, display, start))};
}

TKeyOutcome Recall(const std::string& display, const TKeypadMemory& memory) {
    if (!memory.Held) return {};
    const TOperand op = LastOperand(display);
    size_t start = display.size(), end = display.size();
    if (op.Found()) {
        const size_t sign = SignOf(display, op.Begin);
        start = sign != None ? sign : op.Begin;
        end = op.End;
    }
    std::string out = display;
    return {TKeyAction::Append, out.replace(start, end - start, OperandText(memory.Value, display, start))};
}

TKeyOutcome Store(const std::string& display, bool add, TKeypadMemory& memory) {
    if (display.empty()) return {};
    const TKeypadOutcome value = KeypadEvaluate(display);
    if (!value.Ok()) return Rejection(display, value);
    const double sum = add ? memory.Value + value.Value : memory.Value - value.Value;
    const std::string written = Parenthesised(memory.Value) + (add ? "+" : "-") + Parenthesised(value.Value);
    if (!Representable(sum, written)) return {TKeyAction::Rejected, display, static_cast<int>(display.size())};
    memory = {sum, true};
    return {TKeyAction::Append, value.Text};
}

}  // namespace

std::string_view ExtendedKeyCaptionUtf8(TExtendedKey key) {
    const auto i = static_cast<size_t>(key);
    return i < Captions.size() ? Captions[i] : std::string_view();
}

TKeyOutcome PressExtendedKey(const std::string& display, TExtendedKey key, TKeypadMemory& memory) {
    switch (key) {
        case TExtendedKey::Erase:
            if (display.empty()) return {};
            return {TKeyAction::Append, display.substr(0, display.size() - 1)};
        case TExtendedKey::Negate: return Negate(display);
        case TExtendedKey::Percent: return Percent(display);
        case TExtendedKey::MemoryClear: memory = {}; return {};
        case TExtendedKey::MemoryRecall: return Recall(display, memory);
        case TExtendedKey::MemoryAdd: return Store(display, true, memory);
        case TExtendedKey::MemorySubtract: return Store(display, false, memory);
    }
    return {};
}

}  // namespace keypad
