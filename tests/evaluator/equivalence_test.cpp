// SPDX-License-Identifier: MIT
// The evaluator against its committed expected outputs: every corpus text
// in two modes and 100,000 random texts of a fixed seed give, bit for bit,
// the same error code, position, token, value, results and error box.
#include <gtest/gtest.h>

#include <fstream>

#include "equivalence_data.h"
#include "equivalence_support.h"

namespace {

// Failure messages show at most 200 bytes of a text, each byte outside printable ASCII as \xNN, so
// a line feed appears as \x0A; "..." marks a cut.
std::string Printable(const std::string& text) {
    std::string out;
    for (const char c : text.substr(0, 200)) {
        // Where char is signed, a byte such as 0xE9 would otherwise be negative and print as
        // FFFFFFE9.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F) {
            out += c;
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", u);
            out += buffer;
        }
    }
    return text.size() > 200 ? out + "..." : out;
}

TEST(Equivalence, EveryTextGivesTheRecordedOutcome) {
    const std::vector<std::string> corpus = ReadCorpusTexts(ORMIC_EVAL_CORPUS);
    ASSERT_GT(corpus.size(), 1000u);
    std::ifstream in(ORMIC_EQUIVALENCE_EXPECTED, std::ios::binary);
    ASSERT_TRUE(in) << ORMIC_EQUIVALENCE_EXPECTED;

    std::string expected;
    size_t compared = 0, differing = 0, randomTexts = 0;
    // Computed and expected lines are paired by position alone, so one line inserted or lost
    // shifts every later pair.
    ForEachExpectedLine(corpus, [&](const std::string& text, int mode, const std::string& line) {
        do {
            if (!std::getline(in, expected)) {
                ADD_FAILURE() << "the expected outputs end after " << compared << " lines";
                return false;
            }
        } while (!expected.empty() && expected[0] == '#');
        ++compared;
        if (line[0] == 'r') ++randomTexts;
        // The count goes up on mismatches only; with 25 of them, 20 are printed and the closing
        // check reports 25.
        if (line != expected && ++differing <= 20) {
            ADD_FAILURE() << "text: " << Printable(text) << "\n  expected: " << expected << "\n  now:      " << line
                          << (line[0] == 'r' ? "\n  record now: " + RecordOf(text, mode) : std::string());
        }
        return true;
    });
    EXPECT_EQ(differing, 0u) << "of " << compared << " records";
    EXPECT_EQ(randomTexts, static_cast<size_t>(EquivalenceRandomTexts));
    // Any line left over fails the test, even one starting with '#', since only the loop above
    // skips those.
    EXPECT_FALSE(std::getline(in, expected)) << "the expected outputs go on after " << compared << " lines";
}

}  // namespace
