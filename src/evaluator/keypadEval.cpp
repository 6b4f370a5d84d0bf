// SPDX-License-Identifier: MIT
// keypadEval: the keypad's "=" evaluation.
#include "keypadEval.h"

#include "frame/Share.h"
#include "vexaMathParse.h"

TKeypadOutcome KeypadEvaluate(const std::string& text, uint8_t resultKind, double angleFactor) {
    TVexaMathParse parser;
    parser.ResultKind = resultKind;
    parser.AngleFactor = angleFactor;
    parser.SetExpression(text);
    TData request;
    MakeStr(request, std::string());
    parser.Evaluate(request);  // what it forwards in `request` is not used

    TKeypadOutcome outcome;
    parser.GetResult(request);  // on the same value, as the keypad reads it
    outcome.Text = ToString(request);
    outcome.ErrorCode = parser.ErrorCode;
    if (!outcome.Ok()) outcome.Location = parser.ErrorLocation(parser.Position);
    return outcome;
}
