// SPDX-License-Identifier: MIT
// evalLines: ormic-eval's input cut into lines and its output gathered into
// large writes, over TEvalStreams. Memory stays near one line plus the two
// fixed buffers, however long the input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "evalStreams.h"

// Output held back and written in large pieces.
class TEvalOutput {
public:
    explicit TEvalOutput(TEvalStreams& streams) : streams_(streams) {}

    // The text still to be written; appending to it goes out with the next
    // Flush, or with Settle once it has grown large.
    std::string& Pending() { return pending_; }
    // Writes what is pending once it fills a buffer's worth; false on a
    // write error (Error() then tells its code).
    bool Settle() { return pending_.size() < kBufferSize || Flush(); }
    // Writes everything pending; false on a write error.
    bool Flush();
    int Error() const { return error_; }

    static constexpr size_t kBufferSize = size_t{64} << 10;

private:
    TEvalStreams& streams_;
    std::string pending_;
    int error_ = 0;
};

enum class TLineRead {
    Line,        // `line` holds the next line, its "\n" (and a "\r" before it) removed
    End,         // the input has ended
    ReadError,   // reading failed, or no memory was left for the line; Error() tells its code
    WriteError,  // the output written before a read failed; the output's Error() tells its code
};

// Lines of standard input. The output is flushed before each read, when
// nothing read is left to answer, so that a line waits for no other. A line
// longer than the buffer grows it in place (realloc, which moves large
// blocks without copying them), and the buffer shrinks back once the line
// has been handed over.
class TEvalInput {
public:
    TEvalInput(TEvalStreams& streams, TEvalOutput& output);
    ~TEvalInput();
    TEvalInput(const TEvalInput&) = delete;
    TEvalInput& operator=(const TEvalInput&) = delete;

    TLineRead Next(std::string& line);
    int Error() const { return error_; }

private:
    // Room for more input after the bytes kept; false when memory ran out.
    bool MakeRoom();
    // Hands out the bytes up to `end` as `line`; the next one starts at `next`.
    void Hand(std::string& line, size_t end, size_t next);

    TEvalStreams& streams_;
    TEvalOutput& output_;
    char* data_ = nullptr;
    size_t capacity_ = 0;
    size_t begin_ = 0;  // the first byte not handed out yet
    size_t scan_ = 0;   // where the search for the next "\n" goes on
    size_t end_ = 0;    // the end of what was read
    bool ended_ = false;
    int error_ = 0;
};
