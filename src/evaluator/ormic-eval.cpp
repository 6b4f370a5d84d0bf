// SPDX-License-Identifier: MIT
// ormic-eval: the program entry of the command-line evaluator.
#include "evalCli.h"
#include "evalConsole.h"

int main(int argc, char** argv) {
    HoldClosedStandardStreams();
    UseBinaryStdio();
    return RunEvalCli(ConsoleArguments(argc, argv), ConsoleStreams());
}
