// SPDX-License-Identifier: MIT
// The xvfb-run + ormic_xdrive + xplay.sh runner of the real-window tests.
#include "xplay_run.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace xplay {
namespace {

// Wraps a string in single quotes so that the shell takes it as one literal word. An inner quote
// closes the string, adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

bool Have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

QImage TRun::Shot(const std::string& name) const {
    QImage img(QString::fromStdString(Dir + "/" + name + ".png"));
    // A null image stays null here, so callers can test isNull(); one common format lets crops of
    // different shots compare equal.
    return img.convertToFormat(QImage::Format_RGB32);
}

std::string TRun::Text(const std::string& name) const {
    std::ifstream in(Dir + "/" + name + ".txt", std::ios::binary);
    // Keeps a missing file apart from an empty one, which gives "".
    if (!in) return "<none>";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TRun Play(const std::vector<std::string>& plan) {
    TRun run;
    char dir[] = "/tmp/ormic-xplay-XXXXXX";
    // Without a folder nothing is started, and the empty Output makes RanCleanly fail.
    if (mkdtemp(dir) == nullptr) return run;
    run.Dir = dir;
    const std::string planFile = run.Dir + "/plan.txt";
    {
        // The block closes and so flushes the plan before the command below reads it.
        std::ofstream out(planFile);
        for (const std::string& step : plan) out << step << '\n';
    }
    // The display search starts between 1000 and 1499 by process id (12345 gives 1345), which
    // spreads out parallel tests. The --run argument is quoted twice because it is itself a
    // command line with quoted paths.
    const std::string command = "env -u QT_QPA_PLATFORM xvfb-run -a -n " + std::to_string(1000 + getpid() % 500) +
                                " -s '-screen 0 1024x768x24 -nolisten tcp' " + Quote(ORMIC_XDRIVE_PATH) +
                                " --timeout 60 --run " +
                                Quote("bash " + Quote(XPLAY_PATH) + " " + Quote(planFile) + " " + Quote(run.Dir)) +
                                " -- " + Quote(ORMIC_PATH) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        std::string line(buffer);
        run.Output += line;
        // Only a line that starts with "exit " counts, and a later one replaces an earlier one.
        if (line.rfind("exit ", 0) == 0) run.ExitCode = std::stoi(line.substr(5));
    }
    pclose(pipe);
    return run;
}

testing::AssertionResult RanCleanly(const TRun& run) {
    if (run.Output.find("run-status 0") == std::string::npos)
        return testing::AssertionFailure() << "the plan did not run to its end\n" << run.Output;
    if (!run.ExitCode.has_value()) return testing::AssertionFailure() << "the program did not exit\n" << run.Output;
    if (*run.ExitCode != 0)
        return testing::AssertionFailure() << "the program ended with " << *run.ExitCode << "\n" << run.Output;
    return testing::AssertionSuccess();
}

void Tidy(const TRun& run) {
    // HasFailure() sees only failures so far, so call this after the last check. ORMIC_KEEP counts
    // by being set, even to 0.
    if (!testing::Test::HasFailure() && !std::getenv("ORMIC_KEEP"))
        std::filesystem::remove_all(run.Dir);
    else
        std::printf("kept %s\n", run.Dir.c_str());
}

}  // namespace xplay
