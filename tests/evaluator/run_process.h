// SPDX-License-Identifier: MIT
// Runs a program as a child process with a given standard input and
// collects its standard output, standard error and exit status.
// run_process_posix.cpp and run_process_win32.cpp implement it.
#pragma once

#include <string>
#include <vector>

struct ProcessRun {
    std::string Out;
    std::string Err;
    int Status = -1;  // -1 when it could not run or did not exit normally
};

// Where the program's standard output goes: collected into Out, nowhere
// (the stream closed), or a device that is always full (then Out is "").
enum class OutputSink { Collected, Closed, Full };

// `program` is a full path, or on Windows also one relative to the folder
// of the running test program. `base` names the scratch files (base + ".in",
// ".out", ".err") the run may use.
ProcessRun RunProcess(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                      const std::string& base, OutputSink sink = OutputSink::Collected);

// Whether this system has a device that is always full (RunProcess with
// OutputSink::Full needs one), and the system's own words for the error that
// a write to a closed or full output fails with.
bool HasFullDevice();
std::string WriteFailureReason(OutputSink sink);

// For the tests that run a POSIX shell themselves (run_process_posix.cpp):
// `arg` quoted as one word for sh, and a whole file's bytes ("" if unreadable).
std::string ShellQuote(const std::string& arg);
std::string ReadWholeFile(const std::string& path);
