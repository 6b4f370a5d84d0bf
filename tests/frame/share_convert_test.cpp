// SPDX-License-Identifier: MIT
// Value conversions: integer and real text formats both ways, halves to
// even, the TData conversions and the two conversions that raise.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "frame/Share.h"
#include "frame/err.h"

namespace {

// Checks the conversions between numbers, text and TData against tables of expected results. Most
// table rows are tested twice, once by calling the conversion directly and once through a TData
// filled by MakeReal or MakeStr, so both paths must agree. Text that is no number gives 0 and
// integers wrap modulo 2^32 without an error. A text beyond the double range and a real beyond the
// 64-bit integer range raise an Exception instead, whose code and message are compared too.
struct RealCase {
    const char* name;
    double value;
    std::string text;
};
// Shows the row's name when a case fails, in place of a byte dump of the struct.
void PrintTo(const RealCase& c, std::ostream* os) { *os << c.name; }

// Reals are shown with at most 15 significant digits, without an exponent or trailing fraction
// zeros. 0.1 + 0.2 is 0.30000000000000004, rounds to 0.300000000000000 and is shown as "0.3".
// 1234567890123445 has 16 digits and is an exact tie, so the 15th digit stays at the even 4; in
// ...455 it goes from 5 to 6. Minus zero loses its sign.
const RealCase kRealCases[] = {
    {"two_and_a_half", 2.5, "2.5"},
    {"hundred", 100, "100"},
    {"five_hundredths", 0.05, "0.05"},
    {"one_third", 1.0 / 3.0, "0.333333333333333"},
    {"ten_to_20", 1e20, "100000000000000000000"},
    {"eighteen_digits", 123456789012345678.0, "123456789012346000"},
    {"minus_seven", -7, "-7"},
    {"point_one_plus_point_two", 0.1 + 0.2, "0.3"},
    {"ten_to_minus_5", 1e-5, "0.00001"},
    {"minus_zero", -0.0, "0"},
    {"zero", 0.0, "0"},
    {"one", 1, "1"},
    {"two_thirds_rounds_up", 2.0 / 3.0, "0.666666666666667"},
    {"fifteen_digits_exact", 123456789012345.0, "123456789012345"},
    {"sixteen_digits_round_even_down", 1234567890123445.0, "1234567890123440"},
    {"sixteen_digits_round_even_up", 1234567890123455.0, "1234567890123460"},
    {"carry_into_new_digit", 9999999999999999.0, "10000000000000000"},
    {"just_below_1e13", 9999999999999.999, "10000000000000"},
    {"scale_boundary_5e12", 5e12, "5000000000000"},
    {"below_scale_boundary", 4999999999999.5, "4999999999999.5"},
    {"negative_fraction", -0.125, "-0.125"},
    {"pi", 3.141592653589793, "3.14159265358979"},
    {"max_int32", 2147483647.0, "2147483647"},
    {"tiny", 1.5e-10, "0.00000000015"},
    // Regression: the rounding carried into a sixteenth digit (or left
    // fourteen) when the scaling stopped at thirteen integer digits.
    {"fifteen_nines", 999999999999999.0, "999999999999999"},
    {"fifteen_nines_fraction", 0.999999999999999, "0.999999999999999"},
    {"fourteen_nines_and_a_tenth", 99999999999999.9, "99999999999999.9"},
    {"nines_then_five", 9.99999999999995, "9.99999999999995"},
    // Regression: extended-precision scaling at the exponent extremes missed
    // the correctly rounded digits.
    {"large_exponent", 4.264180797951915e+229, "426418079795191" + std::string(215, '0')},
    {"small_exponent", 1.837483948223335e-252, "0." + std::string(251, '0') + "183748394822334"},
    {"largest_double_toward_zero", 1.7976931348623157e308, "179769313486231" + std::string(294, '0')},
    {"first_double_rounding_past_the_top", 1.797693134862315e308, "179769313486231" + std::string(294, '0')},
    {"last_double_rounding_below_the_top", 1.7976931348623145e308, "179769313486231" + std::string(294, '0')},
    {"negative_largest", -1.7976931348623157e308, "-179769313486231" + std::string(294, '0')},
};

class RealToStrTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealToStrTest, FormatsAsShown) {
    const RealCase& c = GetParam();
    EXPECT_EQ(RealToStr(c.value), c.text);
    // The TData path must give the same text as the direct call.
    TData d;
    MakeReal(d, c.value);
    EXPECT_EQ(ToString(d), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, RealToStrTest, ::testing::ValuesIn(kRealCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RealToStrExtremes, HugeAndTinyValuesArePositionalWithoutExponent) {
    const std::string big = RealToStr(1.7976931348623157e308);
    // 15 digits and 294 zeros.
    EXPECT_EQ(big.size(), 309u);
    EXPECT_EQ(big.substr(0, 15), "179769313486231");  // toward zero: the rounding up would overflow
    // npos here means that nothing but zeros follows the 15 digits.
    EXPECT_EQ(big.find_first_not_of('0', 15), std::string::npos);
    EXPECT_EQ(StrToReal(big), 1.79769313486231e308);  // reads back as a number

    // The value is about 4.94065645841247e-324, so 323 zeros stand between the point and the first
    // digit. With the three characters of "-0." in front, the digits begin at index 326.
    const std::string small = RealToStr(-5e-324);  // the smallest subnormal
    EXPECT_EQ(small.substr(0, 3), "-0.");
    EXPECT_EQ(small.find_first_not_of('0', 3), 3u + 323u);
    EXPECT_EQ(small.substr(326), "494065645841247");
}

TEST(IntToStr, Formats) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(7), "7");
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
    // The magnitude 2147483648 does not fit in int32_t, so the minimum cannot be formatted by
    // negating it in that type first.
    EXPECT_EQ(IntToStr(std::numeric_limits<int32_t>::min()), "-2147483648");
}

struct IntTextCase {
    const char* name;
    const char* text;
    int32_t value;
};
void PrintTo(const IntTextCase& c, std::ostream* os) { *os << c.name; }

// Reading stops at the first character that does not fit, and without a digit before it the result
// is 0; a leading blank is not skipped. Larger numbers keep their low 32 bits: 4294967297 is 2^32
// + 1 and gives 1. The twenty-digit row is also beyond the signed 64-bit range, so it checks that
// wrapping holds there as well.
const IntTextCase kIntTextCases[] = {
    {"empty", "", 0},
    {"lone_minus", "-", 0},
    {"lone_plus", "+", 0},
    {"plain", "123", 123},
    {"negative", "-45", -45},
    {"plus_sign", "+45", 45},
    {"leading_blank", " 12", 0},
    {"trailing_letters", "12abc", 12},
    {"letters", "abc", 0},
    {"two_signs", "+-5", 0},
    {"wraps_to_min", "2147483648", std::numeric_limits<int32_t>::min()},
    {"negative_min", "-2147483648", std::numeric_limits<int32_t>::min()},
    {"wraps_modulo", "4294967297", 1},
    {"leading_zeros", "0007", 7},
    {"twenty_digits_wrap", "12345678901234567890", -350287150},  // modulo 2^32
};

class StrToIntTest : public ::testing::TestWithParam<IntTextCase> {};

TEST_P(StrToIntTest, Parses) {
    const IntTextCase& c = GetParam();
    EXPECT_EQ(StrToInt(c.text), c.value);
    // A string TData is parsed by the same rules, wrapping included.
    TData d;
    MakeStr(d, c.text);
    EXPECT_EQ(ToInteger(d), c.value);
}

INSTANTIATE_TEST_SUITE_P(Table, StrToIntTest, ::testing::ValuesIn(kIntTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RealTextCase {
    const char* name;
    const char* text;
    double value;
};
void PrintTo(const RealTextCase& c, std::ostream* os) { *os << c.name; }

// Unlike ReadDecimal with its blanks flag set, StrToReal ends the number at a blank, so "1 e5" is
// 1. Results too small for a double become 0 without raising, and a zero mantissa stays 0 whatever
// its exponent; overflow has its own test below.
const RealTextCase kRealTextCases[] = {
    {"empty", "", 0.0},
    {"milli_exponent", "1.5e-3", 0.0015},
    {"minus_point_five", "-.5", -0.5},
    {"comma_ends_scan", "2,5", 2.0},
    {"bare_exponent", "1e", 1.0},
    {"two_signs", "+-5", 0.0},
    {"plain", "42", 42.0},
    {"fraction", "3.25", 3.25},
    {"second_point_ends", "1.2.3", 1.2},
    {"upper_e", "2E3", 2000.0},
    {"plus_exponent", "2e+2", 200.0},
    {"exponent_stops_at_letter", "5e2x", 500.0},
    {"letters", "abc", 0.0},
    {"leading_blank", " 1", 0.0},
    {"tiny_exponent_is_quiet", "1e-400", 0.0},
    {"huge_negative_exponent", "1e-2147483648", 0.0},
    {"zero_with_large_exponent", "0e400", 0.0},
    // Regression: the exponent wrapped modulo 2^32, so this was worth 1.
    {"exponent_beyond_32_bits_negative", "1e-4294967296", 0.0},
    {"largest_double", "1.7976931348623157e308", 1.7976931348623157e308},
    {"blank_ends_scan", "1 e5", 1.0},
    {"exponent_sign_only", "1e+", 1.0},
    // Regression: the digit-by-digit sums missed the nearest double.
    {"point_nine_five", "0.95", 0.95},
    {"exponent_form", "6.59705e7", 65970500.0},
    {"many_fraction_digits", "0.1000000000000000055511151231257827", 0.1},
    // Regression: the power of ten overflowed before the multiplication by 0.
    {"zero_mantissa_huge_exponent", "0e99999", 0.0},
    {"zero_mantissa_beyond_long_double", "0e5000", 0.0},
};

class StrToRealTest : public ::testing::TestWithParam<RealTextCase> {};

TEST_P(StrToRealTest, Parses) {
    const RealTextCase& c = GetParam();
    // A tolerance here would hide an error in the last bit, which the rows such as "0.95" are
    // there to catch.
    EXPECT_EQ(StrToReal(c.text), c.value);  // exactly the nearest double
    TData d;
    MakeStr(d, c.text);
    EXPECT_EQ(ToReal(d), c.value);
}

INSTANTIATE_TEST_SUITE_P(Table, StrToRealTest, ::testing::ValuesIn(kRealTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The texts leave the range in different ways: by a large exponent, by rounding just above the
// largest double, by an exponent too big for 32 or 64 bits, and in the last one by its digits
// alone, without an exponent.
TEST(StrToReal, LeavingTheDoubleRangeRaisesOverflow) {
    // Regression: "1e4294967296" and "1e4294967297" were 1 and 10 (the
    // exponent wrapped modulo 2^32).
    for (const char* text : {"1e400", "-1e309", "1e99999", "1.7976931348623159e308", "1e4294967296", "1e4294967297",
                             "1e99999999999999999999",
                             "1797693134862316000000000000000000000000000000000000000000000000000000000000000000"
                             "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                             "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                             "00000000000000000000000000000000000000000000000000000000000000000000000000000"}) {
        try {
            StrToReal(text);
            // Reached when StrToReal returns normally. The failure is not fatal, so the remaining
            // texts are still tried.
            ADD_FAILURE() << text << " did not raise";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Code, 13) << text;
            EXPECT_EQ(e.Message, "Floating point overflow");
        }
    }
}

// A flag raised before the call must still be set after it; a conversion that cleared the
// floating-point flags for its own use and did not restore them would lose it.
TEST(StrToReal, LeavesTheCallersFloatFlagsAlone) {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_DIVBYZERO);
    EXPECT_EQ(StrToReal("2"), 2.0);
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    // Flags belong to the thread, so the raised one is removed before later tests run.
    std::feclearexcept(FE_ALL_EXCEPT);
}

struct RoundCase {
    double value;
    int32_t expected;
};

// The real is first rounded to a 64-bit integer, halves to even, and then cut to its low 32 bits.
// So 2.5 gives 2 and 3.5 gives 4, while 2147483648 keeps just bit 31 and becomes the smallest
// int32_t.
TEST(ToInteger, RoundsHalvesToEvenAndTakesLow32Bits) {
    const RoundCase cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {-0.5, 0},
        {2.4, 2},
        {2.6, 3},
        {-2.6, -3},
        {0.0, 0},
        {-0.0, 0},
        {1e-300, 0},
        {4294967296.0 + 5, 5},  // 2^32 + 5: low 32 bits
        {2147483648.0, std::numeric_limits<int32_t>::min()},
        {-9223372036854775808.0, 0},  // -2^63 is in range; low bits 0
        {4503599627370497.0, 1},      // 2^52 + 1
    };
    for (const RoundCase& c : cases) {
        TData d;
        MakeReal(d, c.value);
        EXPECT_EQ(ToInteger(d), c.expected) << c.value;
    }
}

TEST(ToInteger, RealOutsideThe64BitRangeRaisesInvalidOperation) {
    // The limits are not symmetric: 2^63 is already too large, but -2^63 is accepted in the test
    // above, so the first failing negative value is the next double below it, -2^63 - 2048. NaN
    // compares false with everything, so a range check has to be written to reject it too.
    for (double v : {9223372036854775808.0, -9223372036854777856.0, 1e300, -1e300,
                     std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        TData d;
        MakeReal(d, v);
        try {
            ToInteger(d);
            ADD_FAILURE() << v << " did not raise";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Code, 11);
            EXPECT_EQ(e.Message, "Invalid floating point operation");
        }
    }
}

// All three value fields are filled with 5, so a conversion that read a field without looking at
// Kind would show up as a 5 instead of the empty string or 0.
TEST(DataConversions, OtherKindsGiveEmptyZero) {
    TData d;
    for (uint8_t kind : {KindNull, KindArray, KindMatrix, KindUnlinked}) {
        d.Kind = kind;
        d.IntValue = 5;
        d.RealValue = 5;
        d.StrValue = "5";
        EXPECT_EQ(ToString(d), "");
        EXPECT_EQ(ToInteger(d), 0);
        EXPECT_EQ(ToReal(d), 0.0);
    }
    // The same d is used again after the loop, so the result must come from the newly made value
    // and not from a 5 left behind.
    MakeInt(d, -12);
    EXPECT_EQ(ToString(d), "-12");
    EXPECT_EQ(ToReal(d), -12.0);
    MakeStr(d, "x");
    EXPECT_EQ(ToString(d), "x");
    MakeReal(d, 0.25);
    EXPECT_EQ(ToReal(d), 0.25);
}

}  // namespace
