// SPDX-License-Identifier: MIT
// Start-up of ormic against minimal Qt Widgets programs of the same window
// size, all launched in one run on the same virtual X server: the time from
// starting the process to the first painted window (the first moment the
// window's bottom-right corner shows the window's colour) and the resident
// memory at that moment. The peers are an empty window (startup_minimal)
// and the same window with one text label (startup_label): drawing any text
// costs a font configuration, a font database, a font file and a shaper,
// so the labelled window is the floor for a window with captions. A fourth
// program, the main form alone (startup_form), splits ormic's figures into
// the share of the frame and that of the calculator fields.
//
// The programs run in rounds, one launch of each per round, so that a change
// of the machine's load hits all of them alike. Reported are the medians of
// the rounds and ormic's ratios against both peers: the ratio of the
// medians, and the median of the ratios within a round.
//
//   startup_bench [--runs N] [--also PATH]... [--wine BUILD_DIR] [--maps DIR] [--display N]
//                 [Google Benchmark flags]
//
// --maps keeps, for every launch, the process's memory map with the resident
// size of each mapping at the moment its memory is read
// (DIR/NAME.ROUND.smaps), to tell where a difference in memory lies.
// --also adds another build of the program (an older one, say) to the rounds.
// --wine measures a Windows build instead: BUILD_DIR's ormic.exe, its peers
// (plain Win32 programs: an empty window and one with a text label) and its
// main form alone, each started as `wine PROGRAM` through the build's
// wine-run.sh, in the build's Wine prefix; and a third peer, the labelled
// window started as a program of ormic's look must start (GDI+ started,
// version 6 of the common controls by manifest), against which ormic's
// ratios say what its own code costs. The Wine server is started once
// and kept for the whole run, as on a desktop where Wine is already up; the
// times are then those of starting a Wine process with its DLLs and window.
//
// Starts its own Xvfb (falls back to $DISPLAY when Xvfb is not installed),
// unless --display names the X display to use (":N", "N" or "HOST:N").
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "xsession.h"

namespace {

using Clock = std::chrono::steady_clock;

Display* TheDisplay = nullptr;
// How long a launch may take to paint its window: Wine's first start in a
// prefix brings up its system processes, which takes seconds.
std::chrono::seconds LaunchDeadline{15};
// --maps: where each launch's memory map is kept; empty keeps none.
std::string MapsDir;

struct Sample {
    double Ms = 0;
    double RssMiB = 0;
};

struct Program {
    std::string Name;
    std::vector<std::string> Argv;
    long Colour = -1;  // the painted colour to wait for
    std::vector<Sample> Samples;
    // Under Wine the window belongs to another process than the one started
    // (wine hands the program to start.exe, which starts it on its own): the
    // window is then the new one with this title. Empty: the started process's.
    std::string Title = {};
};

double RssMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

// Copies the process's memory map, with each mapping's resident size.
void KeepMaps(pid_t pid, const std::string& path) {
    std::ifstream from("/proc/" + std::to_string(pid) + "/smaps");
    std::ofstream to(path + ".smaps");
    to << from.rdbuf();
}

// Waits up to `timeoutMs` for a process that is not our child to end.
bool WaitGone(pid_t pid, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 5) {
        if (kill(pid, 0) != 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return kill(pid, 0) != 0;
}

// Closes the window and waits for the started process and the window's
// owner (when another one) to end; kills what does not.
void Stop(pid_t pid, Window window, pid_t owner) {
    int status = 0;
    if (window != 0) xs::RequestClose(TheDisplay, window);
    if (!xs::WaitExit(pid, 5000, status)) {
        kill(pid, SIGKILL);
        xs::WaitExit(pid, 5000, status);
    }
    if (owner > 0 && owner != pid && !WaitGone(owner, 5000)) kill(owner, SIGKILL);
}

// One launch: waits for the program's window and for the probe pixel to
// show `colour`; `colour` -1 waits one second after the window appears and
// reports the colour seen through `seen` (the calibration run).
std::optional<Sample> Launch(const Program& p, long colour, long* seen = nullptr) {
    std::set<Window> earlier;  // windows already there, which cannot be this launch's
    if (!p.Title.empty()) {
        for (const xs::TopWindow& w : xs::ViewableTopWindows(TheDisplay)) earlier.insert(w.Id);
    }
    const auto start = Clock::now();
    const pid_t pid = xs::Spawn(p.Argv, true);
    if (pid < 0) return std::nullopt;
    const auto deadline = start + LaunchDeadline;
    Window window = 0;
    pid_t owner = 0;
    int width = 0, height = 0;
    while (Clock::now() < deadline) {
        if (window == 0) {
            for (const xs::TopWindow& w : xs::ViewableTopWindows(TheDisplay)) {
                const bool ours =
                    p.Title.empty() ? w.Pid == pid : w.Title == p.Title && w.Pid > 0 && earlier.count(w.Id) == 0;
                if (ours) {
                    window = w.Id;
                    owner = w.Pid;
                    width = w.Width;
                    height = w.Height;
                }
            }
        }
        if (window != 0) {
            if (colour < 0) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                if (seen != nullptr) *seen = xs::PixelAt(TheDisplay, window, width - 3, height - 3);
                Stop(pid, window, owner);
                return Sample{};
            }
            if (xs::PixelAt(TheDisplay, window, width - 3, height - 3) == colour) {
                Sample s;
                s.Ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                s.RssMiB = RssMiB(owner);
                if (!MapsDir.empty()) KeepMaps(owner, MapsDir + "/" + p.Name + "." + std::to_string(p.Samples.size()));
                Stop(pid, window, owner);
                return s;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    Stop(pid, window, owner);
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

// The median over the rounds of ours / peer's figure within one round, which
// a slow spell spanning several rounds does not tilt.
double MedianRoundRatio(const Program& ours, const Program& peer, double Sample::*field) {
    std::vector<double> v;
    for (size_t i = 0; i < ours.Samples.size() && i < peer.Samples.size(); ++i)
        if ((peer.Samples[i].*field) > 0) v.push_back((ours.Samples[i].*field) / (peer.Samples[i].*field));
    return Median(v);
}

// Round r starts every program once, beginning with program r mod n, so that
// each program takes each place in a round equally often and a change of
// load hits all of them alike. A failed launch ends the measurement.
bool RunRounds(std::vector<Program*>& programs, int rounds) {
    const size_t n = programs.size();
    for (int r = 0; r < rounds; ++r) {
        for (size_t i = 0; i < n; ++i) {
            Program& p = *programs[(static_cast<size_t>(r) + i) % n];
            const std::optional<Sample> s = Launch(p, p.Colour);
            if (!s) {
                std::fprintf(stderr, "startup_bench: %s never painted its window\n", p.Name.c_str());
                return false;
            }
            p.Samples.push_back(*s);
        }
    }
    return true;
}

// Hands the measured launches of one program to Google Benchmark, one
// iteration per launch, for its usual report and output formats.
void BM_Startup(benchmark::State& state, const Program* p) {
    size_t i = 0;
    for (auto _ : state) state.SetIterationTime(p->Samples[i++ % p->Samples.size()].Ms / 1000.0);
    state.counters["median_ms"] = MedianOf(*p, &Sample::Ms);
    state.counters["rss_MiB"] = MedianOf(*p, &Sample::RssMiB);
}

void PrintRatios(const char* label, const Program& ours, const Program& peer, const char* targets) {
    const double t = MedianOf(ours, &Sample::Ms) / MedianOf(peer, &Sample::Ms);
    const double m = MedianOf(ours, &Sample::RssMiB) / MedianOf(peer, &Sample::RssMiB);
    std::printf("%-26s time %.3f (per round %.3f), memory %.3f (per round %.3f)%s\n", label, t,
                MedianRoundRatio(ours, peer, &Sample::Ms), m, MedianRoundRatio(ours, peer, &Sample::RssMiB), targets);
}

// The Wine server of $WINEPREFIX, started persistent for the whole run and
// stopped at its end, so that no launch pays for starting it.
class WineServer {
public:
    explicit WineServer(bool on) : on_(on) {
        if (on_ && std::system("wineserver -p >/dev/null 2>&1") != 0)
            std::fprintf(stderr, "startup_bench: wineserver -p failed\n");
    }
    ~WineServer() {
        if (on_ && std::system("wineserver -k >/dev/null 2>&1") != 0) {
            // already gone
        }
    }
    WineServer(const WineServer&) = delete;
    WineServer& operator=(const WineServer&) = delete;

private:
    bool on_;
};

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
    std::vector<std::string> others;  // --also PATH: another build of ormic, in the same rounds
    std::string wineBuild;            // --wine BUILD_DIR: a Windows build under Wine
    std::string display;              // --display N: this X display instead of an own Xvfb
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--also") == 0 && i + 1 < argc) {
            others.emplace_back(argv[++i]);
        } else if (std::strcmp(argv[i], "--wine") == 0 && i + 1 < argc) {
            wineBuild = argv[++i];
        } else if (std::strcmp(argv[i], "--maps") == 0 && i + 1 < argc) {
            MapsDir = argv[++i];
        } else if (std::strcmp(argv[i], "--display") == 0 && i + 1 < argc) {
            display = argv[++i];
            if (display.find(':') == std::string::npos) display.insert(0, 1, ':');
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    const pid_t xvfb = display.empty() ? StartXvfb() : -1;
    TheDisplay = XOpenDisplay(nullptr);
    if (TheDisplay == nullptr) {
        std::fprintf(stderr, "startup_bench: no X display (install xvfb, or set DISPLAY)\n");
        return 1;
    }

    // The programs' command lines, less the window colour the peers take.
    std::vector<std::string> ormicArgv{ORMIC_PATH}, emptyArgv{STARTUP_MINIMAL_PATH}, labelArgv{STARTUP_LABEL_PATH},
        formArgv{STARTUP_FORM_PATH}, gdiplusArgv;
    std::vector<std::string> runner;  // what each program is started through
    if (!wineBuild.empty()) {
        runner = {wineBuild + "/wine-run.sh"};
        ormicArgv = {wineBuild + "/src/app/ormic.exe"};
        emptyArgv = {wineBuild + "/bench/startup_minimal.exe"};
        labelArgv = {wineBuild + "/bench/startup_label.exe"};
        formArgv = {wineBuild + "/bench/startup_form.exe"};
        gdiplusArgv = {wineBuild + "/bench/startup_gdiplus.exe"};
        for (const std::string& path :
             {runner[0], ormicArgv[0], emptyArgv[0], labelArgv[0], formArgv[0], gdiplusArgv[0]}) {
            struct stat st {};
            if (stat(path.c_str(), &st) != 0) {
                std::fprintf(stderr, "startup_bench: no %s (build %s with -DORMIC_BENCH=ON)\n", path.c_str(),
                             wineBuild.c_str());
                return 1;
            }
        }
        setenv("WINEPREFIX", (wineBuild + "/wineprefix").c_str(), 1);
        setenv("WINEDEBUG", "-all", 1);
        LaunchDeadline = std::chrono::seconds(90);
    }
    const WineServer wineServer(!wineBuild.empty());
    const auto command = [&runner](std::vector<std::string> argv, const std::string& extra = {}) {
        argv.insert(argv.begin(), runner.begin(), runner.end());
        if (!extra.empty()) argv.push_back(extra);
        return argv;
    };

    const bool wine = !wineBuild.empty();
    Program ormic{"ormic", command(ormicArgv), -1, {}, wine ? "Ormic v1.0 demo" : ""};
    long colour = -1;
    if (!Launch(ormic, -1, &colour) || colour < 0) {
        std::fprintf(stderr, "startup_bench: ormic showed no window\n");
        return 1;
    }
    char hex[24];
    std::snprintf(hex, sizeof hex, "#%06lx", colour);
    ormic.Colour = colour;
    Program empty{"empty_window", command(emptyArgv, hex), colour, {}, wine ? "minimal" : ""};
    Program labelled{"labelled_window", command(labelArgv, hex), colour, {}, wine ? "labelled" : ""};
    Program form{"main_form_alone", command(formArgv), colour, {}, wine ? "Ormic v1.0 demo" : ""};
    Program gdiplus{"gdiplus_window", command(gdiplusArgv, hex), colour, {}, "gdiplus"};
    std::vector<Program*> programs{&ormic, &empty, &labelled, &form};
    if (wine) programs.push_back(&gdiplus);
    std::vector<Program> alsoPrograms;
    alsoPrograms.reserve(others.size());
    for (size_t i = 0; i < others.size(); ++i) {
        alsoPrograms.push_back(
            Program{"also_" + std::to_string(i + 1), command({others[i]}), colour, {}, wine ? "Ormic v1.0 demo" : ""});
        programs.push_back(&alsoPrograms.back());
    }
    // Warm the caches for all of them before anything is timed.
    for (Program* p : programs) Launch(*p, colour);
    const bool measured = RunRounds(programs, runs);

    int status = 0;
    if (measured) {
        for (const Program* p : programs) {
            benchmark::RegisterBenchmark(("startup_to_first_paint/" + p->Name).c_str(), BM_Startup, p)
                ->Iterations(runs)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RunSpecifiedBenchmarks();

        std::printf("\nmedians of %d rounds, one launch of each program per round, window colour %s%s\n", runs, hex,
                    wineBuild.empty() ? "" : (", under Wine: " + wineBuild).c_str());
        for (const Program* p : programs) {
            std::printf("  %-16s %7.1f ms to first paint, %6.2f MiB resident\n", p->Name.c_str(),
                        MedianOf(*p, &Sample::Ms), MedianOf(*p, &Sample::RssMiB));
        }
        PrintRatios("ormic / empty window:", ormic, empty, "");
        PrintRatios("ormic / labelled window:", ormic, labelled,
                    wineBuild.empty() ? "  (targets: time <= 1.08, memory <= 1.03)" : "");
        if (wine) PrintRatios("ormic / gdiplus window:", ormic, gdiplus, "  (targets: time <= 1.10, memory <= 1.15)");
        PrintRatios("labelled / empty window:", labelled, empty, "");
        PrintRatios("main form / labelled:", form, labelled, "");
        if (wine) {
            PrintRatios("gdiplus / labelled window:", gdiplus, labelled, "");
            PrintRatios("main form / gdiplus window:", form, gdiplus, "");
        }
        for (size_t i = 0; i < alsoPrograms.size(); ++i) {
            std::printf("%s is %s\n", alsoPrograms[i].Name.c_str(), others[i].c_str());
            PrintRatios((alsoPrograms[i].Name + " / labelled:").c_str(), alsoPrograms[i], labelled, "");
        }
        std::printf("calculator fields: %+.1f ms, %+.2f MiB over the main form alone\n",
                    MedianOf(ormic, &Sample::Ms) - MedianOf(form, &Sample::Ms),
                    MedianOf(ormic, &Sample::RssMiB) - MedianOf(form, &Sample::RssMiB));
    } else {
        status = 1;
    }
    benchmark::Shutdown();
    XCloseDisplay(TheDisplay);
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return status;
}
