// SPDX-License-Identifier: MIT
// fuzz_evaluator: feeds arbitrary bytes to TVexaMathParse as an expression
// text and evaluates it twice on one object (so "%0" sees a previous result
// or a restart), with two argument points: one linked, one unlinked that
// takes the incoming chain. The error box is answered silently. Crashes,
// sanitizer reports and broken invariants (an infinite or NaN result, an
// error code out of range) stop the run.
//
// The same bytes also build a plain arithmetic text (arith_generator.h),
// evaluated by the program with real and with integer results and by the
// reference evaluator (reference_arith.h): the result texts must be the
// same, and so must an error's class (syntax or computation) and column.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "arith_generator.h"
#include "evaluator/vexaMathParse.h"
#include "frame/Share.h"
#include "frame/hooks.h"
#include "reference_arith.h"

namespace {

struct Source {
    double Next = 1.5;
    void Read(TData& d) {
        // Answers the argument it was given (the "(...)" form), else a value.
        if (d.Kind == KindReal)
            MakeReal(d, d.RealValue * 0.5);
        else
            MakeReal(d, Next);
    }
};

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// The reference's answer as the program shows it: the result text of a real
// or of an integer result (halves to even, within 32 bits), or the error.
reference::TOutcome Expected(const std::string& text, uint8_t resultKind, std::string& shown) {
    reference::TOutcome want = reference::Evaluate(text);
    if (want.What != reference::TOutcome::Value) return want;
    if (resultKind == 1) {
        shown = RealToStr(want.Result);
        return want;
    }
    const double r = std::nearbyint(want.Result);
    if (r < -2147483648.0 || r > 2147483647.0) {
        want.What = reference::TOutcome::Compute;
        want.Column = text.size();
        return want;
    }
    shown = std::to_string(static_cast<int64_t>(r));
    return want;
}

void CompareWithReference(const uint8_t* data, size_t size) {
    const std::string text = reference::TGenerator(data, size).Text();
    for (uint8_t resultKind = 0; resultKind < 2; ++resultKind) {
        std::string want;
        reference::TOutcome expected;
        try {
            expected = Expected(text, resultKind, want);
        } catch (const reference::TUnsure&) {
            return;  // a rounding the reference cannot tell: the text is not compared
        }
        TVexaMathParse p;
        p.ResultKind = resultKind;
        p.SetExpression(text);
        TData request;
        MakeStr(request, std::string());
        p.Evaluate(request);
        switch (expected.What) {
            case reference::TOutcome::Value: {
                Check(p.ErrorCode == MathParseNoError);
                TData result;
                p.GetResult(result);
                Check(ToString(result) == want);
                break;
            }
            case reference::TOutcome::Syntax:
            case reference::TOutcome::Compute:
                Check(p.ErrorCode ==
                      (expected.What == reference::TOutcome::Syntax ? MathParseSyntaxError : MathParseComputeError));
                Check(p.Position == static_cast<int32_t>(expected.Column));
                break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
    EnableEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    static Source source;

    TVexaMathParse p;
    // The options follow from the text, so every input replays the same way.
    p.ResultKind = static_cast<uint8_t>(size % 2);
    p.AngleFactor = (size % 3 == 0) ? 0.0 : (size % 3 == 1) ? 1.0 : 0.017453292519943295;
    p.RestartValue = 2;
    p.SetArgCount(2);
    p.ArgPoints[0] = Link<&Source::Read>(&source);

    for (int run = 0; run < 2; ++run) {
        p.SetExpression(text);
        TData second;
        MakeReal(second, -4);
        TData request;
        MakeReal(request, 3);
        request.Next = &second;
        p.Evaluate(request);

        TData result;
        p.GetResult(result);
        const std::string shown = ToString(result);
        Check(p.ErrorCode >= -1 && p.ErrorCode <= 1);
        if (p.ErrorCode == MathParseNoError) {
            Check(p.Position == -1);
            Check(std::isfinite(p.Value));
            Check(!shown.empty() && shown.find_first_not_of("-0123456789.") == std::string::npos);
        } else {
            Check(result.Kind == KindNull && result.StrValue == MathParseErrorTag);
            Check(p.Position >= 0);
            const std::string where = p.ErrorLocation(p.Position);
            Check(where.find(':') != std::string::npos);
        }
    }
    CompareWithReference(data, size);
    return 0;
}
