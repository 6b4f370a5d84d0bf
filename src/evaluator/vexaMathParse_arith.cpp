// SPDX-License-Identifier: MIT
// vexaMathParse_arith: raising the evaluator's errors, the checked integer
// conversions, and the conversion of number tokens.
#include "vexaMathParse_arith.h"

#include <cfenv>
#include <climits>
#include <cmath>
#include <string>

#include "frame/RealText.h"

void mathparse::RaiseSyntax() { throw Exception(ErrCode::Syntax, std::string()); }
void mathparse::RaiseOverflow() { throw Exception::Create(ErrCode::Overflow, "Floating point overflow"); }
void mathparse::RaiseData() { throw Exception(ErrCode::Data, std::string()); }
void mathparse::RaiseInvalidOp() { throw Exception::Create(ErrCode::InvalidOp, "Invalid floating point operation"); }

constinit thread_local int mathparse::StaleFloatFlags = 0;

void mathparse::RaiseFault(double result, int implied) {
    constexpr int faults = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
    const int set = std::fetestexcept(faults);
    const int fresh = set & ~StaleFloatFlags;
    // A step that set no flag of its own but reported through errno is told
    // by that report, not by the flags the caller left set.
    if (fresh == 0 && implied != 0) {
        if (set != 0) std::feclearexcept(set);
        checked_detail::RaiseFloatFlags(0, implied);
    }
    if (fresh != 0 && fresh != set) std::feclearexcept(set & ~fresh);  // the caller's own faults
    // With no flag of its own, a NaN can only be an invalid operation; an
    // infinity is told by the flags that are there.
    if (set != 0 && (fresh != 0 || !std::isnan(result))) checked_detail::RaiseFloatFlags(0);
    throw Exception::Create(ErrCode::InvalidOp, "Invalid floating point operation");
}

void mathparse::RaiseOperatorFault(double result) { RaiseFault(result); }

double mathparse::NumberValue(std::string_view token) {
    const TDecimalRead number = ReadDecimal(token);
    if (number.Overflow) throw Exception::Create(ErrCode::Overflow, "Floating point overflow");
    return number.Value;
}

int64_t mathparse::TruncToInt64(double v) { return CheckedToInt64(std::trunc(v)); }

int32_t mathparse::RoundToInt32(double v) {
    const int64_t r = RoundToInt64(v);
    if (r < INT32_MIN || r > INT32_MAX) throw Exception::Create(ErrCode::IntOverflow, "Integer overflow");
    return static_cast<int32_t>(r);
}
