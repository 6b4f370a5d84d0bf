// SPDX-License-Identifier: MIT
// AmountOperator: the value in front of the operator text, the evaluation,
// and the error's place brought back into the field's text.
#include "editfield/AmountOperator.h"

#include <charconv>
#include <vector>

#include "frame/cp1251.h"
#include "ormic/evaluate.h"

namespace {

// The value as the evaluator reads it back to the same double (shortest
// round trip), in parentheses so that a negative value keeps its sign
// against the operator: "(-5)*2".
std::string ValuePrefix(double value) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    std::string prefix = "(";
    prefix.append(digits, written.ptr);
    prefix += ')';
    return prefix;
}

}  // namespace

bool IsOperatorText(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    return first != std::string_view::npos && IsOperatorChar(text[first]);
}

TOperatorOutcome ApplyOperatorText(double current, std::string_view text, const TAmountSettings& settings) {
    // The expression in the evaluator's "." form, and for each of its
    // characters the column it came from in the field's text.
    const std::string prefix = ValuePrefix(current);
    std::string expression = prefix;
    std::vector<int> column;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (settings.GroupSeparatorShown && c == settings.GroupSeparator && c != settings.DecimalSeparator) continue;
        expression += c == settings.DecimalSeparator ? '.' : c;
        column.push_back(static_cast<int>(i) + 1);
    }

    ormic::Evaluator evaluator;
    double value = 0.0;
    ormic_error error;
    const std::string utf8 = Cp1251ToUtf8(expression);
    TOperatorOutcome outcome;
    if (evaluator.evaluate(utf8, value, error) == ORMIC_OK) {
        outcome.Ok = true;
        outcome.Value = value;
        return outcome;
    }
    outcome.Line = error.line;
    outcome.Column = error.column;
    outcome.Message = error.message;
    if (error.line == 1 && error.column > 0) {
        // A column past the text's end (the text ended too soon) stays one
        // past the field's text.
        const size_t at = static_cast<size_t>(error.column) - 1;
        const int mapped = at < prefix.size()                   ? 1
                           : at - prefix.size() < column.size() ? column[at - prefix.size()]
                                                                : static_cast<int>(text.size()) + 1;
        const std::string was = std::to_string(error.column) + ":1";
        if (outcome.Message.size() >= was.size() &&
            outcome.Message.compare(outcome.Message.size() - was.size(), was.size(), was) == 0)
            outcome.Message.replace(outcome.Message.size() - was.size(), was.size(), std::to_string(mapped) + ":1");
        outcome.Column = mapped;
    }
    return outcome;
}
