// SPDX-License-Identifier: MIT
// PastedNumber: turns a number text as people write it on paper or copy it
// from elsewhere ("1 234,50 ₽", "$1,234.50") into the amount field's own form
// ("1234.50") before the field's number filter judges it. Pure text logic,
// no window code.
#pragma once

#include <string>
#include <string_view>

// Code page 1251 bytes: the no-break space, the euro sign and the general
// currency sign (which the platform makes of currency signs the code page
// lacks, such as the rouble's).
inline constexpr char NoBreakSpace = '\xA0';
inline constexpr char EuroSign = '\x88';
inline constexpr char CurrencySign = '\xA4';

// A pasted or dropped text in the field's number form. Nothing else
// changes, so a text that is still not a number stays one the filter
// refuses ("abc" -> "abc"):
//  - blanks, tabs and no-break spaces are group separators and go;
//  - one currency mark before the number (after its sign, if any) or after
//    it goes: "$", "€", "¤" or a code of three capital letters:
//    "$12.50" -> "12.50", "-$5" -> "-5", "12.50 RUB" -> "12.50";
//  - when both "," and "." appear, the later of them is the decimal
//    separator and every one of the other kind, standing between two
//    digits, a group separator that goes: "1,234.50" and "1.234,50" ->
//    "1234.50"; a group separator that is not between digits, or a decimal
//    separator that stands twice or before no digit, leaves the separators
//    as they are (",.5", "1.5,2.5" and "1.5," stay);
//  - otherwise "," is the decimal separator and becomes ".": "12,5" ->
//    "12.5", "1,2,3" -> "1.2.3".
std::string NormalisePastedNumber(std::string_view text);

// The character a typed key enters: "," becomes ".", every other one stays.
constexpr char TypedNumberChar(char ch) { return ch == ',' ? '.' : ch; }
