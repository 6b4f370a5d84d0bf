// SPDX-License-Identifier: MIT
// The keypad's key logic without any window: the key table, appending, and
// the "=" evaluation with its error box captured through the frame's hook.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "box_capture.h"
#include "evaluator/vexaMathParse.h"
#include "frame/hooks.h"
#include "keypad/KeypadLogic.h"
#include "keypad/PopupPosition.h"

namespace {

using keypad::KeyCaption;
using keypad::PressKey;
using keypad::TKeyAction;

// The key whose caption is `ch`; fails the test for a character without one.
int KeyOf(char ch) {
    // Searches the caption table rather than holding indices, so that the tests can name keys by
    // what stands on them.
    for (int k = 0; k < keypad::KeyCount; ++k) {
        if (KeyCaption(k) == std::string(1, ch)) return k;
    }
    ADD_FAILURE() << "no key for '" << ch << "'";
    // ADD_FAILURE does not stop the test. PressKey answers -1 with None, so a run goes on with its
    // display unchanged.
    return -1;
}

// What a run of keys leaves behind: the final display and, in order, the results reported on the
// way.
struct KeyRun {
    std::string display;
    std::vector<std::string> results;  // texts reported by "=" presses
};

// Presses the keys named by `keys` one after another, starting from `display`.
KeyRun Press(std::string display, const std::string& keys) {
    KeyRun run;
    for (char ch : keys) {
        auto outcome = PressKey(display, KeyOf(ch));
        // Append, Evaluate and Rejected all carry the display's next text, which for Rejected is
        // the old one. None changes nothing, so its Text is not used.
        if (outcome.Action != TKeyAction::None) display = outcome.Text;
        // A rejected expression reports no result, so it leaves no entry here.
        if (outcome.Action == TKeyAction::Evaluate) run.results.push_back(outcome.Text);
    }
    run.display = display;
    return run;
}

// Six captions make one row of the keypad: 0 to 5 are the lowest row and 12 to 17 the highest. An
// index just outside either end gives an empty caption.
TEST(KeypadKeys, CaptionsStandInIndexOrderRowByRow) {
    const char* expected[keypad::KeyCount] = {"0", "1", "2", "3", ".", "=", "4", "5", "6",
                                              "7", "*", "(", "8", "9", "+", "-", "/", ")"};
    for (int k = 0; k < keypad::KeyCount; ++k) EXPECT_EQ(KeyCaption(k), expected[k]) << "key " << k;
    EXPECT_EQ(KeyCaption(-1), "");
    EXPECT_EQ(KeyCaption(keypad::KeyCount), "");
}

// Appending does not look at what the display holds: "ab 1" is no valid expression, yet the
// caption is added behind it and no error box appears.
TEST(KeypadKeys, EveryKeyButEqualsAppendsItsCaptionAtTheEnd) {
    BoxCapture capture;
    for (int k = 0; k < keypad::KeyCount; ++k) {
        if (k == keypad::EqualsKey) continue;
        auto outcome = PressKey("ab 1", k);
        EXPECT_EQ(outcome.Action, TKeyAction::Append) << "key " << k;
        EXPECT_EQ(outcome.Text, "ab 1" + std::string(KeyCaption(k))) << "key " << k;
    }
    EXPECT_TRUE(capture.boxes.empty());
}

// 18 is KeyCount, the first index past the last key.
TEST(KeypadKeys, IndexOfNoKeyDoesNothing) {
    for (int k : {-1, 18, 1000}) {
        auto outcome = PressKey("12", k);
        EXPECT_EQ(outcome.Action, TKeyAction::None) << "index " << k;
    }
}

// An empty display gives no error box, while one with only blanks is evaluated and rejected, as
// the OnlyBlanks row shows.
TEST(KeypadKeys, EqualsOnEmptyDisplayDoesNothing) {
    BoxCapture capture;
    auto outcome = PressKey("", keypad::EqualsKey);
    EXPECT_EQ(outcome.Action, TKeyAction::None);
    EXPECT_TRUE(capture.boxes.empty());
}

struct KeyRow {
    const char* name;
    const char* start;    // display before the keys
    const char* keys;     // captions pressed in order
    const char* display;  // display afterwards
    // One entry for each "=" that was accepted, oldest first.
    std::vector<std::string> results;
};

void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.name; }

class KeypadKeyRows : public testing::TestWithParam<KeyRow> {};

// Each key works on the display the previous one left. In "2*3=+1=" the first "=" leaves 6, the
// next two keys make it 6+1 and the last "=" leaves 7, so the results are 6 and 7.
TEST_P(KeypadKeyRows, DisplayAndResultsAfterKeys) {
    BoxCapture capture;
    const KeyRow& row = GetParam();
    KeyRun run = Press(row.start, row.keys);
    EXPECT_EQ(run.display, row.display);
    EXPECT_EQ(run.results, row.results);
    // The message is built only when the check fails, and then there is a box for front() to
    // return.
    EXPECT_TRUE(capture.boxes.empty()) << capture.boxes.front().Text;
}

// Results show up to 15 significant digits, so 0.1+0.2 reads 0.3. A result is itself an
// expression: in "8-3==" the second "=" evaluates 5 and reports it again. The negative factor
// stands in parentheses because "2*-3" is a syntax error.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeypadKeyRows,
    testing::Values(KeyRow{"Sum", "", "12+3=", "15", {"15"}},
                    KeyRow{"OneThird", "", "1/3=", "0.333333333333333", {"0.333333333333333"}},
                    KeyRow{"RealQuotientNotRounded", "", "7/2=", "3.5", {"3.5"}},
                    KeyRow{"Parentheses", "", "(1+2)*3=", "9", {"9"}},
                    KeyRow{"NegatedFactorInParentheses", "", "2*(-3)=", "-6", {"-6"}},
                    KeyRow{"ResultIsContinued", "", "2*3=+1=", "7", {"6", "7"}},
                    KeyRow{"DecimalPoint", "", "0.1+0.2=", "0.3", {"0.3"}},
                    KeyRow{"EqualsTwiceKeepsResult", "", "8-3==", "5", {"5", "5"}},
                    KeyRow{"TypedTextIsEvaluated", "max(2, 9)", "=", "9", {"9"}},
                    // Angles are radians: a factor of 0 would make every sine 0.
                    KeyRow{"SineInRadians", "sin(pi/2)", "=", "1", {"1"}},
                    KeyRow{"ArcTangentInRadians", "4*arctg(1)", "=", "3.14159265358979", {"3.14159265358979"}}),
    [](const testing::TestParamInfo<KeyRow>& info) { return std::string(info.param.name); });

// The order matters: the first press ends with 42, and the second must still give 0, untouched by
// what was calculated before it.
TEST(KeypadEvaluation, EachEqualsStartsAFreshEvaluator) {
    BoxCapture capture;
    EXPECT_EQ(PressKey("6*7", keypad::EqualsKey).Text, "42");
    EXPECT_EQ(PressKey("%0", keypad::EqualsKey).Text, "0");
    EXPECT_TRUE(capture.boxes.empty());
}

struct ErrorRow {
    const char* name;
    const char* display;   // display when "=" is pressed
    int16_t errorCode;     // which message the box shows
    const char* location;  // "column:line" at the end of the box text, or "" to skip
};

void PrintTo(const ErrorRow& row, std::ostream* os) { *os << row.name; }

class KeypadErrorRows : public testing::TestWithParam<ErrorRow> {};

// The box text is the evaluator's message with the location directly behind it, so cutting off the
// message's length leaves exactly "column:line".
TEST_P(KeypadErrorRows, ShowsTheEvaluatorsBoxAndKeepsTheText) {
    BoxCapture capture;
    const ErrorRow& row = GetParam();
    auto outcome = PressKey(row.display, keypad::EqualsKey);
    EXPECT_EQ(outcome.Action, TKeyAction::Rejected);
    EXPECT_EQ(outcome.Text, row.display);
    // Has to stop the test on failure, because front() below needs a box to exist.
    ASSERT_EQ(capture.boxes.size(), 1u);
    const auto& box = capture.boxes.front();
    EXPECT_EQ(box.Caption, "String-Debug");
    std::string message = TVexaMathParse::ErrorMessage(row.errorCode);
    EXPECT_EQ(box.Text.substr(0, message.size()), message);
    if (*row.location) {
        EXPECT_EQ(box.Text.substr(message.size()), row.location);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, KeypadErrorRows,
                         testing::Values(ErrorRow{"OperatorFollowedBySign", "2*-3", MathParseSyntaxError, ""},
                                         ErrorRow{"OnlyBlanks", "   ", MathParseSyntaxError, ""},
                                         ErrorRow{"DanglingOperator", "2+*3", MathParseSyntaxError, "3:1"},
                                         ErrorRow{"UnclosedParenthesis", "(1+2", MathParseSyntaxError, ""},
                                         ErrorRow{"DivisionByZero", "1/0", MathParseComputeError, "3:1"},
                                         ErrorRow{"SquareRootOfNegative", "sqrt(-1)", MathParseComputeError, ""}),
                         [](const testing::TestParamInfo<ErrorRow>& info) { return std::string(info.param.name); });

struct CaretRow {
    const char* name;
    const char* display;
    int caret;  // ErrorCaret of "=" on the display: just before the error's column
};

void PrintTo(const CaretRow& row, std::ostream* os) { *os << row.name; }

class KeypadErrorCaret : public testing::TestWithParam<CaretRow> {};

// The column counts from 1 and the caret from 0, so the caret is the column less 1: "1+2+*3" fails
// at column 5 and gives 4. For "1/" the caret stands before the operator that lacks its right
// side, not at the end of the text.
TEST_P(KeypadErrorCaret, PointsAtTheErrorsColumn) {
    BoxCapture capture;
    const CaretRow& row = GetParam();
    const auto outcome = PressKey(row.display, keypad::EqualsKey);
    ASSERT_EQ(outcome.Action, TKeyAction::Rejected);
    EXPECT_EQ(outcome.ErrorCaret, row.caret);
}

INSTANTIATE_TEST_SUITE_P(Errors, KeypadErrorCaret,
                         testing::Values(CaretRow{"DanglingOperator", "1+*", 2}, CaretRow{"OperatorAtTheEnd", "1/", 1},
                                         CaretRow{"OperatorFirst", "*1", 0}, CaretRow{"LaterInTheText", "1+2+*3", 4},
                                         CaretRow{"DivisionByZero", "1/0", 2}),
                         [](const testing::TestParamInfo<CaretRow>& info) { return std::string(info.param.name); });

// The three presses end in Evaluate, Append and None. They give -1 rather than 0, because 0 is a
// real caret position, before the first character.
TEST(KeypadErrorCaret, OtherActionsHaveNone) {
    BoxCapture capture;
    EXPECT_EQ(PressKey("1+2", keypad::EqualsKey).ErrorCaret, -1);
    EXPECT_EQ(PressKey("1", KeyOf('+')).ErrorCaret, -1);
    EXPECT_EQ(PressKey("", keypad::EqualsKey).ErrorCaret, -1);
}

TEST(ErrorCaretAt, ReadsTheColumnAndKeepsWithinTheText) {
    struct {
        const char* display;
        const char* location;
        int caret;
    } const rows[] = {
        {"1+*", "3:1", 2}, {"1+*", "1:1", 0}, {"1+*", "9:1", 3}, {"1+*", "0:1", 0},
        {"1+*", "2:2", 3}, {"1+*", "", 3},    {"1+*", "x:1", 3}, {"1+*", ":1", 3},
        {"1+*", "3:", 3},  {"1+*", "3", 3},   {"", "1:1", 0},    {"1+*", "99999999999999999999:1", 3},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(keypad::ErrorCaretAt(r.display, r.location), r.caret) << r.display << " at " << r.location;
    }
}

// Regression: the display used to be emptied by a wrong expression, so the
// user had to type it again to correct it.
TEST(KeypadEvaluationError, WrongExpressionCanBeCorrectedInPlace) {
    BoxCapture capture;
    // The first "=" meets "2*(3", shows the one box and leaves the text alone. The closing
    // parenthesis then completes it to "2*(3)", and the second "=" gives 6.
    KeyRun run = Press("", "2*(3=)=");
    EXPECT_EQ(run.results, (std::vector<std::string>{"6"}));
    EXPECT_EQ(run.display, "6");
    EXPECT_EQ(capture.boxes.size(), 1u);
}

// Extreme text typed or pasted into the display meets the evaluator's own
// error, not a crash.
TEST(KeypadEvaluationError, DeeplyNestedTextIsASyntaxError) {
    BoxCapture capture;
    // Deep enough that a parser descending one call per parenthesis without a limit could run out
    // of stack.
    std::string deep(100000, '(');
    deep += "1";
    auto outcome = PressKey(deep, keypad::EqualsKey);
    EXPECT_EQ(outcome.Action, TKeyAction::Rejected);
    EXPECT_EQ(outcome.Text, deep);
    ASSERT_EQ(capture.boxes.size(), 1u);
    // Only the message is compared; the location behind it is left open.
    std::string message = TVexaMathParse::ErrorMessage(MathParseSyntaxError);
    EXPECT_EQ(capture.boxes.front().Text.substr(0, message.size()), message);
}

TEST(KeypadEvaluation, LongSumOfKeysIsEvaluated) {
    BoxCapture capture;
    std::string keys;
    // With the last 1 this makes 5001 ones in a text of 10001 characters, typed key by key. The
    // sum is long but not nested, and length alone must not be refused.
    for (int i = 0; i < 5000; ++i) keys += "1+";
    keys += "1=";
    KeyRun run = Press("", keys);
    EXPECT_EQ(run.display, "5001");
    EXPECT_TRUE(capture.boxes.empty());
}

}  // namespace

namespace {

struct PackRow {
    const char* name;
    int x, y;
    // True when both coordinates lie in 0 to 65535, the range of one 16-bit half.
    bool fits;
    int32_t packed;  // checked when fits
};

void PrintTo(const PackRow& row, std::ostream* os) { *os << row.name; }

class PopupPositionRows : public testing::TestWithParam<PackRow> {};

// Y fills the upper 16 bits and X the lower ones: (300, 237) packs to 237 * 65536 + 300 =
// 15532332.
TEST_P(PopupPositionRows, PacksAndUnpacksTheScreenPoint) {
    const PackRow& row = GetParam();
    EXPECT_EQ(keypad::FitsPacked(row.x, row.y), row.fits);
    // A point that does not fit has no packed form to compare, and the 0 in its row is not read.
    if (!row.fits) return;
    const int32_t packed = keypad::PackPosition(row.x, row.y);
    EXPECT_EQ(packed, row.packed);
    // Both halves must come back unsigned: a Y of 40000 makes the packed value negative, yet
    // PackedY has to return 40000.
    EXPECT_EQ(keypad::PackedX(packed), row.x);
    EXPECT_EQ(keypad::PackedY(packed), row.y);
}

// The largest point sets all 32 bits, which reads as -1, so a negative packed value is a valid
// one. Negative coordinates are refused because 16 bits would turn -200 into 65336.
INSTANTIATE_TEST_SUITE_P(
    Points, PopupPositionRows,
    testing::Values(PackRow{"UnderAFieldAt300x200", 300, 237, true, 15532332}, PackRow{"Origin", 0, 0, true, 0},
                    // Y of 32768 and more wraps the signed value; the halves stay intact.
                    PackRow{"LowerHalfOfATallScreen", 10, 40000, true, static_cast<int32_t>(40000u * 65536u + 10u)},
                    PackRow{"LargestPoint", 65535, 65535, true, -1},
                    PackRow{"LeftOfThePrimaryScreen", -200, 100, false, 0},
                    PackRow{"AboveThePrimaryScreen", 100, -30, false, 0},
                    PackRow{"BeyondSixteenBits", 65536, 10, false, 0}),
    [](const testing::TestParamInfo<PackRow>& info) { return std::string(info.param.name); });

}  // namespace
