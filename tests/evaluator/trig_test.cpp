// SPDX-License-Identifier: MIT
// The evaluator's sine, cosine and tangent keep every digit also for large
// arguments, where a coarse reduction by pi/2 (mingw-w64's) loses some.
// The expected values are glibc's.
#include <gtest/gtest.h>

#include "evaluator/keypadEval.h"
#include "evaluator/vexaMathParse_trig.h"

namespace {

TEST(Trig, LargeArgumentsKeepEveryDigit) {
    const struct {
        double x, sin, cos, tan;
    } cases[] = {
        {3968335616, 0.74603078227667396, 0.66591145950167729, 1.1203152786031831},
        {1000000000.5, 0.8807272059732143, 0.47362388945091793, 1.8595497938126808},
        {123456.789, -0.99866408234322457, 0.051672532718701383, -19.326787943215852},
        {-98765.4321, -0.042243869640791583, 0.99910732930840407, -0.042281613197686557},
        {5000000000, 0.25187335837990488, -0.96776020342770241, -0.26026422401726851},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mathparse::TrigSin(c.x), c.sin) << c.x;
        EXPECT_EQ(mathparse::TrigCos(c.x), c.cos) << c.x;
        EXPECT_EQ(mathparse::TrigTan(c.x), c.tan) << c.x;
    }
}

// Regression: the evaluator corpus line where the Windows build once gave
// -1.96159719297318 for the last digit.
TEST(Trig, CorpusLineWithAHugeCosineArgument) {
    const TKeypadOutcome r = KeypadEvaluate(
        "round(0.164+$2a79 or 30.47 DIV 22 div 40)-(PI or 0.972-$b933 xor $2902) and arcctg(0xFB1+19.83)*"
        "arccos(cos(208^3*441 and 438-758))*round(6.37 AND 696*0.545,0.01) or 4.6 e 3",
        1, 1.0);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.Text, "-1.96159719297319");
}

}  // namespace
