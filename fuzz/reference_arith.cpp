// SPDX-License-Identifier: MIT
// The reference evaluator: a scanner and a recursive descent over the text,
// computing while it reads, so that the first failing step stops it on the
// token that was current then.
#include "reference_arith.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace reference {
namespace {

struct TToken {
    enum Kind { Num, Operator, Open, Close, End, Bad } What = End;
    char Op = 0;
    size_t Begin = 0;
    size_t EndAt = 0;  // one past the token: the column an error on it reports
    double Value = 0.0;
    bool Overflow = false;
};

struct TFailure {
    TOutcome::Kind What;
    size_t Column;
};

bool Digit(char c) { return c >= '0' && c <= '9'; }

class TParser {
public:
    explicit TParser(const std::string& text) : text_(text) { Next(); }

    TOutcome Run() {
        TOutcome out;
        try {
            const double v = Sum();
            if (token_.What != TToken::End) Fail(TOutcome::Syntax);
            out.Result = v;
        } catch (const TFailure& f) {
            out.What = f.What;
            out.Column = f.Column;
        }
        return out;
    }

private:
    [[noreturn]] void Fail(TOutcome::Kind kind) { throw TFailure{kind, token_.EndAt}; }

    void Next() {
        size_t i = token_.EndAt;
        token_ = TToken{};
        token_.Begin = i;
        if (i >= text_.size()) {
            token_.What = TToken::End;
            token_.EndAt = text_.size();
            return;
        }
        const char c = text_[i];
        if (c == '+' || c == '-' || c == '*' || c == '/' || c == '^') {
            // An operator with a sign right after it is no operator at all.
            const bool signFollows = i + 1 < text_.size() && (text_[i + 1] == '+' || text_[i + 1] == '-');
            token_.What = signFollows ? TToken::Bad : TToken::Operator;
            token_.Op = c;
            token_.EndAt = i + 1;
            return;
        }
        if (c == '(' || c == ')') {
            token_.What = c == '(' ? TToken::Open : TToken::Close;
            token_.EndAt = i + 1;
            return;
        }
        if (Digit(c) || c == '.') {
            size_t k = i;
            while (k < text_.size() && Digit(text_[k])) ++k;
            const size_t intDigits = k - i;
            size_t fraction = 0;
            if (k < text_.size() && text_[k] == '.') {
                ++k;
                while (k < text_.size() && Digit(text_[k])) ++k, ++fraction;
            }
            if (intDigits + fraction == 0) {  // a lone point
                token_.What = TToken::Bad;
                token_.EndAt = k;
                return;
            }
            if (k < text_.size() && (text_[k] == 'e' || text_[k] == 'E')) {
                size_t e = k + 1;
                if (e < text_.size() && (text_[e] == '+' || text_[e] == '-')) ++e;
                if (e >= text_.size() || !Digit(text_[e])) {  // an exponent without digits
                    token_.What = TToken::Bad;
                    token_.EndAt = e;
                    return;
                }
                while (e < text_.size() && Digit(text_[e])) ++e;
                k = e;
            }
            const std::string number = text_.substr(i, k - i);
            token_.What = TToken::Num;
            token_.Value = std::strtod(number.c_str(), nullptr);
            token_.Overflow = std::isinf(token_.Value);
            token_.EndAt = k;
            return;
        }
        token_.What = TToken::Bad;  // outside the subset: not produced by the generator
        token_.EndAt = i + 1;
        throw TUnsure{};
    }

    bool IsOp(char op) const { return token_.What == TToken::Operator && token_.Op == op; }

    double Checked(double v) {
        if (!std::isfinite(v)) Fail(TOutcome::Compute);
        return v;
    }

    double Sum() {
        double a = Term();
        while (IsOp('+') || IsOp('-')) {
            const char op = token_.Op;
            Next();
            const double b = Term();
            const long double q = op == '+' ? static_cast<long double>(a) + b : static_cast<long double>(a) - b;
            // Two-sum: the extended sum is exact when nothing was lost.
            const long double bb = q - a;
            const long double lost = (a - (q - bb)) + ((op == '+' ? b : -b) - bb);
            a = Checked(Rounded(q, 0, lost == 0));
        }
        return a;
    }

    double Term() {
        double a = Power();
        while (IsOp('*') || IsOp('/')) {
            const char op = token_.Op;
            Next();
            const double b = Power();
            if (op == '*') {
                const long double q = static_cast<long double>(a) * b;
                a = Checked(Rounded(q, 0, std::fmal(a, b, -q) == 0));
            } else {
                if (b == 0) Fail(TOutcome::Compute);  // also 0/0
                const long double q = static_cast<long double>(a) / b;
                a = Checked(Rounded(q, 0, std::fmal(q, b, -static_cast<long double>(a)) == 0));
            }
        }
        return a;
    }

    double Power() {
        double a = Signed();
        while (IsOp('^')) {
            Next();
            const double b = Signed();
            double r = 0;
            if (!reference::Power(a, b, r)) Fail(TOutcome::Compute);
            a = r;
        }
        return a;
    }

    double Signed() {
        char sign = 0;
        if (IsOp('+') || IsOp('-')) {
            sign = token_.Op;
            Next();
        }
        const double v = Factor();
        return sign == '-' ? -v : v;
    }

    double Factor() {
        if (token_.What == TToken::Num) {
            if (token_.Overflow) Fail(TOutcome::Compute);
            const double v = token_.Value;
            Next();
            return v;
        }
        if (token_.What == TToken::Open) {
            // The program refuses nestings far deeper than any this is used on.
            if (++depth_ > MaxNesting) throw TUnsure{};
            Next();
            const double v = Sum();
            --depth_;
            if (token_.What != TToken::Close) Fail(TOutcome::Syntax);
            Next();
            return v;
        }
        Fail(TOutcome::Syntax);
    }

    static constexpr int MaxNesting = 200;
    const std::string& text_;
    TToken token_;
    int depth_ = 0;
};

// Bits of an unsigned integer.
int Width(uint64_t v) { return v == 0 ? 0 : 64 - __builtin_clzll(v); }

// m-th power of x for m >= 1, exact or refused.
bool IntegerPower(double x, uint64_t m, double& result) {
    if (x == 0) {
        result = (m % 2 == 1) ? x : 0.0;
        return true;
    }
    // x = s * 2^e with s odd.
    int e2 = 0;
    const double f = std::frexp(std::fabs(x), &e2);
    uint64_t s = static_cast<uint64_t>(std::ldexp(f, 53));
    int64_t e = e2 - 53;
    while ((s & 1) == 0) s >>= 1, ++e;
    const bool negative = std::signbit(x) && m % 2 == 1;
    const long double magnitudeLog2 = log2l(std::fabs(static_cast<long double>(x))) * static_cast<long double>(m);
    // s^m while it has at most 53 bits; beyond that the steps round.
    uint64_t S = 1;
    bool fits = true;
    for (uint64_t k = 0; k < m && s != 1; ++k) {
        if (Width(S) + Width(s) > 63) {
            fits = false;
            break;
        }
        S *= s;
        if (Width(S) > 53) {
            fits = false;
            break;
        }
    }
    if (!fits) {
        // Far beyond the largest double whatever the steps rounded: overflow.
        if (magnitudeLog2 > 1100) return false;
        throw TUnsure{};
    }
    const int64_t E = e * static_cast<int64_t>(m);
    const int64_t top = E + Width(S);  // 2^(top-1) <= |x^m| < 2^top
    if (top > 1024) return false;      // every such value overflows on the way
    if (E < -1074) throw TUnsure{};    // bits below the smallest subnormal
    const double r = std::ldexp(static_cast<double>(S), static_cast<int>(E));
    result = negative ? -r : r;
    return true;
}

}  // namespace

double Rounded(long double q, long double margin, bool exact) {
    const double d = static_cast<double>(q);
    if (static_cast<long double>(d) == q) return d;
    // The midpoints next to q: between d and each of its neighbours; above
    // the largest double the midpoint is where rounding overflows.
    const long double threshold = static_cast<long double>(DBL_MAX) + std::ldexp(1.0L, 970);
    const long double aq = std::fabs(q);
    long double lower, upper;
    const double ad = std::fabs(d);
    if (std::isinf(ad)) {
        lower = threshold;
        upper = threshold;
    } else {
        const double below = std::nextafter(ad, 0.0);
        lower = (static_cast<long double>(ad) + below) / 2;
        upper = ad == DBL_MAX ? threshold : (static_cast<long double>(ad) + std::nextafter(ad, INFINITY)) / 2;
    }
    if (margin == 0) {
        if ((aq == lower || aq == upper) && !exact) throw TUnsure{};
        return d;
    }
    const long double distance = std::fmin(std::fabs(aq - lower), std::fabs(aq - upper));
    if (distance <= aq * margin) throw TUnsure{};
    return d;
}

bool Power(double x, double y, double& result) {
    if (y >= -2147483648.0 && y <= 2147483647.0 && y == std::trunc(y)) {
        const int64_t n = static_cast<int64_t>(y);
        double base = x;
        if (n <= 0) {
            if (x == 0) return false;  // the reciprocal divides by zero
            const long double q = 1.0L / x;
            base = Rounded(q, 0, std::fmal(q, x, -1.0L) == 0);
            if (std::isinf(base)) return false;
            if (n == 0) {
                result = 1.0;
                return true;
            }
        }
        const uint64_t m = static_cast<uint64_t>(n < 0 ? -n : n);
        return IntegerPower(base, m, result);
    }
    // Outside the 32-bit range an exponent must round to a 64-bit integer.
    if (y >= 9223372036854775808.0 || y < -9223372036854775808.0) return false;
    if (x == 0 && y > 0) {
        result = 0.0;
        return true;
    }
    if (x <= 0) return false;  // ln of a negative base, or 0 to a negative power
    const long double q = powl(static_cast<long double>(x), static_cast<long double>(y));
    // The program's e^(y ln x) in extended precision is off by up to about
    // |y ln x| units of the extended format's last place, plus a few.
    const long double t = std::fabs(static_cast<long double>(y) * logl(static_cast<long double>(x)));
    result = Rounded(q, (t + 8) * std::ldexp(1.0L, -62), false);
    return std::isfinite(result);
}

TOutcome Evaluate(const std::string& text) { return TParser(text).Run(); }

}  // namespace reference
