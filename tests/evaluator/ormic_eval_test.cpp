// SPDX-License-Identifier: MIT
// ormic-eval run as a process: output lines, exit status, options, standard
// input and UTF-8 text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_process.h"

namespace {

// Runs ormic-eval with `args`, `input` on its standard input.
ProcessRun Invoke(const std::vector<std::string>& args, const std::string& input = "") {
    // The test's name keeps the scratch files of different tests apart. Calls within one test
    // share the same names, so they must run one after another. The name is available only while a
    // test is running.
    const std::string base =
        ::testing::TempDir() + "ormic_eval_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return RunProcess(ORMIC_EVAL_PATH, args, input, base);
}

TEST(OrmicEval, ArgumentsPrintOneLineEach) {
    const ProcessRun r = Invoke({"1+2", "7/2", "1/3", "2^0.5"});
    // Results show at most 15 significant digits without trailing zeros: the root rounds to
    // 1.41421356237310 and loses its last 0.
    EXPECT_EQ(r.Out, "3\n3.5\n0.333333333333333\n1.4142135623731\n");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Err, "");
}

TEST(OrmicEval, StandardInputLinesWithErrors) {
    // Each input line answers with one output line, the empty one included, and an error does not
    // stop the lines after it. One failed expression is enough for status 1.
    const ProcessRun r = Invoke({}, "1+2\r\n2+*3\n1/0\n\n(1+\n");
    EXPECT_EQ(r.Out,
              "3\n"
              "error: syntax at 3:1\n"
              "error: computation at 3:1\n"
              "error: syntax at 0:1\n"
              "error: syntax at 3:1\n");
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, "") << "the error box must stay silent";
}

TEST(OrmicEval, LastLineWithoutLineEnding) {
    const ProcessRun r = Invoke({}, "6*7\n2+2");
    EXPECT_EQ(r.Out, "42\n4\n");
    EXPECT_EQ(r.Status, 0);
}

TEST(OrmicEval, IntegerResultsAndDegrees) {
    // Here -2.5 is taken as an expression without "--", unlike -2^2 in UsageErrors.
    EXPECT_EQ(Invoke({"--int", "7/2", "5/2", "-2.5"}).Out, "4\n2\n-2\n");
    // The unit applies both ways: sin takes degrees and arctg answers in degrees.
    EXPECT_EQ(Invoke({"--angle=deg", "sin(30)", "arctg(1)"}).Out, "0.5\n45\n");
    EXPECT_EQ(Invoke({"--angle=rad", "--int", "--", "sin(pi/2)*10"}).Out, "10\n");
}

TEST(OrmicEval, DoubleDashLetsAnExpressionBeginWithMinus) {
    // The sign binds before the power, so -2^2 is (-2)^2 = 4. A second sign is a syntax error.
    const ProcessRun r = Invoke({"--", "-2^2", "--3"});
    EXPECT_EQ(r.Out, "4\nerror: syntax at 1:1\n");
    EXPECT_EQ(r.Status, 1);
}

TEST(OrmicEval, UsageErrors) {
    // The first element spells out its type because the loop deduces the list's type from it; the
    // others convert to that type.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-2^2"}, {"--angle=grad", "1"}, {"--frobnicate"}}) {
        const ProcessRun r = Invoke(args);
        EXPECT_EQ(r.Status, 2) << args[0];
        // Output stays empty even where a valid expression follows the bad option, as with the "1"
        // after --angle=grad.
        EXPECT_EQ(r.Out, "") << args[0];
        EXPECT_NE(r.Err.find("ormic-eval --help"), std::string::npos) << args[0];
    }
}

TEST(OrmicEval, Help) {
    const ProcessRun r = Invoke({"--help"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_NE(r.Out.find("Usage: ormic-eval [--int] [--angle=rad|deg]"), std::string::npos);
    EXPECT_NE(r.Out.find("error: syntax at COL:LINE"), std::string::npos);
    EXPECT_NE(r.Out.find("Exit status"), std::string::npos);
    EXPECT_NE(r.Out.find("2 for a usage error, and also 2 when standard input cannot be read"), std::string::npos);
}

TEST(OrmicEval, VersionAloneOrBeforeExpressions) {
    // The version request wins over expressions: 1+2 is not evaluated.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"}, {"--version", "1+2"}}) {
        const ProcessRun r = Invoke(args);
        EXPECT_EQ(r.Status, 0) << args.size();
        EXPECT_EQ(r.Out, "ormic-eval 1.0\n") << args.size();
        EXPECT_EQ(r.Err, "") << args.size();
    }
    // After "--" it is an expression like any other.
    EXPECT_EQ(Invoke({"--", "--version"}).Status, 1);
}

TEST(OrmicEval, Utf8TextAndCharactersOutsideCodePage1251) {
    // Columns count characters, not UTF-8 bytes: the four Cyrillic letters after "2+" end at
    // column 6, though they take eight bytes.
    const ProcessRun r = Invoke({"2*π", "1+\xff", "2+знак", "  \xE2\x9C\x93"});
    EXPECT_EQ(r.Out,
              "error: syntax at 3:1\n"  // π is not in code page 1251
              "error: syntax at 3:1\n"  // nor is a byte that is not UTF-8
              "error: syntax at 6:1\n"  // Cyrillic converts; the name is unknown
              "error: syntax at 3:1\n");
    EXPECT_EQ(r.Status, 1);
}

TEST(OrmicEval, NoExpressionsAtAll) {
    // Input without a single line is a success, unlike an empty line, which is a syntax error.
    const ProcessRun r = Invoke({}, "");
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Status, 0);
}

}  // namespace
