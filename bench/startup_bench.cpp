// SPDX-License-Identifier: MIT
// Start-up of ormic against a minimal Qt Widgets program that shows one
// empty window of the same size, both launched in the same run on the same
// virtual X server: the time from starting the process to the first painted
// window (the first moment the window's bottom-right corner shows the
// window's colour) and the resident memory at that moment, with the ratios.
// A third program, the main form alone (startup_form), splits ormic's
// figures into the share of the frame and that of the calculator fields.
//
//   startup_bench [--runs N] [Google Benchmark flags]
//
// Starts its own Xvfb (falls back to $DISPLAY when Xvfb is not installed).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "xsession.h"

namespace {

using Clock = std::chrono::steady_clock;

Display* TheDisplay = nullptr;

struct Sample {
    double Ms = 0;
    double RssMiB = 0;
};

struct Program {
    std::string Name;
    std::vector<std::string> Argv;
    long Colour = -1;  // the painted colour to wait for
    std::vector<Sample> Samples;
};

double RssMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

void Stop(pid_t pid, Window window) {
    int status = 0;
    if (window != 0) xs::RequestClose(TheDisplay, window);
    if (!xs::WaitExit(pid, 5000, status)) {
        kill(pid, SIGKILL);
        xs::WaitExit(pid, 5000, status);
    }
}

// One launch: waits for the program's window and for the probe pixel to
// show `colour`; `colour` -1 waits one second after the window appears and
// reports the colour seen through `seen` (the calibration run).
std::optional<Sample> Launch(const Program& p, long colour, long* seen = nullptr) {
    const auto start = Clock::now();
    const pid_t pid = xs::Spawn(p.Argv, true);
    if (pid < 0) return std::nullopt;
    const auto deadline = start + std::chrono::seconds(15);
    Window window = 0;
    int width = 0, height = 0;
    while (Clock::now() < deadline) {
        if (window == 0) {
            for (const xs::TopWindow& w : xs::ViewableTopWindows(TheDisplay)) {
                if (w.Pid == pid) {
                    window = w.Id;
                    width = w.Width;
                    height = w.Height;
                }
            }
        }
        if (window != 0) {
            if (colour < 0) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                if (seen != nullptr) *seen = xs::PixelAt(TheDisplay, window, width - 3, height - 3);
                Stop(pid, window);
                return Sample{};
            }
            if (xs::PixelAt(TheDisplay, window, width - 3, height - 3) == colour) {
                Sample s;
                s.Ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                s.RssMiB = RssMiB(pid);
                Stop(pid, window);
                return s;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    Stop(pid, window);
    return std::nullopt;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double MedianOf(const Program& p, double Sample::*field) {
    std::vector<double> v;
    for (const Sample& s : p.Samples) v.push_back(s.*field);
    return Median(v);
}

void BM_Startup(benchmark::State& state, Program* p) {
    for (auto _ : state) {
        const std::optional<Sample> s = Launch(*p, p->Colour);
        if (!s) {
            state.SkipWithError("the window was never painted");
            break;
        }
        state.SetIterationTime(s->Ms / 1000.0);
        p->Samples.push_back(*s);
    }
    state.counters["rss_MiB"] = MedianOf(*p, &Sample::RssMiB);
}

// Starts Xvfb on a free display and points DISPLAY at it.
pid_t StartXvfb() {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-br",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buffer[32] = {};
    ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    if (pid < 0 || n <= 0) return -1;
    std::string display(1, ':');
    display.append(buffer, std::strcspn(buffer, "\n"));
    setenv("DISPLAY", display.c_str(), 1);
    return pid;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 15;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    const pid_t xvfb = StartXvfb();
    TheDisplay = XOpenDisplay(nullptr);
    if (TheDisplay == nullptr) {
        std::fprintf(stderr, "startup_bench: no X display (install xvfb, or set DISPLAY)\n");
        return 1;
    }

    Program ormic{"ormic", {ORMIC_PATH}, -1, {}};
    long colour = -1;
    if (!Launch(ormic, -1, &colour) || colour < 0) {
        std::fprintf(stderr, "startup_bench: ormic showed no window\n");
        return 1;
    }
    char hex[24];
    std::snprintf(hex, sizeof hex, "#%06lx", colour);
    ormic.Colour = colour;
    Program minimal{"minimal_qt_window", {STARTUP_MINIMAL_PATH, hex}, colour, {}};
    Program form{"main_form_alone", {STARTUP_FORM_PATH}, colour, {}};
    // Warm the caches for all three before anything is timed.
    Launch(minimal, colour);
    Launch(form, colour);
    Launch(ormic, colour);

    benchmark::RegisterBenchmark("startup_to_first_paint/ormic", BM_Startup, &ormic)
        ->Iterations(runs)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startup_to_first_paint/minimal_qt_window", BM_Startup, &minimal)
        ->Iterations(runs)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startup_to_first_paint/main_form_alone", BM_Startup, &form)
        ->Iterations(runs)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();

    const double tOrmic = MedianOf(ormic, &Sample::Ms), tMinimal = MedianOf(minimal, &Sample::Ms);
    const double mOrmic = MedianOf(ormic, &Sample::RssMiB), mMinimal = MedianOf(minimal, &Sample::RssMiB);
    if (tMinimal > 0 && mMinimal > 0) {
        std::printf("\nmedians of %d runs each, window colour %s\n", runs, hex);
        std::printf("time to first paint:   ormic %.1f ms, minimal %.1f ms, ratio %.3f (target <= 1.25)\n", tOrmic,
                    tMinimal, tOrmic / tMinimal);
        std::printf("memory at first paint: ormic %.1f MiB, minimal %.1f MiB, ratio %.3f (target <= 1.2)\n", mOrmic,
                    mMinimal, mOrmic / mMinimal);
        const double tForm = MedianOf(form, &Sample::Ms), mForm = MedianOf(form, &Sample::RssMiB);
        if (tForm > 0 && mForm > 0) {
            std::printf("main form alone:       %.1f ms (%.3f x minimal), %.1f MiB (%.3f x minimal)\n", tForm,
                        tForm / tMinimal, mForm, mForm / mMinimal);
            std::printf("calculator fields:     +%.1f ms, +%.1f MiB over the main form alone\n", tOrmic - tForm,
                        mOrmic - mForm);
        }
    }
    benchmark::Shutdown();
    XCloseDisplay(TheDisplay);
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return 0;
}
