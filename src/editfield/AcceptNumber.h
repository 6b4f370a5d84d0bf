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
// On acceptance `value` becomes KindReal with the value read from the text:
// sign, digits, the first "." starting the fraction, "e" scaling by ten to
// the integer written right after it; the first other character (a blank
// too) ends the reading. "12 " -> 12, "1e3" -> 1000, "-.5" -> -0.5,
// "2 e - 3" -> 2. A number outside the range of a double ("1e400", or
// hundreds of digits) is rejected, and `value` is left alone on rejection.
bool AcceptNumber(std::string_view text, TData& value);

// Only the grammar, without computing the value.
bool IsNumberText(std::string_view text);
