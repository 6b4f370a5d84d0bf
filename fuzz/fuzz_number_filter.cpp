// SPDX-License-Identifier: MIT
// fuzz_number_filter: feeds arbitrary bytes to the amount field's number
// grammar as a (lower-cased) text. Crashes, sanitizer reports and broken
// invariants stop the run: an accepted text has a finite value, satisfies
// the grammar alone, never starts with a blank, and a rejected text leaves
// the value untouched.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "editfield/AcceptNumber.h"

namespace {
void Check(bool ok) {
    if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');  // as the field hands it over
    }
    TData value;
    MakeInt(value, 7);
    const bool accepted = AcceptNumber(text, value);
    if (accepted) {
        Check(value.Kind == KindReal);
        Check(std::isfinite(value.RealValue));
        Check(IsNumberText(text));
        Check(text[0] != ' ' && text[0] != '\t');
    } else {
        Check(value.Kind == KindInt && value.IntValue == 7);
    }
    // The field's test for an unfinished number.
    TData completed;
    (void)AcceptNumber(text + "0", completed);
    return 0;
}
