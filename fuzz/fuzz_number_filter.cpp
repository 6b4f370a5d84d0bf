// SPDX-License-Identifier: MIT
// fuzz_number_filter: feeds arbitrary bytes to the amount field's number
// grammar as a (lower-cased) text. Its decision must be that of a regular
// expression written here from the grammar's description, less the numbers
// beyond the double range, and an accepted text's value must be the one
// strtod gives for it with its blanks taken out. A rejected text leaves the
// value untouched. With the field's settings (places and separators taken
// from the first byte), the default settings read a text as the grammar
// does, and a value's display text reads back to the rounded value.
// Operator-first evaluation of the text must not fail in any other way than
// by its own error. Crashes and sanitizer reports stop the run too.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>

#include "editfield/AcceptNumber.h"
#include "editfield/AmountOperator.h"
#include "editfield/AmountSettings.h"

namespace {
void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// A sign, digits with an optional point and fraction or a point and at least
// one digit, blanks, then optionally "e", a sign and digits with blanks
// before and after the sign but none at the end.
const std::regex& NumberGrammar() {
    static const std::regex grammar("[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)[ \t]*(e[ \t]*[+-]?[ \t]*[0-9]+)?",
                                    std::regex::extended | std::regex::optimize);
    return grammar;
}

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TAmountSettings SettingsOf(uint8_t byte) {
    TAmountSettings s;
    s.Decimals = byte % 7 - 1;  // -1 .. 5
    s.GroupSeparatorShown = (byte & 0x10) != 0;
    if (byte & 0x20) {
        s.DecimalSeparator = ',';
        s.GroupSeparator = (byte & 0x40) ? '.' : '\xA0';
    }
    return s;
}

void CheckSettings(const std::string& text, uint8_t byte, bool accepted, double value) {
    // The defaults read a typed text as the grammar does.
    const std::optional<double> typed = ReadTypedAmount(text, TAmountSettings());
    Check(typed.has_value() == accepted);
    if (accepted) Check(SameDouble(*typed, value));

    const TAmountSettings s = SettingsOf(byte);
    const std::optional<double> read = ReadAmount(text, s);
    if (!read) return;
    const std::string shown = AmountText(*read, s);
    const std::optional<double> back = ReadAmount(shown, s);
    Check(back.has_value());
    if (s.Decimals >= 0) Check(SameDouble(*back, RoundedAmount(*read, s)));
    const std::optional<double> typedBack = ReadTypedAmount(LowerAscii(shown), s);
    Check(typedBack.has_value() && SameDouble(*typedBack, *back));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');  // as the field hands it over
    }
    const bool grammatical =
        std::memchr(text.data(), '\0', text.size()) == nullptr && std::regex_match(text, NumberGrammar());
    double expected = 0.0;
    if (grammatical) {
        std::string compact;
        for (const char c : text) {
            if (c != ' ' && c != '\t') compact.push_back(c);
        }
        expected = std::strtod(compact.c_str(), nullptr);
    }

    TData value;
    MakeInt(value, 7);
    const bool accepted = AcceptNumber(text, value);
    Check(accepted == (grammatical && std::isfinite(expected)));
    Check(IsNumberText(text) == grammatical);
    if (accepted) {
        Check(value.Kind == KindReal);
        Check(SameDouble(value.RealValue, expected));
    } else {
        Check(value.Kind == KindInt && value.IntValue == 7);
    }
    // The field's test for an unfinished number.
    TData completed;
    (void)AcceptNumber(text + "0", completed);
    CheckSettings(text, size > 0 ? data[0] : 0, accepted, accepted ? value.RealValue : 0.0);
    if (IsOperatorText(text)) {
        const TOperatorOutcome r = ApplyOperatorText(100.0, text, SettingsOf(size > 0 ? data[0] : 0));
        Check(r.Ok || !r.Message.empty());
    }
    return 0;
}
