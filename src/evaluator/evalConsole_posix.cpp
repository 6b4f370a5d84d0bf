// SPDX-License-Identifier: MIT
// evalConsole on POSIX systems: arguments are already bytes of the
// terminal's UTF-8, and streams never translate line endings.
#include "evalConsole.h"

#include <fcntl.h>

#include <cerrno>

std::vector<std::string> ConsoleArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void UseBinaryStdio() {}

void HoldClosedStandardStreams() {
    for (const int fd : {0, 1, 2}) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) (void)open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    }
}
