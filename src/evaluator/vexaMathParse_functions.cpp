// SPDX-License-Identifier: MIT
// The names of TVexaMathParse: the constants "pi" and "e" and the thirty-four
// functions with their argument lists and formulas. Trigonometric arguments
// are multiplied by AngleFactor and inverse results divided by it, so a
// factor of 1 means radians.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "vexaMathParse.h"
#include "vexaMathParse_arith.h"
#include "vexaMathParse_trig.h"

using namespace mathparse;

namespace {

enum Name : int {
    NPi,
    NE,
    NCos,
    NSin,
    NTg,
    NCtg,
    NArccos,
    NArcsin,
    NArctg,
    NArcctg,
    NAtan,
    NCh,
    NSh,
    NTh,
    NCth,
    NArcch,
    NArcsh,
    NArcth,
    NArccth,
    NLog,
    NLg,
    NLn,
    NExp,
    NSqr,
    NSqrt,
    NAbs,
    NSign,
    NRound,
    NFrac,
    NTrunc,
    NMin,
    NMax,
    NFloor,
    NCeil,
    NOdd,
    NEven,
    NameCount
};

constexpr std::string_view Names[NameCount] = {
    "pi",   "e",   "cos",  "sin",   "tg",    "ctg",   "arccos", "arcsin", "arctg", "arcctg", "atan", "ch",
    "sh",   "th",  "cth",  "arcch", "arcsh", "arcth", "arccth", "log",    "lg",    "ln",     "exp",  "sqr",
    "sqrt", "abs", "sign", "round", "frac",  "trunc", "min",    "max",    "floor", "ceil",   "odd",  "even",
};

// Each step of a formula is one checked operation, so a fault is reported
// by the step that made it (e^x overflowing, a logarithm of 0, and so on).
double Exp(double x) {
    return Step([](double v) { return std::exp(v); }, x);
}
double Ln(double x) {
    return Step([](double v) { return std::log(v); }, x);
}
double Sqrt(double x) {
    return Step([](double v) { return std::sqrt(v); }, x);
}
double Atan2(double y, double x) {
    return Step([](double a, double b) { return std::atan2(a, b); }, y, x);
}

// The hyperbolic functions, their inverses and the logarithms to other bases
// run in long double and are rounded to double once, at the end, where a
// result beyond the double range overflows; the few bits of extra precision
// keep the result within an ulp of the true value. Their forms avoid the
// cancellations and overflows of the textbook formulas: expm1 and log1p near
// 0, ln(2x) for large arguments, odd symmetry for the odd functions.

// The final rounding, checked as a step.
double Rounded(long double r) {
    return Step([](long double v) { return static_cast<double>(v); }, r);
}

// A long double step whose result must be finite.
long double CheckedL(long double r) {
    checked_detail::Launder(r);
    if (!std::isfinite(r)) RaiseFault(static_cast<double>(r));
    return r;
}

constexpr long double kLn2 = 0.693147180559945309417232121458176568L;
// From here on x^2 + 1 and x^2 - 1 are x^2 in long double.
constexpr long double kHuge = 0x1p32L;

long double SinhOfMagnitude(long double a) {
    if (a < 1) {
        const long double t = std::expm1(a);  // sh a = (t + t / (t + 1)) / 2 with t = e^a - 1
        return (t + t / (t + 1)) / 2;
    }
    const long double e = std::exp(a);  // infinite (overflow) beyond the long double range
    return (e - 1 / e) / 2;
}

double Ch(double x) {
    const long double e = std::exp(std::fabs(static_cast<long double>(x)));
    return Rounded((e + 1 / e) / 2);
}

double Sh(double x) {
    const long double r = SinhOfMagnitude(std::fabs(static_cast<long double>(x)));
    return Rounded(x < 0 ? -r : r);
}

// th a = -t / (t + 2) with t = e^(-2a) - 1, which tends to -1 without
// overflow; cth is its reciprocal (at 0 a division by zero).
double Th(double x) {
    const long double t = std::expm1(-2 * std::fabs(static_cast<long double>(x)));
    const long double r = -t / (t + 2);
    return Rounded(x < 0 ? -r : r);
}

double Cth(double x) {
    const long double t = std::expm1(-2 * std::fabs(static_cast<long double>(x)));
    const long double r = -(t + 2) / t;
    return Rounded(x < 0 ? -r : r);
}

double Arcsh(double x) {
    const long double a = std::fabs(static_cast<long double>(x));
    long double r;
    if (a > kHuge)
        r = std::log(a) + kLn2;
    else if (a >= 2)
        r = std::log(2 * a + 1 / (std::sqrt(a * a + 1) + a));
    else
        r = std::log1p(a + a * a / (1 + std::sqrt(1 + a * a)));  // a + sqrt(a^2 + 1) - 1
    return Rounded(x < 0 ? -r : r);
}

double Arcch(double x) {
    if (!(x >= 1.0)) RaiseInvalidOp();  // the root of x^2 - 1 or the logarithm is not real
    const long double a = x;
    if (a > kHuge) return Rounded(std::log(a) + kLn2);
    if (a > 2) return Rounded(std::log(2 * a - 1 / (a + std::sqrt(a * a - 1))));
    const long double t = a - 1;  // exact
    return Rounded(std::log1p(t + std::sqrt(2 * t + t * t)));
}

// arcth a = log1p(2a / (1 - a)) / 2 and arccth a = log1p(2 / (a - 1)) / 2:
// at a = 1 a division by zero, outside their domains the logarithm of a
// negative number.
double Arcth(double x) {
    const long double a = std::fabs(static_cast<long double>(x));
    const long double r = std::log1p(CheckedL(2 * a / (1 - a))) / 2;
    return Rounded(x < 0 ? -r : r);
}

double Arccth(double x) {
    const long double a = std::fabs(static_cast<long double>(x));
    const long double r = std::log1p(CheckedL(2 / (a - 1))) / 2;
    return Rounded(x < 0 ? -r : r);
}

}  // namespace

int TVexaMathParse::FindName(std::string_view name) {
    // The names are distinct, so the order of the search has no visible
    // effect. Names are bucketed by their first letter, so a lookup compares
    // only a handful of them.
    struct Index {
        uint8_t First[26] = {};
        uint8_t Count[26] = {};
        uint8_t Order[NameCount] = {};
        constexpr Index() {
            int k = 0;
            for (int letter = 0; letter < 26; ++letter) {
                First[letter] = static_cast<uint8_t>(k);
                for (int i = 0; i < NameCount; ++i) {
                    if (Names[i][0] - 'a' == letter) Order[k++] = static_cast<uint8_t>(i);
                }
                Count[letter] = static_cast<uint8_t>(k - First[letter]);
            }
        }
    };
    static constexpr Index index;
    if (name.empty() || name[0] < 'a' || name[0] > 'z') return -1;
    const int letter = name[0] - 'a';
    for (int k = index.First[letter]; k < index.First[letter] + index.Count[letter]; ++k) {
        const std::string_view candidate = Names[index.Order[k]];
        if (candidate.size() != name.size()) continue;
        size_t i = 1;  // the first letters are equal
        while (i < name.size() && candidate[i] == name[i]) ++i;
        if (i == name.size()) return index.Order[k];
    }
    return -1;
}

bool TVexaMathParse::IsConstant(int name) { return name == NPi || name == NE; }

double TVexaMathParse::ConstantValue(int name) { return name == NPi ? 3.141592653589793 : 2.718281828459045; }

double TVexaMathParse::CallFunction(int function) {
    Scan();
    ExpectToken('(');
    Scan();
    const double x = Comparison();

    // A required second argument must follow a ","; optional ones are read
    // only while the current token is ",".
    auto second = [this]() {
        ExpectToken(',');
        Scan();
        return Comparison();
    };
    auto optional = [this](double def) {
        if (!TokenIs(',')) return def;
        Scan();
        return Comparison();
    };

    const double f = AngleFactor;
    double r = 0.0;
    switch (function) {
        case NCos: r = Step([](double v, double k) { return TrigCos(v * k); }, x, f); break;
        case NSin: r = Step([](double v, double k) { return TrigSin(v * k); }, x, f); break;
        case NTg: r = Step([](double v, double k) { return TrigTan(v * k); }, x, f); break;
        case NCtg: r = Rounded(TrigCot(Mul(x, f))); break;
        case NArccos: r = Div(Step([](double v) { return std::acos(v); }, x), f); break;
        case NArcsin: r = Div(Step([](double v) { return std::asin(v); }, x), f); break;
        case NArctg: r = Div(Atan2(x, 1.0), f); break;
        case NArcctg: r = Div(Atan2(1.0, x), f); break;
        case NAtan: {
            const double y = second();
            r = Div(Atan2(x, y), f);
            break;
        }
        case NCh: r = Ch(x); break;
        case NSh: r = Sh(x); break;
        case NTh: r = Th(x); break;
        case NCth: r = Cth(x); break;
        case NArcch: r = Arcch(x); break;
        case NArcsh: r = Arcsh(x); break;
        case NArcth: r = Arcth(x); break;
        case NArccth: r = Arccth(x); break;
        case NLog: {
            // log(b, x): the logarithm of x to the base b, as a ratio of base-2
            // logarithms, so that log(2, 8) is exactly 3.
            const double v = second();
            const long double lx = CheckedL(std::log2(static_cast<long double>(v)));
            const long double lb = CheckedL(std::log2(static_cast<long double>(x)));
            r = Rounded(lx / lb);
            break;
        }
        case NLg: r = Rounded(std::log10(static_cast<long double>(x))); break;
        case NLn: r = Ln(x); break;
        case NExp: r = Exp(x); break;
        case NSqr: r = Mul(x, x); break;
        case NSqrt: r = Sqrt(x); break;
        case NAbs: r = x >= 0.0 ? x : -x; break;
        case NSign: r = x < 0.0 ? -1.0 : x > 0.0 ? 1.0 : x; break;
        case NRound: {
            const double s = optional(1.0);
            r = Mul(static_cast<double>(RoundToInt64(Div(x, s))), s);
            break;
        }
        case NFrac: {
            const double s = optional(1.0);
            const double q = Div(x, s);
            r = Mul(q - std::trunc(q), s);
            break;
        }
        case NTrunc: {
            const double s = optional(1.0);
            r = Mul(static_cast<double>(TruncToInt64(Div(x, s))), s);
            break;
        }
        case NMin:
        case NMax:
            r = x;
            while (TokenIs(',')) {
                Scan();
                const double y = Comparison();
                if (function == NMin ? r > y : r < y) r = y;
            }
            break;
        case NFloor:
        case NCeil: {
            // Through a 64-bit integer, so values beyond its range are refused;
            // a value with a fraction is small enough for the step of 1 to be exact.
            const double t = static_cast<double>(TruncToInt64(x));
            const double fraction = x - std::trunc(x);
            if (function == NFloor)
                r = fraction < 0.0 ? t - 1.0 : t;
            else
                r = fraction > 0.0 ? t + 1.0 : t;
            break;
        }
        case NOdd: r = (RoundToInt64(x) % 2 != 0) ? 1.0 : 0.0; break;
        case NEven: r = (RoundToInt64(x) % 2 == 0) ? 1.0 : 0.0; break;
        default: RaiseSyntax();
    }
    ExpectToken(')');  // surplus arguments end up here; the factor consumes ")"
    return r;
}
