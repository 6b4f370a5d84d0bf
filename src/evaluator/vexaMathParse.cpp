// SPDX-License-Identifier: MIT
// The evaluator object TVexaMathParse: taking the text, one run of the
// grammar, turning failures into the two error codes, the result and error
// events, the error result and the error location.
#include "vexaMathParse.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "frame/cp1251.h"
#include "frame/err.h"
#include "vexaMathParse_arith.h"
#include "vexaMathParse_scan.h"

namespace {
constexpr char EndMarker = static_cast<char>(mathparse::kEndMarker);
}  // namespace

std::string TVexaMathParse::ErrorMessage(int16_t errorCode) {
    if (errorCode == MathParseSyntaxError) {
        return "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции "_cp1251;
    }
    return "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции "_cp1251;
}

void TVexaMathParse::SetArgCount(int32_t count) {
    ArgCount = count;
    const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
    ArgCache.resize(n);
    ArgCached.resize(n);
    ArgPoints.resize(n);
}

void TVexaMathParse::SetExpression(std::string_view text) {
    Lazy_ = nullptr;  // it points into the text that goes
    const size_t n = text.size();
    if (std::memchr(text.data(), '\r', n) == nullptr) {  // nothing to remove: one copy
        ScanText.reserve(n + 1);                         // so that the marker needs no second allocation
        ScanText = text;
        ScanText.push_back(EndMarker);
        SourceText.clear();
        return;
    }
    SourceText.reserve(n + 1);
    SourceText.assign(text);
    SourceText += EndMarker;
    // Every CR LF pair goes; a pair that only forms once another is removed
    // ("\r\r\n\n") stays, as the search never looks back.
    ScanText.resize(SourceText.size());
    size_t out = 0;
    for (size_t i = 0; i < SourceText.size(); ++i) {
        if (SourceText[i] == '\r' && i + 1 < SourceText.size() && SourceText[i + 1] == '\n') {
            ++i;
            continue;
        }
        ScanText[out++] = SourceText[i];
    }
    ScanText.resize(out);
}

double TVexaMathParse::Compute() {
    if (ArgCount > 0) {
        const auto count = static_cast<size_t>(ArgCount);
        if (ArgPoints.size() < count) ArgPoints.resize(count);
        if (ArgCache.size() < count) ArgCache.resize(count);
        if (ArgCached.size() < count) ArgCached.resize(count);
        std::fill_n(ArgCached.begin(), count, false);
    }

    if (Position >= 0) Value = RestartValue;  // a new object, or the last run failed
    Position = 1;
    ErrorCode = MathParseNoError;
    Depth_ = 0;
    Lazy_ = nullptr;
    if (ScanText.empty()) ScanText.assign(1, EndMarker);  // no text was ever set
    if (ScanText.size() > MathParseMaxScanText) mathparse::RaiseSyntax();

    const mathparse::FloatWindow window;
    try {
        TCursor c = Cursor();
        Scan(c);
        Park(c);
        const double v = Comparison();
        if (TokenKind != TkEnd) mathparse::RaiseSyntax();
        Token.clear();  // the end token
        return v;
    } catch (...) {
        KeepToken();  // the token where the evaluation stopped, for whoever reads it
        throw;
    }
}

void TVexaMathParse::Evaluate(TData& data) {
    InputData = data;
    int32_t rounded = 0;
    try {
        Value = Compute();
        if (ResultKind == 0) {
            // Value keeps the unrounded result when the rounding fails.
            rounded = mathparse::RoundToInt32(Value);
            Value = rounded;
        }
    } catch (const Exception& e) {
        ErrorCode = e.Code == ErrCode::Syntax ? MathParseSyntaxError : MathParseComputeError;
    } catch (...) {
        // Nothing escapes an evaluation; whatever else failed (memory, a
        // linked point's handler) counts as a computation error.
        ErrorCode = MathParseComputeError;
    }

    if (ErrorCode == MathParseNoError) {
        Position = -1;
        if (ResultKind == 0)
            MakeForwardInt(data, &onResult, rounded);
        else
            MakeForwardReal(data, &onResult, Value);
        return;
    }
    Position -= 1;  // the last character read
    if (onError.Linked()) {
        MakeForwardInt(data, &onError, ErrorCode);
    } else {
        ShowDebugText(ErrorMessage(ErrorCode) + ErrorLocation(Position));
    }
}

void TVexaMathParse::GetResult(TData& data) {
    if (ErrorCode == MathParseNoError) {
        if (ResultKind != 0) {
            MakeReal(data, Value);
            return;
        }
        try {
            MakeInt(data, mathparse::RoundToInt32(Value));
            return;
        } catch (const Exception&) {
            // Only reachable when ResultKind was changed after a real evaluation
            // of a value beyond 32 bits: answer the computation error.
            MakeNull(data);
            data.IntValue = MathParseComputeError;
            data.StrValue.assign(MathParseErrorTag);
            return;
        }
    }
    MakeNull(data);
    data.IntValue = ErrorCode;
    data.StrValue.assign(MathParseErrorTag);
}

// Lines end at a CR or a CR LF pair; a lone LF is a character of its line.
// ScanText has the same characters less the CR LF pairs, so line k starts at
// the sum of the lengths of the lines before it.
TVexaMathParse::TPlace TVexaMathParse::ErrorPlace(int32_t position) const {
    std::string_view text(SourceText.empty() ? ScanText : SourceText);
    if (!text.empty() && text.back() == EndMarker) text.remove_suffix(1);
    if (text.empty()) return TPlace{0, 1};

    int64_t start = 1;
    int64_t line = 0;
    int64_t lineStart = 1;
    size_t i = 0;
    for (;;) {
        const size_t begin = i;
        while (i < text.size() && text[i] != '\r') ++i;
        const int64_t length = static_cast<int64_t>(i - begin);
        lineStart = start;
        if (position < start + length) break;
        if (i < text.size()) ++i;                                            // the CR
        if (i < text.size() && text[i] == '\n' && text[i - 1] == '\r') ++i;  // its LF
        if (i >= text.size()) break;                                         // that was the last line
        start += length;
        ++line;
    }
    return TPlace{position - lineStart + 1, line + 1};
}

std::string TVexaMathParse::ErrorLocation(int32_t position) const {
    const TPlace place = ErrorPlace(position);
    return std::to_string(place.Column) + ":" + std::to_string(place.Line);
}
