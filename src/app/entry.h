// SPDX-License-Identifier: MIT
// The program entry: unit start-up, the "/ih" switch, the assembly, the
// message loop and the teardown. main() only calls it; tests call it too.
#pragma once

// Answers the program's exit code (0 on both paths).
int RunProgram(int argc, char** argv);
