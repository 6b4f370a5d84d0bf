// vexaMathParse_arith: the checked arithmetic steps the evaluator's grammar
// and functions are built from. A fault (invalid operation, division by zero,
// overflow) raises the frame's Exception with its code; underflow and
// inexact results are quiet. Private to the evaluator.
#pragma once

#include <cstdint>

#include "frame/checked.h"
#include "frame/err.h"

namespace mathparse {

inline double Add(double a, double b) {
  return CheckedFloat([](double x, double y) { return x + y; }, a, b);
}
inline double Sub(double a, double b) {
  return CheckedFloat([](double x, double y) { return x - y; }, a, b);
}
inline double Mul(double a, double b) {
  return CheckedFloat([](double x, double y) { return x * y; }, a, b);
}
inline double Div(double a, double b) {
  return CheckedFloat([](double x, double y) { return x / y; }, a, b);
}

// Round to nearest with halves to even, into a signed 64-bit integer; outside
// its range raises code 11.
inline int64_t RoundToInt64(double v) { return CheckedToInt64(v); }
// Cut toward zero, into a signed 64-bit integer; outside its range raises
// code 11. Truncating first makes the rounding exact.
int64_t TruncToInt64(double v);
// Rounded as RoundToInt64 into a signed 32-bit integer; outside its range
// raises code 8 rather than keeping the low 32 bits, which would turn
// 3000000000 into -1294967296.
int32_t RoundToInt32(double v);

[[noreturn]] void RaiseSyntax();
[[noreturn]] void RaiseData();

}  // namespace mathparse
