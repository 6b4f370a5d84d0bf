// SPDX-License-Identifier: MIT
// checked: flag handling and the integer checks behind checked.h.
#include "frame/checked.h"

#include <cerrno>
#include <cfenv>
#include <climits>

namespace checked_detail {

int ClearFloatFlags() {
    const int saved = std::fetestexcept(FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
    // ErrnoFault reads errno after the operation, so an EDOM or ERANGE left by earlier code would
    // otherwise be taken for a fault of this window.
    errno = 0;
    return saved;
}

int ErrnoFault(bool infiniteResult, bool zeroOperand) {
    if (errno == EDOM) return FE_INVALID;
    // ERANGE with a finite result stays quiet: exp(-1000) underflows to 0 and answers 0 here,
    // while exp(1000) is infinite with a nonzero operand and answers FE_OVERFLOW.
    if (errno == ERANGE && infiniteResult) return zeroOperand ? FE_DIVBYZERO : FE_OVERFLOW;
    return 0;
}

void RaiseFloatFlags(int saved, int implied) {
    int flags = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    // Real flags win; the errno reading counts only when the hardware flags show no fault.
    if (flags == 0) flags = implied;
    if (flags == 0) {
        const int missing = saved & ~std::fetestexcept(FE_ALL_EXCEPT);
        if (missing != 0) std::feraiseexcept(missing);
        return;
    }
    // Cleared before the throw, so the fault just reported is not still set when a later reading
    // of the flags takes place.
    std::feclearexcept(FE_ALL_EXCEPT);
    if (flags & FE_DIVBYZERO) throw Exception::Create(ErrCode::ZeroDivide, "Division by zero");
    if (flags & FE_OVERFLOW) throw Exception::Create(ErrCode::Overflow, "Floating point overflow");
    throw Exception::Create(ErrCode::InvalidOp, "Invalid floating point operation");
}

}  // namespace checked_detail

namespace {
[[noreturn]] void RaiseInvalidOp() { throw Exception::Create(ErrCode::InvalidOp, "Invalid floating point operation"); }
[[noreturn]] void RaiseIntZeroDivide() { throw Exception::Create(ErrCode::IntDivByZero, "Division by zero"); }
[[noreturn]] void RaiseIntOverflow() { throw Exception::Create(ErrCode::IntOverflow, "Integer overflow"); }
}  // namespace

int64_t CheckedToInt64(long double value) {
    // -2^63 and 2^63 are exact in long double; NaN fails both comparisons.
    constexpr long double kLimit = 9223372036854775808.0L;
    // The test must precede the cast below, because converting an out-of-range or NaN value to an
    // integer is undefined. It is written negated so that NaN is refused too.
    if (!(value >= -kLimit && value < kLimit)) RaiseInvalidOp();
    int64_t whole = static_cast<int64_t>(value);                           // truncates toward zero
    const long double fraction = value - static_cast<long double>(whole);  // exact
    const bool odd = (whole & 1) != 0;
    // The cast has dropped the fraction, so this step moves one away from zero when needed: 2.5
    // gives whole 2, even, and stays 2; 3.5 gives 3, odd, and becomes 4; 2.7 leaves 0.7 and
    // becomes 3. The branch below mirrors it, taking -3.5 to -4.
    if (fraction > 0.5L || (fraction == 0.5L && odd)) {
        // 2^63 - 0.5 is a long double and rounds (to even) to 2^63.
        if (whole == INT64_MAX) RaiseInvalidOp();
        ++whole;
    } else if (fraction < -0.5L || (fraction == -0.5L && odd)) {
        --whole;  // whole > -2^63 here: -2^63 itself has no fraction
    }
    return whole;
}

int64_t CheckedDiv(int64_t a, int64_t b) {
    if (b == 0) RaiseIntZeroDivide();
    // The quotient would be 2^63, one more than int64_t holds, and the division itself would be
    // undefined.
    if (a == INT64_MIN && b == -1) RaiseIntOverflow();
    return a / b;
}

int64_t CheckedMod(int64_t a, int64_t b) {
    if (b == 0) RaiseIntZeroDivide();
    if (a == INT64_MIN && b == -1) RaiseIntOverflow();
    return a % b;
}

int32_t CheckedDiv32(int32_t a, int32_t b) {
    if (b == 0) RaiseIntZeroDivide();
    if (a == INT32_MIN && b == -1) RaiseIntOverflow();
    return a / b;
}

int32_t CheckedMod32(int32_t a, int32_t b) {
    if (b == 0) RaiseIntZeroDivide();
    // The remainder would be 0, but C++ leaves % undefined when the matching quotient does not
    // fit.
    if (a == INT32_MIN && b == -1) RaiseIntOverflow();
    return a % b;
}
