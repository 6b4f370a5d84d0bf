// SPDX-License-Identifier: MIT
// ormic-eval: the program entry of the command-line evaluator.
#include <iostream>
#include <string>
#include <vector>

#include "evalCli.h"
#include "frame/hooks.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // The evaluator reports a wrong text in a message box as well; here the
    // error line on standard output says it all.
    SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return RunEvalCli(args, std::cin, std::cout, std::cerr);
}
