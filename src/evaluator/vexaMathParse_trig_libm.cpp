// SPDX-License-Identifier: MIT
// vexaMathParse_trig over the C library's own functions.
#include <cmath>

#include "vexaMathParse_trig.h"

double mathparse::TrigSin(double x) { return std::sin(x); }
double mathparse::TrigCos(double x) { return std::cos(x); }
double mathparse::TrigTan(double x) { return std::tan(x); }
long double mathparse::TrigCot(double x) { return 1 / std::tan(static_cast<long double>(x)); }
