// SPDX-License-Identifier: MIT
// Checked arithmetic: faults become codes 11, 12, 13, 6 and 8, even with
// constant operands that the optimiser could otherwise fold.
#include <gtest/gtest.h>

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "frame/checked.h"

namespace {

// Runs f and returns the code of the Exception it throws, or 0 if it returns normally. Other
// exception types pass through and fail the calling test.
uint8_t CodeOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Code;
    }
    return 0;
}

TEST(CheckedFloat, RaisesTheCodeOfTheFlag) {
    // Every row wraps its CheckedFloat call in a function, so the fault arises inside CodeOf and
    // not while the table is built. In overflow_then_invalid both products overflow to infinity
    // and their difference is invalid as well; the overflow code 13 wins over 11. The sum 0.1 +
    // 0.2 is inexact, which counts as no fault.
    const struct {
        const char* name;
        std::function<double()> op;
        uint8_t code;
    } cases[] = {
        {"divide_by_zero", [] { return CheckedFloat(std::divides<>{}, 1.0, 0.0); }, 12},
        {"zero_by_zero", [] { return CheckedFloat(std::divides<>{}, 0.0, 0.0); }, 11},
        {"overflow", [] { return CheckedFloat(std::multiplies<>{}, 1e308, 10.0); }, 13},
        {"sqrt_negative", [] { return CheckedFloat([](double x) { return std::sqrt(x); }, -1.0); }, 11},
        {"log_zero", [] { return CheckedFloat([](double x) { return std::log(x); }, 0.0); }, 12},
        {"exp_overflow", [] { return CheckedFloat([](double x) { return std::exp(x); }, 1000.0); }, 13},
        {"overflow_then_invalid",
         [] { return CheckedFloat([](double a, double b) { return (a * b) - (a * b); }, 1e308, 1e308); }, 13},
        {"underflow_is_quiet", [] { return CheckedFloat(std::multiplies<>{}, 1e-308, 1e-308); }, 0},
        {"ordinary", [] { return CheckedFloat(std::plus<>{}, 0.1, 0.2); }, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodeOf([&] { c.op(); }), c.code) << c.name;
    }
}

TEST(CheckedFloat, MessagesAndLambdaCaptures) {
    try {
        // A volatile divisor is read inside the window, where the lambda runs,
        // so no compiler can fold the division and skip the flag it sets.
        volatile double zero = 0.0;
        // With no operands passed, the lambda gets its value through the capture.
        CheckedFloat([&] { return 5.0 / zero; });
        // Reached only when the division raised nothing, since a throw goes straight to the
        // handler.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Division by zero");
    }
    try {
        CheckedFloat(std::multiplies<>{}, 1e300, 1e300);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Floating point overflow");
    }
    try {
        // The arc cosine is defined from -1 to 1, so 2 is a domain error.
        CheckedFloat([](double x) { return std::acos(x); }, 2.0);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Invalid floating point operation");
    }
    // The product, about 1e-616, is far below the smallest double, so the quiet underflow yields
    // exactly 0.
    EXPECT_EQ(CheckedFloat(std::multiplies<>{}, 1e-308, 1e-308), 0.0);
}

TEST(CheckedFloat, FlagsOfAnEnclosingWindowSurviveAnInnerOne) {
    std::feclearexcept(FE_ALL_EXCEPT);
    // Raised by hand to play an outer calculation that has already overflowed. The addition inside
    // CheckedFloat must neither report this flag as its own nor lose it.
    std::feraiseexcept(FE_OVERFLOW);
    EXPECT_EQ(CheckedFloat(std::plus<>{}, 1.0, 1.0), 2.0);
    EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));
    // Drops the flag raised by hand, so the second half starts from a clean state.
    std::feclearexcept(FE_ALL_EXCEPT);
    // A fault clears the flags, so the next window starts clean.
    EXPECT_EQ(CodeOf([] { CheckedFloat(std::divides<>{}, 1.0, 0.0); }), 12);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO));
}

// A math library that reports through errno alone (mingw-w64's sqrt, log
// and exp leave the flags clear): the window still raises the right code.
TEST(CheckedFloat, ErrnoOnlyFaultsGetTheirCodes) {
    // ERANGE alone does not decide the code: the rows expect 12 for an infinity at operand 0, 13
    // for an infinity at operand 1000, and no fault when the result is 0.
    const struct {
        const char* name;
        int error;
        double result;
        double operand;
        uint8_t code;
    } cases[] = {
        {"domain_error", EDOM, std::numeric_limits<double>::quiet_NaN(), -1.0, 11},
        {"pole_at_zero", ERANGE, -std::numeric_limits<double>::infinity(), 0.0, 12},
        {"overflow", ERANGE, std::numeric_limits<double>::infinity(), 1000.0, 13},
        {"underflow_is_quiet", ERANGE, 0.0, -1000.0, 0},
        {"no_error", 0, 2.0, 4.0, 0},
    };
    for (const auto& c : cases) {
        const uint8_t code = CodeOf([&] {
            CheckedFloat(
                [&](double) {
                    // Sets errno as a library function would and returns the row's fixed result.
                    // The operand is ignored here but still reaches CheckedFloat as an argument.
                    errno = c.error;
                    return c.result;
                },
                c.operand);
        });
        EXPECT_EQ(code, c.code) << c.name;
    }
}

TEST(CheckedToInt64, RoundsHalvesToEvenInsideTheRange) {
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The same holds at the edges:
    // -9223372036854775807.5 lies between ...807 and ...808, and the even one is exactly
    // INT64_MIN, so it is still in range. These rows need a long double with a 64-bit mantissa;
    // doubles just below 2^63 are 1024 apart.
    const struct {
        long double value;
        int64_t expected;
    } cases[] = {
        {2.5L, 2},
        {3.5L, 4},
        {-2.5L, -2},
        {-3.5L, -4},
        {0.49999999999999999L, 0},
        {-9223372036854775808.0L, std::numeric_limits<int64_t>::min()},
        {9223372036854775807.0L, std::numeric_limits<int64_t>::max()},
        {9223372036854775806.5L, 9223372036854775806},  // half, to even
        {-9223372036854775806.5L, -9223372036854775806},
        {-9223372036854775807.5L, std::numeric_limits<int64_t>::min()},
    };
    // The cast affects the failure message alone, where the rows near 2^63 look alike.
    for (const auto& c : cases) EXPECT_EQ(CheckedToInt64(c.value), c.expected) << static_cast<double>(c.value);
}

// Regression: 2^63 - 0.5 is a long double and rounds (to even) to 2^63, one
// past the range; it once went through the increment of INT64_MAX.
TEST(CheckedToInt64, OutsideTheRangeRaisesInvalidOperation) {
    // The finite values near the limits lie just past them after rounding. NaN compares false with
    // everything, so a range check has to be phrased so that it does not slip through.
    for (long double v :
         {9223372036854775807.5L, 9223372036854775808.0L, -9223372036854775809.0L, 1e30L, -1e30L,
          std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::quiet_NaN()}) {
        EXPECT_EQ(CodeOf([v] { CheckedToInt64(v); }), 11) << static_cast<double>(v);
    }
}

TEST(CheckedIntegerDivision, ChecksDivisorAndTheOverflowingQuotient) {
    // Quotients are cut toward zero and the remainder takes the dividend's sign: -7 is 2 * -3 - 1,
    // and 7 is -2 * -3 + 1.
    EXPECT_EQ(CheckedDiv(7, 2), 3);
    EXPECT_EQ(CheckedDiv(-7, 2), -3);
    EXPECT_EQ(CheckedMod(-7, 2), -1);
    EXPECT_EQ(CheckedMod(7, -2), 1);
    // The smallest number is a valid dividend; it overflows with the divisor -1 alone.
    EXPECT_EQ(CheckedDiv(std::numeric_limits<int64_t>::min(), 1), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(CheckedDiv32(-9, 4), -2);
    EXPECT_EQ(CheckedMod32(-9, 4), -1);

    const int64_t min64 = std::numeric_limits<int64_t>::min();
    const int32_t min32 = std::numeric_limits<int32_t>::min();
    // A zero integer divisor gives code 6, while the floating-point division above gives 12,
    // though both carry the same message.
    EXPECT_EQ(CodeOf([] { CheckedDiv(1, 0); }), 6);
    EXPECT_EQ(CodeOf([] { CheckedMod(1, 0); }), 6);
    EXPECT_EQ(CodeOf([&] { CheckedDiv(min64, -1); }), 8);
    // The remainder would be 0 in mathematics, but the quotient 2^63 does not fit and C++ leaves
    // the operation undefined, so it raises the same code as the division.
    EXPECT_EQ(CodeOf([&] { CheckedMod(min64, -1); }), 8);
    EXPECT_EQ(CodeOf([] { CheckedDiv32(1, 0); }), 6);
    EXPECT_EQ(CodeOf([&] { CheckedDiv32(min32, -1); }), 8);
    EXPECT_EQ(CodeOf([&] { CheckedMod32(min32, -1); }), 8);
    try {
        CheckedDiv(1, 0);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Division by zero");
    }
    try {
        CheckedDiv(min64, -1);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Integer overflow");
    }
}

}  // namespace
