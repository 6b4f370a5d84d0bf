// SPDX-License-Identifier: MIT
// evalLines: the line reader and the gathered output of ormic-eval.
#include "evalLines.h"

#include <cstring>

bool TEvalOutput::Flush() {
    if (pending_.empty()) return true;
    const bool written = streams_.Write(false, pending_.data(), pending_.size(), error_);
    pending_.clear();
    return written;
}

TEvalInput::TEvalInput(TEvalStreams& streams, TEvalOutput& output)
    : streams_(streams), output_(output), buffer_(TEvalOutput::kBufferSize) {}

TLineRead TEvalInput::Next(std::string& line) {
    line.clear();
    bool any = false;  // a last line without its "\n" is a line too
    for (;;) {
        const char* from = buffer_.data() + begin_;
        const auto* newline = static_cast<const char*>(std::memchr(from, '\n', end_ - begin_));
        if (newline != nullptr) {
            line.append(from, static_cast<size_t>(newline - from));
            begin_ = static_cast<size_t>(newline - buffer_.data()) + 1;
            break;
        }
        line.append(from, end_ - begin_);
        any = any || end_ > begin_;
        begin_ = end_ = 0;
        if (ended_) {
            if (!any) return TLineRead::End;
            break;
        }
        // Nothing read is left unanswered: what was answered goes out now,
        // before a read that may wait for more.
        if (!output_.Flush()) return TLineRead::WriteError;
        const ptrdiff_t n = streams_.Read(buffer_.data(), buffer_.size(), error_);
        if (n < 0) return TLineRead::ReadError;
        if (n == 0) ended_ = true;
        end_ = static_cast<size_t>(n);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return TLineRead::Line;
}
