// SPDX-License-Identifier: MIT
// ReadDecimal: where a number ends, blanks around the exponent, the range
// limits, and texts with more digits than any double needs.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "frame/RealText.h"

namespace {

// Feeds decimal texts to ReadDecimal and checks the double it returns, how many characters it took
// and whether it reported overflow. One parameterized test runs a table of mostly short texts, a
// row giving the text, the blanks flag and the three expected results. Two further tests build
// texts with thousands of digits, where exponent and digit count cancel out or a far digit decides
// the rounding. Values are compared exactly, so an expected value must be the double nearest to
// its text.
struct DecimalCase {
    const char* Name;
    std::string Text;
    bool Blanks;
    double Value;
    size_t Length;
    bool Overflow;
};
// googletest finds this overload through the namespace of DecimalCase, so the two must stay
// together; without it a failing row is printed as raw bytes.
void PrintTo(const DecimalCase& c, std::ostream* os) { *os << c.Name; }

class ReadDecimalTable : public ::testing::TestWithParam<DecimalCase> {};

// Overflow comes back as a flag, not an exception: the value is then a positive 0, even for
// "-1e309", and Length still covers the whole number, 6 characters there.
TEST_P(ReadDecimalTable, ValueLengthAndRange) {
    const DecimalCase& c = GetParam();
    const TDecimalRead r = ReadDecimal(c.Text, c.Blanks);
    EXPECT_EQ(r.Overflow, c.Overflow) << '"' << c.Text << '"';
    EXPECT_EQ(r.Length, c.Length) << '"' << c.Text << '"';
    EXPECT_EQ(r.Value, c.Value) << '"' << c.Text << '"';  // exact: the nearest double
    // -0.0 == 0.0 holds, so the comparison above cannot tell "-0" from "0"; the sign bit can.
    EXPECT_EQ(std::signbit(r.Value), std::signbit(c.Value)) << '"' << c.Text << '"';
}

// About 1e400 without an exponent, so the digit count alone has to cause the overflow. It must
// stay above kCases, which copies it: these objects are initialized in the order of their
// definitions.
const std::string kDigits400(400, '9');

// In "1e+" no digit follows the sign, so the "e" is not part of the number and Length is 1.
// "9007199254740993" is 2^53 + 1, halfway between two doubles, and goes to the even one, 2^53.
const DecimalCase kCases[] = {
    {"integer", "42", false, 42, 2, false},
    {"fraction", "3.25", false, 3.25, 4, false},
    {"leading_point", ".5", false, 0.5, 2, false},
    {"trailing_point", "5.", false, 5, 2, false},
    {"signs", "-7", false, -7, 2, false},
    {"plus_sign", "+.5", false, 0.5, 3, false},
    {"exponent", "1.5e-3", false, 0.0015, 6, false},
    {"upper_exponent", "2E+3", false, 2000, 4, false},
    {"point_nine_five", "0.95", false, 0.95, 4, false},
    {"exponent_form", "6.59705e7", false, 65970500, 9, false},
    {"beyond_2_to_53", "9007199254740993", false, 9007199254740992, 16, false},
    {"twenty_digits", "12345678901234567890", false, 12345678901234567890.0, 20, false},
    {"twenty_digit_fraction", "0.12345678901234567890", false, 0.1234567890123456789, 22, false},
    {"leading_zeros", "000000000000000000000000000012.5", false, 12.5, 32, false},
    // where the number ends
    {"lone_point", ".", false, 0, 0, false},
    {"lone_sign", "-", false, 0, 0, false},
    {"empty", "", false, 0, 0, false},
    {"letters", "abc", false, 0, 0, false},
    {"second_point", "1.2.3", false, 1.2, 3, false},
    {"comma", "2,5", false, 2, 1, false},
    {"open_exponent", "1e", false, 1, 1, false},
    {"exponent_sign_only", "1e+", false, 1, 1, false},
    {"two_exponent_signs", "1e+-5", false, 1, 1, false},
    {"exponent_then_letter", "5e2x", false, 500, 3, false},
    {"exponent_then_point", "1e5.5", false, 1e5, 3, false},
    // blanks: part of the exponent only when asked for, never after it
    {"blank_ends_number", "2 e - 3", false, 2, 1, false},
    {"blanks_around_exponent", "2 e - 3", true, 0.002, 7, false},
    {"tab_before_e", "4\te2", true, 400, 4, false},
    {"trailing_blank_not_counted", "12 ", true, 12, 2, false},
    {"blank_after_open_exponent", "1 e ", true, 1, 1, false},
    {"blank_inside_digits", "1 2", true, 1, 1, false},
    // zeros: 0 whatever the exponent, with the sign
    {"zero", "0", false, 0, 1, false},
    {"negative_zero", "-0", false, -0.0, 2, false},
    {"zero_huge_exponent", "0e5000", false, 0, 6, false},
    {"zero_fraction_huge_exponent", "-0.000e99999999999999999999", false, -0.0, 27, false},
    // the range
    {"largest_double", "1.7976931348623157e308", false, DBL_MAX, 22, false},
    {"rounds_to_largest", "1.7976931348623158e308", false, DBL_MAX, 22, false},
    {"beyond_largest", "1.7976931348623159e308", false, 0, 22, true},
    {"overflow", "1e400", false, 0, 5, true},
    {"negative_overflow", "-1e309", false, 0, 6, true},
    {"overflow_by_digits", kDigits400, false, 0, 400, true},
    {"exponent_beyond_64_bits", "1e99999999999999999999", false, 0, 22, true},
    {"smallest_subnormal", "4.9406564584124654e-324", false, 4.9406564584124654e-324, 23, false},
    {"half_smallest_rounds_up", "2.4703282292062328e-324", false, 4.9406564584124654e-324, 23, false},
    {"below_half_smallest", "2.4703282292062327e-324", false, 0, 23, false},
    {"underflow", "1e-400", false, 0, 6, false},
    {"negative_underflow", "-1e-400", false, -0.0, 7, false},
    {"exponent_below_64_bits", "1e-99999999999999999999", false, 0, 23, false},
    {"smallest_normal", "2.2250738585072014e-308", false, DBL_MIN, 23, false},
};

// The row names become test names, so they must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReadDecimalTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Digits and exponent offset each other however far apart they are.
TEST(ReadDecimal, LongMantissasMeetTheExponent) {
    // 5000 zeros and a 1 make 10^-5001, which the exponent lifts back to 1. Limiting the exponent
    // before the zeros are counted would give a wrong value.
    EXPECT_EQ(ReadDecimal("0." + std::string(5000, '0') + "1e5001").Value, 1.0);
    EXPECT_EQ(ReadDecimal("1" + std::string(5000, '0') + "e-5000").Value, 1.0);
    EXPECT_EQ(ReadDecimal("1" + std::string(5000, '0') + "e-4700").Value, 1e300);
    // 10^5000 * 10^-4691 is 10^309, just past the largest double, although the exponent written is
    // negative.
    EXPECT_TRUE(ReadDecimal("1" + std::string(5000, '0') + "e-4691").Overflow);
    // Digits too far back to change the value still belong to the number: Length must be 100002.
    const std::string many = "0." + std::string(100000, '5');
    const TDecimalRead r = ReadDecimal(many);
    EXPECT_EQ(r.Length, many.size());
    EXPECT_EQ(r.Value, 0.5555555555555556);
}

// 1 + 2^-53 is the midpoint between 1 and the next double: exactly on it,
// the even neighbour 1 wins; a nonzero digit any distance behind it, past
// the digits that are kept in full, tips it to the next double.
TEST(ReadDecimal, DigitsFarBehindTheMidpointStillCount) {
    const std::string midpoint = "1.00000000000000011102230246251565404236316680908203125";
    const double next = 1.0000000000000002;
    EXPECT_EQ(ReadDecimal(midpoint).Value, 1.0);
    EXPECT_EQ(ReadDecimal(midpoint + std::string(2000, '0')).Value, 1.0);
    // The lone 1 sits 2001 places behind the midpoint's last digit, yet the text is now above the
    // midpoint.
    EXPECT_EQ(ReadDecimal(midpoint + std::string(2000, '0') + "1").Value, next);
    EXPECT_EQ(ReadDecimal(midpoint + std::string(2000, '0') + "1e0").Value, next);
    std::string below = midpoint;
    // The text now ends in ...3124 and then nines, which stays below ...3125 however many follow,
    // so the dropped digits must not push it past the midpoint.
    below.back() = '4';
    EXPECT_EQ(ReadDecimal(below + std::string(2000, '9')).Value, 1.0);
}

// RealFifteenDigits takes one of four roads by the value: exact integer
// arithmetic from 1e-5 to 1e15, the shortest round-trip digits when there
// are at most 15 of them, those digits rounded when their dropped part lies
// clear of a half, and the C++ library's 15-digit rounding otherwise (also
// for every subnormal). A case for each road, with the C library's "%.14e".
TEST(RealFifteenDigits, EveryRoadGivesTheCorrectlyRoundedDigits) {
    struct Case {
        const char* Name;
        double Value;
        const char* Digits;
        int N;
    };
    const Case cases[] = {
        {"exact_range_fraction", 0.1 + 0.2, "300000000000000", 0},
        {"exact_range_tie_to_even", 100000000000000.5, "100000000000000", 15},
        {"exact_range_carry", 999999999999999.5, "100000000000000", 16},
        {"shortest_large", 1e20, "100000000000000", 21},
        {"shortest_small", 4.35e-8, "435000000000000", -7},
        {"shortest_rounded_down", 1.0 / 3.0 * 1e-7, "333333333333333", -7},
        {"shortest_rounded_up_with_carry", 9.999999999999997e20, "100000000000000", 22},
        {"near_half_short_of_the_carry", 9.999999999999995e20, "999999999999999", 21},
        {"near_half_above_range", 1.234567890123455e20, "123456789012346", 21},
        {"near_half_below_range", 9.876543210987655e-9, "987654321098765", -8},
        {"near_half_with_low_exact_value", 1.000000000000005e-7, "100000000000000", -6},
        {"smallest_subnormal", 4.9406564584124654e-324, "494065645841247", -323},
        {"smallest_normal", DBL_MIN, "222507385850720", -307},
        {"largest", DBL_MAX, "179769313486232", 309},
    };
    for (const Case& c : cases) {
        char digits[16] = {};
        int significant = 0;
        EXPECT_EQ(RealFifteenDigits(c.Value, digits, significant), c.N) << c.Name;
        EXPECT_EQ(std::string(digits, 15), c.Digits) << c.Name;
        const std::string trimmed = std::string(c.Digits).substr(0, std::string(c.Digits).find_last_not_of('0') + 1);
        EXPECT_EQ(significant, static_cast<int>(trimmed.size())) << c.Name;
    }
}

}  // namespace
