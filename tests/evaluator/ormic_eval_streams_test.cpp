// SPDX-License-Identifier: MIT
// ormic-eval under standard streams that fail: closed, full, a directory, a
// reader that goes away. These run the program from a POSIX shell.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "run_process.h"

namespace {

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
    const std::string command = "EVAL=" + ShellQuote(ORMIC_EVAL_PATH) + " ERR=" + ShellQuote(errFile) +
                                " timeout 60 bash -c " + ShellQuote(std::string("set -u; ") + c.Script);
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << c.Script;
    EXPECT_EQ(WEXITSTATUS(status), 2) << c.Script;
    EXPECT_EQ(ReadWholeFile(errFile), c.Err) << c.Script;
}

INSTANTIATE_TEST_SUITE_P(
    Reproducers, OrmicEvalStreams,
    testing::Values(
        StreamCase{"ClosedOutput", R"("$EVAL" 1+1 2>"$ERR" >&-)", "ormic-eval: write error: Bad file descriptor\n"},
        StreamCase{"FullDisk", R"("$EVAL" 1+1 >/dev/full 2>"$ERR")",
                   "ormic-eval: write error: No space left on device\n"},
        StreamCase{"HelpToFullDisk", R"("$EVAL" --help >/dev/full 2>"$ERR")",
                   "ormic-eval: write error: No space left on device\n"},
        // Regression: finite input through a pipe; the final flush failed and
        // its reason was lost ("Input/output error").
        StreamCase{"PipedLineToFullDisk", R"(echo 1+1 | "$EVAL" >/dev/full 2>"$ERR"; exit ${PIPESTATUS[1]})",
                   "ormic-eval: write error: No space left on device\n"},
        StreamCase{"PipedLineToClosedOutput", R"(echo 1+1 | "$EVAL" 2>"$ERR" >&-; exit ${PIPESTATUS[1]})",
                   "ormic-eval: write error: Bad file descriptor\n"},
        // Regression: --version ended with 0 and no word.
        StreamCase{"VersionToFullDisk", R"("$EVAL" --version >/dev/full 2>"$ERR")",
                   "ormic-eval: write error: No space left on device\n"},
        StreamCase{"VersionToClosedOutput", R"("$EVAL" --version 2>"$ERR" >&-)",
                   "ormic-eval: write error: Bad file descriptor\n"},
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

// A program that talks to ormic-eval line by line, over pipes that stay
// open, gets each answer before it sends the next line: nothing waits in a
// buffer for more input or for the end.
TEST(OrmicEvalCoprocess, EachAnswerComesBeforeTheNextLine) {
    const std::string outFile = ::testing::TempDir() + "ormic_eval_coprocess.out";
    const std::string script = R"(set -u
coproc EVAL_CO { "$EVAL"; }
# bash unsets EVAL_CO_PID as soon as the co-process ends, which can be
# before the wait below; keep the number while it is there.
pid=$EVAL_CO_PID
for q in '1+2' '2*3' '7/2'; do
  printf '%s\n' "$q" >&"${EVAL_CO[1]}"
  read -t 20 -r answer <&"${EVAL_CO[0]}" || { echo "no answer to $q" >"$OUT"; exit 3; }
  printf '%s;' "$answer" >>"$OUT"
done
exec {EVAL_CO[1]}>&-
wait "$pid")";
    std::remove(outFile.c_str());
    const std::string command = "EVAL=" + ShellQuote(ORMIC_EVAL_PATH) + " OUT=" + ShellQuote(outFile) +
                                " timeout 90 bash -c " + ShellQuote(script);
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadWholeFile(outFile), "3;6;3.5;");
}

}  // namespace
