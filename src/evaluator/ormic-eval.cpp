// SPDX-License-Identifier: MIT
// ormic-eval: the program entry of the command-line evaluator.
#include <fcntl.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

#include "evalCli.h"
#include "frame/hooks.h"

namespace {

// A standard stream the caller closed (">&-", "<&-") stays unusable: a
// descriptor that is open the wrong way round takes its number, so that no
// file the program opens later (the code page tables) can become its
// standard output, and reading or writing it fails with EBADF as it should.
void HoldClosedStandardStreams() {
    for (const int fd : {0, 1, 2}) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) (void)open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    }
}

}  // namespace

int main(int argc, char** argv) {
    HoldClosedStandardStreams();
    std::ios::sync_with_stdio(false);
    // The evaluator reports a wrong text in a message box as well; here the
    // error line on standard output says it all.
    SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return RunEvalCli(args, std::cin, std::cout, std::cerr);
}
