// SPDX-License-Identifier: MIT
// evalCli: the command-line evaluator ormic-eval. Evaluates each expression
// argument (or each line of the input) as the keypad's "=" does and prints
// one line per expression: the result text, or the error kind and place.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses. EvalCliUsage also stands for a read or write error.
inline constexpr int EvalCliAllGood = 0;
inline constexpr int EvalCliSomeFailed = 1;
inline constexpr int EvalCliUsage = 2;

// `args` are the command-line arguments after the program name, in UTF-8.
// Results go to `out`, usage errors and read or write errors to `err`; a
// failing write ends the run at once. The caller installs the silent
// message-box hook (the evaluator's error box has no place on a terminal).
int RunEvalCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// One output line (without its line ending) for one UTF-8 expression.
// `ok` tells whether it evaluated.
std::string EvalCliLine(const std::string& utf8, uint8_t resultKind, double angleFactor, bool& ok);
