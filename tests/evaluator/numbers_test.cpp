// SPDX-License-Identifier: MIT
// The evaluator's conversion of number tokens, and the fault codes that
// reach the evaluator from the frame.
#include <gtest/gtest.h>

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "evaluator/vexaMathParse.h"
#include "evaluator/vexaMathParse_arith.h"
#include "frame/Share.h"
#include "frame/err.h"

namespace {

// Each token is the nearest double: bit for bit what strtod makes of it.
TEST(NumberTokens, AreTheNearestDouble) {
    const char* fixed[] = {"0",
                           "7",
                           "123456789012345",
                           "1234567890123456",
                           "99999999999999999999",
                           "0.1",
                           ".5",
                           "5.",
                           "0.95",
                           "6.59705e7",
                           "3.14159265358979323846",
                           "0.000000000000000000001",
                           "123456.789012345678",
                           "1e5",
                           "1.5e-3",
                           "2.5E+10",
                           "1e-400",
                           "9007199254740993",
                           "2.2250738585072011e-308"};
    std::vector<std::string> texts(std::begin(fixed), std::end(fixed));
    texts.push_back("0." + std::string(80, '7'));
    texts.push_back("3." + std::string(70, '0') + "1");
    std::mt19937 rng(12345);
    for (int n = 0; n < 20000; ++n) {
        std::string t;
        const int whole = static_cast<int>(rng() % 22);
        const int fraction = static_cast<int>(rng() % 22);
        for (int i = 0; i < whole; ++i) t += static_cast<char>('0' + rng() % 10);
        if (fraction > 0 || whole == 0) t += '.';
        for (int i = 0; i < fraction; ++i) t += static_cast<char>('0' + rng() % 10);
        if (t == ".") continue;
        if (rng() % 2) {
            t += 'e';
            t += std::to_string(static_cast<int>(rng() % 580) - 300);
        }
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        const double a = mathparse::NumberValue(t);
        const double b = std::strtod(t.c_str(), nullptr);
        ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << t;
    }
}

// Every result text the keypad shows evaluates to a value shown as the same
// text. Regression: the largest doubles were shown as a text beyond the
// double range, which evaluated to an overflow.
TEST(NumberTokens, ResultTextsReadBackToThemselves) {
    std::vector<double> values = {1.7976931348623157e308,  -1.7976931348623157e308, 1.797693134862315e308,
                                  4.9406564584124654e-324, 2.2250738585072014e-308, 0.1 + 0.2};
    std::mt19937_64 rng(8);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t bits = rng();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
    }
    for (const double v : values) {
        const std::string text = RealToStr(v);
        TVexaMathParse p;
        p.SetExpression(text);
        double back = 0.0;
        ASSERT_NO_THROW(back = p.Compute()) << text;
        ASSERT_EQ(RealToStr(back), text);
    }
}

TEST(NumberTokens, TooManyDigitsOverflow) {
    const std::string digits(400, '9');
    try {
        mathparse::NumberValue(digits);
        FAIL() << "no fault";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Code, ErrCode::Overflow);
    }
}

struct CodeCase {
    const char* Text;
    uint8_t Code;
};

// Compute raises the frame's exception; Evaluate folds every code but 34
// into the computation error.
// A step whose math function reported through errno alone, as mingw-w64's
// log and exp do, raises the code the flags would have given.
// A library step that reports through errno alone keeps its code, also
// when the caller left fault flags set before the evaluation began.
TEST(FaultCodes, ErrnoOnlyStepsKeepTheirCodes) {
    const auto fault = [](int stale, int error, double result, double operand) -> int {
        std::feclearexcept(FE_ALL_EXCEPT);
        std::feraiseexcept(stale);
        const mathparse::FloatWindow evaluation;
        try {
            mathparse::Step(
                [&](double) {
                    errno = error;
                    return result;
                },
                operand);
        } catch (const Exception& e) {
            return e.Code;
        }
        return 0;
    };
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const int stale : {0, FE_DIVBYZERO, FE_OVERFLOW, FE_INVALID}) {
        SCOPED_TRACE(stale);
        EXPECT_EQ(fault(stale, ERANGE, -inf, 0.0), ErrCode::ZeroDivide);                                    // ln(0)
        EXPECT_EQ(fault(stale, ERANGE, inf, 710.0), ErrCode::Overflow);                                     // exp(710)
        EXPECT_EQ(fault(stale, EDOM, std::numeric_limits<double>::quiet_NaN(), -1.0), ErrCode::InvalidOp);  // sqrt(-1)
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(FaultCodes, ReachComputeUnchanged) {
    const CodeCase cases[] = {
        {"1/0", ErrCode::ZeroDivide},
        {"ln(0)", ErrCode::ZeroDivide},
        {"0/0", ErrCode::InvalidOp},
        {"sqrt(-1)", ErrCode::InvalidOp},
        {"1e308*10", ErrCode::Overflow},
        {"exp(710)", ErrCode::Overflow},
        {"1e400", ErrCode::Overflow},
        {"trunc(1e19)", ErrCode::InvalidOp},
        {"5 div 0", ErrCode::IntDivByZero},
        {"2+*3", ErrCode::Syntax},
        {"(-2)^63 mod (-1)", ErrCode::IntOverflow},
        {"(-2)^63 div (-1)", ErrCode::IntOverflow},
    };
    for (const auto& c : cases) {
        TVexaMathParse p;
        p.AngleFactor = 1;
        p.SetExpression(c.Text);
        try {
            p.Compute();
            ADD_FAILURE() << c.Text << ": no fault";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Code, c.Code) << c.Text;
        }
    }
}

// The evaluation leaves the caller's floating-point flags alone, and a flag
// the caller left set does not decide the code of a fault.
TEST(FaultCodes, CallerFlagsNeitherChangeCodesNorGetLost) {
    const CodeCase cases[] = {{"1e308*10", ErrCode::Overflow},
                              {"1/0", ErrCode::ZeroDivide},
                              {"0/0", ErrCode::InvalidOp},
                              // Library steps that may report through errno alone.
                              {"ln(0)", ErrCode::ZeroDivide},
                              {"exp(710)", ErrCode::Overflow},
                              {"sqrt(-1)", ErrCode::InvalidOp}};
    constexpr int all = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
    for (const int stale : {FE_DIVBYZERO, FE_OVERFLOW, FE_INVALID, FE_DIVBYZERO | FE_INVALID, all}) {
        for (const auto& c : cases) {
            // With every flag set already, an infinity cannot tell its fault.
            if (stale == all && c.Code != ErrCode::InvalidOp) continue;
            std::feclearexcept(FE_ALL_EXCEPT);
            std::feraiseexcept(stale);
            TVexaMathParse p;
            p.SetExpression(c.Text);
            try {
                p.Compute();
                ADD_FAILURE() << c.Text << ": no fault";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Code, c.Code) << c.Text << " with stale flags " << stale;
            }
        }
        std::feclearexcept(FE_ALL_EXCEPT);
        std::feraiseexcept(stale);
        TVexaMathParse p;
        p.SetExpression("1/3+2^0.5");
        p.Compute();
        EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), stale);
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
