// SPDX-License-Identifier: MIT
// evalConsole: what ormic-eval's entry needs from the operating system: its
// arguments in UTF-8, and standard streams that pass bytes unchanged (no
// line-ending translation), so that its output is the same everywhere.
// evalConsole_posix.cpp and evalConsole_win32.cpp implement it; CMake builds one.
#pragma once

#include <string>
#include <vector>

#include "evalStreams.h"

// The command-line arguments after the program name, in UTF-8.
std::vector<std::string> ConsoleArguments(int argc, char** argv);

// Puts standard input, output and error into binary mode.
void UseBinaryStdio();

// A standard stream the caller closed (">&-", "<&-") stays unusable: a
// descriptor open the wrong way round takes its number, so that no file the
// program opens later can become its standard output, and reading or
// writing it fails as it should.
void HoldClosedStandardStreams();

// Standard input, output and error of the process.
TEvalStreams& ConsoleStreams();
