// SPDX-License-Identifier: MIT
// AcceptNumber: the number grammar of the amount field and the value of an
// accepted text. Pure text logic, no window code, so that it is tested and
// fuzzed on its own.
#pragma once

#include <string_view>

#include "frame/Share.h"

// Accepts an optional sign, digits with an optional "." and fraction (or a
// "." and at least one fraction digit), optional trailing blanks (space or
// tab) and an optional exponent "e" with blanks allowed around its sign but
// none after its last digit. The text is expected in lower case. Leading
// blanks are rejected.
//
// On acceptance `value` becomes KindReal with the nearest double to the
// number, blanks around the exponent skipped as the evaluator skips them:
// "12 " -> 12, "1e3" -> 1000, "-.5" -> -0.5, "2 e - 3" -> 0.002. A number
// beyond the range of a double ("1e400", or hundreds of digits) is
// rejected; one below it is 0. `value` is left alone on rejection.
bool AcceptNumber(std::string_view text, TData& value);

// Only the grammar, without computing the value.
bool IsNumberText(std::string_view text);
