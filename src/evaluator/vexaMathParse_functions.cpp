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
// by the step that made it (e^x overflowing inside "ch", 1/E dividing by a
// zero E, and so on).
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
        if (Names[index.Order[k]] == name) return index.Order[k];
    }
    return -1;
}

bool TVexaMathParse::IsConstant(int name) { return name == NPi || name == NE; }

double TVexaMathParse::ConstantValue(int name) { return name == NPi ? 3.141592653589793 : 2.718281828459045; }

double TVexaMathParse::CallFunction(int function) {
    NextToken();
    ExpectToken('(');
    NextToken();
    const double x = Comparison();

    // A required second argument must follow a ","; optional ones are read
    // only while the current token is ",".
    auto second = [this]() {
        ExpectToken(',');
        NextToken();
        return Comparison();
    };
    auto optional = [this](double def) {
        if (!TokenIs(',')) return def;
        NextToken();
        return Comparison();
    };

    const double f = AngleFactor;
    double r = 0.0;
    switch (function) {
        case NCos: r = Step([](double v, double k) { return TrigCos(v * k); }, x, f); break;
        case NSin: r = Step([](double v, double k) { return TrigSin(v * k); }, x, f); break;
        case NTg: r = Step([](double v, double k) { return TrigTan(v * k); }, x, f); break;
        case NCtg: r = Div(1.0, Step([](double v, double k) { return TrigTan(v * k); }, x, f)); break;
        case NArccos: r = Div(Atan2(Sqrt(Sub(1.0, Mul(x, x))), x), f); break;
        case NArcsin: r = Div(Atan2(x, Sqrt(Sub(1.0, Mul(x, x)))), f); break;
        case NArctg: r = Div(Atan2(x, 1.0), f); break;
        case NArcctg: r = Div(Atan2(1.0, x), f); break;
        case NAtan: {
            const double y = second();
            r = Div(Atan2(x, y), f);
            break;
        }
        case NCh: {
            const double e = Exp(x);
            r = Div(Add(e, Div(1.0, e)), 2.0);
            break;
        }
        case NSh: {
            const double e = Exp(x);
            r = Div(Sub(e, Div(1.0, e)), 2.0);
            break;
        }
        case NTh: {
            const double e = Exp(Mul(2.0, x));
            r = Div(Sub(e, 1.0), Add(e, 1.0));
            break;
        }
        case NCth: {
            const double e = Exp(Mul(2.0, x));
            r = Div(Add(e, 1.0), Sub(e, 1.0));
            break;
        }
        case NArcch: r = Ln(Add(x, Sqrt(Sub(Mul(x, x), 1.0)))); break;
        case NArcsh: r = Ln(Add(x, Sqrt(Add(Mul(x, x), 1.0)))); break;
        case NArcth: r = Div(Ln(Div(Add(1.0, x), Sub(1.0, x))), 2.0); break;
        case NArccth: r = Div(Ln(Div(Add(x, 1.0), Sub(x, 1.0))), 2.0); break;
        case NLog: {
            // log(b, x): the logarithm of x to the base b, as a ratio of base-2
            // logarithms, so that log(2, 8) is exactly 3.
            const double v = second();
            r = Div(Step([](double a) { return std::log2(a); }, v), Step([](double a) { return std::log2(a); }, x));
            break;
        }
        case NLg: r = Step([](double v) { return std::log10(v); }, x); break;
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
                NextToken();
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
