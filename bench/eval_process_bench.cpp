// SPDX-License-Identifier: MIT
// eval_process_bench: ormic-eval as a whole process, start to exit, on
// generated input files, in rounds:
//  - one million short lines (about 20 characters of arithmetic each)
//    against tinyexpr_lines, a plain line loop over tinyexpr, the two run
//    one after the other in every round; prints both medians and the ratio;
//  - 16 MiB of arithmetic on one line, and the same amount in lines of about
//    1 KiB: the median nanoseconds per input byte and the largest peak
//    memory (the child's maximum resident set).
// Output goes to /dev/null for both programs.
//
//   eval_process_bench [--rounds=N] [--dir=SCRATCH_FOLDER]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic_writer.h"

namespace {

struct Timing {
    double Seconds = 0;
    long PeakKiB = 0;
    int Status = -1;
};

// Runs `program` with `input` as standard input and /dev/null as standard
// output; its wall time, peak memory and exit status. posix_spawn starts it
// without a copy of this process's memory, which would count in its peak.
Timing RunOnce(const std::string& program, const std::string& input) {
    Timing t;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return t;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return t;
    t.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    t.PeakKiB = usage.ru_maxrss;
    t.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return t;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Writes `text` into `path`; its size, or 0 when it could not be written.
size_t WriteInput(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok ? text.size() : 0;
}

size_t FileSize(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
}

// Short lines such as "138+73.97/(10.34+33)": every operator, parentheses,
// integers and decimals, all of which both evaluators read alike.
std::string ShortLines(size_t count) {
    uint64_t state = 0x1DEA5u;
    auto below = [&](unsigned n) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<unsigned>(state % n);
    };
    static constexpr char kOps[] = "+-*/";
    std::string text;
    text.reserve(count * 22);
    char line[64];
    for (size_t i = 0; i < count; ++i) {
        const int n =
            std::snprintf(line, sizeof line, "%u%c%u.%02u%c(%u.%u+%u)\n", 1 + below(999), kOps[below(4)], 1 + below(99),
                          below(100), kOps[below(4)], 1 + below(99), below(100), 1 + below(99));
        text.append(line, static_cast<size_t>(n));
    }
    return text;
}

// `bytes` of arithmetic, as one line or as lines of about `lineLength`.
std::string Arithmetic(size_t bytes, size_t lineLength) {
    ArithmeticWriter writer(0x5EED1600u);
    std::string text;
    text.reserve(bytes + lineLength + 64);
    while (text.size() < bytes) {
        text += writer.Text(std::min(lineLength, bytes - text.size()));
        text += '\n';
    }
    return text;
}

bool Check(const Timing& t, const char* what) {
    if (t.Status == 0) return true;
    std::fprintf(stderr, "eval_process_bench: %s exited with %d\n", what, t.Status);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 5;
    std::string dir = "/tmp";
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.rfind("--rounds=", 0) == 0) {
            rounds = std::max(1, std::atoi(argv[i] + 9));
        } else if (a.rfind("--dir=", 0) == 0) {
            dir = std::string(a.substr(6));
        } else {
            std::fprintf(stderr, "usage: eval_process_bench [--rounds=N] [--dir=SCRATCH_FOLDER]\n");
            return 2;
        }
    }
    const std::string eval = ORMIC_EVAL_PATH;
    const std::string shortFile = dir + "/eval_process_bench.short.txt";
    const std::string oneLineFile = dir + "/eval_process_bench.line16.txt";
    const std::string linesFile = dir + "/eval_process_bench.lines16.txt";
    // Written by a child process, so that this one stays small: a program
    // it starts counts its starter's memory in its own peak until exec.
    const pid_t writer = fork();
    if (writer == 0) {
        const bool written = WriteInput(shortFile, ShortLines(1000000)) > 0 &&
                             WriteInput(oneLineFile, Arithmetic(size_t{16} << 20, size_t{16} << 20)) > 0 &&
                             WriteInput(linesFile, Arithmetic(size_t{16} << 20, 1024)) > 0;
        _exit(written ? 0 : 1);
    }
    int writerStatus = -1;
    const bool written = writer > 0 && waitpid(writer, &writerStatus, 0) == writer && WIFEXITED(writerStatus) &&
                         WEXITSTATUS(writerStatus) == 0;
    const size_t shortBytes = FileSize(shortFile);
    const size_t oneLineBytes = FileSize(oneLineFile);
    const size_t linesBytes = FileSize(linesFile);
    if (!written) {
        std::fprintf(stderr, "eval_process_bench: cannot write the inputs into %s\n", dir.c_str());
        return 1;
    }

    bool ok = true;
#ifdef TINYEXPR_LINES_PATH
    std::vector<double> ours, peer;
    for (int r = 0; r < rounds && ok; ++r) {
        const Timing a = RunOnce(eval, shortFile);
        const Timing b = RunOnce(TINYEXPR_LINES_PATH, shortFile);
        ok = Check(a, "ormic-eval") && Check(b, "tinyexpr_lines");
        ours.push_back(a.Seconds);
        peer.push_back(b.Seconds);
    }
    if (ok) {
        std::printf("1M short lines (%zu bytes), %d rounds: ormic-eval median %.3f s, tinyexpr_lines median %.3f s\n",
                    shortBytes, rounds, Median(ours), Median(peer));
        std::printf("tinyexpr_lines / ormic-eval median time ratio (target >= 2): %.2f\n", Median(peer) / Median(ours));
    }
#else
    std::printf("1M short lines (%zu bytes): no tinyexpr in this build (configure with ORMIC_TINYEXPR_DIR)\n",
                shortBytes);
#endif

    struct Case {
        const char* Name;
        const std::string& Path;
        size_t Bytes;
    };
    for (const Case& c : {Case{"16 MiB on one line", oneLineFile, oneLineBytes},
                          Case{"16 MiB in lines of 1 KiB", linesFile, linesBytes}}) {
        std::vector<double> perByte;
        long peak = 0;
        for (int r = 0; r < rounds && ok; ++r) {
            const Timing t = RunOnce(eval, c.Path);
            ok = Check(t, "ormic-eval");
            perByte.push_back(t.Seconds * 1e9 / static_cast<double>(c.Bytes));
            peak = std::max(peak, t.PeakKiB);
        }
        if (!ok) break;
        std::printf("%s: ormic-eval median %.2f ns/byte (target <= 8), peak memory %.1f MiB (target < 64)\n", c.Name,
                    Median(perByte), static_cast<double>(peak) / 1024.0);
    }
    for (const std::string& f : {shortFile, oneLineFile, linesFile}) std::remove(f.c_str());
    return ok ? 0 : 1;
}
