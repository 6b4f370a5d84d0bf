// SPDX-License-Identifier: MIT
// The functions of the evaluator against long double references, over their
// whole domains: random doubles of every exponent, both tails, the points
// near 0 and near ±1, and the arguments next to an overflow. Wherever the
// true value lies in the double range the result is within 2 units in the
// last place of it; where it does not, or where the function is undefined,
// the evaluation fails.
//
// ORMIC_ORACLE_DIVISOR (default 1) divides the count of random arguments,
// for slow builds such as the sanitizer one.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/vexaMathParse.h"
#include "frame/err.h"

namespace {

using Reference1 = long double (*)(long double);
using Reference2 = long double (*)(long double, long double);

constexpr long double kNaN = __builtin_nanl("");

struct Function1 {
    const char* Name;
    Reference1 Reference;
};

struct Function2 {
    const char* Name;
    Reference2 Reference;
};

// The references are the C library's long double functions, about 2^-11
// of a double's last place off; where those would cancel (arccth near 1)
// or where the function is not defined by them (the logarithm to a base)
// the reference says so itself.
// sin and cos of x from x = k * pi/2 + r, |r| <= pi/4, where every C
// library's long double functions are accurate (an x87 one reduces large
// arguments with a 66-bit pi only). pi/2 in four parts of 32, 32, 32 and 64
// bits makes k times each of the first three exact for |k| < 2^32; beyond
// that the library reduces alone.
struct TSinCos {
    long double Sin, Cos;
};
TSinCos ReferenceSinCos(long double x) {
    constexpr long double kParts[] = {0xc90fdaa2p-31L, 0x2168c234p-63L, 0xc4c6628bp-95L, 0x80dc1cd129024e08p-159L};
    if (!(std::fabs(x) < 6.0e9L)) return {std::sin(x), std::cos(x)};
    const long double k = std::nearbyint(x / (kParts[0] + kParts[1] + kParts[2] + kParts[3]));
    long double r = x;
    for (const long double part : kParts) r -= k * part;
    const long double s = std::sin(r), c = std::cos(r);
    switch (static_cast<long long>(k) & 3) {
        case 0: return {s, c};
        case 1: return {c, -s};
        case 2: return {-s, -c};
        default: return {-c, s};
    }
}

bool IsPeriodic(std::string_view name) { return name == "cos" || name == "sin" || name == "tg" || name == "ctg"; }

const Function1 kFunctions[] = {
    {"cos", [](long double x) { return ReferenceSinCos(x).Cos; }},
    {"sin", [](long double x) { return ReferenceSinCos(x).Sin; }},
    {"tg", [](long double x) { return ReferenceSinCos(x).Sin / ReferenceSinCos(x).Cos; }},
    {"ctg", [](long double x) { return ReferenceSinCos(x).Cos / ReferenceSinCos(x).Sin; }},
    // Through atan2 and exact square roots: some C libraries' long double
    // acos, asin and acosh lose most digits next to 1.
    {"arccos", [](long double x) { return 2 * std::atan2(std::sqrt(1 - x), std::sqrt(1 + x)); }},
    {"arcsin", [](long double x) { return std::atan2(x, std::sqrt((1 - x) * (1 + x))); }},
    {"arctg", [](long double x) { return std::atan(x); }},
    {"arcctg", [](long double x) { return std::atan2(1.0L, x); }},
    {"ch", [](long double x) { return std::cosh(x); }},
    {"sh", [](long double x) { return std::sinh(x); }},
    {"th", [](long double x) { return std::tanh(x); }},
    {"cth", [](long double x) { return 1 / std::tanh(x); }},
    {"arcch",
     [](long double x) {
         if (x < 1) return kNaN;
         const long double t = x - 1;  // exact below 2
         return x < 2 ? std::log1p(t + std::sqrt(t * (t + 2))) : std::log(x + std::sqrt(x * x - 1));
     }},
    {"arcsh", [](long double x) { return std::asinh(x); }},
    {"arcth", [](long double x) { return std::atanh(x); }},
    {"arccth",
     [](long double x) {
         return std::fabs(x) < 2 ? std::log((x + 1) / (x - 1)) / 2 : std::atanh(1 / x);  // both exact inputs
     }},
    {"lg", [](long double x) { return std::log10(x); }},
    {"ln", [](long double x) { return std::log(x); }},
    {"exp", [](long double x) { return std::exp(x); }},
    {"sqr", [](long double x) { return x * x; }},
    {"sqrt", [](long double x) { return std::sqrt(x); }},
};

const Function2 kFunctions2[] = {
    {"atan", [](long double y, long double x) { return std::atan2(y, x); }},
    // log(b, x): undefined for a base of 0 or 1 and for x of 0.
    {"log",
     [](long double b, long double x) {
         if (b <= 0 || b == 1 || x <= 0) return kNaN;
         return std::log(x) / std::log(b);
     }},
};

std::string Number(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);  // reads back as exactly x
    return text;
}

// The value of the text, or false for an evaluation that fails.
bool Evaluate(const std::string& text, double& value) {
    TVexaMathParse parser;
    parser.AngleFactor = 1.0;
    parser.SetExpression(text);
    try {
        value = parser.Compute();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// The distance between doubles at the reference value.
long double Ulp(long double reference) {
    const long double a = std::fabs(reference);
    if (a < DBL_MIN) return 0x1p-1074L;
    return std::ldexp(1.0L, std::ilogb(a) - 52);
}

int Samples(int count) {
    const char* divisor = std::getenv("ORMIC_ORACLE_DIVISOR");
    const int d = divisor != nullptr ? std::atoi(divisor) : 1;
    return d > 1 ? count / d : count;
}

// Random doubles of every exponent and sign, and the places where a formula
// cancels or overflows.
std::vector<double> Arguments() {
    std::vector<double> v;
    std::mt19937_64 rng(314159);
    for (int i = 0; i < Samples(12000); ++i) {
        uint64_t bits = rng();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x)) v.push_back(x);
    }
    std::uniform_real_distribution<double> unit(-2.0, 2.0), wide(-800.0, 800.0), top(700.0, 712.0);
    for (int i = 0; i < Samples(3000); ++i) {
        v.push_back(unit(rng));
        v.push_back(wide(rng));
        v.push_back(top(rng));
        v.push_back(-top(rng));
        v.push_back(-744 - unit(rng));
    }
    for (int j = 0; j <= 1074; ++j) {  // near 0
        v.push_back(std::ldexp(1.0, -j));
        v.push_back(-std::ldexp(1.0, -j) * 1.5);
    }
    for (int k = 1; k <= 300; ++k) {  // near ±1, from both sides
        for (double one : {1.0, -1.0}) {
            v.push_back(one + k * 0x1p-52 * one);
            v.push_back(one - k * 0x1p-53 * one);
        }
    }
    for (int j = 1; j <= 60; ++j) {
        for (double one : {1.0, -1.0}) {
            v.push_back(one * (1 + std::ldexp(1.0, -j)));
            v.push_back(one * (1 - std::ldexp(1.0, -j)));
        }
    }
    for (double x : {0.0, -0.0, DBL_MAX, -DBL_MAX, DBL_MIN, 709.782712893384, 710.4758600739439, 710.475860073944}) {
        v.push_back(x);
    }
    return v;
}

// One comparison of a result with its reference.
class Accuracy {
public:
    explicit Accuracy(std::string name) : name_(std::move(name)) {}

    void Check(const std::string& text, long double reference) {
        double got = 0.0;
        const bool ok = Evaluate(text, got);
        ++checked_;
        const long double magnitude = std::fabs(reference);
        const bool undefined = std::isnan(reference) || std::isinf(reference);
        if (undefined || magnitude > DBL_MAX * (1 + 0x1p-52L)) {
            if (ok) Fail(text, "gives " + Number(got) + " where the value is not a double");
            return;
        }
        if (magnitude >= DBL_MAX * (1 - 0x1p-52L)) return;  // at the edge either outcome is sound
        if (!ok) {
            Fail(text, "fails where the value is " + Number(static_cast<double>(reference)));
            return;
        }
        const long double ulps = std::fabs(static_cast<long double>(got) - reference) / Ulp(reference);
        if (ulps > worst_) worst_ = ulps;
        if (ulps > 2)
            Fail(text, "gives " + Number(got) + ", " + std::to_string(static_cast<double>(ulps)) + " ulp from " +
                           Number(static_cast<double>(reference)));
    }

    ~Accuracy() {
        std::printf("%-7s %7d arguments, largest error %.3Lf ulp\n", name_.c_str(), checked_, worst_);
        EXPECT_EQ(failures_, 0) << name_;
    }

private:
    void Fail(const std::string& text, const std::string& what) {
        if (++failures_ <= 5) ADD_FAILURE() << text << ' ' << what;
    }

    std::string name_;
    int checked_ = 0;
    int failures_ = 0;
    long double worst_ = 0;
};

TEST(FunctionAccuracy, WithinTwoUlpWhereverTheValueIsADouble) {
    const std::vector<double> args = Arguments();
    for (const Function1& f : kFunctions) {
        Accuracy accuracy(f.Name);
        for (double x : args) {
            // From 6e9 on a double's spacing is above a millionth of the
            // period: the argument no longer says where in its period it
            // lies, and the evaluator promises no reduction of its own there.
            if (IsPeriodic(f.Name) && !(std::fabs(x) < 6.0e9)) continue;
            accuracy.Check(std::string(f.Name) + "(" + Number(x) + ")", f.Reference(x));
        }
    }
}

TEST(FunctionAccuracy, TwoArgumentFunctions) {
    const std::vector<double> args = Arguments();
    const size_t n = args.size();
    for (const Function2& f : kFunctions2) {
        Accuracy accuracy(f.Name);
        for (size_t i = 0; i < n; ++i) {
            const double a = args[i];
            const double b = args[(i * 7919 + 13) % n];
            accuracy.Check(std::string(f.Name) + "(" + Number(a) + "," + Number(b) + ")", f.Reference(a, b));
        }
    }
}

}  // namespace
