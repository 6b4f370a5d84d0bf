// SPDX-License-Identifier: MIT
// KeypadExtended: what the keypad's extended keys (erase, sign, percent and
// the memory keys) do to its display text and to a memory value, apart from
// any widget. Like the other keys, they work on the display's expression
// text; a key that needs a value gets it from the same evaluator "=" uses,
// and a wrong expression is reported as "=" reports it.
#pragma once

#include <string>
#include <string_view>

#include "keypad/KeypadLogic.h"

namespace keypad {

enum class TExtendedKey {
    Erase,           // "←"
    Negate,          // "±"
    Percent,         // "%"
    MemoryClear,     // "MC"
    MemoryRecall,    // "MR"
    MemoryAdd,       // "M+"
    MemorySubtract,  // "M−"
};
inline constexpr int ExtendedKeyCount = 7;

// The caption drawn on an extended key, in UTF-8: "←" and "−" have no byte
// in code page 1251, so these captions are drawn as Unicode text.
std::string_view ExtendedKeyCaptionUtf8(TExtendedKey key);

// The calculator memory. The keypads of one form share one of these.
struct TKeypadMemory {
    double Value = 0.0;
    bool Held = false;  // a value was stored (M+ or M−) since the last MC
};

// What pressing an extended key does to `display` and `memory`:
//  - "←" erases the last character; an empty display stays empty (None).
//  - "±" changes the sign of the last operand, the number (or constant,
//    parenthesised group, function call) at the end of the display, written
//    so that the evaluator reads it: where a sign may stand (at the start,
//    after "(" or ",") a "-" goes before it ("3" -> "-3", "(4" -> "(-4"),
//    elsewhere the operand is wrapped ("12+3" -> "12+(-3)", "2*pi" ->
//    "2*(-pi)"). Pressed again it takes the sign away ("-3" -> "3",
//    "12+(-3)" -> "12+3"). A display that ends in no operand ("12+") stays.
//  - "%" turns the last operand x into a percentage, as desktop calculators
//    do: after "+" or "-" it becomes x percent of what stands before that
//    operator, in the same parenthesis ("200+10" -> "200+20", "5*(200-10" ->
//    "5*(200-20"); anywhere else x / 100 ("200*10" -> "200*0.1", "50" ->
//    "0.5"). The values come from the evaluator; a wrong part is rejected
//    with its error box, the column that of the display.
//  - "MC" empties the memory (display unchanged, None).
//  - "MR" writes the memory's value as the last operand: it takes the place
//    of the operand the display ends with, or is appended after an operator
//    or an empty display ("2*" -> "2*(-5)" for -5 in memory). Nothing happens
//    while the memory holds nothing.
//  - "M+" and "M−" evaluate the display as "=" does and add the value to the
//    memory or subtract it; the display shows the value (Append), which is
//    not a result for the field. An empty display does nothing; a wrong
//    expression is rejected as "=" rejects it and the memory stays.
// Values are written as the display writes results (15 significant digits,
// no exponent). A sum or percentage too large for a double is reported by
// the evaluator's overflow error and changes nothing.
TKeyOutcome PressExtendedKey(const std::string& display, TExtendedKey key, TKeypadMemory& memory);

}  // namespace keypad
