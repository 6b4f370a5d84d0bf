// SPDX-License-Identifier: MIT
// The evaluator's own conversion of number tokens against the frame's
// StrToReal, whose rule it repeats for speed, and the fault codes that reach
// the evaluator from the frame.
#include <gtest/gtest.h>

#include <cerrno>
#include <cfenv>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "evaluator/vexaMathParse.h"
#include "evaluator/vexaMathParse_arith.h"
#include "frame/err.h"

namespace {

// Bit-for-bit equal to StrToReal, including the rounding of every step.
TEST(NumberTokens, ConvertExactlyAsStrToReal) {
    const char* fixed[] = {"0",
                           "7",
                           "123456789012345",
                           "1234567890123456",
                           "99999999999999999999",
                           "0.1",
                           ".5",
                           "5.",
                           "3.14159265358979323846",
                           "0.000000000000000000001",
                           "123456.789012345678",
                           "1e5",
                           "1.5e-3",
                           "2.5E+10",
                           "1e-400"};
    std::vector<std::string> texts(std::begin(fixed), std::end(fixed));
    texts.push_back("0." + std::string(80, '7'));  // beyond the table of fraction scales
    texts.push_back("3." + std::string(70, '0') + "1");
    for (const std::string& t : texts) {
        const double a = mathparse::NumberValue(t);
        const double b = StrToReal(t);
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << t;
    }
    std::mt19937 rng(12345);
    for (int n = 0; n < 20000; ++n) {
        std::string t;
        const int whole = static_cast<int>(rng() % 22);
        const int fraction = static_cast<int>(rng() % 22);
        for (int i = 0; i < whole; ++i) t += static_cast<char>('0' + rng() % 10);
        if (fraction > 0 || whole == 0) t += '.';
        for (int i = 0; i < fraction; ++i) t += static_cast<char>('0' + rng() % 10);
        if (t == ".") continue;
        const double a = mathparse::NumberValue(t);
        const double b = StrToReal(t);
        ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << t;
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
TEST(FaultCodes, ErrnoOnlyStepsKeepTheirCodes) {
    const auto fault = [](int error, double result, double operand) -> int {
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
    EXPECT_EQ(fault(ERANGE, -inf, 0.0), ErrCode::ZeroDivide);                                    // ln(0)
    EXPECT_EQ(fault(ERANGE, inf, 710.0), ErrCode::Overflow);                                     // exp(710)
    EXPECT_EQ(fault(EDOM, std::numeric_limits<double>::quiet_NaN(), -1.0), ErrCode::InvalidOp);  // sqrt(-1)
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
    const CodeCase cases[] = {
        {"1e308*10", ErrCode::Overflow}, {"1/0", ErrCode::ZeroDivide}, {"0/0", ErrCode::InvalidOp}};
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
