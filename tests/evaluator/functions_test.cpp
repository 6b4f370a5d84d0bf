// SPDX-License-Identifier: MIT
// Constants and the function table: values, argument lists, domain errors,
// and the angle factor.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "test_support.h"

namespace {

// Text and Angle go into the evaluation, and Expected is the whole outcome as a string: a printed
// number, or the kind of error with its position. Name becomes the last part of the test's name,
// so it must be unique within its table and hold only letters, digits and underscores.
struct AngleCase {
    const char* Name;
    const char* Text;
    const char* Expected;
    double Angle;
};
// GoogleTest finds this overload through the namespace of AngleCase, so the two must stay in the
// same one. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.Name; }

// The fixture holds no state of its own; each table below is bound to it by an
// INSTANTIATE_TEST_SUITE_P at the end of the file.
class FunctionOutcome : public ::testing::TestWithParam<AngleCase> {};

// One body serves values and errors alike, because a failed evaluation also comes back as a
// string. A case that should fail but yields a number therefore shows up as an ordinary mismatch.
TEST_P(FunctionOutcome, Evaluates) {
    EXPECT_EQ(Outcome(GetParam().Text, 1, GetParam().Angle), GetParam().Expected) << "text: " << GetParam().Text;
}

// A factor of 1 leaves angles in radians, so cases that have nothing to do with angles use it too.
constexpr double kRad = 1.0;
// The factor multiplies the argument of a direct function and divides the result of an inverse
// one: sin(30) is the sine of 30 * pi/180, which is 0.5, and arctg(1) is (pi/4) / (pi/180), which
// is 45.
constexpr double kDeg = std::numbers::pi / 180.0;

// Expected numbers carry at most 15 significant digits, without trailing zeros or an exponent:
// pi/2 rounds to 1.57079632679490 and is written 1.5707963267949. An error beyond those digits
// goes unnoticed here. Functions with a step work on the quotient and scale back: round(25,10)
// takes 2.5 to the even 2 and gives 20, trunc(7.5,2) cuts 3.75 to 3 and gives 6, and frac(7.5,2)
// is the remaining 1.5. even(2.5) rounds to 2 before it tests parity. Argument order matters in
// atan(y,x) and in log(base,x).
const AngleCase kValues[] = {
    {"Pi", "pi", "3.14159265358979", kRad},
    {"PiUpperCase", "PI+Pi-pi", "3.14159265358979", kRad},
    {"E", "e", "2.71828182845905", kRad},
    {"Cos", "cos(0)", "1", kRad},
    {"Sin", "sin(pi/2)", "1", kRad},
    {"Tg", "tg(pi/4)", "1", kRad},
    {"Ctg", "ctg(pi/4)", "1", kRad},
    {"Arccos", "arccos(0)", "1.5707963267949", kRad},
    {"Arcsin", "arcsin(1)", "1.5707963267949", kRad},
    {"ArctgTimesFour", "arctg(1)*4", "3.14159265358979", kRad},
    {"AtanSecondQuadrant", "atan(1,-1)", "2.35619449019234", kRad},
    {"ArcctgOfNegative", "arcctg(-1)", "2.35619449019234", kRad},
    {"Ch", "ch(0)", "1", kRad},
    {"Sh", "sh(1)", "1.1752011936438", kRad},
    {"Th", "th(0.5)", "0.46211715726001", kRad},
    {"ThOfLargeNegative", "th(-800)", "-1", kRad},
    {"ThNearOverflow", "th(354)", "1", kRad},
    {"Cth", "cth(1)", "1.31303528549933", kRad},
    {"Arcch", "arcch(1)", "0", kRad},
    {"Arcsh", "arcsh(1)", "0.881373587019543", kRad},
    {"Arcth", "arcth(0.5)", "0.549306144334055", kRad},
    {"Arccth", "arccth(2)", "0.549306144334055", kRad},
    {"LogBaseFirst", "log(2,8)", "3", kRad},
    {"Lg", "lg(1000)", "3", kRad},
    {"Ln", "ln(e)", "1", kRad},
    {"Exp", "exp(1)", "2.71828182845905", kRad},
    {"Sqr", "sqr(-3)", "9", kRad},
    {"Sqrt", "sqrt(16)", "4", kRad},
    {"Abs", "abs(-2.5)", "2.5", kRad},
    {"SignNegative", "sign(-0.5)", "-1", kRad},
    {"SignZero", "sign(0)", "0", kRad},
    {"SignPositive", "sign(7)", "1", kRad},
    {"RoundHalfDown", "round(2.5)", "2", kRad},
    {"RoundHalfUp", "round(3.5)", "4", kRad},
    {"RoundNegativeHalf", "round(-2.5)", "-2", kRad},
    {"RoundToStep", "round(1234.5678,0.01)", "1234.57", kRad},
    {"RoundToTensHalfToEven", "round(25,10)", "20", kRad},
    {"TruncNegative", "trunc(-2.7)", "-2", kRad},
    {"TruncToStep", "trunc(7.5,2)", "6", kRad},
    {"FracKeepsSign", "frac(-2.75)", "-0.75", kRad},
    {"FracToStep", "frac(7.5,2)", "1.5", kRad},
    {"FracOfHugeValue", "frac(1e19)", "0", kRad},
    {"FloorNegativeFraction", "floor(-2.5)", "-3", kRad},
    {"FloorNegativeWhole", "floor(-2)", "-2", kRad},
    {"CeilPositive", "ceil(2.1)", "3", kRad},
    {"CeilNegative", "ceil(-2.1)", "-2", kRad},
    {"MinOne", "min(3)", "3", kRad},
    {"MinMany", "min(3,1,2)", "1", kRad},
    {"MaxMany", "max(3,1,2)", "3", kRad},
    {"MinOfExpressions", "min(2*3, 1+1, 10 div 3)", "2", kRad},
    {"OddPositive", "odd(3)", "1", kRad},
    {"OddNegative", "odd(-3)", "1", kRad},
    {"OddEven", "odd(2)", "0", kRad},
    {"EvenRoundsHalfToEven", "even(2.5)", "1", kRad},
    {"UpperCaseName", "SQRT(9)+Abs(-1)", "4", kRad},
    {"NestedCalls", "max(sqrt(16),min(9,sqr(2)))", "4", kRad},
    {"BlanksInArguments", "atan( 1 , 1 )*4", "3.14159265358979", kRad},
    // Regressions: the textbook formulas cancelled or overflowed.
    {"ArcshOfLargeNegative", "arcsh(-1e6)", "-14.5086577385245", kRad},
    {"ArcshWhereXPlusRootCancels", "arcsh(-1e8)", "-19.1138279245123", kRad},
    {"ArcshOfLargestDouble", "arcsh(1.7976931348623157e308)", "710.475860073944", kRad},
    {"ArcchWhereSquareOverflows", "arcch(1e200)", "461.210165779369", kRad},
    {"ArcchNearOne", "arcch(1.0000000001)", "0.0000141421362086759", kRad},
    {"ShNearZero", "sh(1e-10)", "0.0000000001", kRad},
    {"ThNearZero", "th(1e-10)", "0.0000000001", kRad},
    {"ArcshNearZero", "arcsh(1e-10)", "0.0000000001", kRad},
    {"ArcthNearZero", "arcth(1e-10)", "0.0000000001", kRad},
    {"ArcthNearOne", "arcth(0.9999999999)", "11.859499013855", kRad},
    {"ArccthNearOne", "arccth(1.0000000001)", "11.859499013905", kRad},
    {"ArccthOfLarge", "arccth(1e10)", "0.0000000001", kRad},
    {"ArccosNearOne", "arccos(0.9999999999)", "0.0000141421362089116", kRad},
    {"ArcsinNearOne", "arcsin(0.9999999999)", "1.57078218465869", kRad},
    {"LnNearOne", "ln(1.0000000001)", "0.000000000100000008269037", kRad},
    {"LgNearOne", "lg(1.0000000001)", "0.0000000000434294517815224", kRad},
    {"LogToBaseNearOne", "log(1.0000000001,2)", "6931471232.43353", kRad},
    // e^x overflows before ch, sh and th do: their values are doubles.
    {"ChWhereEOverflows", "ch(710)/1e308", "1.11699738308086", kRad},
    {"ShWhereEOverflows", "sh(710)/1e308", "1.11699738308086", kRad},
    {"ShNegativeWhereEOverflows", "sh(-710)/1e308", "-1.11699738308086", kRad},
    {"ThWhereE2xOverflows", "th(355)", "1", kRad},
    {"CthOfLarge", "cth(-400)", "-1", kRad},
};

// The number after "@" is how many characters had been read when the evaluation failed. An
// argument is checked once the token after it has been read, so sqrt(-1) fails at 8, past the
// parenthesis, and the unclosed "sqrt(-1" is a compute error at 7 rather than a syntax error. The
// overflow cases sit just past a limit: e^x leaves the double range above about 709.78, ch and sh
// above about 710.48, so exp fails at 710 but ch only at 711. Whole-number functions stop at 64
// bits, which 1e19 exceeds, while frac(1e19) above still gives 0.
const AngleCase kErrors[] = {
    {"NoParentheses", "sin 1", "syntax@5:1", kRad},
    {"ConstantWithParentheses", "pi()", "syntax@3:1", kRad},
    {"SurplusArgument", "sin(1,2)", "syntax@6:1", kRad},
    {"MissingSecondArgument", "atan(1)", "syntax@7:1", kRad},
    {"LogWithOneArgument", "log(8)", "syntax@6:1", kRad},
    {"MaxWithoutArguments", "max()", "syntax@5:1", kRad},
    {"UnclosedCall", "sqrt(4", "syntax@6:1", kRad},
    {"UnknownFunction", "foo(1)", "syntax@3:1", kRad},
    {"SqrtOfNegative", "sqrt(-1)", "compute@8:1", kRad},
    {"LnOfZero", "ln(0)", "compute@5:1", kRad},
    {"LnOfNegative", "ln(-1)", "compute@6:1", kRad},
    {"LgOfZero", "lg(0)", "compute@5:1", kRad},
    {"ArccosBeyondOne", "arccos(2)", "compute@9:1", kRad},
    {"ArcsinBeyondOne", "arcsin(2)", "compute@9:1", kRad},
    {"ArcchBelowOne", "arcch(0.5)", "compute@10:1", kRad},
    {"ArcthOfOne", "arcth(1)", "compute@8:1", kRad},
    {"ArccthOfOne", "arccth(1)", "compute@9:1", kRad},
    {"LogBaseOne", "log(1,5)", "compute@8:1", kRad},
    {"CtgOfZero", "ctg(0)", "compute@6:1", kRad},
    {"RoundStepZero", "round(5,0)", "compute@10:1", kRad},
    {"FracStepZero", "frac(5,0)", "compute@9:1", kRad},
    {"TruncStepZero", "trunc(5,0)", "compute@10:1", kRad},
    {"ExpOverflow", "exp(710)", "compute@8:1", kRad},
    {"SqrOverflow", "sqr(1e200)", "compute@10:1", kRad},
    {"TruncBeyond64Bits", "trunc(1e19)", "compute@11:1", kRad},
    {"RoundBeyond64Bits", "round(1e19)", "compute@11:1", kRad},
    {"FloorBeyond64Bits", "floor(1e19)", "compute@11:1", kRad},
    {"OddBeyond64Bits", "odd(1e19)", "compute@9:1", kRad},
    {"ChOverflow", "ch(711)", "compute@7:1", kRad},
    {"ShOverflow", "sh(711)", "compute@7:1", kRad},
    {"ChOfNegativeOverflows", "ch(-746)", "compute@8:1", kRad},
    {"ShOfNegativeOverflows", "sh(-746)", "compute@8:1", kRad},
    {"CthOfZero", "cth(0)", "compute@6:1", kRad},
    {"CthBeyondTheRange", "cth(1e-310)", "compute@11:1", kRad},
    {"ArcchOfNegative", "arcch(-5)", "compute@9:1", kRad},
    {"ArcchOfHugeNegative", "arcch(-1e300)", "compute@13:1", kRad},
    {"ArcthBeyondOne", "arcth(2)", "compute@8:1", kRad},
    {"ArcthOfMinusOne", "arcth(-1)", "compute@9:1", kRad},
    {"ArccthInsideOne", "arccth(0.5)", "compute@11:1", kRad},
    {"ArccthOfZero", "arccth(0)", "compute@9:1", kRad},
    {"ArccthOfMinusOne", "arccth(-1)", "compute@10:1", kRad},
    {"LogToBaseZero", "log(0,5)", "compute@8:1", kRad},
    {"LogOfNegative", "log(2,-4)", "compute@9:1", kRad},
    {"DomainErrorBeforeMissingParenthesis", "sqrt(-1", "compute@7:1", kRad},
};

// A factor of 0 makes the direct functions constant and every inverse one
// fail; degrees scale both ways.
const AngleCase kAngles[] = {
    {"ZeroFactorSin", "sin(1)", "0", 0.0},
    {"ZeroFactorTg", "tg(1)", "0", 0.0},
    {"ZeroFactorCos", "cos(123)", "1", 0.0},
    {"ZeroFactorCtg", "ctg(1)", "compute@6:1", 0.0},
    {"ZeroFactorArctg", "arctg(1)", "compute@8:1", 0.0},
    {"ZeroFactorArccosOfOne", "arccos(1)", "compute@9:1", 0.0},
    {"ZeroFactorAtan", "atan(1,1)", "compute@9:1", 0.0},
    {"ZeroFactorArcctg", "arcctg(1)", "compute@9:1", 0.0},
    {"ZeroFactorArcsin", "arcsin(0.5)", "compute@11:1", 0.0},
    {"DegreesSin", "sin(30)", "0.5", kDeg},
    {"DegreesCos", "cos(60)", "0.5", kDeg},
    {"DegreesArctg", "arctg(1)", "45", kDeg},
    {"DegreesAtan", "atan(1,-1)", "135", kDeg},
    {"DegreesDoNotTouchHyperbolic", "ch(0)+ln(1)", "1", kDeg},
};

// Every table entry becomes a test of its own, named like Values/FunctionOutcome.Evaluates/Cos, so
// a single case can be selected with a filter. The lambda supplies that last part; without it the
// cases would be numbered, and inserting one would rename those after it.
INSTANTIATE_TEST_SUITE_P(Values, FunctionOutcome, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.Name); });
// The prefix keeps these names apart from the other tables, so a case name may be used again in
// another table but not twice in this one.
INSTANTIATE_TEST_SUITE_P(Errors, FunctionOutcome, ::testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.Name); });
// Only this table varies the factor. With 0, sin(1) becomes sin(0) and gives 0, but ctg(1) becomes
// ctg(0) and fails; arccos(1) fails too, although its angle is 0, because the result is still
// divided by the factor.
INSTANTIATE_TEST_SUITE_P(Angles, FunctionOutcome, ::testing::ValuesIn(kAngles),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
