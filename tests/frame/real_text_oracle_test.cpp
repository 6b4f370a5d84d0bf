// SPDX-License-Identifier: MIT
// Oracles for the two real conversions. Real to text against the C library's
// exactly rounded "%.14e" on random doubles of every exponent; text to real
// against strtod on random decimal texts, printed doubles and the exact
// midpoints between neighbouring doubles. Both must agree everywhere.
//
// ORMIC_ORACLE_DIVISOR (default 1) divides the sample counts, for slow
// builds such as the sanitizer one.
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "frame/RealText.h"
#include "frame/Share.h"
#include "frame/err.h"

namespace {

int Samples(int count) {
    const char* divisor = std::getenv("ORMIC_ORACLE_DIVISOR");
    const int d = divisor != nullptr ? std::atoi(divisor) : 1;
    return d > 1 ? count / d : count;
}

double FromBits(uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

uint64_t Bits(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// The display text built from the C library's 15 digits, placed as the
// program places them: 0.d1...d15 * 10^n positional, trailing fraction zeros
// removed; the values whose rounding passes the largest double keep the
// digits rounded toward zero.
std::string Expected(double v) {
    if (v == 0.0) return "0";
    char exact[64];
    std::snprintf(exact, sizeof exact, "%.14e", std::fabs(v));
    std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 14);
    const int n = std::atoi(std::strchr(exact, 'e') + 1) + 1;
    if (n == 309 && digits == "179769313486232") digits = "179769313486231";
    std::string text = v < 0 ? "-" : "";
    if (n >= 15) return text + digits + std::string(static_cast<size_t>(n - 15), '0');
    std::string placed = n > 0 ? digits.substr(0, static_cast<size_t>(n)) + "." + digits.substr(static_cast<size_t>(n))
                               : "0." + std::string(static_cast<size_t>(-n), '0') + digits;
    placed.erase(placed.find_last_not_of('0') + 1);
    if (placed.back() == '.') placed.pop_back();
    return text + placed;
}

// RealToStr against Expected; the first ten differences are told.
struct DifferenceCount {
    int Count = 0;
    void Check(double v) {
        const std::string got = RealToStr(v);
        const std::string want = Expected(v);
        if (got != want && ++Count <= 10) {
            char exact[64];
            std::snprintf(exact, sizeof exact, "%.24e", v);
            ADD_FAILURE() << exact << " formatted " << got << ", correctly rounded " << want;
        }
    }
};

// Random bit patterns: every exponent, normal and subnormal, is as likely
// as every other; values a hair from a rounding half of the 15th digit and
// the top of the range are added, where a scaling or a carry goes wrong.
TEST(RealToStrOracle, EqualsTheCorrectlyRounded15Digits) {
    std::mt19937_64 rng(20240501);
    const int count = Samples(2000000);
    DifferenceCount differences;
    auto check = [&](double v) { differences.Check(v); };
    for (int i = 0; i < count; ++i) {
        const double v = FromBits(rng());
        if (!std::isfinite(v)) continue;
        check(v);
    }
    std::uniform_int_distribution<int> exponent(-335, 292);  // 16 digits: from 1e-320 to 9e307
    for (int i = 0; i < count / 10; ++i) {
        // d.dddddddddddddd5 * 10^e: the nearest double lies just above or
        // below the half, or on it for the exactly representable ones.
        char text[64];
        std::snprintf(text, sizeof text, "%llu5e%d",
                      static_cast<unsigned long long>(rng() % 900000000000000 + 100000000000000), exponent(rng));
        const double v = std::strtod(text, nullptr);
        if (v == 0.0 || !std::isfinite(v)) continue;
        check(v);
        check(std::nextafter(v, 0.0));
        check(std::nextafter(v, HUGE_VAL));
    }
    for (double v = DBL_MAX; v > 1.797693134862314e308; v = std::nextafter(v, 0.0)) {
        check(v);
        check(-v);
    }
    EXPECT_EQ(differences.Count, 0);
}

// The doubles from 10^-5 to 10^15, where the keypad's results lie and the
// digits come from integer arithmetic: random ones of every exponent there,
// ones a hair from a rounding half of the 15th digit, and the exact halves
// (16 significant digits ending in 5, representable as doubles), which
// round to the even neighbour.
TEST(RealToStrOracle, KeypadRangeEqualsTheCorrectlyRounded15Digits) {
    std::mt19937_64 rng(31337);
    const int count = Samples(1000000);
    DifferenceCount differences;
    auto check = [&](double v) { differences.Check(v); };
    std::uniform_real_distribution<double> decade(-5.0, 15.0);
    for (int i = 0; i < count; ++i) {
        const double v = std::pow(10.0, decade(rng));
        check(v);
        check(std::nextafter(v, 0.0));
        check(-std::nextafter(v, HUGE_VAL));
    }
    std::uniform_int_distribution<int> exponent(-20, 0);  // 16 digits from 10^-5 to 10^15
    for (int i = 0; i < count / 10; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%llu5e%d",
                      static_cast<unsigned long long>(rng() % 900000000000000 + 100000000000000), exponent(rng));
        const double v = std::strtod(text, nullptr);
        check(v);
        check(std::nextafter(v, 0.0));
        check(std::nextafter(v, HUGE_VAL));
    }
    struct Tie {
        double Value;
        const char* Text;
    };
    const Tie ties[] = {
        {100000000000000.5, "100000000000000"},   // down to the even 0
        {100000000000001.5, "100000000000002"},   // up to the even 2
        {999999999999999.5, "1000000000000000"},  // up, carried into a 16th place
        {0.00048828125, "0.00048828125"},         // 2^-11: exact, fewer than 15 digits
        {12345678901234.25, "12345678901234.2"},  // a half: down to the even 2
        {12345678901234.75, "12345678901234.8"},  // a half: up to the even 8
        {1e15, "1000000000000000"},               // the top of the range
        {1e-5, "0.00001"},                        // its bottom
    };
    for (const Tie& t : ties) {
        EXPECT_EQ(RealToStr(t.Value), t.Text) << t.Text;
        EXPECT_EQ(Expected(t.Value), t.Text) << t.Text;
    }
    EXPECT_EQ(differences.Count, 0);
}

// Every text the display shows reads back as a number, and as the one it
// stands for.
TEST(RealToStrOracle, EveryTextReadsBack) {
    std::mt19937_64 rng(77);
    const int count = Samples(200000);
    for (int i = 0; i < count; ++i) {
        const double v = FromBits(rng());
        if (!std::isfinite(v)) continue;
        const std::string text = RealToStr(v);
        const TDecimalRead back = ReadDecimal(text);
        ASSERT_FALSE(back.Overflow) << text;
        ASSERT_EQ(back.Length, text.size()) << text;
        ASSERT_EQ(back.Value, std::strtod(text.c_str(), nullptr)) << text;
    }
    EXPECT_EQ(StrToReal(RealToStr(DBL_MAX)), 1.79769313486231e308);
    EXPECT_EQ(StrToReal(RealToStr(-DBL_MAX)), -1.79769313486231e308);
}

// strtod's answer for a text in the number grammar: value and overflow.
struct Reference {
    double Value;
    bool Overflow;
};

Reference Strtod(const std::string& text) {
    errno = 0;
    const double v = std::strtod(text.c_str(), nullptr);
    if (std::isinf(v)) return {0.0, true};
    return {v, false};
}

class TextOracle {
public:
    void Check(const std::string& text, bool blanks = false, const std::string& plain = std::string()) {
        const TDecimalRead got = ReadDecimal(text, blanks);
        const Reference want = Strtod(plain.empty() ? text : plain);
        const bool same = got.Overflow == want.Overflow && (got.Overflow || Bits(got.Value) == Bits(want.Value));
        if (!same && ++Differences <= 10) {
            ADD_FAILURE() << '"' << text << "\" read as " << (got.Overflow ? "overflow" : "") << got.Value
                          << ", strtod gives " << (want.Overflow ? "overflow" : "") << want.Value;
        }
        ++Checked;
    }
    int Differences = 0;
    int Checked = 0;
};

std::string RandomDigits(std::mt19937_64& rng, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + rng() % 10);
    return s;
}

TEST(StrToRealOracle, RandomDecimalTextsAreTheNearestDouble) {
    std::mt19937_64 rng(4242);
    TextOracle oracle;
    const int count = Samples(400000);
    std::uniform_int_distribution<int> length(1, 25);
    std::uniform_int_distribution<int> exponent(-360, 340);
    for (int i = 0; i < count; ++i) {
        // [sign] digits [. digits] [e [sign] digits], every part random.
        std::string text;
        if (rng() % 4 == 0) text += (rng() % 2) ? "-" : "+";
        const int whole = length(rng) - 1;
        const int fraction = rng() % 3 == 0 ? 0 : length(rng) - 1;
        text += RandomDigits(rng, whole);
        if (fraction > 0 || whole == 0 || rng() % 8 == 0) text += '.';
        text += RandomDigits(rng, whole == 0 && fraction == 0 ? 1 : fraction);
        if (rng() % 4 != 0) {
            text += (rng() % 2) ? 'e' : 'E';
            const int e = exponent(rng);
            if (e >= 0 && rng() % 2) text += '+';
            text += std::to_string(e);
        }
        oracle.Check(text);
    }
    // Every double printed with 15 to 17 significant digits and longer.
    for (int i = 0; i < count / 4; ++i) {
        const double v = FromBits(rng());
        if (!std::isfinite(v)) continue;
        char text[64];
        static const char* const formats[] = {"%.14e", "%.15e", "%.16e", "%.20e", "%.17g"};
        std::snprintf(text, sizeof text, formats[i % 5], v);
        oracle.Check(text);
    }
    EXPECT_EQ(oracle.Differences, 0) << "of " << oracle.Checked;
}

// The exact decimal digits of a long double: the mantissa "d.ddd" without
// trailing zeros, and the exponent part "e+ddd".
struct ExactText {
    std::string Mantissa, Exponent;
};

ExactText Exact(long double v) {
    char text[1200];
    std::snprintf(text, sizeof text, "%.1100Le", v);  // more digits than any double or midpoint has
    const std::string s = text;
    const size_t e = s.find('e');
    ExactText exact{s.substr(0, e), s.substr(e)};
    exact.Mantissa.erase(exact.Mantissa.find_last_not_of('0') + 1);
    return exact;
}

// The same digits with the last one lowered by one: just below.
std::string Lowered(std::string mantissa) {
    if (mantissa.back() != '.') mantissa.back() = static_cast<char>(mantissa.back() - 1);
    return mantissa;
}

// The hardest texts: the exact midpoint between two neighbouring doubles
// (up to 767 significant digits), which rounds to the even one, and the
// same with one more digit a long way behind, or with its last digit one
// lower, which round away from the midpoint.
TEST(StrToRealOracle, MidpointsBetweenDoublesRoundToEven) {
    std::mt19937_64 rng(99);
    TextOracle oracle;
    const int count = Samples(20000);
    for (int i = 0; i < count; ++i) {
        uint64_t bits = rng() & 0x7FFFFFFFFFFFFFFF;
        if (i % 4 == 0) bits &= 0x000FFFFFFFFFFFFF;  // subnormal
        if ((bits >> 52) >= 0x7FE) continue;
        const double a = FromBits(bits);
        const double b = std::nextafter(a, HUGE_VAL);
        const ExactText mid = Exact((static_cast<long double>(a) + b) / 2);  // exact in long double
        oracle.Check(mid.Mantissa + mid.Exponent);
        oracle.Check(mid.Mantissa + std::string(900, '0') + "1" + mid.Exponent);
        oracle.Check(Lowered(mid.Mantissa) + mid.Exponent);
    }
    // The midpoint above the largest double overflows; just below it, the
    // text is the largest double.
    const ExactText top = Exact((static_cast<long double>(DBL_MAX) + 0x1p1024L) / 2);
    oracle.Check(top.Mantissa + top.Exponent);
    oracle.Check(Lowered(top.Mantissa) + top.Exponent);
    EXPECT_TRUE(ReadDecimal(top.Mantissa + top.Exponent).Overflow);
    EXPECT_EQ(ReadDecimal(Lowered(top.Mantissa) + top.Exponent).Value, DBL_MAX);
    EXPECT_EQ(oracle.Differences, 0) << "of " << oracle.Checked;
}

// The forms of the evaluator's scanner and the amount field: blanks before
// the "e", after it and after its sign are part of the number.
TEST(StrToRealOracle, BlanksAroundTheExponent) {
    std::mt19937_64 rng(5);
    TextOracle oracle;
    const int count = Samples(100000);
    const char* const blanks[] = {"", " ", "\t", "  "};
    for (int i = 0; i < count; ++i) {
        const std::string digits = RandomDigits(rng, static_cast<int>(rng() % 20) + 1);
        const std::string fraction = RandomDigits(rng, static_cast<int>(rng() % 20));
        const int e = static_cast<int>(rng() % 700) - 350;
        const std::string sign = e < 0 ? "-" : (rng() % 2 ? "+" : "");
        const std::string exponent = std::to_string(e < 0 ? -e : e);
        const std::string text =
            digits + "." + fraction + blanks[rng() % 4] + "e" + blanks[rng() % 4] + sign + blanks[rng() % 4] + exponent;
        oracle.Check(text, true, digits + "." + fraction + "e" + sign + exponent);
    }
    EXPECT_EQ(oracle.Differences, 0) << "of " << oracle.Checked;
}

}  // namespace
