// SPDX-License-Identifier: MIT
// keypadEval: the keypad's "=" evaluation, a client of the public
// interface: the display's code page 1251 text goes in as UTF-8 (ASCII, as
// the keys write it, as it is), the value comes back as the display shows
// it, and an error's message goes to the error box.
#include "keypadEval.h"

#include <string>

#include "frame/Share.h"
#include "frame/cp1251.h"
#include "ormic/evaluate.h"

TKeypadOutcome KeypadEvaluate(const std::string& text, uint8_t resultKind, double angleFactor) {
    ormic::Evaluator evaluator;
    evaluator.setIntegerResults(resultKind == 0);
    evaluator.setAngleFactor(angleFactor);
    const bool ascii = AsciiPrefix(text) == text.size();
    const std::string utf8 = ascii ? std::string() : Cp1251ToUtf8(text);
    double value = 0.0;
    ormic_error error;
    const int status = evaluator.evaluate(ascii ? text : utf8, value, error);

    TKeypadOutcome outcome;
    if (status == ORMIC_OK) {
        outcome.Value = value;
        ormic::appendFormatted(value, outcome.Text);
        return outcome;
    }
    // The keypad knows two kinds of error; whatever else failed (memory)
    // counts as a computation error, as it does inside the evaluator.
    outcome.ErrorCode = status == ORMIC_ERROR_SYNTAX ? 0 : 1;
    outcome.Location = std::to_string(error.column) + ":" + std::to_string(error.line);
    ShowDebugText(Utf8ToCp1251(error.message));
    return outcome;
}
