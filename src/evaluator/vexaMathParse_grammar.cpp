// SPDX-License-Identifier: MIT
// The grammar of TVexaMathParse: one function per precedence level, from the
// loosest binding to the tightest, computing while it reads. The levels below
// Comparison are inlined into it, so an operand passes through them without
// a call; only "(", a function's arguments and "%N" forms recurse. Each level reads
// an operand of the next one, then combines further operands while the
// current token is one of its operators, so every binary operator is
// left-associative. Unusual on purpose: a sign binds tighter than "^"
// ("-2^2" is 4), and "and", "or", "xor" bind tightest of all, their operands
// being single factors ("1+1 and 0" is 1).
#include <bit>
#include <cmath>
#include <cstdint>

#include "vexaMathParse.h"
#include "vexaMathParse_arith.h"
#include "vexaMathParse_scan.h"

using namespace mathparse;

void TVexaMathParse::ExpectToken(char punctuation) const {
    if (!TokenIs(punctuation)) RaiseSyntax();
}

// The levels are inlined into Comparison, so each appears there once: a
// level reads its operands at one place in its loop, and the rare operators
// ("^", "and", "or", "xor") continue in a function of their own, which works
// on the fields.

// sum = term { ("+" | "-") term }
[[gnu::always_inline]] inline double TVexaMathParse::Sum(TCursor& c) {
    // The first term is added to -0, which leaves every operand as it is
    // (-0 too) and raises nothing. A difference is the sum with the negated
    // operand, which is the same operation, so one addition serves both.
    double a = -0.0;
    char op = '+';
    for (;;) {
        const double b = Term(c);
        a = Add(a, std::bit_cast<double>(std::bit_cast<uint64_t>(b) ^ (uint64_t{op == '-'} << 63)));
        op = c.Op;
        if (c.Level != SumLevel) return a;
        Scan(c);
    }
}

// term = power { ("*" | "/" | "div" | "mod") power }
[[gnu::always_inline]] inline double TVexaMathParse::Term(TCursor& c) {
    // The first operand is multiplied into 1, which leaves it as it is.
    double a = 1.0;
    char op = '*';
    for (;;) {
        const double b = PowerChain(c);
        if (op == '*') {
            a = Mul(a, b);
        } else if (op == '/') {
            a = Div(a, b);
        } else {
            // Both operands round to 64-bit integers; CheckedDiv refuses a zero
            // divisor and the one quotient that overflows before dividing.
            const int64_t ia = RoundToInt64(a);
            const int64_t ib = RoundToInt64(b);
            a = static_cast<double>(op == OpDiv ? CheckedDiv(ia, ib) : CheckedMod(ia, ib));
        }
        op = c.Op;
        if (c.Level != TermLevel) return a;
        Scan(c);
    }
}

// power = signed { "^" signed }
[[gnu::always_inline]] inline double TVexaMathParse::PowerChain(TCursor& c) {
    const double a = Signed(c);
    if (c.Level != PowerLevel) return a;
    Park(c);
    const double v = PowerTail(a);
    c = Cursor();
    return v;
}

// The "^" operators after the first operand a, on the fields.
double TVexaMathParse::PowerTail(double a) {
    TCursor c = Cursor();
    while (c.Op == '^') {
        Scan(c);
        a = Exponentiate(a, Signed(c));
    }
    Park(c);
    return a;
}

// signed = [ "+" | "-" ] logical
[[gnu::always_inline]] inline double TVexaMathParse::Signed(TCursor& c) {
    const char sign = c.Op;
    if (c.Level == SumLevel) Scan(c);
    const double v = Logical(c);
    return sign == '-' ? -v : v;
}

// logical = factor { ("and" | "or" | "xor") factor }
[[gnu::always_inline]] inline double TVexaMathParse::Logical(TCursor& c) {
    const double a = Factor(c);
    if (c.Level != LogicalLevel) return a;
    Park(c);
    const double v = LogicalTail(a);
    c = Cursor();
    return v;
}

// The "and", "or" and "xor" operators after the first operand a, on the fields.
double TVexaMathParse::LogicalTail(double a) {
    TCursor c = Cursor();
    for (;;) {
        const char op = c.Op;
        if (c.Level != LogicalLevel) {
            Park(c);
            return a;
        }
        Scan(c);
        const double b = Factor(c);  // both operands are always computed
        const bool x = a != 0.0;
        const bool y = b != 0.0;
        const bool r = op == OpAnd ? (x && y) : op == OpOr ? (x || y) : (x != y);
        a = r ? 1.0 : 0.0;
    }
}

// factor = number | hexnumber | "(" comparison ")" | argument | constant
//        | function "(" comparison { "," comparison } ")"
// Names come from Scan, so the fields hold them already; the other calls
// work on the fields, which are parked first, and the cursor is read again
// after them.
[[gnu::always_inline]] inline double TVexaMathParse::Factor(TCursor& c) {
    double v;
    if (c.Kind == TkIntegerNumber || c.Kind == TkRealNumber || c.Kind == TkHexNumber) [[likely]] {
        // The scanner formed the value: a decimal number beyond the double
        // range raises code 13 here; a hexadecimal one is already the signed
        // 32-bit integer of its last eight digits.
        if (c.Overflow) RaiseOverflow();
        v = c.Number;
    } else if (c.Kind == TkIdentifier) {
        char buffer[8];
        const int name = FindName(IdentifierName(buffer));
        if (name < 0) RaiseSyntax();
        if (IsConstant(name)) {
            v = ConstantValue(name);
        } else {
            v = CallFunction(name);  // leaves its ")" current
            c = Cursor();
        }
    } else if (c.Kind == TkPunctuation && c.Op == '%') {
        Park(c);
        v = Argument();  // reads the token after the form too
        c = Cursor();
        return v;
    } else if (c.Kind == TkPunctuation && c.Op == '(') {
        Scan(c);
        Park(c);
        v = Comparison();
        c = Cursor();
        if (c.Op != ')') RaiseSyntax();
    } else {
        RaiseSyntax();
    }
    Scan(c);
    return v;
}

// comparison = sum { ("<" | ">" | "<=" | ">=" | "=") sum }
double TVexaMathParse::Comparison() {
    // Every nesting ("(", a function's arguments, a "%N" form) passes through
    // here, so this one limit keeps the recursion far from the stack's end.
    if (Depth_ >= MathParseMaxDepth) RaiseSyntax();
    ++Depth_;
    TCursor c = Cursor();
    double a = 0.0;
    char op = 0;  // none before the first sum
    for (;;) {
        const double b = Sum(c);
        bool r = false;
        switch (op) {
            case 0: a = b; break;
            case '<': r = a < b; break;
            case '>': r = a > b; break;
            case '{': r = a <= b; break;
            case '}': r = a >= b; break;
            default: r = a == b; break;
        }
        if (op != 0) a = r ? 1.0 : 0.0;
        op = c.Op;
        if (c.Level != ComparisonLevel) break;
        Scan(c);
    }
    Park(c);  // for whoever reads the token that ended it
    --Depth_;
    return a;
}

namespace {
// A point's answer enters the arithmetic only as a finite number.
double PointValue(const TData& data) {
    const double v = ToReal(data);
    if (!std::isfinite(v)) RaiseData();
    return v;
}
}  // namespace

// argument = "%" integer [ "[" comparison [ "," comparison ] "]" | "(" comparison ")" ]
double TVexaMathParse::Argument() {
    Scan();
    if (TokenKind != TkIntegerNumber) RaiseSyntax();
    // The number saturates instead of wrapping, so "%4294967297" is out of
    // range rather than a second name for "%1".
    int64_t n = 0;
    for (int32_t k = TokenBegin_; k < TokenEnd_; ++k) {
        n = n * 10 + (ScanText[static_cast<size_t>(k)] - '0');
        if (n > INT32_MAX) break;
    }
    if (n == 0) {  // the previous result; it has no "[" or "(" form
        Scan();
        return Value;
    }
    if (n > ArgCount) RaiseSyntax();
    Scan();
    const TEventPoint& point = ArgPoints[static_cast<size_t>(n - 1)];

    if (TokenIs('[')) {
        Scan();
        const double i = Comparison();
        double v;
        if (TokenIs(',')) {
            KeepToken();  // a point handler may change ScanText
            MatrixAccessor* matrix = ReadMatrix(point);
            if (matrix == nullptr || matrix->GetElement == nullptr) RaiseData();
            Scan();
            const double j = Comparison();
            ExpectToken(']');
            TData element;
            KeepToken();
            matrix->GetElement(matrix->Target, RoundToInt32(i), RoundToInt32(j), element);  // i column, j row
            if (element.Kind == KindNull) RaiseData();
            v = PointValue(element);
        } else {
            KeepToken();
            ArrayAccessor* array = ReadArray(point);
            if (array == nullptr || array->GetElement == nullptr) RaiseData();
            ExpectToken(']');
            TData index;
            MakeReal(index, i);  // the index is passed unrounded
            TData element;
            KeepToken();
            if (!array->GetElement(array->Target, index, element)) RaiseData();
            v = PointValue(element);
        }
        Scan();
        return v;
    }

    if (TokenIs('(')) {
        Scan();
        const double a = Comparison();
        ExpectToken(')');
        TData request;
        MakeReal(request, a);
        KeepToken();
        ReadData(request, point);  // an unlinked point answers KindUnlinked, read as 0
        if (request.Kind == KindNull) RaiseData();
        const double v = PointValue(request);
        Scan();
        return v;
    }

    // The plain form reads each point once per evaluation; an unlinked point
    // takes the next value of the chain that came with the request. The token
    // after the number is already current.
    const size_t k = static_cast<size_t>(n - 1);
    if (ArgCached[k]) return ArgCache[k];
    TData answer;
    KeepToken();
    ReadDataParam(InputData, point, nullptr, answer);
    if (answer.Kind == KindNull && answer.StrValue == MathParseErrorTag) {
        // Another evaluator's error result: its syntax error stays a syntax error.
        if (answer.IntValue <= 0) RaiseSyntax();
        RaiseData();
    }
    const double v = PointValue(answer);
    ArgCache[k] = v;
    ArgCached[k] = true;
    return v;
}

// x ^ y: an integral y (within 32 bits) by repeated squaring, which needs no
// logarithm and so takes negative bases; anything else through e^(y ln x).
double TVexaMathParse::Exponentiate(double x, double y) {
    // y is rounded to a 64-bit integer (outside that range it is code 11) and
    // its low 32 bits are the candidate n. Within the 32-bit range that is just
    // "y is integral", which needs no rounding.
    int32_t n;
    if (y >= -2147483648.0 && y <= 2147483647.0) {
        n = static_cast<int32_t>(y);
    } else {
        n = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(RoundToInt64(y))));
    }
    if (static_cast<double>(n) == y) {
        uint32_t m = static_cast<uint32_t>(n);
        if (n <= 0) {
            x = Div(1.0, x);  // so 0^0 and 0^-2 are divisions by zero
            m = 0u - m;       // the magnitude, also for -2^31
        }
        double r = 1.0;
        while (m != 0) {
            if (m & 1u) r = Mul(r, x);
            m >>= 1;
            if (m != 0) x = Mul(x, x);  // only while a higher bit needs it
        }
        return r;
    }
    if (x == 0.0 && y > 0.0) return 0.0;
    // A negative base is an invalid operation in the logarithm; a zero base
    // with a negative exponent, a division by zero. The step runs in extended
    // precision and is rounded to double once, at the end (where a result
    // beyond the double range overflows), so 2^0.5 is the double nearest to
    // the square root of 2.
    return Step(
        [](double b, double e) -> double {
            return static_cast<double>(std::exp(static_cast<long double>(e) * std::log(static_cast<long double>(b))));
        },
        x, y);
}
