// SPDX-License-Identifier: MIT
// ormic_xdrive: runs a program on the current X display, waits for its
// windows, reports them as the X server sees them, optionally runs a shell
// command while they are open, closes the first one with the window
// manager's close request and reports how the program ended.
//
//   ormic_xdrive [--timeout SECONDS] [--settle MS] [--run COMMAND] [--no-close]
//                -- PROGRAM [ARGUMENTS...]
//
// With --no-close the COMMAND is expected to end the program; the driver
// only waits for it (and kills it after the timeout).
//
// Output, one fact a line:
//   window id=0x... x=0 y=0 width=437 height=403 border=0 delete=1 title=Ormic v1.0 demo
//   xwininfo: <each line xwininfo prints for that window>
//   run-status <code>                  (with --run; $ORMIC_WINDOW holds the window id)
//   close-sent 0x...
//   exit <code> | signal <number> | timeout | no-window
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "xsession.h"

namespace {

void PrintXwininfo(Window id) {
    const std::string command = "xwininfo -id " + std::to_string(id) + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        size_t start = text.find_first_not_of(' ');
        if (start != std::string::npos) std::printf("xwininfo: %s\n", text.c_str() + start);
    }
    pclose(pipe);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: ormic_xdrive [--timeout SECONDS] [--settle MS] [--run COMMAND] [--no-close] -- PROGRAM "
                 "[ARGUMENTS...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int timeoutSeconds = 20;
    int settleMs = 700;
    std::string run;
    bool close = true;
    std::vector<std::string> program;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--timeout" && i + 1 < argc) {
            timeoutSeconds = std::atoi(argv[++i]);
        } else if (a == "--settle" && i + 1 < argc) {
            settleMs = std::atoi(argv[++i]);
        } else if (a == "--run" && i + 1 < argc) {
            run = argv[++i];
        } else if (a == "--no-close") {
            close = false;
        } else if (a == "--") {
            program.assign(argv + i + 1, argv + argc);
            break;
        } else {
            return Usage();
        }
    }
    if (program.empty()) return Usage();

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::printf("error: cannot open the X display\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    const pid_t pid = xs::Spawn(program, false);
    if (pid < 0) {
        std::printf("error: cannot start %s\n", program[0].c_str());
        return 2;
    }

    // Wait for the first window, then a little longer so that every window
    // the program opens at start is there.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    std::vector<xs::TopWindow> windows;
    int status = 0;
    bool ended = false;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        windows = xs::ViewableTopWindows(display);
        if (!windows.empty()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!windows.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        windows = xs::ViewableTopWindows(display);
    }

    for (const xs::TopWindow& w : windows) {
        std::printf("window id=0x%lx x=%d y=%d width=%d height=%d border=%d delete=%d title=%s\n", w.Id, w.X, w.Y,
                    w.Width, w.Height, w.Border, w.AcceptsDelete ? 1 : 0, w.Title.c_str());
        PrintXwininfo(w.Id);
    }

    if (!windows.empty() && !run.empty()) {
        char id[32];
        std::snprintf(id, sizeof id, "0x%lx", windows.front().Id);
        setenv("ORMIC_WINDOW", id, 1);
        const int code = std::system(run.c_str());
        std::printf("run-status %d\n", WIFEXITED(code) ? WEXITSTATUS(code) : 128);
        windows = xs::ViewableTopWindows(display);
    }

    if (!ended && close && !windows.empty()) {
        xs::RequestClose(display, windows.front().Id);
        std::printf("close-sent 0x%lx\n", windows.front().Id);
    }

    if (!ended) ended = xs::WaitExit(pid, timeoutSeconds * 1000, status);
    if (!ended) {
        kill(pid, SIGKILL);
        xs::WaitExit(pid, 5000, status);
        std::printf(windows.empty() ? "no-window\n" : "timeout\n");
        XCloseDisplay(display);
        return 1;
    }
    if (WIFEXITED(status)) {
        std::printf("exit %d\n", WEXITSTATUS(status));
    } else if (WIFSIGNALED(status)) {
        std::printf("signal %d\n", WTERMSIG(status));
    }
    XCloseDisplay(display);
    return 0;
}
