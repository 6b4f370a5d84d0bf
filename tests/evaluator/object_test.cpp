// SPDX-License-Identifier: MIT
// The evaluator object: result kinds, the error result, the message box,
// error locations over several lines, "%0" and the state between runs, and
// the result and error events.
#include <gtest/gtest.h>

#include <string>

#include "evaluator/vexaMathParse.h"
#include "frame/cp1251.h"
#include "test_support.h"

namespace {

// Drives a TVexaMathParse through SetExpression and Evaluate, then checks what the run leaves
// behind: the result data, Value, Position, ErrorCode and the recorded message box. Two
// parameterized suites run tables of expressions, one for result kinds and one for error reports,
// and the single tests cover state that carries over from one run to the next on the same object.
// A ScopedBoxRecorder has to be alive before the evaluation whose message it is to capture. The
// event tests also need events enabled before FireEvent, which their fixture takes care of.
const std::string kSyntaxText = "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции "_cp1251;
const std::string kComputeText = "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции "_cp1251;

// Evaluates `text` directly, as the keypad does, on `p`.
void Evaluate(TVexaMathParse& p, const std::string& text) {
    // The text has to be set before Evaluate runs. Evaluate also writes its outcome into the
    // request, which is dropped here, so callers read the outcome through Result.
    p.SetExpression(text);
    TData request;
    MakeStr(request, std::string());
    p.Evaluate(request);
}

TData Result(TVexaMathParse& p) {
    TData d;
    p.GetResult(d);
    return d;
}

// ResultKind selects a real (1) or a rounded integer (0) result. A row that must fail expects
// KindNull and an empty text.
struct KindCase {
    const char* Name;
    const char* Text;
    uint8_t ResultKind;
    uint8_t ExpectedKind;
    const char* ExpectedText;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.Name; }

class ResultKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(ResultKinds, GiveTheirKindAndText) {
    ScopedBoxRecorder box;
    TVexaMathParse p;
    p.ResultKind = GetParam().ResultKind;
    Evaluate(p, GetParam().Text);
    const TData d = Result(p);
    EXPECT_EQ(d.Kind, GetParam().ExpectedKind);
    EXPECT_EQ(ToString(d), GetParam().ExpectedText);
}

// Ties round to the even neighbour: 3.5 gives 4, 2.5 gives 2 and -2.5 gives -2. The range is
// judged after rounding, so 2147483647.4 still fits as 2147483647, while 2147483647.5 becomes
// 2147483648 and fails.
const KindCase kKinds[] = {
    {"RealSum", "2+3", 1, KindReal, "5"},
    {"RealQuotient", "7/2", 1, KindReal, "3.5"},
    {"IntegerHalfUpToEven", "7/2", 0, KindInt, "4"},
    {"IntegerHalfDownToEven", "5/2", 0, KindInt, "2"},
    {"IntegerNegativeHalf", "-2.5", 0, KindInt, "-2"},
    {"IntegerLargest", "2147483647.4", 0, KindInt, "2147483647"},
    {"IntegerSmallest", "-2147483648", 0, KindInt, "-2147483648"},
    // Regression: the rounded value kept only its low 32 bits, so 2^32+1
    // came out as 1 and 3000000000 as a negative number.
    {"IntegerBeyond32BitsFails", "4294967297", 0, KindNull, ""},
    {"IntegerJustBeyond32BitsFails", "2147483647.5", 0, KindNull, ""},
    {"IntegerBeyond64BitsFails", "1e19", 0, KindNull, ""},
};

// The row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, ResultKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(EvaluatorObject, FailedRoundingKeepsTheUnroundedValue) {
    ScopedBoxRecorder box;
    TVexaMathParse p;
    p.ResultKind = 0;
    Evaluate(p, "1e19");
    EXPECT_EQ(p.ErrorCode, MathParseComputeError);
    EXPECT_EQ(p.Value, 1e19);
    EXPECT_EQ(box.Text, kComputeText + "4:1");
}

TEST(EvaluatorObject, IntegerResultIsTheRoundedValueForPercentZero) {
    ScopedBoxRecorder box;
    TVexaMathParse p;
    p.ResultKind = 0;
    Evaluate(p, "7/2");
    // Value holds the rounded 4, so %0/8 gives 0.5; the unrounded 3.5 would have given 0.4375.
    EXPECT_EQ(p.Value, 4.0);
    p.ResultKind = 1;
    Evaluate(p, "%0/8");
    EXPECT_EQ(ToString(Result(p)), "0.5");
}

// Before the first run the null result carries 0, the same number as a syntax error, together with
// the error tag. Position is 0 too, not the -1 that a successful run leaves.
TEST(EvaluatorObject, NewObjectAnswersTheSyntaxErrorResult) {
    TVexaMathParse p;
    EXPECT_EQ(p.Position, 0);
    const TData d = Result(p);
    EXPECT_EQ(d.Kind, KindNull);
    EXPECT_EQ(d.IntValue, 0);
    EXPECT_EQ(d.StrValue, MathParseErrorTag);
}

// Code is 0 for a syntax error and 1 for a computation error. Location reads column, then line.
struct ErrorCase {
    const char* Name;
    std::string Text;
    int16_t Code;
    const char* Location;
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.Name; }

class ErrorReports : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorReports, ShowTheMessageAndAnswerTheErrorResult) {
    ScopedBoxRecorder box;
    TVexaMathParse p;
    p.ResultKind = 1;
    Evaluate(p, GetParam().Text);
    EXPECT_EQ(p.ErrorCode, GetParam().Code);
    EXPECT_EQ(p.ErrorLocation(p.Position), GetParam().Location);
    EXPECT_EQ(box.Count, 1);
    EXPECT_EQ(box.Caption, "String-Debug");
    EXPECT_EQ(box.Text, (GetParam().Code == 0 ? kSyntaxText : kComputeText) + GetParam().Location);
    const TData d = Result(p);
    EXPECT_EQ(d.Kind, KindNull);
    EXPECT_EQ(d.IntValue, GetParam().Code);
    EXPECT_EQ(d.StrValue, MathParseErrorTag);
    // A null result converts to an empty text even though StrValue holds the tag, so the text
    // alone does not reveal the error.
    EXPECT_EQ(ToString(d), "");
}

// The column counts within its own line: in "1+\r\n  1/0" the fault lies after the five characters
// of the second line, giving 5:2. Lines count from 1, while the column can be 0, as for the empty
// text.
const ErrorCase kErrorCases[] = {
    {"Syntax", "2+*3", 0, "3:1"},
    {"Computation", "1/0", 1, "3:1"},
    {"Empty", "", 0, "0:1"},
    {"ThirdLine", "1+\r\n2*\r\n)", 0, "1:3"},
    {"SecondLine", "1+\r\n2+)", 0, "3:2"},
    {"FirstLineOfSeveral", "1+*\r\n2", 0, "3:1"},
    {"ComputationOnSecondLine", "1+\r\n  1/0", 1, "5:2"},
    {"EmptyLinesBetween", "1+\r\n\r\n\r\n#", 0, "2:1"},
    {"TextEndingInLineBreak", "2*\r\n", 0, "2:1"},
    {"LoneCarriageReturn", "1+\r2", 0, "2:1"},
};

INSTANTIATE_TEST_SUITE_P(Table, ErrorReports, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(EvaluatorObject, ErrorLocationOfSingleLine) {
    TVexaMathParse p;
    p.SetExpression("12345");
    // The location is worked out from the text and the given position alone; no evaluation has to
    // run first.
    EXPECT_EQ(p.ErrorLocation(4), "4:1");
    EXPECT_EQ(p.ErrorLocation(99), "99:1");  // past the end: the last line
}

TEST(EvaluatorObject, PercentZeroAfterSuccessAndFailure) {
    ScopedBoxRecorder box;
    TVexaMathParse p;
    p.ResultKind = 1;
    p.RestartValue = 5;
    Evaluate(p, "%0");
    EXPECT_EQ(ToString(Result(p)), "5");  // a new object starts from RestartValue
    Evaluate(p, "6*7");
    Evaluate(p, "%0+1");
    EXPECT_EQ(ToString(Result(p)), "43");
    // Position is -1 after a success and zero or more after a failure.
    EXPECT_EQ(p.Position, -1);

    Evaluate(p, "1/0");
    EXPECT_EQ(p.Value, 43.0);  // a failure leaves the previous value in place
    EXPECT_GE(p.Position, 0);
    // The restart value 5 gives 10 here; carrying on from the kept Value of 43 would give 86.
    Evaluate(p, "%0*2");
    EXPECT_EQ(ToString(Result(p)), "10");  // ... but the next run restarts
}

TEST(EvaluatorObject, DirectCallLeavesTheForwardedResultInTheRequest) {
    TVexaMathParse p;
    p.ResultKind = 1;
    p.SetExpression("2+3");
    TData d;
    p.Evaluate(d);
    // Nothing delivers the result in a direct call, so the forward mark stays in Kind, next to the
    // pointer to onResult. That pointer leads into p and must not be used once p is gone.
    EXPECT_EQ(d.Kind, KindReal | KindForward);
    EXPECT_EQ(d.RealValue, 5.0);
    EXPECT_EQ(d.ForwardTo, &p.onResult);

    p.ResultKind = 0;
    p.SetExpression("7/2");
    // The request still holds the first outcome, which shows that a used one can be passed again:
    // its kind is replaced, not added to.
    p.Evaluate(d);
    EXPECT_EQ(d.Kind, KindInt | KindForward);
    EXPECT_EQ(d.IntValue, 4);
}

// Take receives a reference, so Last keeps a copy that can be checked after the event is over. The
// recorder must still exist whenever a linked event fires.
struct Recorder {
    int Calls = 0;
    TData Last;
    void Take(TData& d) {
        ++Calls;
        Last = d;
    }
};

// Events are switched off again even when a test body fails, so the setting does not leak into
// later tests.
class EvaluatorEvents : public ::testing::Test {
protected:
    void SetUp() override { EnableEvents(); }
    void TearDown() override { DisableEvents(); }
};

TEST_F(EvaluatorEvents, FiredEvaluationDeliversTheResult) {
    TVexaMathParse p;
    p.ResultKind = 1;
    Recorder results;
    p.onResult = Link<&Recorder::Take>(&results);
    p.SetExpression("6*7");
    const TEventPoint evaluate = Link<&TVexaMathParse::Evaluate>(&p);
    TData d;
    // Firing goes one step further than a direct call: the forwarded result reaches onResult, and
    // the kind seen there no longer has the forward mark.
    FireEvent(evaluate, d);
    EXPECT_EQ(results.Calls, 1);
    EXPECT_EQ(results.Last.Kind, KindReal);
    EXPECT_EQ(results.Last.RealValue, 42.0);
}

TEST_F(EvaluatorEvents, LinkedErrorEventReplacesTheMessageBox) {
    ScopedBoxRecorder box;
    TVexaMathParse p;
    Recorder errors;
    Recorder results;
    p.onError = Link<&Recorder::Take>(&errors);
    p.onResult = Link<&Recorder::Take>(&results);
    const TEventPoint evaluate = Link<&TVexaMathParse::Evaluate>(&p);
    // Both failures run on one object. Last is overwritten each time and so is checked inside the
    // loop, while the call counts are checked after it.
    for (const auto& [text, code] : {std::pair{"2+*3", 0}, std::pair{"1/0", 1}}) {
        p.SetExpression(text);
        TData d;
        FireEvent(evaluate, d);
        EXPECT_EQ(errors.Last.Kind, KindInt) << text;
        EXPECT_EQ(errors.Last.IntValue, code) << text;
    }
    EXPECT_EQ(errors.Calls, 2);
    EXPECT_EQ(results.Calls, 0);
    EXPECT_EQ(box.Count, 0);
}

TEST(KeypadEvaluate, MatchesTheKeypadEqualsKey) {
    ScopedBoxRecorder box;
    EXPECT_EQ(KeypadEvaluate("1/3").Text, "0.333333333333333");
    EXPECT_EQ(KeypadEvaluate("7/2").Text, "3.5");
    EXPECT_EQ(KeypadEvaluate("(1+2)*3").Text, "9");
    EXPECT_EQ(KeypadEvaluate("2*(-3)").Text, "-6");
    EXPECT_EQ(KeypadEvaluate("%0").Text, "0");           // a fresh evaluator each time
    EXPECT_EQ(KeypadEvaluate("sin(pi/6)").Text, "0.5");  // radians
    EXPECT_EQ(box.Count, 0);

    // Blanks are not an empty result but a syntax error, located after the third blank.
    const TKeypadOutcome blanks = KeypadEvaluate("   ");
    EXPECT_FALSE(blanks.Ok());
    EXPECT_EQ(blanks.Text, "");
    EXPECT_EQ(blanks.ErrorCode, 0);
    EXPECT_EQ(blanks.Location, "3:1");
    EXPECT_EQ(box.Count, 1);
    EXPECT_EQ(box.Text, kSyntaxText + "3:1");

    // A sign directly after an operator is a syntax error, whereas 2*(-3) above works. The
    // recorder counts over its whole life, so this second failure brings it to 2.
    const TKeypadOutcome sign = KeypadEvaluate("2*-3");
    EXPECT_EQ(sign.ErrorCode, 0);
    EXPECT_EQ(box.Count, 2);
}

}  // namespace
