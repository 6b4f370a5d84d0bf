// SPDX-License-Identifier: MIT
// The evaluation functions of libormic-eval: UTF-8 in, the evaluator's own
// value or error out. Text is converted to code page 1251 (ASCII passes
// through as it is), evaluated as the keypad's "=" does, and the error's
// message converted back. Nothing escapes: every failure becomes a status.
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "evaluator/vexaMathParse.h"
#include "frame/cp1251.h"
#include "ormic/evaluate.h"

struct ormic_evaluator {
    TVexaMathParse Parser;
    std::string Converted;  // the text in code page 1251 when it is not ASCII
    bool Integer = false;
    double AngleFactor = 1.0;
};

namespace {

// Linked to the evaluator's error point, so that a failure is forwarded to
// it instead of shown in a message box: a library shows nothing.
void IgnoreError(void*, TData&, uint16_t) {}

// Copies `text` into the message buffer, cut at a UTF-8 character boundary
// when it does not fit.
void SetMessage(ormic_error& error, std::string_view text) {
    size_t n = text.size();
    if (n >= sizeof error.message) {
        n = sizeof error.message - 1;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(error.message, text.data(), n);
    error.message[n] = '\0';
}

int Fail(ormic_error* error, int code, std::string_view message, int64_t column = 0, int64_t line = 0) {
    if (error != nullptr) {
        error->code = code;
        error->column = static_cast<int>(column);
        error->line = static_cast<int>(line);
        error->reserved = 0;
        SetMessage(*error, message);
    }
    return code;
}

// An evaluation error of the parser at `place`: the calculator's message
// with the place, as its error box shows them.
int FailAt(ormic_error* error, int code, int16_t parserCode, const TVexaMathParse::TPlace& place) {
    if (error == nullptr) return code;
    std::string message = Cp1251ToUtf8(TVexaMathParse::ErrorMessage(parserCode));
    message += std::to_string(place.Column);
    message += ':';
    message += std::to_string(place.Line);
    return Fail(error, code, message, place.Column, place.Line);
}

// The place of the first character that code page 1251 cannot hold: just
// after the characters before it, in the evaluator's terms.
TVexaMathParse::TPlace BadCharacterPlace(TVexaMathParse& locator, const std::string& converted, size_t charsBefore) {
    locator.SetExpression(std::string_view(converted).substr(0, charsBefore));
    const auto position = static_cast<int32_t>(locator.ScanText.size());
    locator.SetExpression(converted);
    return locator.ErrorPlace(position);
}

// A fresh parser, as the keypad makes one for each "=", that keeps the
// memory of the texts before.
void Restart(ormic_evaluator& ev) {
    std::string scan = std::move(ev.Parser.ScanText);
    std::string source = std::move(ev.Parser.SourceText);
    ev.Parser = TVexaMathParse();
    scan.clear();
    source.clear();
    ev.Parser.ScanText = std::move(scan);
    ev.Parser.SourceText = std::move(source);
    ev.Parser.ResultKind = ev.Integer ? 0 : 1;
    ev.Parser.AngleFactor = ev.AngleFactor;
    ev.Parser.onError.Handler = IgnoreError;
}

int Evaluate(ormic_evaluator& ev, std::string_view utf8, double* value, ormic_error* error) {
    std::string_view text = utf8;
    Restart(ev);
    if (AsciiPrefix(utf8) != utf8.size()) {
        size_t badByte = Cp1251NoFault;
        size_t badChar = Cp1251NoFault;
        ev.Converted = Utf8ToCp1251(utf8, &badByte, &badChar);
        if (badByte != Cp1251NoFault) {
            const TVexaMathParse::TPlace place = BadCharacterPlace(ev.Parser, ev.Converted, badChar);
            return FailAt(error, ORMIC_ERROR_SYNTAX, MathParseSyntaxError, place);
        }
        text = ev.Converted;
    }
    TVexaMathParse& parser = ev.Parser;
    parser.SetExpression(text);
    TData request;
    MakeStr(request, std::string());
    parser.Evaluate(request);  // the result forwarded in `request` is not used
    if (parser.ErrorCode == MathParseNoError) {
        if (value != nullptr) *value = parser.Value;  // already rounded for integer results
        if (error != nullptr) Fail(error, ORMIC_OK, "");
        return ORMIC_OK;
    }
    const int code = parser.ErrorCode == MathParseSyntaxError ? ORMIC_ERROR_SYNTAX : ORMIC_ERROR_COMPUTATION;
    return FailAt(error, code, parser.ErrorCode, parser.ErrorPlace(parser.Position));
}

// Runs an evaluation with every exception turned into a status.
int Guarded(ormic_evaluator& ev, const char* utf8, size_t length, double* value, ormic_error* error) noexcept {
    try {
        return Evaluate(ev, std::string_view(utf8, length), value, error);
    } catch (const std::bad_alloc&) {
        return Fail(error, ORMIC_ERROR_MEMORY, "out of memory");
    } catch (...) {
        // Whatever else failed counts as a computation error, as it does
        // inside the evaluator.
        return Fail(error, ORMIC_ERROR_COMPUTATION, "the evaluation failed");
    }
}

constexpr std::string_view NullText = "no text (a null pointer)";

}  // namespace

extern "C" {

int ORMIC_EVAL_CALL ormic_evaluate(const char* utf8, double* value, ormic_error* error) {
    if (utf8 == nullptr) return Fail(error, ORMIC_ERROR_ARGUMENT, NullText);
    return ormic_evaluate_n(utf8, std::strlen(utf8), value, error);
}

int ORMIC_EVAL_CALL ormic_evaluate_n(const char* utf8, size_t length, double* value, ormic_error* error) {
    if (utf8 == nullptr) return Fail(error, ORMIC_ERROR_ARGUMENT, NullText);
    try {
        ormic_evaluator ev;
        return Guarded(ev, utf8, length, value, error);
    } catch (...) {
        return Fail(error, ORMIC_ERROR_MEMORY, "out of memory");
    }
}

ormic_evaluator* ORMIC_EVAL_CALL ormic_evaluator_new(void) { return new (std::nothrow) ormic_evaluator(); }

void ORMIC_EVAL_CALL ormic_evaluator_free(ormic_evaluator* evaluator) { delete evaluator; }

int ORMIC_EVAL_CALL ormic_evaluator_set_integer(ormic_evaluator* evaluator, int integer) {
    if (evaluator == nullptr) return ORMIC_ERROR_ARGUMENT;
    evaluator->Integer = integer != 0;
    return ORMIC_OK;
}

int ORMIC_EVAL_CALL ormic_evaluator_set_angle_factor(ormic_evaluator* evaluator, double radians_per_unit) {
    if (evaluator == nullptr) return ORMIC_ERROR_ARGUMENT;
    evaluator->AngleFactor = radians_per_unit;
    return ORMIC_OK;
}

int ORMIC_EVAL_CALL ormic_evaluator_evaluate(ormic_evaluator* evaluator, const char* utf8, size_t length, double* value,
                                             ormic_error* error) {
    if (evaluator == nullptr) return Fail(error, ORMIC_ERROR_ARGUMENT, "no evaluator (a null pointer)");
    if (utf8 == nullptr) return Fail(error, ORMIC_ERROR_ARGUMENT, NullText);
    return Guarded(*evaluator, utf8, length, value, error);
}

}  // extern "C"
