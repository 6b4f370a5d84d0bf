// SPDX-License-Identifier: MIT
// ormic-eval: the program entry of the command-line evaluator.
#include "evalCli.h"
#include "evalConsole.h"
#include "frame/hooks.h"

int main(int argc, char** argv) {
    HoldClosedStandardStreams();
    UseBinaryStdio();
    // The evaluator reports a wrong text in a message box as well; here the
    // error line on standard output says it all.
    SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
    return RunEvalCli(ConsoleArguments(argc, argv), ConsoleStreams());
}
