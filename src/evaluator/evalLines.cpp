// SPDX-License-Identifier: MIT
// evalLines: the line reader and the gathered output of ormic-eval.
#include "evalLines.h"

#include <cstdlib>
#include <cstring>

bool TEvalOutput::Flush() {
    if (pending_.empty()) return true;
    const bool written = streams_.Write(false, pending_.data(), pending_.size(), error_);
    pending_.clear();
    return written;
}

TEvalInput::TEvalInput(TEvalStreams& streams, TEvalOutput& output)
    : streams_(streams),
      output_(output),
      data_(static_cast<char*>(std::malloc(TEvalOutput::kBufferSize))),
      capacity_(data_ != nullptr ? TEvalOutput::kBufferSize : 0) {}

TEvalInput::~TEvalInput() { std::free(data_); }

bool TEvalInput::MakeRoom() {
    if (begin_ > 0) {  // the start of a line: moved to the front
        std::memmove(data_, data_ + begin_, end_ - begin_);
        end_ -= begin_;
        scan_ -= begin_;
        begin_ = 0;
    }
    if (end_ < capacity_) return true;
    const size_t grown = capacity_ < TEvalOutput::kBufferSize ? TEvalOutput::kBufferSize : capacity_ * 2;
    char* more = static_cast<char*>(std::realloc(data_, grown));
    if (more == nullptr) return false;
    data_ = more;
    capacity_ = grown;
    return true;
}

void TEvalInput::Hand(std::string& line, size_t end, size_t next) {
    line.assign(data_ + begin_, end - begin_);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    begin_ = scan_ = next;
    // A long line made the buffer large: back to its usual size once
    // nothing in it is left, before the line is evaluated.
    if (end_ == begin_ && capacity_ > TEvalOutput::kBufferSize) {
        char* smaller = static_cast<char*>(std::realloc(data_, TEvalOutput::kBufferSize));
        if (smaller != nullptr) {
            data_ = smaller;
            capacity_ = TEvalOutput::kBufferSize;
        }
    }
}

TLineRead TEvalInput::Next(std::string& line) {
    for (;;) {
        const auto* newline = static_cast<const char*>(std::memchr(data_ + scan_, '\n', end_ - scan_));
        if (newline != nullptr) {
            const auto at = static_cast<size_t>(newline - data_);
            Hand(line, at, at + 1);
            return TLineRead::Line;
        }
        scan_ = end_;
        if (ended_) {
            if (begin_ == end_) return TLineRead::End;
            Hand(line, end_, end_);  // the last line, without its "\n"
            return TLineRead::Line;
        }
        if (begin_ == end_) begin_ = scan_ = end_ = 0;
        if (!MakeRoom()) {
            error_ = streams_.OutOfMemory();
            return TLineRead::ReadError;
        }
        // Nothing read is left to answer: what was answered goes out now,
        // before a read that may wait for more.
        if (!output_.Flush()) return TLineRead::WriteError;
        const ptrdiff_t n = streams_.Read(data_ + end_, capacity_ - end_, error_);
        if (n < 0) return TLineRead::ReadError;
        if (n == 0) ended_ = true;
        end_ += static_cast<size_t>(n);
    }
}
