// SPDX-License-Identifier: MIT
// vexaMathParse_arith: raising the evaluator's errors, the checked integer
// conversions, and the conversion of number tokens.
#include "vexaMathParse_arith.h"

#include <array>
#include <cfenv>
#include <climits>
#include <cmath>
#include <string>

#include "frame/Share.h"

void mathparse::RaiseSyntax() { throw Exception(ErrCode::Syntax, std::string()); }
void mathparse::RaiseData() { throw Exception(ErrCode::Data, std::string()); }

thread_local int mathparse::StaleFloatFlags = 0;

void mathparse::RaiseFault(double result, int implied) {
    constexpr int faults = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
    const int set = std::fetestexcept(faults);
    if (set == 0 && implied != 0) checked_detail::RaiseFloatFlags(0, implied);
    const int fresh = set & ~StaleFloatFlags;
    if (fresh != 0 && fresh != set) std::feclearexcept(set & ~fresh);  // the caller's own faults
    // With no flag of its own, a NaN can only be an invalid operation; an
    // infinity is told by the flags that are there.
    if (set != 0 && (fresh != 0 || !std::isnan(result))) checked_detail::RaiseFloatFlags(0);
    throw Exception::Create(ErrCode::InvalidOp, "Invalid floating point operation");
}

double mathparse::NumberValue(std::string_view token) {
    for (size_t e = 0; e < token.size(); ++e) {
        if (token[e] == 'e' || token[e] == 'E') return StrToReal(token);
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
    if (!std::isfinite(r)) RaiseFault(r);  // only a text of more than 308 digits overflows
    return r;
}

int64_t mathparse::TruncToInt64(double v) { return CheckedToInt64(std::trunc(v)); }

int32_t mathparse::RoundToInt32(double v) {
    const int64_t r = RoundToInt64(v);
    if (r < INT32_MIN || r > INT32_MAX) throw Exception::Create(ErrCode::IntOverflow, "Integer overflow");
    return static_cast<int32_t>(r);
}
