// The evaluator object TVexaMathParse: taking the text, one run of the
// grammar, turning failures into the two error codes, the result and error
// events, the error result and the error location.
#include "vexaMathParse.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <climits>
#include <cmath>
#include <exception>

#include "frame/cp1251.h"
#include "frame/err.h"
#include "vexaMathParse_arith.h"

namespace {
constexpr char EndMarker = '\x01';
}  // namespace

void mathparse::RaiseSyntax() { throw Exception(ErrCode::Syntax, std::string()); }
void mathparse::RaiseData() { throw Exception(ErrCode::Data, std::string()); }

void mathparse::RaiseFault() {
  if (std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID) != 0) checked_detail::RaiseFloatFlags(0);
  throw Exception::Create(ErrCode::InvalidOp, "Invalid floating point operation");
}

namespace {
// A number token with an exponent. The text-to-real rule reads the exponent
// modulo 2^32, so "1e4294967297" would be 10; an exponent beyond the 32-bit
// range instead gives what every exponent near that limit gives: an overflow
// when positive, 0 when negative.
double ExponentNumberValue(std::string_view token, size_t e) {
  size_t i = e + 1;
  const bool negative = i < token.size() && token[i] == '-';
  if (i < token.size() && (token[i] == '-' || token[i] == '+')) ++i;
  int64_t exponent = 0;
  for (; i < token.size() && exponent <= INT32_MAX; ++i) exponent = exponent * 10 + (token[i] - '0');
  if (exponent <= INT32_MAX) return StrToReal(token);
  if (negative) return 0.0;
  throw Exception::Create(ErrCode::Overflow, "Floating point overflow");
}
}  // namespace

double mathparse::NumberValue(std::string_view token) {
  for (size_t e = 0; e < token.size(); ++e) {
    if (token[e] == 'e' || token[e] == 'E') return ExponentNumberValue(token, e);
  }
  // The digit and fraction steps of StrToReal, in the same precisions. Up to
  // fifteen integer digits every step is exact, so they are summed as an
  // integer first.
  size_t i = 0;
  uint64_t whole = 0;
  for (; i < token.size() && i < 15 && token[i] != '.'; ++i) whole = whole * 10 + unsigned(token[i] - '0');
  double r = static_cast<double>(whole);
  for (; i < token.size() && token[i] != '.'; ++i) r = static_cast<double>(r * 10.0L + (token[i] - '0'));
  // Fraction digit k is worth 0.1^k, as StrToReal's repeated
  // multiplication by 0.1 makes it; the table holds the same products.
  constexpr int kScales = 64;
  static constexpr auto scales = [] {
    std::array<long double, kScales> t{};
    long double scale = 1.0L;
    for (auto& s : t) s = scale *= 0.1L;
    return t;
  }();
  long double scale = scales[kScales - 1];
  for (size_t k = 0, j = i + 1; j < token.size(); ++j, ++k) {
    if (k >= kScales) scale *= 0.1L;
    r = static_cast<double>(r + (token[j] - '0') * (k < kScales ? scales[k] : scale));
  }
  checked_detail::Launder(r);
  if (!std::isfinite(r)) RaiseFault();  // only a text of more than 308 digits overflows
  return r;
}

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

void TVexaMathParse::SetExpression(const std::string& text) {
  SourceText.reserve(text.size() + 1);
  SourceText.assign(text);
  SourceText += EndMarker;
  if (text.find('\r') == std::string::npos) {
    ScanText = SourceText;
    return;
  }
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
  const size_t count = ArgCount > 0 ? static_cast<size_t>(ArgCount) : 0;
  if (ArgPoints.size() < count) ArgPoints.resize(count);
  if (ArgCache.size() < count) ArgCache.resize(count);
  if (ArgCached.size() < count) ArgCached.resize(count);
  std::fill_n(ArgCached.begin(), count, false);

  if (Position >= 0) Value = RestartValue;  // a new object, or the last run failed
  Position = 1;
  ErrorCode = MathParseNoError;
  Depth_ = 0;
  if (ScanText.empty()) ScanText.assign(1, EndMarker);  // no text was ever set
  if (ScanText.size() > MathParseMaxScanText) mathparse::RaiseSyntax();

  const mathparse::FloatWindow window;
  NextToken();
  const double v = Comparison();
  if (TokenKind != TkEnd) mathparse::RaiseSyntax();
  return v;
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
    if (ResultKind == 0) MakeForwardInt(data, &onResult, rounded);
    else MakeForwardReal(data, &onResult, Value);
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
std::string TVexaMathParse::ErrorLocation(int32_t position) const {
  std::string_view text(SourceText);
  if (!text.empty() && text.back() == EndMarker) text.remove_suffix(1);
  if (text.empty()) return "0:1";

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
    if (i < text.size()) ++i;                                // the CR
    if (i < text.size() && text[i] == '\n' && text[i - 1] == '\r') ++i;  // its LF
    if (i >= text.size()) break;                             // that was the last line
    start += length;
    ++line;
  }
  return std::to_string(position - lineStart + 1) + ":" + std::to_string(line + 1);
}
