// SPDX-License-Identifier: MIT
// equivalence_data: the texts and the lines of the expected outputs.
#include "equivalence_data.h"

#include <fstream>

#include "equivalence_support.h"

// Reads the corpus texts and produces the expected lines from them, followed by those of a
// fixed-seed random series. Corpus records are passed on in full and random ones only as hashes.
// The order of texts and modes is part of the result, so changing either loop moves the lines
// after it.
std::vector<std::string> ReadCorpusTexts(const std::string& path) {
    std::vector<std::string> texts;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const size_t tab1 = line.find('\t');
        if (tab1 == std::string::npos) continue;
        const size_t tab2 = line.find('\t', tab1 + 1);
        // A third field is cut off: "a\tb\tc" yields "b".
        texts.push_back(line.substr(tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1));
    }
    return texts;
}

void ForEachExpectedLine(const std::vector<std::string>& corpus,
                         const std::function<bool(const std::string& text, int mode, const std::string& line)>& line) {
    for (const std::string& text : corpus) {
        for (const int mode : CorpusModes) {
            if (!line(text, mode, "c " + std::to_string(mode) + " " + RecordOf(text, mode))) return;
        }
    }
    RandomExpressionWriter writer(EquivalenceSeed);
    // The writer carries its state along, so text i depends on all the texts before it.
    for (int i = 0; i < EquivalenceRandomTexts; ++i) {
        const std::string text = writer.Next();
        const int mode = i % EquivalenceModes;
        if (!line(text, mode, "r " + RecordHash(RecordOf(text, mode)))) return;
    }
}
