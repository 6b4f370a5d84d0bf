// SPDX-License-Identifier: MIT
// AmountOperator: operator-first input of the amount field. A text that
// starts with an operator ("+10", "/2", "*1.2") is applied to the field's
// value through the public evaluator, as the keypad's "=" evaluates; a
// wrong text is reported with the evaluator's own message, its place
// counted in the field's text. No window code.
#pragma once

#include <string>
#include <string_view>

#include "editfield/AmountSettings.h"

// Whether `text` starts (after blanks) with one of the keypad's operators:
// "+", "-", "*" or "/".
bool IsOperatorText(std::string_view text);

// Whether `ch` is one of those operators.
constexpr bool IsOperatorChar(char ch) { return ch == '+' || ch == '-' || ch == '*' || ch == '/'; }

struct TOperatorOutcome {
    bool Ok = false;
    double Value = 0.0;  // the result, on success
    // On failure the evaluator's message in UTF-8, two lines ending in
    // "COLUMN:LINE" as the keypad's error box shows it, with the column
    // counted in the field's text; and that column and line.
    std::string Message;
    int Column = 0, Line = 0;
};

// `current` with the operator text `text` (in the field's form, code page
// 1251) applied: "+10" on 100 is 110, "/2" halves, "*1.2" adds 20 %, and
// the usual precedence holds after the operator ("+2*3" on 1 is 7). The
// separators of `settings` are read as the field writes them.
TOperatorOutcome ApplyOperatorText(double current, std::string_view text, const TAmountSettings& settings);
