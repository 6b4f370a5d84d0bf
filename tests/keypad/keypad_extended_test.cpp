// SPDX-License-Identifier: MIT
// The extended keys without any window: key sequences with the display and
// the memory they leave, the errors they report through the evaluator's box,
// and the edge cases of "←", "±" and "%".
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "box_capture.h"
#include "evaluator/vexaMathParse.h"
#include "frame/hooks.h"
#include "keypad/KeypadExtended.h"
#include "ormic/evaluate.h"

namespace {

using keypad::PressExtendedKey;
using keypad::TExtendedKey;
using keypad::TKeyAction;
using keypad::TKeypadMemory;

// Key sequences are written with one character per key: the captions of the
// basic keys as they are, "C" for the clear button, and for the extended keys
//   B "←"   N "±"   P "%"   c "MC"   r "MR"   a "M+"   s "M−"
bool ExtendedKeyOf(char ch, TExtendedKey& key) {
    // Case matters here: 'c' is the memory clear key, while 'C' is the clear button, which Press
    // handles before it asks. On false the key is left as it was, so the caller must test the
    // result before it uses it.
    switch (ch) {
        case 'B': key = TExtendedKey::Erase; return true;
        case 'N': key = TExtendedKey::Negate; return true;
        case 'P': key = TExtendedKey::Percent; return true;
        case 'c': key = TExtendedKey::MemoryClear; return true;
        case 'r': key = TExtendedKey::MemoryRecall; return true;
        case 'a': key = TExtendedKey::MemoryAdd; return true;
        case 's': key = TExtendedKey::MemorySubtract; return true;
        default: return false;
    }
}

// Searches the captions from key 0 and matches only those that are exactly this one character.
int BasicKeyOf(char ch) {
    for (int k = 0; k < keypad::KeyCount; ++k)
        if (keypad::KeyCaption(k) == std::string(1, ch)) return k;
    // ADD_FAILURE marks the test as failed but lets it run on; FAIL would return without a value,
    // which a function returning int can't do. A mistyped key in a row therefore shows up as a
    // failure and not as a silently skipped press.
    ADD_FAILURE() << "no key for '" << ch << "'";
    return -1;
}

// What a run of keys leaves behind, apart from the memory, which Press changes in place through
// its reference.
struct KeyRun {
    std::string display;
    std::vector<std::string> results;  // reported by "="
    // Tells a rejected press from a key that had nothing to do: both leave the display as it was.
    int rejected = 0;                  // presses that met a wrong expression
};

// Plays the part of the keypad: the logic keeps no display of its own, so each outcome's text is
// fed into the next press. For "12+3N=" the display grows to "12+3", N makes it "12+(-3)", and "="
// replaces it with "9", which is also recorded as a result.
KeyRun Press(std::string display, const std::string& keys, TKeypadMemory& memory) {
    KeyRun run;
    for (char ch : keys) {
        // The clear button never reaches the key logic. It empties the display alone and leaves
        // the memory, so "6*7aC" ends with no text and 42 held.
        if (ch == 'C') {
            display.clear();
            continue;
        }
        TExtendedKey extended{};
        // The condition runs first and fills in the extended key that the chosen branch then
        // reads. Only one branch is evaluated, so BasicKeyOf never records a failure for the
        // letter of an extended key.
        const keypad::TKeyOutcome outcome = ExtendedKeyOf(ch, extended) ? PressExtendedKey(display, extended, memory)
                                                                        : keypad::PressKey(display, BasicKeyOf(ch));
        // With None the display stays and the outcome's text is not looked at; every other action
        // supplies the text to show, a rejected press included.
        if (outcome.Action != TKeyAction::None) display = outcome.Text;
        // The result is now the display too, so keys after "=" work on it: "2*3=N" reports "6" and
        // then shows "-6".
        if (outcome.Action == TKeyAction::Evaluate) run.results.push_back(outcome.Text);
        if (outcome.Action == TKeyAction::Rejected) ++run.rejected;
    }
    run.display = display;
    return run;
}

TEST(ExtendedKeys, CaptionsAreTheCalculatorSymbols) {
    // Listed in the order of the TExtendedKey values, because the loop casts the index to the key.
    // A new or moved key has to be entered here at its own position.
    const char* expected[keypad::ExtendedKeyCount] = {"←", "±", "%", "MC", "MR", "M+", "M−"};
    for (int k = 0; k < keypad::ExtendedKeyCount; ++k)
        EXPECT_EQ(keypad::ExtendedKeyCaptionUtf8(TExtendedKey(k)), expected[k]) << k;
    EXPECT_EQ(keypad::ExtendedKeyCaptionUtf8(TExtendedKey(keypad::ExtendedKeyCount)), "");
}

// One key run with its expected end state. The start text holds what can't be pressed as keys: in
// "sqrt(4)" the letters s and r would be read as M− and MR.
struct SequenceRow {
    const char* name;
    const char* start;  // display before the keys
    const char* keys;   // see ExtendedKeyOf
    const char* display;
    bool held;      // memory afterwards
    double memory;  // its value
    // Defaults to no results, so rows without "=" can leave it out.
    std::vector<std::string> results = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on a failure;
// without it the row would be dumped as raw bytes.
void PrintTo(const SequenceRow& row, std::ostream* os) { *os << row.name; }

class ExtendedKeySequences : public testing::TestWithParam<SequenceRow> {};

TEST_P(ExtendedKeySequences, DisplayAndMemoryAfterTheKeys) {
    // Has to be in place before the first press, so that an unexpected box is caught and answered
    // instead of waiting for a user. Its destructor takes the hook out again when the test ends.
    BoxCapture capture;
    const SequenceRow& row = GetParam();
    TKeypadMemory memory;
    const KeyRun run = Press(row.start, row.keys, memory);
    EXPECT_EQ(run.display, row.display);
    EXPECT_EQ(memory.Held, row.held);
    // Allows a difference of four units in the last place, which leaves room for sums that went
    // through decimal text.
    EXPECT_DOUBLE_EQ(memory.Value, row.memory);
    EXPECT_EQ(run.results, row.results);
    EXPECT_EQ(run.rejected, 0);
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty vector.
    EXPECT_TRUE(capture.boxes.empty()) << capture.boxes.front().Text;
}

// The percentage is of the whole value before the operator: "2*3+10P" takes 10% of 6 and gives
// "2*3+0.6". An open parenthesis bounds that value, so "5*(200-10P" takes 10% of 200, not of 1000.
// After "*" or "/" the operand is just divided by 100: 200/10P is 200/0.1, or 2000. A negative
// operand is put in parentheses after an operator but not at the start, as "2*(-4)" and "-4" show.
// The row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, ExtendedKeySequences,
    testing::Values(
        // ← erases the last character, whatever it is.
        SequenceRow{"EraseLastDigit", "", "123B", "12", false, 0},
        SequenceRow{"EraseOperator", "", "12+B3=", "123", false, 0, {"123"}},
        SequenceRow{"EraseOnEmptyStaysEmpty", "", "BB", "", false, 0},
        SequenceRow{"EraseEverything", "", "12BBB", "", false, 0},
        SequenceRow{"EraseLastByteOfTypedText", "sqrt(4) ", "B", "sqrt(4)", false, 0},
        // ± changes the sign of the last operand, written as the evaluator reads it.
        SequenceRow{"NegateAtTheStart", "", "3N", "-3", false, 0},
        SequenceRow{"NegateTwiceIsTheNumberAgain", "", "3NN", "3", false, 0},
        SequenceRow{"NegateAfterPlusIsParenthesised", "", "12+3N", "12+(-3)", false, 0},
        SequenceRow{"NegatedOperandEvaluates", "", "12+3N=", "9", false, 0, {"9"}},
        SequenceRow{"NegateBackAfterPlus", "", "12+3NN", "12+3", false, 0},
        SequenceRow{"NegateAfterMinusKeepsTheSubtraction", "", "12-3N=", "15", false, 0, {"15"}},
        SequenceRow{"NegateAfterTimes", "", "2*3N=", "-6", false, 0, {"-6"}},
        SequenceRow{"NegateAfterParenthesis", "", "(4N", "(-4", false, 0},
        SequenceRow{"NegateGroup", "", "(1+2)N=", "-3", false, 0, {"-3"}},
        SequenceRow{"NegateGroupAfterTimes", "", "2*(1+2)N", "2*(-(1+2))", false, 0},
        SequenceRow{"NegateDecimal", "", "0.5N", "-0.5", false, 0},
        SequenceRow{"NegateExponentNumber", "2*1.5e-3", "N", "2*(-1.5e-3)", false, 0},
        SequenceRow{"NegateConstant", "2*pi", "N", "2*(-pi)", false, 0},
        SequenceRow{"NegateFunctionCall", "1+sqrt(4)", "N=", "-1", false, 0, {"-1"}},
        SequenceRow{"NegateArgument", "max(1,5", "N)=", "1", false, 0, {"1"}},
        SequenceRow{"NegateResult", "", "2*3=N", "-6", false, 0, {"6"}},
        SequenceRow{"NegateTakesARefusedSignAway", "2*-3", "N=", "6", false, 0, {"6"}},
        SequenceRow{"NegateWithoutOperandDoesNothing", "", "12+N", "12+", false, 0},
        SequenceRow{"NegateOnEmptyDoesNothing", "", "N", "", false, 0},
        SequenceRow{"NegateAfterOperatorWordDoesNothing", "7 mod", "N", "7 mod", false, 0},
        SequenceRow{"NegateUnbalancedParenthesisDoesNothing", "1)", "N", "1)", false, 0},
        // % after + or - takes the percentage of what stands before the operator.
        SequenceRow{"PercentOfTheSum", "", "200+10P", "200+20", false, 0},
        SequenceRow{"PercentAddsTenPercent", "", "200+10P=", "220", false, 0, {"220"}},
        SequenceRow{"PercentSubtracts", "", "200-10P=", "180", false, 0, {"180"}},
        SequenceRow{"PercentOfAnExpression", "", "2*3+10P", "2*3+0.6", false, 0},
        SequenceRow{"PercentInsideParentheses", "", "5*(200-10P", "5*(200-20", false, 0},
        SequenceRow{"PercentOfANegatedOperand", "", "50+10NP", "50+(-5)", false, 0},
        SequenceRow{"PercentAfterTimesIsAHundredth", "", "200*10P=", "20", false, 0, {"20"}},
        SequenceRow{"PercentAfterDivide", "", "200/10P=", "2000", false, 0, {"2000"}},
        SequenceRow{"PercentAlone", "", "50P", "0.5", false, 0},
        SequenceRow{"PercentOfNegativeAlone", "", "50NP", "-0.5", false, 0},
        SequenceRow{"PercentOfAGroup", "", "(1+2)P", "0.03", false, 0},
        SequenceRow{"PercentOfAThird", "", "1/3=P", "0.00333333333333333", false, 0, {"0.333333333333333"}},
        SequenceRow{"PercentWithoutOperandDoesNothing", "", "12*P", "12*", false, 0},
        SequenceRow{"PercentOnEmptyDoesNothing", "", "P", "", false, 0},
        // The memory keys.
        SequenceRow{"MemoryAddStoresTheValue", "", "12+3a", "15", true, 15},
        SequenceRow{"MemoryAddTwice", "", "5aa", "5", true, 10},
        SequenceRow{"MemorySubtract", "", "5aC2s", "2", true, 3},
        SequenceRow{"MemorySubtractFromEmpty", "", "4s", "4", true, -4},
        SequenceRow{"MemoryAddReportsNoResult", "", "6*7aC", "", true, 42},
        SequenceRow{"MemoryRecallReplacesTheNumber", "", "8aC9r", "8", true, 8},
        SequenceRow{"MemoryRecallAfterAnOperator", "", "8aC2*r=", "16", true, 8, {"16"}},
        SequenceRow{"MemoryRecallNegativeIsParenthesised", "", "4sC2*r", "2*(-4)", true, -4},
        SequenceRow{"MemoryRecallNegativeAtTheStart", "", "4sCr", "-4", true, -4},
        SequenceRow{"MemoryRecallReplacesASignedNumber", "", "7aC2*3Nr", "2*7", true, 7},
        SequenceRow{"MemoryRecallWithNothingHeld", "", "12r", "12", false, 0},
        SequenceRow{"MemoryRecallOnEmptyDisplay", "", "3aCr", "3", true, 3},
        SequenceRow{"MemoryClear", "", "3acr", "3", false, 0},
        SequenceRow{"MemoryClearKeepsTheDisplay", "", "3ac", "3", false, 0},
        SequenceRow{"MemoryHeldAtZero", "", "3as", "3", true, 0},
        SequenceRow{"MemoryOnEmptyDisplayDoesNothing", "", "as", "", false, 0},
        SequenceRow{"MemoryKeepsFullPrecision", "", "1/3aaC", "", true, 2.0 / 3.0}),
    [](const testing::TestParamInfo<SequenceRow>& info) { return std::string(info.param.name); });

// A wrong expression meets the evaluator's box, as "=" does: the display
// keeps the expression and the memory stays as it was.
struct ErrorRow {
    // One press on a wrong expression, with the box and the caret it must lead to.
    const char* name;
    const char* display;
    TExtendedKey key;
    int16_t errorCode;  // the message at the start of the box
    const char* location;
    int caret;
};

void PrintTo(const ErrorRow& row, std::ostream* os) { *os << row.name; }

class ExtendedKeyErrors : public testing::TestWithParam<ErrorRow> {};

TEST_P(ExtendedKeyErrors, ReportedAsEqualsReportsThem) {
    BoxCapture capture;
    const ErrorRow& row = GetParam();
    // Starts with a held value other than zero, so that both a changed value and a dropped Held
    // flag would be noticed.
    TKeypadMemory memory{7, true};
    const keypad::TKeyOutcome outcome = PressExtendedKey(row.display, row.key, memory);
    EXPECT_EQ(outcome.Action, TKeyAction::Rejected);
    EXPECT_EQ(outcome.Text, row.display);
    EXPECT_EQ(outcome.ErrorCaret, row.caret);
    EXPECT_TRUE(memory.Held);
    EXPECT_EQ(memory.Value, 7);
    // An ASSERT, because the lines below read the first box. It also demands that one press shows
    // exactly one box.
    ASSERT_EQ(capture.boxes.size(), 1u);
    EXPECT_EQ(capture.boxes[0].Caption, "String-Debug");
    const std::string message = TVexaMathParse::ErrorMessage(row.errorCode);
    EXPECT_EQ(capture.boxes[0].Text.substr(0, message.size()), message);
    if (*row.location) {
        EXPECT_EQ(capture.boxes[0].Text.substr(message.size()), row.location);
    }
}

// The prefix makes the suite's full name "Errors/ExtendedKeyErrors", which keeps it apart from the
// plain TEST below that uses ExtendedKeyErrors as its suite name with another fixture class.
INSTANTIATE_TEST_SUITE_P(
    Errors, ExtendedKeyErrors,
    testing::Values(
        ErrorRow{"MemoryAddOfDanglingOperator", "2+*3", TExtendedKey::MemoryAdd, MathParseSyntaxError, "3:1", 2},
        ErrorRow{"MemorySubtractOfDivisionByZero", "1/0", TExtendedKey::MemorySubtract, MathParseComputeError, "3:1",
                 2},
        ErrorRow{"MemoryAddOfBlanks", "   ", TExtendedKey::MemoryAdd, MathParseSyntaxError, "", 2},
        // The part "%" evaluates keeps its column in the display.
        ErrorRow{"PercentOfAWrongGroup", "10+(2*/3)", TExtendedKey::Percent, MathParseSyntaxError, "7:1", 6},
        ErrorRow{"PercentOverAWrongBase", "1/0+5", TExtendedKey::Percent, MathParseComputeError, "3:1", 2},
        ErrorRow{"PercentOfAMalformedNumber", "2*1.2.3", TExtendedKey::Percent, MathParseSyntaxError, "", 6}),
    [](const testing::TestParamInfo<ErrorRow>& info) { return std::string(info.param.name); });

// A memory or a percentage beyond the double's range is the evaluator's
// overflow, never an infinity in the memory or the display.
TEST(ExtendedKeyErrors, OverflowChangesNothing) {
    BoxCapture capture;
    const std::string big = ormic::format(1e308);
    TKeypadMemory memory{1e308, true};
    // 1e308 added to the held 1e308 would be 2e308, above the largest double of about 1.8e308.
    auto outcome = PressExtendedKey(big, TExtendedKey::MemoryAdd, memory);
    EXPECT_EQ(outcome.Action, TKeyAction::Rejected);
    EXPECT_EQ(outcome.Text, big);
    EXPECT_EQ(memory.Value, 1e308);
    // Here the percentage itself overflows: 1e308 percent of 1e308 is 1e614.
    outcome = PressExtendedKey(big + "+" + big, TExtendedKey::Percent, memory);
    EXPECT_EQ(outcome.Action, TKeyAction::Rejected);
    EXPECT_EQ(outcome.Text, big + "+" + big);
    // One box for each of the two presses, since the capture spans both.
    ASSERT_EQ(capture.boxes.size(), 2u);
    const std::string message = TVexaMathParse::ErrorMessage(MathParseComputeError);
    for (const auto& box : capture.boxes) EXPECT_EQ(box.Text.substr(0, message.size()), message);
}

// ± pressed twice gives back an expression of the same value, wherever the
// operand stands.
TEST(ExtendedKeys, NegateTwiceKeepsTheValue) {
    BoxCapture capture;
    TKeypadMemory memory;
    for (const char* display :
         {"3", "12+3", "12-3", "2*(1+2)", "(-3)", "2^2", "max(1,5)", "1.5e-3", "-(4)", "1+sqrt(4)"}) {
        const std::string once = PressExtendedKey(display, TExtendedKey::Negate, memory).Text;
        const std::string twice = PressExtendedKey(once, TExtendedKey::Negate, memory).Text;
        // Evaluates through the "=" key, so values are compared as result texts; the expressions
        // may differ in their parentheses. For "12-3" the first press must lead to 15 and the
        // second back to 9.
        const auto value = [](const std::string& text) { return keypad::PressKey(text, keypad::EqualsKey).Text; };
        EXPECT_EQ(value(twice), value(display)) << display << " -> " << once << " -> " << twice;
        // Without this a "±" that did nothing would pass the check above. It needs expressions
        // whose value changes with the sign, so one with the value 0 can't be added to the list.
        EXPECT_NE(value(once), value(display)) << display << " -> " << once;
    }
    // Covers the evaluations as well: a wrong expression made by "±" would have shown its box when
    // "=" was pressed on it.
    EXPECT_TRUE(capture.boxes.empty()) << capture.boxes.front().Text;
}

// Whatever the user typed into the display, every extended key either
// leaves it, edits it, or rejects it with the text kept; the memory only
// ever holds a finite value.
TEST(ExtendedKeys, OddDisplaysAreHandled) {
    // Only answers the boxes here; many of these displays are wrong expressions, and how many
    // boxes they cause is not checked.
    BoxCapture capture;
    const std::string displays[] = {"(",        ")",   "(((", "-",    "--3",     "e-5",   "1e-",     "1e",
                                    "$",        ".",   "(-)", "((-)", "( - 3 )", "max(,", "2*(-(",   "\x01",
                                    "\xC0\xFF", "   ", "1,2", "[1]",  "3)",      "(3))",  "2 div 3", "xor",
                                    "-(-(-3",   "1e+", "5%",  "%1",   ")(",      "0x",    "1..2",    "+"};
    for (const std::string& display : displays) {
        for (int k = 0; k < keypad::ExtendedKeyCount; ++k) {
            // Fresh for each press, so no key sees what the one before it stored, and held, so
            // that MR has a value to insert.
            TKeypadMemory memory{2, true};
            const keypad::TKeyOutcome outcome = PressExtendedKey(display, TExtendedKey(k), memory);
            // PrintToString quotes the text and escapes its unprintable bytes, which keeps
            // displays such as the control character readable in a failure.
            SCOPED_TRACE(testing::PrintToString(display) + " key " + std::to_string(k));
            // Evaluate belongs to "=" alone; an extended key that returned it would report a
            // result.
            EXPECT_NE(outcome.Action, TKeyAction::Evaluate);
            if (outcome.Action == TKeyAction::Rejected) {
                EXPECT_EQ(outcome.Text, display);
                EXPECT_GE(outcome.ErrorCaret, 0);
                // The size itself is allowed: it is the caret position after the last character.
                EXPECT_LE(outcome.ErrorCaret, int(display.size()));
            }
            // False for infinities and for NaN, so it catches an overflow as well as an undefined
            // result that reached the memory.
            EXPECT_TRUE(std::isfinite(memory.Value));
        }
    }
}

}  // namespace
