// SPDX-License-Identifier: MIT
// Argument references "%N": the plain form with its cache and the incoming
// chain, the "(...)" form, the array and matrix forms with an accessor
// fixture, another evaluator's error result, and the data errors.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "evaluator/vexaMathParse.h"
#include "test_support.h"

namespace {

// Point 1: a plain value that counts its reads. Point 2: a function of its
// argument (x * 10). Point 3: an array [10, 20, 30] at indices 0..2 that
// records the index it was asked for. Point 4: a 3 x 3 matrix whose element
// (column i, row j) is 10 * i + j, with (1, 1) missing.
class ArgumentPoints : public ::testing::Test {
protected:
    struct ValueSource {
        TData Answer;
        int Reads = 0;
        void Read(TData& d) {
            ++Reads;
            d = Answer;
        }
    };
    struct FunctionSource {
        void Read(TData& d) { MakeReal(d, d.RealValue * 10); }
    };
    struct ArraySource {
        ArrayAccessor Accessor;
        std::vector<double> Items{10, 20, 30};
        double LastIndex = -1;
        static bool Get(void* target, const TData& index, TData& result) {
            auto* self = static_cast<ArraySource*>(target);
            self->LastIndex = index.RealValue;
            const double k = std::floor(index.RealValue);
            if (index.Kind != KindReal || k < 0 || k >= static_cast<double>(self->Items.size())) return false;
            MakeReal(result, self->Items[static_cast<size_t>(k)]);
            return true;
        }
        void Read(TData& d) {
            MakeNull(d);
            d.Kind = KindArray;
            d.Ref = &Accessor;
        }
    };
    struct MatrixSource {
        MatrixAccessor Accessor;
        std::pair<int, int> LastCell{-1, -1};
        static void Get(void* target, int32_t i, int32_t j, TData& result) {
            auto* self = static_cast<MatrixSource*>(target);
            self->LastCell = {i, j};
            if (i < 0 || i > 2 || j < 0 || j > 2 || (i == 1 && j == 1)) return;
            MakeInt(result, 10 * i + j);
        }
        void Read(TData& d) {
            MakeNull(d);
            d.Kind = KindMatrix;
            d.Ref = &Accessor;
        }
    };

    void SetUp() override {
        EnableEvents();
        array.Accessor.GetElement = &ArraySource::Get;
        array.Accessor.Target = &array;
        matrix.Accessor.GetElement = &MatrixSource::Get;
        matrix.Accessor.Target = &matrix;
        MakeReal(value.Answer, 5);
        p.ResultKind = 1;
        p.SetArgCount(5);  // point 5 stays unlinked
        p.ArgPoints[0] = Link<&ValueSource::Read>(&value);
        p.ArgPoints[1] = Link<&FunctionSource::Read>(&function);
        p.ArgPoints[2] = Link<&ArraySource::Read>(&array);
        p.ArgPoints[3] = Link<&MatrixSource::Read>(&matrix);
    }
    void TearDown() override { DisableEvents(); }

    std::string Eval(const std::string& text, TData request = TData()) {
        p.SetExpression(text);
        p.Evaluate(request);
        if (p.ErrorCode == MathParseNoError) {
            TData d;
            p.GetResult(d);
            return ToString(d);
        }
        return (p.ErrorCode == 0 ? "syntax@" : "compute@") + p.ErrorLocation(p.Position);
    }

    ScopedBoxRecorder box;
    TVexaMathParse p;
    ValueSource value;
    FunctionSource function;
    ArraySource array;
    MatrixSource matrix;
};

TEST_F(ArgumentPoints, Table) {
    const OutcomeCase cases[] = {
        {"Plain", "%1*2", "10"},
        {"FunctionForm", "%2(3)+%2(0.5)", "35"},
        {"FunctionFormOfExpression", "%2(1+%1)", "60"},
        {"ArrayElement", "%3[1]", "20"},
        {"ArrayIndexExpression", "%3[%1-4]+1", "21"},
        {"MatrixElement", "%4[2,1]", "21"},
        {"MatrixIndicesRoundHalfToEven", "%4[2.5,0.5]", "20"},
        {"ArrayElementMissing", "%3[3]", "compute@5:1"},
        {"MatrixElementMissing", "%4[1,1]", "compute@7:1"},
        {"MatrixOnArrayPoint", "%3[1,1]", "compute@5:1"},
        {"ArrayOnMatrixPoint", "%4[1]", "compute@5:1"},
        {"ArrayOnValuePoint", "%1[0]", "compute@5:1"},
        {"ArrayOnUnlinkedPoint", "%5[0]", "compute@5:1"},
        {"UnclosedArrayIndex", "%3[1", "syntax@4:1"},
        {"UnclosedMatrixIndex", "%4[1,2", "syntax@6:1"},
        {"UnclosedFunctionArgument", "%2(1", "syntax@4:1"},
        {"UnlinkedFunctionFormIsZero", "%5(7)+1", "1"},
        {"PointBeyondArgCount", "%6", "syntax@2:1"},
        {"RealNumberAfterPercent", "%1.5", "syntax@4:1"},
        {"PercentZeroHasNoIndexForm", "%0[1]", "syntax@3:1"},
        {"MatrixIndexBeyond32Bits", "%4[4294967296,0]", "compute@16:1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Eval(c.Text), c.Expected) << c.Name << ": " << c.Text;
}

TEST_F(ArgumentPoints, ArrayIndexIsPassedUnrounded) {
    EXPECT_EQ(Eval("%3[1.75]"), "20");
    EXPECT_EQ(array.LastIndex, 1.75);
}

TEST_F(ArgumentPoints, MatrixGetsColumnThenRow) {
    EXPECT_EQ(Eval("%4[0,2]"), "2");
    EXPECT_EQ(matrix.LastCell, std::make_pair(0, 2));
}

TEST_F(ArgumentPoints, PlainFormIsReadOncePerEvaluation) {
    EXPECT_EQ(Eval("%1+%1*%1"), "30");
    EXPECT_EQ(value.Reads, 1);
    MakeReal(value.Answer, 7);
    EXPECT_EQ(Eval("%1+%1"), "14");  // the cache is cleared by each evaluation
    EXPECT_EQ(value.Reads, 2);
}

TEST_F(ArgumentPoints, FunctionFormIsNeverCached) {
    EXPECT_EQ(Eval("%2(1)+%2(1)"), "20");
    EXPECT_EQ(Eval("%1(0)+%1(0)"), "10");
    EXPECT_EQ(value.Reads, 2);
}

TEST_F(ArgumentPoints, UnlinkedPlainPointsTakeTheIncomingChainInReadingOrder) {
    TVexaMathParse q;
    q.ResultKind = 1;
    q.SetArgCount(2);
    TData second;
    MakeReal(second, 4);
    TData first;
    MakeReal(first, 3);
    first.Next = &second;
    q.SetExpression("%2*10+%1+%2");  // "%2" is read first and then cached
    q.Evaluate(first);
    TData d;
    q.GetResult(d);
    EXPECT_EQ(ToString(d), "37");  // 3 * 10 + 4 + 3
}

TEST_F(ArgumentPoints, AnswersOfOtherKinds) {
    MakeStr(value.Answer, "2.5");
    EXPECT_EQ(Eval("%1*2"), "5");
    MakeInt(value.Answer, -3);
    EXPECT_EQ(Eval("%1*2"), "-6");
    MakeNull(value.Answer);  // a plain null reads as 0
    EXPECT_EQ(Eval("%1+1"), "1");
}

// Regression: a point answering NaN or an infinity let it into the
// arithmetic, where no fault is raised and "nan" could reach the display.
TEST_F(ArgumentPoints, NonFiniteAnswerIsDataError) {
    MakeReal(value.Answer, NAN);
    EXPECT_EQ(Eval("%1+1"), "compute@3:1");
    MakeReal(value.Answer, INFINITY);
    EXPECT_EQ(Eval("%1>0"), "compute@3:1");
}

TEST_F(ArgumentPoints, NullAnswerOfFunctionFormIsDataError) {
    struct NullSource {
        void Read(TData& d) { MakeNull(d); }
    } nullSource;
    p.ArgPoints[4] = Link<&NullSource::Read>(&nullSource);
    EXPECT_EQ(Eval("%5(1)"), "compute@5:1");
}

// Another evaluator linked to a point: its result feeds in, its syntax
// error stays a syntax error, anything else is a data error.
TEST_F(ArgumentPoints, NestedEvaluatorResults) {
    TVexaMathParse inner;
    inner.ResultKind = 1;
    p.ArgPoints[4] = Link<&TVexaMathParse::GetResult>(&inner);
    const std::pair<const char*, const char*> cases[] = {
        {"6*7", "43"},
        {"2+*3", "syntax@3:1"},
        {"1/0", "compute@3:1"},
    };
    for (const auto& [innerText, expected] : cases) {
        inner.SetExpression(innerText);
        TData d;
        inner.Evaluate(d);
        EXPECT_EQ(Eval("%5+1"), expected) << innerText;
    }
}

}  // namespace

// A point handler that gives the evaluator reading it a shorter text: the
// evaluation ends as a syntax error, and the current token keeps the text it
// was read with instead of being taken from beyond the end of the new one.
TEST(ArgumentPointReentry, HandlerShorteningTheTextOfItsReader) {
    struct Shortener {
        TVexaMathParse* Reader = nullptr;
        void Read(TData& d) {
            Reader->SetExpression("1");
            MakeReal(d, 5);
        }
    };
    EnableEvents();
    ScopedBoxRecorder box;
    TVexaMathParse p;
    Shortener shortener{&p};
    p.ResultKind = 1;
    p.SetArgCount(1);
    p.ArgPoints[0] = Link<&Shortener::Read>(&shortener);
    p.SetExpression("%1 somewhatlongidentifier");
    TData d;
    p.Evaluate(d);
    EXPECT_EQ(p.ErrorCode, MathParseSyntaxError);
    EXPECT_EQ(p.TokenKind, TkIdentifier);
    EXPECT_EQ(p.Token, "somewhatlongidentifier");
    EXPECT_EQ(box.Count, 1);
}

// A point handler that evaluates its reader again, on a text of its own, and
// may then leave it yet another text, before it answers (or answers null).
// The reader's scanner state changes under the evaluation that called the
// handler; each case pins where that evaluation ends: error code, Position,
// the current token and the result.
TEST(ArgumentPointReentry, HandlerEvaluatingItsReaderAgain) {
    struct Reentrant {
        TVexaMathParse* Reader = nullptr;
        const char* Inner = nullptr;  // evaluated on the reader itself, if set
        const char* After = nullptr;  // the reader's text afterwards, if set
        bool NullAnswer = false;
        void Read(TData& d) {
            if (Inner != nullptr) {
                Reader->SetExpression(Inner);
                TData ignored;
                Reader->Evaluate(ignored);
            }
            if (After != nullptr) Reader->SetExpression(After);
            if (NullAnswer)
                MakeNull(d);
            else
                MakeReal(d, 5);
        }
    };
    struct Case {
        const char* Outer;
        const char* Inner;
        const char* After;
        bool NullAnswer;
        int16_t ErrorCode;
        int32_t Position;
        uint8_t TokenKind;
        const char* Token;
        double Result;
    };
    const Case cases[] = {
        {"%1*2", "2*3", nullptr, false, MathParseNoError, -1, TkEnd, "", 5},
        {"%1*2", nullptr, "12345678901234567890", false, MathParseNoError, -1, TkEnd, "", 2.2839450617283942e+17},
        {"%1*2", nullptr, "7+", false, MathParseSyntaxError, 3, TkEnd, "", 0},
        {"%1(1)+2", "2*3", nullptr, true, MathParseComputeError, -2, TkEnd, "", 0},
        {"%1(1)+2", "1/0", nullptr, false, MathParseSyntaxError, 3, TkIntegerNumber, "0", 0},
        {"%1(1)+2", nullptr, "12345678901234567890", false, MathParseSyntaxError, 20, TkIntegerNumber,
         "678901234567890", 0},
        {"(%1)*4", "2*3", "7+", false, MathParseSyntaxError, -2, TkEnd, "", 0},
        {"(%1)*4", nullptr, "12345678901234567890", true, MathParseSyntaxError, 20, TkIntegerNumber, "5678901234567890",
         0},
        {"%1 x", "2+*3", "12345678901234567890", false, MathParseSyntaxError, 20, TkEnd, "", 0},
        {"3+%1", "2+*3", nullptr, true, MathParseSyntaxError, 3, TkOperator, "*", 0},
    };
    EnableEvents();
    ScopedBoxRecorder box;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.Outer) + " | " + (k.Inner ? k.Inner : "-") + " | " + (k.After ? k.After : "-"));
        TVexaMathParse p;
        Reentrant handler{&p, k.Inner, k.After, k.NullAnswer};
        p.ResultKind = 1;
        p.SetArgCount(1);
        p.ArgPoints[0] = Link<&Reentrant::Read>(&handler);
        p.SetExpression(k.Outer);
        TData request;
        p.Evaluate(request);
        TData result;
        p.GetResult(result);
        EXPECT_EQ(p.ErrorCode, k.ErrorCode);
        EXPECT_EQ(p.Position, k.Position);
        EXPECT_EQ(p.TokenKind, k.TokenKind);
        EXPECT_EQ(p.Token, k.Token);
        EXPECT_EQ(result.RealValue, k.Result);
    }
    DisableEvents();
}
