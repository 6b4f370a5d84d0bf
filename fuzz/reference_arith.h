// SPDX-License-Identifier: MIT
// An evaluator of plain arithmetic texts written apart from the program's
// own, for the evaluator fuzzer to compare against: numbers, "+", "-", "*",
// "/", "^", parentheses and a sign, without blanks. It works in long double
// and rounds every step to double, as the program's evaluator computes every
// step in double; where the rounding of a step cannot be known for certain
// from the long double result (a result on a midpoint of two doubles that
// may not be exact, or a power whose extended-precision formula may round
// either way), it gives up instead of guessing (TUnsure).
#pragma once

#include <cstddef>
#include <string>

namespace reference {

// The outcome of one text. Column is what the program reports for an error:
// the last character of the token the evaluation stopped on (the text's
// length for the end).
struct TOutcome {
    enum Kind { Value, Syntax, Compute } What = Value;
    double Result = 0.0;
    size_t Column = 0;
};

// Thrown where the double result cannot be told with certainty.
struct TUnsure {};

TOutcome Evaluate(const std::string& text);

// x ^ y as the program defines it: an integral y within 32 bits by products
// of x (1/x first when y is not positive), any other y through e^(y ln x),
// which refuses a negative base. Throws TUnsure where the double is not
// certain; a failing power gives Compute.
bool Power(double x, double y, double& result);  // false: a computation error

// The double nearest to q, when that is the same for every value within a
// relative `margin` of q; when `margin` is 0, q is the correctly rounded
// extended result of one operation that was `exact` or not. Throws TUnsure.
double Rounded(long double q, long double margin, bool exact);

}  // namespace reference
