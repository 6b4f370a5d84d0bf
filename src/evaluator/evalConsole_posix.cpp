// SPDX-License-Identifier: MIT
// evalConsole on POSIX systems: arguments are already bytes of the
// terminal's UTF-8, and streams never translate line endings.
#include "evalConsole.h"

std::vector<std::string> ConsoleArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void UseBinaryStdio() {}
