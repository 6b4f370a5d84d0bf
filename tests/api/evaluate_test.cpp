// SPDX-License-Identifier: MIT
// libormic-eval's evaluation from C++: the outcome of a text (its value as
// the display shows it, or the error's kind and place) for the options of
// ormic-eval, the calculator's messages, an evaluator reused across texts,
// and calls that are wrong in themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <string_view>

#include "ormic/evaluate.h"

namespace {

// Reduces an evaluation to a short string, so that values and errors can be compared in the same
// way: Configured builds an evaluator for a mode, Outcome runs a text through it, and the table
// kCases holds what should come out. The table is used twice, by a fresh evaluator per case and by
// one evaluator per mode that is kept across the cases. The remaining tests check what that string
// leaves out: messages, lengths, untouched outputs, null pointers, moves and the layout of the
// error struct.
enum Options { Real, Integer, Degrees };

struct Case {
    const char* Name;
    std::string_view Text;
    Options Mode;
    const char* Expected;  // the display text, or "syntax@COL:LINE" / "computation@COL:LINE"
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

// A success gives the display text, 1/3 becoming "0.333333333333333"; an error gives kind, column
// and line, 1/0 becoming "computation@3:1". A status other than Syntax is labelled computation, so
// that word in a failed comparison may stand for another kind of error.
std::string Outcome(ormic::Evaluator& evaluator, std::string_view text) {
    const ormic::Result r = evaluator.evaluate(text);
    if (r) return ormic::format(r.value());
    const char* kind = r.error().code == ormic::Status::Syntax ? "syntax@" : "computation@";
    return kind + std::to_string(r.error().column) + ":" + std::to_string(r.error().line);
}

ormic::Evaluator Configured(Options mode) {
    ormic::Evaluator evaluator;
    evaluator.setIntegerResults(mode == Integer);
    // The factor is the size of the angle unit in radians: 1.0 keeps radians, while degrees is
    // pi/180, so sin(30) takes the sine of pi/6 and gives 0.5.
    evaluator.setAngleFactor(mode == Degrees ? ormic::degrees : 1.0);
    return evaluator;
}

// The same outcomes ormic-eval and the keypad give for these texts.
const Case kCases[] = {
    {"Sum", "1+2", Real, "3"},
    {"Third", "1/3", Real, "0.333333333333333"},
    {"SineInRadians", "sin(pi/6)", Real, "0.5"},
    {"FreshEachTime", "%0", Real, "0"},
    {"Empty", "", Real, "syntax@0:1"},
    {"Blanks", "   ", Real, "syntax@3:1"},
    {"TwoOperators", "2+*3", Real, "syntax@3:1"},
    {"SignAfterOperator", "2*-3", Real, "syntax@2:1"},
    {"UnlinkedArgument", "%1", Real, "syntax@2:1"},
    {"DivisionByZero", "1/0", Real, "computation@3:1"},
    {"LogarithmOfNegative", "ln(-1)", Real, "computation@6:1"},
    {"NumberTooLarge", "1e400", Real, "computation@5:1"},
    {"OpenParenthesis", "(((1)", Real, "syntax@5:1"},
    {"ErrorOnFourthLine", "1+\r\n2*\r\n3\r\n)", Real, "syntax@1:4"},
    {"CyrillicLetter", "1+ж", Real, "syntax@3:1"},
    {"CharacterOutside1251", "1+\xF0\x9F\x98\x80", Real, "syntax@3:1"},
    {"InvalidUtf8Byte", "1+\xFF", Real, "syntax@3:1"},
    {"Utf8SequenceCutShort", "1+\xD0", Real, "syntax@3:1"},
    {"BadCharacterOnSecondLine", "1+\r\n2+\xFF", Real, "syntax@3:2"},
    {"IntegerHalfUp", "7/2", Integer, "4"},
    {"IntegerHalfToEven", "5/2", Integer, "2"},
    {"IntegerNegativeHalf", "-2.5", Integer, "-2"},
    {"IntegerLargest", "2^31-1", Integer, "2147483647"},
    {"IntegerSmallest", "-2^31", Integer, "-2147483648"},
    {"IntegerBeyond32Bits", "2^40", Integer, "computation@4:1"},
    {"DegreesSine", "sin(30)", Degrees, "0.5"},
    {"DegreesArctangent", "arctg(1)", Degrees, "45"},
};

// The parameterised tests run as Cases/EvaluateOutcome, while the plain TEST below belongs to the
// suite EvaluateOutcome, so a test filter has to cover both.
class EvaluateOutcome : public ::testing::TestWithParam<Case> {};

TEST_P(EvaluateOutcome, AsTheKeypadGivesIt) {
    ormic::Evaluator evaluator = Configured(GetParam().Mode);
    EXPECT_EQ(Outcome(evaluator, GetParam().Text), GetParam().Expected);
}

// One evaluator through every case in turn, then backwards: what an
// earlier text left behind changes nothing.
TEST(EvaluateOutcome, ReusedEvaluatorGivesTheSameOutcomes) {
    for (Options mode : {Real, Integer, Degrees}) {
        ormic::Evaluator evaluator = Configured(mode);
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t k = 0; k < std::size(kCases); ++k) {
                // Pass 1 counts down from the last index, so a text that came after another in
                // pass 0 now comes before it, and leftovers are tried in both directions.
                const Case& c = kCases[pass == 0 ? k : std::size(kCases) - 1 - k];
                if (c.Mode == mode) {
                    EXPECT_EQ(Outcome(evaluator, c.Text), c.Expected) << c.Name;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EvaluateOutcome, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(EvaluateMessage, IsTheErrorBoxTextInUtf8) {
    const struct {
        const char* Text;
        int Code;
        const char* Message;
    } cases[] = {
        {"2+*3", ORMIC_ERROR_SYNTAX, "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции 3:1"},
        {"1/0", ORMIC_ERROR_COMPUTATION, "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции 3:1"},
        {"1+\xFF", ORMIC_ERROR_SYNTAX, "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции 3:1"},
        {"1+2", ORMIC_OK, ""},
    };
    for (const auto& c : cases) {
        ormic_error error;
        // The struct starts with a code that no case expects and a message of x's without a
        // terminating zero, so the checks below match only once the call has written both. That
        // includes the success, which must leave an empty message.
        error.code = -7;
        std::memset(error.message, 'x', sizeof error.message);
        EXPECT_EQ(ormic_evaluate(c.Text, nullptr, &error), c.Code) << c.Text;
        EXPECT_EQ(error.code, c.Code) << c.Text;
        EXPECT_STREQ(error.message, c.Message) << c.Text;
        EXPECT_EQ(error.reserved, 0);
    }
}

// A length-taking call reads exactly its bytes: no terminating zero is
// needed and a zero byte is a character like any other the grammar lacks.
TEST(EvaluateLength, TakesExactlyItsBytes) {
    double value = 0.0;
    // Three bytes cover "1+2", giving 3; reading on to the terminating zero would give 6.
    EXPECT_EQ(ormic_evaluate_n("1+2+3", 3, &value, nullptr), ORMIC_OK);
    EXPECT_EQ(value, 3.0);
    ormic_error error;
    // Read up to the zero byte, "1" alone would evaluate; ormic-eval
    // reports this line at 1:1 too.
    EXPECT_EQ(ormic_evaluate_n("1\0+2", 4, &value, &error), ORMIC_ERROR_SYNTAX);
    EXPECT_EQ(error.column, 1);
    EXPECT_EQ(error.line, 1);
    // Zero bytes at a valid address are an empty text, a syntax error at column 0. A null pointer
    // with length 0 is an argument error instead, as EvaluateMisuse checks.
    EXPECT_EQ(ormic_evaluate_n("", 0, &value, &error), ORMIC_ERROR_SYNTAX);
    EXPECT_EQ(error.column, 0);
}

// The 42 is in the output before the failing call and must still be there after it. The second
// call shows the same variable being written on success; its result is compared exactly, without a
// tolerance.
TEST(EvaluateValue, IsUntouchedByAnError) {
    double value = 42.0;
    EXPECT_EQ(ormic_evaluate("1/0", &value, nullptr), ORMIC_ERROR_COMPUTATION);
    EXPECT_EQ(value, 42.0);
    EXPECT_EQ(ormic_evaluate("2^0.5", &value, nullptr), ORMIC_OK);
    EXPECT_EQ(value, std::sqrt(2.0));
}

// Wrong calls are errors of their own kind, never a crash.
TEST(EvaluateMisuse, NullPointersAreArgumentErrors) {
    ormic_error error;
    double value = 5.0;
    EXPECT_EQ(ormic_evaluate(nullptr, &value, &error), ORMIC_ERROR_ARGUMENT);
    EXPECT_EQ(error.code, ORMIC_ERROR_ARGUMENT);
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(std::string(error.message), "");
    EXPECT_EQ(ormic_evaluate_n(nullptr, 0, nullptr, nullptr), ORMIC_ERROR_ARGUMENT);
    EXPECT_EQ(ormic_evaluator_evaluate(nullptr, "1", 1, &value, &error), ORMIC_ERROR_ARGUMENT);
    ormic_evaluator* ev = ormic_evaluator_new();
    ASSERT_NE(ev, nullptr);
    EXPECT_EQ(ormic_evaluator_evaluate(ev, nullptr, 3, &value, &error), ORMIC_ERROR_ARGUMENT);
    EXPECT_EQ(ormic_evaluator_set_integer(nullptr, 1), ORMIC_ERROR_ARGUMENT);
    EXPECT_EQ(ormic_evaluator_set_angle_factor(nullptr, 1.0), ORMIC_ERROR_ARGUMENT);
    ormic_evaluator_free(ev);
    ormic_evaluator_free(nullptr);
    // Three of the failed calls above were given &value, and none of them may write to it.
    EXPECT_EQ(value, 5.0);
}

TEST(EvaluateMisuse, MovedFromEvaluatorAnswersAnArgumentError) {
    ormic::Evaluator first;
    ormic::Evaluator second(std::move(first));
    // The move leaves first without a usable evaluator, yet calling it has to report a status
    // rather than crash.
    EXPECT_EQ(first.evaluate("1+2").error().code, ormic::Status::Argument);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(second.evaluate("1+2").value(), 3.0);
    // Assigning to the moved-from object makes it usable again.
    first = std::move(second);
    EXPECT_EQ(first.evaluate("2*3").value(), 6.0);
}

TEST(EvaluateNames, StatusNamesAndVersion) {
    const struct {
        int Code;
        const char* Name;
    } cases[] = {{ORMIC_OK, "ok"},
                 {ORMIC_ERROR_SYNTAX, "syntax"},
                 {ORMIC_ERROR_COMPUTATION, "computation"},
                 {ORMIC_ERROR_ARGUMENT, "argument"},
                 {ORMIC_ERROR_MEMORY, "memory"},
                 {-1, "unknown"},
                 {99, "unknown"}};
    for (const auto& c : cases) EXPECT_STREQ(ormic_status_name(c.Code), c.Name) << c.Code;
    // The macro comes from the header this test was compiled with, the function from the library
    // it runs with; the two have to agree.
    EXPECT_STREQ(ormic_version(), ORMIC_VERSION_STRING);
    EXPECT_EQ(ormic::degrees, std::numbers::pi / 180.0);
    // Four int-sized fields and the message are the whole struct; an added field or padding would
    // change the layout C callers rely on and fail here.
    EXPECT_EQ(sizeof(ormic_error), 4 * sizeof(int) + ORMIC_ERROR_MESSAGE_SIZE);
}

}  // namespace
