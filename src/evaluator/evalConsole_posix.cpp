// SPDX-License-Identifier: MIT
// evalConsole on POSIX systems: arguments are already bytes of the
// terminal's UTF-8, and streams never translate line endings.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "evalConsole.h"

namespace {

// Passes bytes straight to the process's descriptors and reports a failure as its errno value,
// which Reason turns into words.
class TPosixStreams final : public TEvalStreams {
public:
    ptrdiff_t Read(char* buffer, size_t size, int& error) override {
        for (;;) {
            const ssize_t n = read(STDIN_FILENO, buffer, size);
            if (n >= 0) return n;
            // EINTR means a signal came before any byte was read, so the read is tried again.
            if (errno != EINTR) {
                error = errno;
                return -1;
            }
        }
    }

    bool Write(bool toError, const char* data, size_t size, int& error) override {
        const int fd = toError ? STDERR_FILENO : STDOUT_FILENO;
        while (size > 0) {
            const ssize_t n = write(fd, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error = n < 0 ? errno : EIO;  // a write of nothing would come back forever
                return false;
            }
            // A write may take only part: if 4 of 10 bytes went, the next round sends the other 6.
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    std::string Reason(int error) const override { return std::strerror(error); }
    int OutOfMemory() const override { return ENOMEM; }
};

}  // namespace

std::vector<std::string> ConsoleArguments(int argc, char** argv) {
    // With argc 0 there is no name to skip, and argv + 1 would start past the range's end.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void UseBinaryStdio() {}

void HoldClosedStandardStreams() {
    for (const int fd : {0, 1, 2}) {
        // open takes the lowest free number, so the ascending order matters: with 0 and 1 closed,
        // the first open gets 0, the second 1.
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) (void)open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    }
}

TEvalStreams& ConsoleStreams() {
    static TPosixStreams streams;
    return streams;
}
