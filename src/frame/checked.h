// SPDX-License-Identifier: MIT
// checked: arithmetic that reports faults as Exception codes instead of
// producing infinities, NaN or undefined behaviour. Floating-point faults are
// detected through the floating-point status flags; integer faults and
// conversions are checked before the operation.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "frame/err.h"

namespace checked_detail {
// Out of line, so the compiler cannot move arithmetic across them.
// Clears the flags (and errno) and answers the flags that were set before.
int ClearFloatFlags();
// Raises the Exception of the fault flags now set: division by zero (12) and
// overflow (13) before invalid operation (11), since an infinity made by the
// first two turns into an invalid operation when used further. Underflow and
// inexact results are quiet. Without a fault, the flags that were set before
// the window (`saved`) are set again, so an enclosing window still sees them.
// `implied` counts as set when no fault flag is (see ErrnoFault).
void RaiseFloatFlags(int saved, int implied = 0);

// Some C libraries (mingw-w64's) report the domain, pole and range errors of
// their math functions through errno alone and leave the flags clear. The
// flag such an errno stands for: EDOM an invalid operation; ERANGE with an
// infinite result a division by zero when an operand is zero (a pole, as
// ln 0) and an overflow otherwise; 0 for everything else.
int ErrnoFault(bool infiniteResult, bool zeroOperand);

template <class T>
bool IsZeroOperand(const T& value) {
    if constexpr (std::is_arithmetic_v<T>)
        return value == T(0);
    else
        return false;
}

// Hides a value from the optimiser, so an operation on it is neither folded
// at compile time nor hoisted out of the checked window.
template <class T>
inline void Launder(T& value) {
    asm volatile("" : "+m"(value));
}
}  // namespace checked_detail

// Runs f(args...) with the flags cleared and raises code 11, 12 or 13 when it
// set one. Pass the operands as `args` (CheckedFloat(std::divides<>{}, a, b)
// or a lambda taking them): they are laundered after the flags are cleared,
// so even constant operands are computed inside the window. Captured values
// work too, but the compiler may fold constant captures.
template <class F, class... Args>
auto CheckedFloat(F&& f, Args... args) {
    const int saved = checked_detail::ClearFloatFlags();
    (checked_detail::Launder(args), ...);
    auto result = std::forward<F>(f)(args...);
    checked_detail::Launder(result);
    bool infinite = false;
    if constexpr (std::is_floating_point_v<decltype(result)>) infinite = std::isinf(result);
    checked_detail::RaiseFloatFlags(
        saved, checked_detail::ErrnoFault(infinite, (false || ... || checked_detail::IsZeroOperand(args))));
    return result;
}

// Rounds to nearest, halves to even, and converts; outside the signed 64-bit
// range (or NaN) raises code 11 "Invalid floating point operation".
int64_t CheckedToInt64(long double value);

// a div b, truncating toward zero: divisor 0 raises code 6 "Division by
// zero", INT64_MIN div -1 raises code 8 "Integer overflow".
int64_t CheckedDiv(int64_t a, int64_t b);
// a mod b with the sign of a; the same checks (INT64_MIN mod -1 is refused
// like the quotient, as the processor's division refuses it).
int64_t CheckedMod(int64_t a, int64_t b);
int32_t CheckedDiv32(int32_t a, int32_t b);
int32_t CheckedMod32(int32_t a, int32_t b);
