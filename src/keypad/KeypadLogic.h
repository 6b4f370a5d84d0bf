// SPDX-License-Identifier: MIT
// KeypadLogic: what the calculator keypad's keys do to its display text,
// apart from any widget. A key either appends its text at the end of the
// display, does nothing, or ("=") replaces the display by the result of
// evaluating it. No window code: the evaluator's error box goes through the
// frame's message-box hook.
#pragma once

#include <string>
#include <string_view>

namespace keypad {

// The keys stand in three rows of six, indices 12..17 under the display,
// 6..11 in the middle and 0..5 at the bottom, left to right in index order.
inline constexpr int KeyCount = 18;
inline constexpr int KeysPerRow = 6;
inline constexpr int RowCount = 3;
inline constexpr int EqualsKey = 5;

// Caption of a key (also the text it appends, except "="); "" outside 0..17.
std::string_view KeyCaption(int index);

enum class TKeyAction {
    None,      // the display stays as it is and nothing is reported
    Append,    // the display becomes Text
    Evaluate,  // the display becomes Text, which is then reported as the result
    Rejected,  // the display was a wrong expression: it keeps the user's text
               // so that it can be corrected, and nothing is reported
};

struct TKeyOutcome {
    TKeyAction Action = TKeyAction::None;
    std::string Text;
    // Rejected: where the caret goes in the display for correcting, just
    // before the character the error was found at (the error box's column
    // less one, within the text); -1 for the other actions.
    int ErrorCaret = -1;
};

// What pressing key `index` does to `display`:
//  - a key other than "=" appends its text at the end, wherever the caret is;
//  - "=" on an empty display does nothing;
//  - "=" otherwise evaluates the display with a fresh evaluator (real results,
//    angles in radians). A wrong expression shows the evaluator's
//    "String-Debug" box before this returns and is rejected: the display
//    keeps its text (Text is that text) and no result goes out, so neither
//    the typed expression nor the field's amount is lost to a typo.
//    ErrorCaret points at the error: "1+*" -> 2, "1/" -> 1, "2*(3" -> 4.
// An index outside 0..17 belongs to no key and does nothing.
TKeyOutcome PressKey(const std::string& display, int index);

// The character a key typed into the display enters, given the text left of
// the caret. "," is the decimal comma: it enters "." wherever a "." would go
// on with (or start) a number: "1," -> "1.", "2*," -> "2*.". Inside the
// argument list of a function it separates arguments and stays ("max(1,"),
// and where no "." fits ("1.5,", "(1),") it stays for the evaluator to
// judge. The numeric pad's decimal key (`decimalKey`) enters "." under every
// keyboard layout, whatever character the layout gives it.
char TypedDisplayChar(std::string_view before, char typed, bool decimalKey);

// The caret position in `display` for an error at `location` ("column:line",
// 1-based, as the error box names it): column - 1 on the first line, kept
// within the text; the end of the text for a later line or a location that
// does not read.
int ErrorCaretAt(std::string_view display, std::string_view location);

}  // namespace keypad
