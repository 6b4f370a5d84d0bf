// SPDX-License-Identifier: MIT
// fuzz_number_filter: feeds arbitrary bytes to the amount field's number
// grammar as a (lower-cased) text. Its decision must be that of a regular
// expression written here from the grammar's description, less the numbers
// beyond the double range, and an accepted text's value must be the one
// strtod gives for it with its blanks taken out. A rejected text leaves the
// value untouched. Crashes and sanitizer reports stop the run too.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "editfield/AcceptNumber.h"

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
    return 0;
}
