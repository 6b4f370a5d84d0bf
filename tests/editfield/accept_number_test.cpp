// SPDX-License-Identifier: MIT
// The number grammar of the amount field and the value of an accepted text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editfield/AcceptNumber.h"

namespace {

struct NumberCase {
    const char* Name;
    std::string Text;  // lower case, as the field hands it over
    bool Accepted;
    double Value;  // checked when accepted
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.Name; }

class AcceptNumberTable : public ::testing::TestWithParam<NumberCase> {};

TEST_P(AcceptNumberTable, GrammarAndValue) {
    const NumberCase& c = GetParam();
    TData value;
    MakeInt(value, 77);
    EXPECT_EQ(AcceptNumber(c.Text, value), c.Accepted) << '"' << c.Text << '"';
    EXPECT_EQ(IsNumberText(c.Text), c.Accepted || std::string(c.Name).rfind("out_of_range", 0) == 0);
    if (c.Accepted) {
        EXPECT_EQ(value.Kind, KindReal);
        EXPECT_EQ(value.RealValue, c.Value) << '"' << c.Text << '"';  // exactly the nearest double
    } else {
        EXPECT_EQ(value.Kind, KindInt) << "a rejected text leaves the value alone";
        EXPECT_EQ(value.IntValue, 77);
    }
}

const NumberCase Cases[] = {
    // accepted forms
    {"digits", "12", true, 12},
    {"trailing_point", "1.", true, 1},
    {"point_then_fraction", ".5", true, 0.5},
    {"plus_sign", "+3", true, 3},
    {"trailing_blank", "12 ", true, 12},
    {"trailing_tab", "12\t", true, 12},
    {"exponent", "1e5", true, 1e5},
    {"upper_exponent_lowered", "1e3", true, 1000},
    // Regression: the value stopped at the first blank, so this was worth 2
    // in the field while the evaluator reads the same text as 0.002.
    {"blanks_around_exponent_sign", "2 e - 3", true, 0.002},
    {"exponent_sign_no_blank", "2e-3", true, 0.002},
    {"negative_fraction", "-.5", true, -0.5},
    {"zero", "0", true, 0},
    {"fraction", "3.25", true, 3.25},
    {"exponent_plus", "1e+2", true, 100},
    {"blank_then_exponent", "4 e2", true, 400},
    {"tiny_is_zero", "1e-400", true, 0},
    // Regression: the digit-by-digit sums missed the nearest double.
    {"point_nine_five", "0.95", true, 0.95},
    {"exponent_form", "6.59705e7", true, 65970500},
    // Regression: the power of ten overflowed before the multiplication by 0.
    {"zero_huge_exponent", "0e5000", true, 0},
    // The largest text the display shows.
    {"largest_display_text", "179769313486231" + std::string(294, '0'), true, 1.79769313486231e308},
    // unfinished numbers: rejected as they stand, accepted once a digit follows
    {"lone_minus", "-", false, 0},
    {"lone_point", ".", false, 0},
    {"signed_point", "-.", false, 0},
    {"open_exponent", "1e", false, 0},
    {"open_exponent_sign", "1e-", false, 0},
    {"open_exponent_blank_sign", "1e +", false, 0},
    // rejected
    {"empty", "", false, 0},
    {"blank_after_exponent", "1e5 ", false, 0},
    {"leading_blank", " 12", false, 0},
    {"comma", "1,5", false, 0},
    {"two_points", "1.2.3", false, 0},
    {"two_signs", "--1", false, 0},
    {"letter", "12a", false, 0},
    {"exponent_first", "e5", false, 0},
    {"two_exponents", "1e5e5", false, 0},
    {"blank_inside_digits", "1 2", false, 0},
    {"upper_case_unlowered", "1E5", false, 0},
    {"hex", "0x10", false, 0},
    // regression: a number beyond the double range used to escape as an
    // overflow error out of the change notification
    {"out_of_range", "1e400", false, 0},
    {"out_of_range_blanks_in_exponent", "1 e 400", false, 0},
    {"out_of_range_just_above_largest", "1.7976931348623159e308", false, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, AcceptNumberTable, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(AcceptNumber, UnfinishedNumbersCompleteWithADigit) {
    // The field tells an unfinished number from a wrong one by appending "0".
    for (const char* text : {"-", ".", "-.", "1e", "1e-", "1e +", ""}) {
        TData v;
        EXPECT_FALSE(AcceptNumber(text, v)) << text;
        EXPECT_TRUE(AcceptNumber(std::string(text) + "0", v)) << text;
    }
    for (const char* text : {" 12", "1,5", "1.2.3", "--1", "1e5 "}) {
        TData v;
        EXPECT_FALSE(AcceptNumber(std::string(text) + "0", v)) << text;
    }
}

TEST(AcceptNumber, HugeTextsAreHandled) {
    TData v;
    // Hundreds of digits leave the double range: rejected, no error escapes.
    EXPECT_FALSE(AcceptNumber(std::string(400, '9'), v));
    std::string many(100000, '1');
    EXPECT_FALSE(AcceptNumber(many, v));
    // Many fraction digits stay in range.
    std::string fraction = "0." + std::string(100000, '5');
    ASSERT_TRUE(AcceptNumber(fraction, v));
    EXPECT_NEAR(v.RealValue, 0.5555555555, 1e-9);
    EXPECT_FALSE(AcceptNumber(std::string(100000, ' '), v));
}

}  // namespace
