// SPDX-License-Identifier: MIT
// evaluator_equivalence_record: writes the expected outputs of the
// equivalence test from the evaluator it is linked with. Run it only on an
// evaluator whose results are known good; the test then holds every later
// one to them, bit for bit.
//
//   evaluator_equivalence_record CORPUS OUTPUT
#include <cstdio>
#include <fstream>

#include "equivalence_data.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: evaluator_equivalence_record CORPUS OUTPUT\n");
        return 2;
    }
    const std::vector<std::string> corpus = ReadCorpusTexts(argv[1]);
    std::ofstream out(argv[2], std::ios::binary);
    out << "# Expected outputs of the evaluator equivalence test, written by evaluator_equivalence_record.\n"
           "# c MODE RECORD: a corpus text; r HASH: a random text of the fixed seed (see equivalence_data.h).\n";
    size_t lines = 0;
    ForEachExpectedLine(corpus, [&](const std::string&, int, const std::string& line) {
        out << line << '\n';
        ++lines;
        return true;
    });
    std::printf("%zu corpus texts, %zu lines written to %s\n", corpus.size(), lines, argv[2]);
    return out ? 0 : 1;
}
