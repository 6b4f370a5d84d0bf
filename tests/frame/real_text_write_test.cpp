// SPDX-License-Identifier: MIT
// WriteRealText and RealToStr at the edges of their roads: powers of ten and
// their neighbours, the top and bottom of the exact integer range (10^-5 and
// 10^15), halves of the 15th digit, subnormals, zero, the largest double and
// negative values; every digit of each four-digit group; amounts with
// cents; and the buffer the text is written into.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/RealText.h"
#include "frame/Share.h"

namespace {

struct TextCase {
    const char* Name;
    double Value;
    std::string Text;
};

const TextCase kTextCases[] = {
    {"zero", 0.0, "0"},
    {"minus_zero", -0.0, "0"},
    // powers of ten and the doubles next to them
    {"ten_to_minus_6", 1e-6, "0.000001"},
    {"ten_to_minus_5", 1e-5, "0.00001"},
    {"below_ten_to_minus_5", std::nextafter(1e-5, 0.0), "0.00001"},
    {"tenth", 0.1, "0.1"},
    {"below_tenth", std::nextafter(0.1, 0.0), "0.1"},
    {"above_tenth", std::nextafter(0.1, 1.0), "0.1"},
    {"below_one", std::nextafter(1.0, 0.0), "1"},
    {"one", 1.0, "1"},
    {"above_one", std::nextafter(1.0, 2.0), "1"},
    {"ten", 10.0, "10"},
    {"ten_to_14", 1e14, "100000000000000"},
    {"ten_to_22", 1e22, "1" + std::string(22, '0')},
    {"below_ten_to_23", 1e23, "1" + std::string(23, '0')},  // the double is 9.999999999999999e22
    // the top of the exact range and past it
    {"fifteen_nines", 999999999999999.0, "999999999999999"},
    {"fifteen_nines_and_three_eighths", 999999999999999.375, "999999999999999"},
    {"below_ten_to_15", std::nextafter(1e15, 0.0), "1000000000000000"},
    {"ten_to_15", 1e15, "1000000000000000"},
    {"above_ten_to_15", std::nextafter(1e15, 2e15), "1000000000000000"},
    {"two_to_52", 4503599627370496.0, "4503599627370500"},
    {"two_to_53", 9007199254740992.0, "9007199254740990"},
    {"ten_to_16", 1e16, "10000000000000000"},
    {"above_ten_to_16", 10000000000000002.0, "10000000000000000"},
    // halves of the 15th digit, exactly representable: to the even neighbour
    {"half_down_to_even_8", 999999999999998.5, "999999999999998"},
    {"half_up_to_even_0", 999999999999999.5, "1000000000000000"},
    {"half_of_hundredths_down", 1234567890123.125, "1234567890123.12"},
    {"half_of_hundredths_up", 1234567890123.375, "1234567890123.38"},
    {"half_below_one_up_to_even_8", 0.1000213623046875, "0.100021362304688"},    // 6555 / 2^16
    {"half_below_one_down_to_even_2", 0.1000518798828125, "0.100051879882812"},  // 6557 / 2^16
    // exact binary fractions with fewer than 15 digits
    {"two_to_minus_15", 0.000030517578125, "0.000030517578125"},
    {"two_to_minus_17", 0.00000762939453125, "0.00000762939453125"},
    {"eighths", 0.375, "0.375"},
    // subnormals and the bottom of the normal range
    {"smallest_subnormal", 4.9406564584124654e-324, "0." + std::string(323, '0') + "494065645841247"},
    {"largest_subnormal", 2.2250738585072009e-308, "0." + std::string(307, '0') + "22250738585072"},
    {"smallest_normal", DBL_MIN, "0." + std::string(307, '0') + "22250738585072"},
    // the largest doubles: rounded toward zero so the text reads back
    {"largest", DBL_MAX, "179769313486231" + std::string(294, '0')},
    {"negative_largest", -DBL_MAX, "-179769313486231" + std::string(294, '0')},
    // negative values on every road
    {"negative_half", -0.5, "-0.5"},
    {"negative_ten_to_minus_5", -1e-5, "-0.00001"},
    {"negative_fifteen_digits", -123456789012345.0, "-123456789012345"},
    {"negative_fraction_of_fifteen", -0.333333333333333314829616256247, "-0.333333333333333"},
    {"negative_large", -1e20, "-100000000000000000000"},
    {"negative_subnormal", -4.9406564584124654e-324, "-0." + std::string(323, '0') + "494065645841247"},
    {"infinity", HUGE_VAL, "INF"},
    {"negative_infinity", -HUGE_VAL, "-INF"},
    {"nan", std::nan(""), "NAN"},
};

// The text fills the buffer only up to its length, and never writes past
// kRealTextCapacity: the bytes after it keep their mark.
std::string Written(double value) {
    char buffer[kRealTextCapacity + 16];
    std::memset(buffer, '#', sizeof buffer);
    const size_t length = WriteRealText(value, buffer);
    EXPECT_LE(length, kRealTextCapacity);
    for (size_t i = kRealTextCapacity; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#') << "byte " << i;
    return std::string(buffer, length);
}

TEST(RealToStrBoundaries, EveryRoadAtItsEdges) {
    for (const TextCase& c : kTextCases) {
        EXPECT_EQ(Written(c.Value), c.Text) << c.Name;
        EXPECT_EQ(RealToStr(c.Value), c.Text) << c.Name;
    }
}

// The longest text fills the buffer exactly.
TEST(RealToStrBoundaries, TheLongestTextFillsTheCapacity) {
    EXPECT_EQ(Written(-4.9406564584124654e-324).size(), kRealTextCapacity);
}

// Each four-digit group of the 15 digits takes every value from 0000 to
// 9999 while the other digits hold a fixed pattern; integers below 10^15
// are shown with all their digits, as printf's "%.0f" shows them.
TEST(RealToStrBoundaries, EveryFourDigitGroupInEveryPlace) {
    struct Place {
        const char* Name;
        double Scale;  // the group's lowest digit is worth this
        double Rest;   // the other digits
    };
    const Place places[] = {
        {"digits_12_to_15", 1.0, 123456789010000.0},
        {"digits_8_to_11", 1e4, 123456700005678.0},
        {"digits_4_to_7", 1e8, 123000012345678.0},
        {"digits_1_to_4", 1e11, 12345678901.0},
    };
    for (const Place& p : places) {
        int differences = 0;
        for (int group = 0; group < 10000; ++group) {
            const double v = p.Rest + group * p.Scale;
            if (v < 1.0) continue;
            char want[32];
            std::snprintf(want, sizeof want, "%.0f", v);
            if (RealToStr(v) != want && ++differences <= 5) ADD_FAILURE() << p.Name << ": " << want;
        }
        EXPECT_EQ(differences, 0) << p.Name;
    }
}

// Amounts with cents and thousandths, as the keypad's results mostly are:
// the shortest decimal, without the zeros at its end.
TEST(RealToStrBoundaries, AmountsWithFewDecimals) {
    int differences = 0;
    for (int scale = 10; scale <= 1000; scale *= 10) {
        for (int i = -100000; i <= 100000; ++i) {
            const double v = static_cast<double>(i) / scale;
            char want[48];
            std::snprintf(want, sizeof want, "%.3f", v);
            std::string text = want;
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.') text.pop_back();
            if (RealToStr(v) != text && ++differences <= 5) ADD_FAILURE() << text << " shown as " << RealToStr(v);
        }
    }
    EXPECT_EQ(differences, 0);
}

}  // namespace
