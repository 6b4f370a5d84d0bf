// SPDX-License-Identifier: MIT
// vexaMathParse_trig: sine, cosine and tangent of the evaluator, in radians.
// Where the C library reduces large arguments accurately (glibc) they are
// its own functions (vexaMathParse_trig_libm.cpp); where it does not
// (mingw-w64's x87 code loses digits from about 1e5 on) the argument is
// reduced by pi/2 here first (vexaMathParse_trig_reduced.cpp). CMake builds one.
#pragma once

namespace mathparse {

double TrigSin(double x);
double TrigCos(double x);
double TrigTan(double x);
// The cotangent in extended precision, for the caller to round once.
long double TrigCot(double x);

}  // namespace mathparse
