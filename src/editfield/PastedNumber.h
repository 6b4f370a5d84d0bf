// SPDX-License-Identifier: MIT
// PastedNumber: turns a number text as people write it on paper or copy it
// from elsewhere ("1 234,50") into the amount field's own form ("1234.50")
// before the field's number filter judges it. Pure text logic, no window code.
#pragma once

#include <string>
#include <string_view>

// Code page 1251 bytes: the no-break space.
inline constexpr char NoBreakSpace = '\xA0';

// A pasted or dropped text with "," read as the decimal separator (it
// becomes ".") and blanks, tabs and no-break spaces read as group separators
// (they go). Nothing else changes, so a text that is still not a number stays
// one the filter refuses: "1 234,50" -> "1234.50", "12,5" -> "12.5",
// "1,2,3" -> "1.2.3", "abc" -> "abc".
std::string NormalisePastedNumber(std::string_view text);

// The character a typed key enters: "," becomes ".", every other one stays.
constexpr char TypedNumberChar(char ch) { return ch == ',' ? '.' : ch; }
