// SPDX-License-Identifier: MIT
// equivalence_data: the texts the equivalence test evaluates, in the order
// of the committed expected outputs, and the format of those outputs.
//
// The data file has one line per record after its "#" comment lines: for
// each corpus text and each of the corpus modes, "c MODE RECORD"; then for
// each random text "r HASH", the hash of its record in mode (index mod 4).
#pragma once

#include <functional>
#include <string>
#include <vector>

// The corpus texts (the second field of each line), in file order.
std::vector<std::string> ReadCorpusTexts(const std::string& path);

// The modes each corpus text is recorded in: real results in radians, and
// integer results in degrees.
inline constexpr int CorpusModes[] = {1, 2};

// Calls `line` with the text, the mode and every line of the expected outputs, in order, as the
// current evaluator makes them; stops early when `line` answers false.
void ForEachExpectedLine(const std::vector<std::string>& corpus,
                         const std::function<bool(const std::string& text, int mode, const std::string& line)>& line);
