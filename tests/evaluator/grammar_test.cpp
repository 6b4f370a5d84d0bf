// SPDX-License-Identifier: MIT
// The grammar: precedence levels, operators, numbers, syntax and computation
// errors with their locations, and extreme input.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "evaluator/vexaMathParse.h"
#include "test_support.h"

namespace {

// Four tables share this fixture: precedence, operators, numbers and errors. It keeps nothing
// between cases, so their order does not matter.
class GrammarOutcome : public ::testing::TestWithParam<OutcomeCase> {};

// Only the text is passed, so everything else about the evaluation stays at the defaults of
// Outcome. The comparison is between strings, which lets the tables mix results and errors.
TEST_P(GrammarOutcome, Evaluates) {
    EXPECT_EQ(Outcome(GetParam().Text), GetParam().Expected) << "text: " << GetParam().Text;
}

// Operands are chosen so that a wrong grouping changes the result. 2^3^2 is (2^3)^2 = 64, not 2^9
// = 512; -2^2 is (-2)^2 = 4; 1+1 and 0 is 1+(1 and 0) = 1; 2*3 and 4 is 2*(3 and 4) = 2, since a
// logical operator yields 0 or 1. A sign may open the text or follow a parenthesis, a comparison
// or div, but not another sign, "*", "^" or a binary minus.
const OutcomeCase kPrecedence[] = {
    {"ProductBeforeSum", "2+3*4", "14"},
    {"Parentheses", "(2+3)*4", "20"},
    {"PowerIsLeftAssociative", "2^3^2", "64"},
    {"SignBindsTighterThanPower", "-2^2", "4"},
    {"SignedExponentNeedsParentheses", "2^-1", "syntax@2:1"},
    {"ParenthesisedNegativeExponent", "2^(-1)", "0.5"},
    {"LogicalBindsTighterThanSum", "1+1 and 0", "1"},
    {"LogicalBindsTighterThanProduct", "2*3 and 4", "2"},
    {"ComparisonsChain", "1<2<3", "1"},
    {"ComparisonLoosestOfAll", "1+1=2", "1"},
    {"SumIsLeftAssociative", "10-4-3", "3"},
    {"QuotientIsLeftAssociative", "64/4/2", "8"},
    {"LeadingMinus", "-3+5", "2"},
    {"LeadingPlus", "+3", "3"},
    {"SignAfterParenthesis", "2*(-3)", "-6"},
    {"SignAfterComparison", "1>-1", "1"},
    {"SignAfterDiv", "7 div -2", "-3"},
    {"DoubleSign", "--2", "syntax@1:1"},
    {"OperatorThenSign", "2*-3", "syntax@2:1"},
    {"OperatorBlankSign", "2 - -3", "syntax@4:1"},
    {"SignOfLogicalOperand", "-1 and 0", "0"},
};

// div and mod first round both operands to whole numbers, halves to even: 7.5 div 2 is 8 div 2 =
// 4, while 6.5 div 1 is 6. The quotient is then cut toward zero, so -7 div 2 is -3, and -7 mod 3
// is -7 - (-2*3) = -1. Logical operators treat any nonzero operand as true and are not bitwise: 5
// xor 3 is 0, where the bits would give 6. Both sides are evaluated, hence the failure of 0 and
// (1/0). A power too small for a double gives 0; one too large fails.
const OutcomeCase kOperators[] = {
    {"Quotient", "10/4", "2.5"},
    {"Div", "10 div 4", "2"},
    {"Mod", "10 mod 4", "2"},
    {"DivTruncatesTowardZero", "-7 div 2", "-3"},
    {"DivRoundsOperandsFirst", "7.5 div 2", "4"},
    {"DivOperandHalfToEven", "6.5 div 1", "6"},
    {"ModTakesSignOfDividend", "-7 mod 3", "-1"},
    {"ModWithNegativeDivisor", "7 mod -3", "1"},
    {"UpperCaseWords", "7 DIV 2 + 7 Mod 4", "6"},
    {"Less", "1<2", "1"},
    {"Greater", "3>2", "1"},
    {"GreaterEqualFalse", "2>=3", "0"},
    {"LessEqualTrue", "3<=3", "1"},
    {"EqualAcrossNotations", "1=1.0", "1"},
    {"EqualExact", "0.5+0.25=0.75", "1"},
    {"And", "5 and 0", "0"},
    {"Or", "5 or 0", "1"},
    {"XorBothTrue", "5 xor 3", "0"},
    {"XorOneTrue", "0 xor 3", "1"},
    {"NoShortCircuit", "0 and (1/0)", "compute@11:1"},
    {"IntegerPower", "(-8)^3", "-512"},
    {"NegativeIntegerPower", "2^(-2)", "0.25"},
    {"ZeroToPositiveFraction", "0^0.5", "0"},
    {"PowerThroughLogarithm", "2^0.5", "1.4142135623731"},
    {"PowerOfOne", "1^(-2147483648)", "1"},
    // Regression: the magnitude of the exponent -2^31 overflowed 32 bits.
    {"MostNegativeExponent", "2^(-2147483648)", "0"},
    {"ExponentBeyond32BitsUsesLogarithm", "0.5^4294967296", "0"},
    {"FractionalPowerOverflow", "10^400.5", "compute@8:1"},
    {"FractionalPowerUnderflow", "10^(-400.5)", "0"},
};

// Results print with 15 significant digits, which would hide an error in the last bits, so the
// conversion cases compare inside the expression instead: 0.95=95/100 is 1 only if both sides are
// the same double. Hex numbers keep their last eight digits and are read as signed 32-bit values,
// so $123456789 becomes $23456789 = 591751049 and $ffffffff is -1. Too small a number becomes 0,
// too large a one is a compute error, and a zero mantissa gives 0 whatever its exponent.
const OutcomeCase kNumbers[] = {
    {"Decimal", "0.1+0.2", "0.3"},
    {"LeadingPoint", ".5*2", "1"},
    {"TrailingPoint", "5.", "5"},
    {"ExponentWithBlanks", "1.5 e +3", "1500"},
    {"SmallExponent", "1e-5", "0.00001"},
    {"LargeIntegerText", "123456789012345678", "123456789012346000"},
    {"HugeNoExponentInOutput", "1e20", "100000000000000000000"},
    {"NegativeZero", "-0", "0"},
    {"DollarHexSum", "$10+1", "17"},
    {"ZeroXHex", "0x10", "16"},
    {"HexAllOnesIsMinusOne", "$ffffffff", "-1"},
    {"HexLargestInt", "$7fffffff", "2147483647"},
    {"HexSmallestInt", "$80000000", "-2147483648"},
    {"HexKeepsLastEightDigits", "$123456789", "591751049"},
    {"Underflow", "1e-400", "0"},
    {"ExponentOverflow", "1e400", "compute@5:1"},
    {"LargestExponentOverflows", "0.5e2147483647", "compute@14:1"},
    {"SmallestExponentUnderflows", "5e-2147483648", "0"},
    // Regression: the exponent was read modulo 2^32, so these gave 10.
    {"ExponentBeyond32BitsOverflows", "1e4294967297", "compute@12:1"},
    {"NegativeExponentBeyond32BitsUnderflows", "1e-4294967295", "0"},
    {"ProductOverflow", "1e308*10", "compute@8:1"},
    // Regression: the digit-by-digit conversion missed the nearest double, so
    // a number and the same number written another way compared unequal.
    {"FractionEqualsQuotient", "0.95=95/100", "1"},
    {"ExponentFormEqualsInteger", "65970500=6.59705e7", "1"},
    {"FractionEqualsScaledInteger", "0.3=3e-1", "1"},
    // Regression: the power of ten overflowed before the multiplication by 0.
    {"ZeroMantissaHugeExponent", "0e5000", "0"},
    {"ZeroFractionHugeExponent", "0.000e+99999999999999999999", "0"},
    {"LargestDoubleReadsBack",
     "1.7976931348623157e308="
     "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817154045895351"
     "43824642343213268894641827684675467035375169860499105765512820762454900903893289440758685084551339423045832369032"
     "22948165808559332123348274797826204144723168738177180919299881250404026184124858368",
     "1"},
    {"RoundsToLargestDouble", "1.7976931348623158e308=1.7976931348623157e308", "1"},
    {"BeyondLargestDoubleOverflows", "1.7976931348623159e308", "compute@22:1"},
    {"SmallestSubnormal", "4.9406564584124654e-324*1e300>0", "1"},
    {"BelowHalfTheSmallestSubnormalIsZero", "2.4703282292062327e-324=0", "1"},
};

// Positions count the characters read so far: 0 for the empty text, 3 for three blanks, and 1 for
// "1{2", which stops before the brace. 5 div 0.4 fails because 0.4 rounds to 0. Dividing -2^63 by
// -1 would give 2^63, one more than a signed 64-bit integer holds; the same dividend over 1 fits
// and stands beside it as the passing counterpart. (-8)^(1/3) fails because a negative base needs
// a whole exponent.
const OutcomeCase kErrors[] = {
    {"EmptyText", "", "syntax@0:1"},
    {"OnlyBlanks", "   ", "syntax@3:1"},
    {"OperatorWithoutOperand", "2+*3", "syntax@3:1"},
    {"MissingClosingParenthesis", "((2)", "syntax@4:1"},
    {"SurplusClosingParenthesis", "(2))", "syntax@4:1"},
    {"EmptyParentheses", "()", "syntax@2:1"},
    {"TrailingOperator", "1+", "syntax@2:1"},
    {"NumberThenIdentifier", "12abc", "syntax@5:1"},
    {"UnknownName", "2+foo", "syntax@5:1"},
    {"LonePoint", ".", "syntax@1:1"},
    {"NotEqualIsNoOperator", "1<>2", "syntax@3:1"},
    {"BraceIsNoComparison", "1{2", "syntax@1:1"},
    {"CommaAtTopLevel", "1,5", "syntax@2:1"},
    {"LoneLineFeed", "1+\n2", "syntax@2:1"},
    {"DivisionByZero", "1/0", "compute@3:1"},
    {"ZeroByZero", "0/0", "compute@3:1"},
    {"DivByOperandRoundingToZero", "5 div 0.4", "compute@9:1"},
    {"ModByZero", "5 mod 0", "compute@7:1"},
    {"DivOperandBeyond64Bits", "1e19 div 2", "compute@10:1"},
    {"DivOverflowingQuotient", "(-2)^63 div (-1)", "compute@16:1"},
    {"DivOfMostNegativeByOne", "(-2)^63 div 1", "-9223372036854780000"},
    {"ZeroToZero", "0^0", "compute@3:1"},
    {"ZeroToNegative", "0^(-2)", "compute@6:1"},
    {"ZeroToNegativeFraction", "0^(-0.5)", "compute@8:1"},
    {"NegativeBaseFraction", "(-8)^(1/3)", "compute@10:1"},
    {"PowerOverflow", "2^1024", "compute@6:1"},
    {"ExponentBeyond64Bits", "0.5^1e19", "compute@8:1"},
    {"ArgumentWithoutPoints", "%1", "syntax@2:1"},
    {"PercentWithoutNumber", "%x", "syntax@2:1"},
    // Regression: the number after "%" wrapped modulo 2^32, so a huge one
    // named "%0" or an existing point.
    {"HugeArgumentNumber", "%4294967296", "syntax@11:1"},
};

// Each entry runs as a separate test named after its Name field, which must be unique within the
// table and a valid test name.
INSTANTIATE_TEST_SUITE_P(Precedence, GrammarOutcome, ::testing::ValuesIn(kPrecedence),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(Operators, GrammarOutcome, ::testing::ValuesIn(kOperators),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(Numbers, GrammarOutcome, ::testing::ValuesIn(kNumbers),
                         [](const auto& info) { return std::string(info.param.Name); });
// Another suite may use the prefix "Errors" as well, because the fixture's name is part of the
// full test name.
INSTANTIATE_TEST_SUITE_P(Errors, GrammarOutcome, ::testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.Name); });

// Reserving the full length first avoids repeated regrowth, as the tests below build texts of up
// to two million characters. A count of 0 gives an empty string.
std::string Repeat(const std::string& s, size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}

// Each nesting costs one Comparison level; the limit is passed at the
// token after the opening that goes one level too deep.
TEST(GrammarExtreme, NestingUpToTheLimitEvaluates) {
    const size_t n = MathParseMaxDepth - 1;  // the top level is one level too
    EXPECT_EQ(Outcome(Repeat("(", n) + "1" + Repeat(")", n)), "1");
    // A function call uses up a level just as a bare parenthesis does. sin(0) is 0, so the result
    // stays exact at any depth.
    EXPECT_EQ(Outcome(Repeat("sin(", n) + "0" + Repeat(")", n)), "0");
}

TEST(GrammarExtreme, NestingBeyondTheLimitIsSyntaxError) {
    const size_t n = MathParseMaxDepth;
    // The n parentheses are read first and the "1" is character n + 1.
    const std::string at = std::to_string(n + 1) + ":1";  // the "1" inside
    EXPECT_EQ(Outcome(Repeat("(", n) + "1" + Repeat(")", n)), "syntax@" + at);
}

// Each opening reaches the nested level by another route: parenthesis, call, sign, later argument,
// right operand and exponent. The texts are never closed and so are syntax errors in any case;
// what matters is that the evaluator returns at all, and soon.
TEST(GrammarExtreme, HugeNestingFailsQuicklyWithoutOverflowingTheStack) {
    const auto start = std::chrono::steady_clock::now();
    for (const char* open : {"(", "sin(", "-(", "max(1,", "%0+(", "2^("}) {
        const std::string text = Repeat(open, 200000) + "1";
        // Only the kind of error is compared, because the position depends on the length of the
        // opening.
        EXPECT_EQ(Outcome(text).substr(0, 7), "syntax@") << open;
    }
    // The limit covers all six texts together, including the time to build them.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// Texts beyond the 16-bit position range evaluate normally, and their errors
// are reported at their true place.
TEST(GrammarExtreme, TextBeyond16BitPositionsEvaluates) {
    EXPECT_EQ(Outcome(Repeat("1+", 50000) + "1"), "50001");
    // The blanks alone pass 65535, so even the first number starts beyond the 16-bit range.
    EXPECT_EQ(Outcome(Repeat(" ", 70000) + "2*3"), "6");
    EXPECT_EQ(Outcome(Repeat("1+", 20000) + ")"), "syntax@40001:1");
    // The 20000 pairs take 40000 characters and "1/0" three more.
    EXPECT_EQ(Outcome(Repeat("1+", 20000) + "1/0"), "compute@40003:1");
}

// A flat chain must not count as nesting: a million operators at one level still evaluate, far
// beyond what the depth limit could allow if each cost a level. Multiplying by 1 keeps the result
// exact.
TEST(GrammarExtreme, LongFlatChainsAreLinear) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Outcome(Repeat("1*", 1000000) + "1"), "1");
    EXPECT_EQ(Outcome(Repeat("1 and ", 200000) + "1"), "1");
    // Quadratic work on the two million characters of the first text would mean trillions of
    // steps, far over this limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
