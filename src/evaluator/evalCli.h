// SPDX-License-Identifier: MIT
// evalCli: the command-line evaluator ormic-eval. Evaluates each expression
// argument (or each line of the input) as the keypad's "=" does and prints
// one line per expression: the result text, or the error kind and place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "evalStreams.h"
#include "ormic/evaluate.h"

// Exit statuses. EvalCliUsage also stands for a read or write error.
inline constexpr int EvalCliAllGood = 0;
inline constexpr int EvalCliSomeFailed = 1;
inline constexpr int EvalCliUsage = 2;

// `args` are the command-line arguments after the program name, in UTF-8.
// Results go to standard output, usage errors and read or write errors to
// standard error; a failing write ends the run at once. Results are held
// back only while more input is at hand without waiting: whatever is
// answered goes out before the next read that might wait, so a program that
// talks to this one line by line gets each answer at once. It
// evaluates through the public interface, which shows no message box.
int RunEvalCli(const std::vector<std::string>& args, TEvalStreams& streams);

// Appends the output line (without its line ending) for one UTF-8
// expression to `out`: the value as the keypad shows it, or the error's
// kind and place; true when it evaluated.
bool EvalCliLine(ormic::Evaluator& evaluator, std::string_view utf8, std::string& out);
// The same with an evaluator of its own: `resultKind` 0 for integer results,
// `angleFactor` radians per angle unit.
bool EvalCliLine(const std::string& utf8, uint8_t resultKind, double angleFactor, std::string& out);
