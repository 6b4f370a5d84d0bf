// SPDX-License-Identifier: MIT
// evalStreams: the standard streams of ormic-eval as the evaluator's loop
// sees them, so that the system's console (evalConsole) and a test can both
// stand behind them.
#pragma once

#include <cstddef>
#include <string>

// The standard streams the evaluator runs over, as plain bytes. A failing
// call leaves the system's code of its error in `error`.
class TEvalStreams {
public:
    virtual ~TEvalStreams() = default;
    // Up to `size` bytes of standard input into `buffer`: their count, 0 at
    // the end of the input, -1 on an error.
    virtual ptrdiff_t Read(char* buffer, size_t size, int& error) = 0;
    // All `size` bytes to standard output, or to standard error with
    // `toError`; false on an error.
    virtual bool Write(bool toError, const char* data, size_t size, int& error) = 0;
    // The system's own words for an error code of Read or Write.
    virtual std::string Reason(int error) const = 0;
    // The system's code for "out of memory", which a line too long to hold
    // ends the run with.
    virtual int OutOfMemory() const = 0;
};
