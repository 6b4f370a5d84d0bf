// SPDX-License-Identifier: MIT
// RealText: decimal number texts read as the nearest double, halves to even.
// The one conversion behind the frame's text to real, the evaluator's number
// tokens and the amount field's filter, so that all three give one text the
// same value; and the 15 significant digits of a double and the text that
// real to text shows of them.
#pragma once

#include <cstddef>
#include <string_view>

struct TDecimalRead {
    // The nearest double to the number, with its sign. A magnitude below half
    // the smallest subnormal is 0 (underflow is quiet); a mantissa of zeros is
    // 0 whatever its exponent ("0e5000" is 0).
    double Value = 0.0;
    // The characters that form the number; 0 when the text does not start
    // with one (then Value is 0).
    size_t Length = 0;
    // The magnitude is beyond the largest double (Value is then 0). A value
    // that rounds to the largest double is not an overflow.
    bool Overflow = false;
};

// Reads the decimal number at the start of `text`: an optional "+" or "-",
// digits with at most one "." and at least one digit ("5.", ".5"; not "."),
// then optionally an exponent: "e" or "E", an optional sign and digits. An
// "e" without the digits of an exponent is not part of the number: "1e" and
// "1e+" read as 1, with Length 1. The first character that does not fit ends
// the number ("1.2.3" reads as 1.2, "2,5" as 2).
//
// With `exponentBlanks`, spaces and tabs may stand before the "e", after it
// and after the exponent's sign, as the evaluator's scanner and the amount
// field accept them: "2 e - 3" is 0.002. Without it a blank ends the number.
//
// Any number of digits is read exactly; an exponent beyond any reach
// ("1e99999999999999999999") overflows or underflows instead of wrapping.
TDecimalRead ReadDecimal(std::string_view text, bool exponentBlanks = false);

// The first 15 significant digits of `magnitude`, a positive finite double,
// rounded to nearest with halves to even from its exact binary value, into
// `fifteen` (15 characters, no terminating zero); the value is
// 0.d1...d15 * 10^n with the n this answers. `significant` tells how many of
// the digits are left without the zeros at their end (1 to 15).
int RealFifteenDigits(double magnitude, char* fifteen, int& significant);

// The longest display text: "-0.", 323 zeros and the 15 digits of the
// smallest subnormal.
constexpr size_t kRealTextCapacity = 341;

// Writes the display text of `value` into `text`, which has room for
// kRealTextCapacity characters, and answers its length (no terminating
// zero). The 15 digits of RealFifteenDigits, positional, without an
// exponent: as many as the value needs before the point, then the
// fraction's up to the last that is not 0; "0" for ±0. The doubles whose 15
// digits would pass the largest double end at the digits rounded toward
// zero instead, so that every text reads back as a number. Infinity gives
// "INF"/"-INF" and NaN "NAN".
size_t WriteRealText(double value, char* text);
