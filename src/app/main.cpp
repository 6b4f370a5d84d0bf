// SPDX-License-Identifier: MIT
// ormic: the calculator program.
#include "app/entry.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
