// SPDX-License-Identifier: MIT
// fuzz_evaluator: feeds arbitrary bytes to TVexaMathParse as an expression
// text and evaluates it twice on one object (so "%0" sees a previous result
// or a restart), with two argument points: one linked, one unlinked that
// takes the incoming chain. The error box is answered silently. Crashes,
// sanitizer reports and broken invariants (an infinite or NaN result, an
// error code out of range) stop the run.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "evaluator/vexaMathParse.h"
#include "frame/hooks.h"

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
    return 0;
}
