// SPDX-License-Identifier: MIT
// vexaMathParse_arith: the checked arithmetic steps the evaluator's grammar
// and functions are built from. A fault (invalid operation, division by zero,
// overflow) raises the frame's Exception with its code (11, 12, 13); underflow
// and inexact results are quiet. Private to the evaluator.
//
// The operands of every step are finite, so a step faulted exactly when its
// result is not finite: only then are the status flags read, to tell the
// fault by the frame's flag-to-exception mapping. Nothing clears the flags
// on the way (clearing them costs far more than a whole step); instead an
// evaluation notes which fault flags the caller had left set (FloatWindow),
// and a fault is told by the flags it set itself.
#pragma once

#include <bit>
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "frame/checked.h"
#include "frame/err.h"

namespace mathparse {

// The fault flags that were set before the current evaluation began.
// Initialised as a constant (constinit), so that a use needs no call to see
// whether it still has to be initialised.
extern thread_local constinit int StaleFloatFlags;

// Marks the start of one evaluation; nests, for an evaluation run by a point
// handler inside another one.
class FloatWindow {
public:
    FloatWindow() : outer_(StaleFloatFlags) {
        StaleFloatFlags = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    }
    ~FloatWindow() { StaleFloatFlags = outer_; }
    FloatWindow(const FloatWindow&) = delete;
    FloatWindow& operator=(const FloatWindow&) = delete;

private:
    int outer_;
};

// Raises the fault of a step whose result is not finite: by the flags it set
// (division by zero and overflow before invalid operation; a flag the caller
// had set already counts only when the step set no other), or as an invalid
// operation when there is none or the result is a NaN that set no flag anew.
// `implied` is the flag a math library reported through errno alone
// (checked_detail::ErrnoFault); it counts when no fault flag is set.
[[noreturn]] void RaiseFault(double result, int implied = 0);

// r = f(args...), computed and stored, then checked.
template <class F, class... Args>
inline double Step(F f, Args... args) {
    errno = 0;
    double r = f(args...);
    checked_detail::Launder(r);
    if (!std::isfinite(r)) {
        RaiseFault(r, checked_detail::ErrnoFault(std::isinf(r), (false || ... || checked_detail::IsZeroOperand(args))));
    }
    return r;
}

// One of the four operators. Only a math library reports through errno, so
// errno is neither cleared nor read: on finite operands the processor sets a
// fault flag whenever the result is not finite. The result is hidden from
// the optimiser as Step's is, but in a register rather than in memory, so
// that the chain of operands does not pass through a store and a load; the
// finiteness test reads its bits.
[[noreturn, gnu::cold]] void RaiseOperatorFault(double result);
[[gnu::always_inline]] inline double Operated(double r) {
    asm volatile("" : "+r"(r));
    // Not finite: all exponent bits set (the sign shifted out).
    if ((std::bit_cast<uint64_t>(r) << 1) >= (uint64_t{0x7FF} << 53)) [[unlikely]]
        RaiseOperatorFault(r);
    return r;
}
[[gnu::always_inline]] inline double Add(double a, double b) { return Operated(a + b); }
[[gnu::always_inline]] inline double Mul(double a, double b) { return Operated(a * b); }
[[gnu::always_inline]] inline double Div(double a, double b) { return Operated(a / b); }

// Round to nearest with halves to even, into a signed 64-bit integer; outside
// its range raises code 11.
inline int64_t RoundToInt64(double v) { return CheckedToInt64(v); }
// Cut toward zero, into a signed 64-bit integer; outside its range raises
// code 11.
int64_t TruncToInt64(double v);
// Rounded as RoundToInt64 into a signed 32-bit integer; outside its range
// raises code 8 rather than keeping the low 32 bits, which would turn
// 3000000000 into -1294967296.
int32_t RoundToInt32(double v);

// The decimal number token (digits, an optional point and fraction, an
// optional exponent) as the nearest double, by the frame's one decimal
// conversion; beyond the double range raises code 13, below it gives 0.
double NumberValue(std::string_view token);

[[noreturn]] void RaiseSyntax();
// Code 13, for a number beyond the double range.
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseData();
// Code 11, for an argument outside a function's domain that no step of its
// formula would fault on by itself.
[[noreturn]] void RaiseInvalidOp();

}  // namespace mathparse
