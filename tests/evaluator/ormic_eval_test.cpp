// SPDX-License-Identifier: MIT
// ormic-eval run as a process: output lines, exit status, options, standard
// input, UTF-8 text, and standard streams that fail.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ProcessRun {
    std::string Out;
    std::string Err;
    int Status = -1;
};

std::string Quote(const std::string& arg) {
    std::string q = "'";
    for (const char c : arg) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs ormic-eval with `args`, `input` on its standard input.
ProcessRun Invoke(const std::vector<std::string>& args, const std::string& input = "") {
    const std::string base =
        ::testing::TempDir() + "ormic_eval_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    {
        std::ofstream in(base + ".in", std::ios::binary);
        in << input;
    }
    std::string command = Quote(ORMIC_EVAL_PATH);
    for (const auto& a : args) command += " " + Quote(a);
    command += " < " + Quote(base + ".in") + " 2> " + Quote(base + ".err");
    ProcessRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.Out.append(buffer, n);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Err = ReadFile(base + ".err");
    return run;
}

TEST(OrmicEval, ArgumentsPrintOneLineEach) {
    const ProcessRun r = Invoke({"1+2", "7/2", "1/3", "2^0.5"});
    EXPECT_EQ(r.Out, "3\n3.5\n0.333333333333333\n1.4142135623731\n");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Err, "");
}

TEST(OrmicEval, StandardInputLinesWithErrors) {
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
    EXPECT_EQ(Invoke({"--int", "7/2", "5/2", "-2.5"}).Out, "4\n2\n-2\n");
    EXPECT_EQ(Invoke({"--angle=deg", "sin(30)", "arctg(1)"}).Out, "0.5\n45\n");
    EXPECT_EQ(Invoke({"--angle=rad", "--int", "--", "sin(pi/2)*10"}).Out, "10\n");
}

TEST(OrmicEval, DoubleDashLetsAnExpressionBeginWithMinus) {
    const ProcessRun r = Invoke({"--", "-2^2", "--3"});
    EXPECT_EQ(r.Out, "4\nerror: syntax at 1:1\n");
    EXPECT_EQ(r.Status, 1);
}

TEST(OrmicEval, UsageErrors) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-2^2"}, {"--angle=grad", "1"}, {"--frobnicate"}}) {
        const ProcessRun r = Invoke(args);
        EXPECT_EQ(r.Status, 2) << args[0];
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

TEST(OrmicEval, Utf8TextAndCharactersOutsideCodePage1251) {
    const ProcessRun r = Invoke({"2*π", "1+\xff", "2+знак", "  \xE2\x9C\x93"});
    EXPECT_EQ(r.Out,
              "error: syntax at 3:1\n"  // π is not in code page 1251
              "error: syntax at 3:1\n"  // nor is a byte that is not UTF-8
              "error: syntax at 6:1\n"  // Cyrillic converts; the name is unknown
              "error: syntax at 3:1\n");
    EXPECT_EQ(r.Status, 1);
}

// Streams that fail under the program: each reproducer runs in bash with
// $EVAL the program and $ERR the file its standard error goes to; the
// script's status is the program's. None may end with 0 or hang (the
// timeout would answer 124).
struct StreamCase {
    const char* Name;
    const char* Script;
    const char* Err;
};
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.Name; }

class OrmicEvalStreams : public testing::TestWithParam<StreamCase> {};

TEST_P(OrmicEvalStreams, FailingStreamEndsWithStatusTwoAndTheReason) {
    const StreamCase& c = GetParam();
    const std::string errFile = ::testing::TempDir() + "ormic_eval_stream_" + c.Name + ".err";
    const std::string command = "EVAL=" + Quote(ORMIC_EVAL_PATH) + " ERR=" + Quote(errFile) + " timeout 60 bash -c " +
                                Quote(std::string("set -u; ") + c.Script);
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << c.Script;
    EXPECT_EQ(WEXITSTATUS(status), 2) << c.Script;
    EXPECT_EQ(ReadFile(errFile), c.Err) << c.Script;
}

INSTANTIATE_TEST_SUITE_P(
    Reproducers, OrmicEvalStreams,
    testing::Values(
        StreamCase{"ClosedOutput", R"("$EVAL" 1+1 2>"$ERR" >&-)", "ormic-eval: write error: Bad file descriptor\n"},
        StreamCase{"FullDisk", R"("$EVAL" 1+1 >/dev/full 2>"$ERR")",
                   "ormic-eval: write error: No space left on device\n"},
        StreamCase{"HelpToFullDisk", R"("$EVAL" --help >/dev/full 2>"$ERR")",
                   "ormic-eval: write error: No space left on device\n"},
        StreamCase{"EndlessInputToFullDisk", R"(yes 1+1 | "$EVAL" >/dev/full 2>"$ERR"; exit ${PIPESTATUS[1]})",
                   "ormic-eval: write error: No space left on device\n"},
        StreamCase{"DirectoryAsInput", R"("$EVAL" < / 2>"$ERR")", "ormic-eval: read error: Is a directory\n"},
        StreamCase{"ClosedInput", R"("$EVAL" <&- 2>"$ERR")", "ormic-eval: read error: Bad file descriptor\n"},
        // The reader ends after one line; with SIGPIPE ignored the next
        // write fails with EPIPE, which must end the endless run.
        StreamCase{"ReaderGoneWithSigpipeIgnored",
                   R"(trap '' PIPE; yes 1+1 | timeout 20 "$EVAL" 2>"$ERR" | head -1 >/dev/null; exit ${PIPESTATUS[1]})",
                   "ormic-eval: write error: Broken pipe\n"}),
    [](const testing::TestParamInfo<StreamCase>& info) { return info.param.Name; });

TEST(OrmicEval, NoExpressionsAtAll) {
    const ProcessRun r = Invoke({}, "");
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Status, 0);
}

}  // namespace
