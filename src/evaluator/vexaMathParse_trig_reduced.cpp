// SPDX-License-Identifier: MIT
// vexaMathParse_trig with its own argument reduction: x = k * pi/2 + r with
// |r| <= pi/4, in extended precision, then the library's functions on r,
// where they are accurate. pi/2 is split into three parts (32, 32 and 64
// significant bits) so that k times each of the first two is exact for
// |k| < 2^32, that is |x| below about 6.7e9; beyond that (and for NaN and
// infinities) the library's functions are used as they are.
#include <cmath>

#include "vexaMathParse_trig.h"

namespace {

constexpr long double kHalfPi1 = 0xc90fdaa2p-31L;
constexpr long double kHalfPi2 = 0x85a308d3p-65L;
constexpr long double kHalfPi3 = 0x98cc51701b839a25p-132L;
constexpr long double kLimit = 6.0e9L;

// r and the quadrant k mod 4 of x; false when x is out of the reduced range.
bool Reduce(double x, long double& r, unsigned& quadrant) {
    const long double lx = x;
    if (!(std::fabs(lx) < kLimit)) return false;
    const long double k = std::nearbyint(lx / (kHalfPi1 + kHalfPi2 + kHalfPi3));
    r = ((lx - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
    quadrant = static_cast<unsigned>(static_cast<long long>(k) & 3);
    return true;
}

}  // namespace

double mathparse::TrigSin(double x) {
    long double r = 0;
    unsigned q = 0;
    if (!Reduce(x, r, q)) return std::sin(x);
    switch (q) {
        case 0: return static_cast<double>(std::sin(r));
        case 1: return static_cast<double>(std::cos(r));
        case 2: return static_cast<double>(-std::sin(r));
        default: return static_cast<double>(-std::cos(r));
    }
}

double mathparse::TrigCos(double x) {
    long double r = 0;
    unsigned q = 0;
    if (!Reduce(x, r, q)) return std::cos(x);
    switch (q) {
        case 0: return static_cast<double>(std::cos(r));
        case 1: return static_cast<double>(-std::sin(r));
        case 2: return static_cast<double>(-std::cos(r));
        default: return static_cast<double>(std::sin(r));
    }
}

double mathparse::TrigTan(double x) {
    long double r = 0;
    unsigned q = 0;
    if (!Reduce(x, r, q)) return std::tan(x);
    // tan(r + pi/2) = -cos(r) / sin(r); sin(r) is 0 only for x = 0.
    if (q % 2 == 0) return static_cast<double>(std::tan(r));
    return static_cast<double>(-std::cos(r) / std::sin(r));
}

long double mathparse::TrigCot(double x) {
    long double r = 0;
    unsigned q = 0;
    if (!Reduce(x, r, q)) return 1 / std::tan(static_cast<long double>(x));
    // cot(r + pi/2) = -tan(r).
    if (q % 2 == 0) return std::cos(r) / std::sin(r);
    return -std::tan(r);
}
