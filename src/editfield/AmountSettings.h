// SPDX-License-Identifier: MIT
// AmountSettings: the amount field's settings and the value rules they give:
// the display text of a value (places, separators), reading a typed or
// pasted text back, and the limit check. Pure text logic, no window code, so
// that every public layer of the field shows the same behaviour.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The defaults are the field as it has always been: "." and no groups, the
// 15 significant digits the keypad writes, every value accepted, nothing
// else on.
struct TAmountSettings {
    // Places after the decimal separator; -1 shows a value as computed.
    int Decimals = -1;
    double Minimum = std::numeric_limits<double>::lowest();
    double Maximum = std::numeric_limits<double>::max();
    bool GroupSeparatorShown = false;
    // Code page 1251 bytes; the decimal separator is "." or ",".
    char DecimalSeparator = '.';
    char GroupSeparator = ',';
    bool ReadOnly = false;
    // A text that starts with an operator applies it to the value when it
    // is committed (Enter or leaving the field): "+10", "/2", "*1.2".
    bool OperatorFirst = false;
    // The keypad's display starts with the field's value when it drops down.
    bool KeypadStartsWithValue = false;
    // An operator typed where the field cannot take it drops the keypad
    // down with the value and that operator in its display.
    bool KeypadOnOperator = false;

    // The field writes values in a form of its own (places, separators), so
    // that a committed text is written anew.
    bool Reformats() const { return Decimals >= 0 || GroupSeparatorShown || DecimalSeparator != '.'; }
    // The value is held in limits narrower than all doubles.
    bool Limited() const {
        return Minimum > std::numeric_limits<double>::lowest() || Maximum < std::numeric_limits<double>::max();
    }
};

// The most places a value is shown with: past them a double has no more
// digits that tell it from its neighbours.
inline constexpr int MaxAmountDecimals = 323;

// The display text of `value` (finite): with Decimals >= 0 its exact binary
// value rounded to that many places, halves to even on the exact decimal
// digits (0.125 -> "0.12", 0.375 -> "0.38", 2.5 -> "2" with 0 places); since
// the double of 0.005 lies a little above 0.005 it gives "0.01", and -0.005
// "-0.01"; 2.675, whose double lies below it, gives "2.67". A result that
// rounds to zero carries no sign ("0.00"). With Decimals -1 the keypad's 15
// significant digits. Then the decimal separator, and group separators every
// three integer digits when shown: 1234567.5 -> "1 234 567,50" for Russian
// separators with 2 places.
std::string AmountText(double value, const TAmountSettings& settings);

// The value AmountText shows: the double nearest to its text.
double RoundedAmount(double value, const TAmountSettings& settings);

// Reads a whole number text in the display's own form (groups of three
// digits behind a separator, the decimal separator) or else in the plain
// "." form of the keypad (what a paste has been normalised to); blanks
// around it are not part of it. The same text gives the same double in
// every locale: "1 234 567,50" with Russian separators and "1234567.5"
// everywhere are 1234567.5. A text that is both ("1.234" with German
// separators) is read in the display's form. Empty, or no number: nullopt.
std::optional<double> ReadAmount(std::string_view text, const TAmountSettings& settings);

// The plain "." text of a whole number text in the display's own form
// (trimmed of blanks); nullopt when it is not in that form.
std::optional<std::string> PlainOfDisplayForm(std::string_view text, const TAmountSettings& settings);

// What the field's filter checks while the user types (text in lower case):
// the display's form with group separators anywhere between the digits
// before the decimal separator, since a digit typed or erased inside a
// group moves them until the field is left. nullopt while the text is no
// number yet.
std::optional<double> ReadTypedAmount(std::string_view lower, const TAmountSettings& settings);

// The text in the plain "." form the number grammar reads: group separators
// out, the decimal separator a ".". Nothing else changes.
std::string PlainAmountText(std::string_view text, const TAmountSettings& settings);

// The display's own form of a plain text: its "." as the decimal separator.
std::string FieldFormOf(std::string_view plain, const TAmountSettings& settings);

// Whether `value` lies within Minimum..Maximum (both included).
bool InAmountLimits(double value, const TAmountSettings& settings);

// What a screen reader says of a value outside the limits (code page 1251),
// with the limits written as the field writes values.
std::string OutOfLimitsDescription(const TAmountSettings& settings);

// The value of a whole text a host sets or the field holds: an empty text
// is 0; a field that writes values in a form of its own (Reformats) reads
// its display's form and the plain "." form alike (ReadAmount), any other
// reads the number grammar alone, as it always has. nullopt for a text that
// is no number (yet): "abc", "-", "1e".
std::optional<double> ValueOfFieldText(std::string_view text, const TAmountSettings& settings);

// The one code page 1251 byte that stands for a locale's separator mark
// (a Unicode code point): a space of any kind is the no-break space; ",",
// "." and "'" are themselves; a mark the field cannot write is `fallback`.
char SeparatorByteOf(char32_t mark, char fallback);

// ASCII letters in lower case, as the number grammar reads a text.
std::string LowerAscii(std::string_view text);

// The keypad's display for `value`: the keypad's own "." form, with
// `appended` (an operator, or nothing) after it.
std::string KeypadTextOf(double value, std::string_view appended = {});
