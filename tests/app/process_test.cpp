// SPDX-License-Identifier: MIT
// The real ormic in a virtual X server: where its window appears, how large
// the X server says it is, what its title is, that the window manager's close
// request ends it with exit code 0, and what the "/ih" switch (exactly that
// text, as the first parameter left after Qt's options) changes; --help and
// --version are answered without any display; and a missing or wrong display
// or platform ends it with one line on standard error and exit code 1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SeenWindow {
    int X = -1, Y = -1, Width = -1, Height = -1;
    std::string Title;
};

struct Session {
    std::vector<SeenWindow> Windows;
    std::optional<int> ExitCode;
    std::string Output;  // everything the driver printed, for failure messages
};

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') {
            q += "'\\''";
        } else {
            q += c;
        }
    }
    return q + "'";
}

int Field(const std::string& line, const std::string& name) {
    const size_t at = line.find(" " + name + "=");
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + name.size() + 2));
}

// Runs ormic with `args` under xvfb-run through the driver, which reports
// the windows, sends the close request to the first one and reports the exit.
Session RunUnderXvfb(const std::vector<std::string>& args) {
    std::string command = "env -u QT_QPA_PLATFORM xvfb-run -a -n " + std::to_string(300 + getpid() % 600) +
                          " -s '-screen 0 1280x1024x24 -nolisten tcp' " + Quote(ORMIC_XDRIVE_PATH) + " -- " +
                          Quote(ORMIC_PATH);
    for (const std::string& a : args) {
        command += ' ';
        command += Quote(a);
    }
    command += " 2>&1";
    Session session;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return session;
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        std::string line(buffer);
        session.Output += line;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (line.rfind("window ", 0) == 0) {
            SeenWindow w;
            w.X = Field(line, "x");
            w.Y = Field(line, "y");
            w.Width = Field(line, "width");
            w.Height = Field(line, "height");
            const size_t title = line.find(" title=");
            if (title != std::string::npos) w.Title = line.substr(title + 7);
            session.Windows.push_back(w);
        } else if (line.rfind("exit ", 0) == 0) {
            session.ExitCode = std::stoi(line.substr(5));
        }
    }
    pclose(pipe);
    return session;
}

bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

constexpr const char* kMainTitle = "Ormic v1.0 demo";

TEST(ProgramUnderX, MainWindowAtOriginWithItsOuterSizeClosesWithExitZero) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    const Session s = RunUnderXvfb({});
    ASSERT_EQ(s.Windows.size(), 1u) << s.Output;
    const SeenWindow& w = s.Windows[0];
    EXPECT_EQ(w.Title, kMainTitle) << s.Output;
    // Xvfb runs no window manager, so no frame is added: the outer size the
    // X server reports is the window's own 437 x 403.
    EXPECT_EQ(w.X, 0) << s.Output;
    EXPECT_EQ(w.Y, 0) << s.Output;
    EXPECT_EQ(w.Width, 437) << s.Output;
    EXPECT_EQ(w.Height, 403) << s.Output;
    // xwininfo, asked by the driver, reports the same.
    EXPECT_NE(s.Output.find("xwininfo: Absolute upper-left X:  0"), std::string::npos) << s.Output;
    EXPECT_NE(s.Output.find("xwininfo: Width: 437"), std::string::npos) << s.Output;
    EXPECT_NE(s.Output.find("xwininfo: Height: 403"), std::string::npos) << s.Output;
    ASSERT_TRUE(s.ExitCode.has_value()) << s.Output;
    EXPECT_EQ(*s.ExitCode, 0) << s.Output;
}

struct SwitchCase {
    const char* Name;
    std::vector<std::string> Args;
    bool InfoBoxOnly;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.Name; }

class SwitchUnderX : public testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchUnderX, OnlyAnExactFirstSlashIhShowsTheInfoBox) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    const SwitchCase& c = GetParam();
    const Session s = RunUnderXvfb(c.Args);
    ASSERT_EQ(s.Windows.size(), 1u) << s.Output;
    EXPECT_EQ(s.Windows[0].Title, c.InfoBoxOnly ? "Vexa Info" : kMainTitle) << s.Output;
    ASSERT_TRUE(s.ExitCode.has_value()) << s.Output;
    EXPECT_EQ(*s.ExitCode, 0) << s.Output;
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchUnderX,
                         testing::Values(SwitchCase{"SlashIh", {"/ih"}, true}, SwitchCase{"DashIh", {"-ih"}, false},
                                         SwitchCase{"CapitalIh", {"/IH"}, false},
                                         SwitchCase{"SlashIhAsSecondParameter", {"x", "/ih"}, false},
                                         SwitchCase{"SlashIhWithMore", {"/ihx"}, false},
                                         SwitchCase{"SlashIhAfterQtStyleOption", {"-style", "Fusion", "/ih"}, true},
                                         SwitchCase{"SlashIhAfterQtFlag", {"-reverse", "/ih"}, true},
                                         SwitchCase{"VersionAsSecondParameter", {"x", "--version"}, false}),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.Name; });

// --help and --version as the first argument: printed on standard output,
// exit 0, and no window system needed (none is reachable here).
struct InfoOptionRun {
    std::string Out;
    int Status = -1;
};
InfoOptionRun RunWithoutDisplay(const std::string& option) {
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb " + Quote(ORMIC_PATH) + ' ' + Quote(option) + " 2>&1";
    InfoOptionRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[1024];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.Out.append(buffer, n);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(InfoOptions, VersionPrintsNameAndVersion) {
    const InfoOptionRun r = RunWithoutDisplay("--version");
    EXPECT_EQ(r.Status, 0) << r.Out;
    EXPECT_EQ(r.Out, "ormic 1.0\n");
}

TEST(InfoOptions, HelpNamesTheSwitchAndQtsOptions) {
    const InfoOptionRun r = RunWithoutDisplay("--help");
    EXPECT_EQ(r.Status, 0) << r.Out;
    EXPECT_EQ(r.Out.rfind("Usage: ormic [QT-OPTION ...] [/ih]\n", 0), 0u) << r.Out;
    for (const char* part : {"calculator", "  /ih ", "--version", "-style NAME", "-platform NAME"})
        EXPECT_NE(r.Out.find(part), std::string::npos) << part << "\n" << r.Out;
}

// An answer that cannot be written (a full disk, a closed pipe) is a
// failure: exit code 1, not the 0 of a printed answer. Before, both exited 0.
TEST(InfoOptions, UnwritableOutputExitsOne) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    for (const char* option : {"--version", "--help"}) {
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb " + Quote(ORMIC_PATH) + ' ' +
                                    option + " >/dev/full 2>/dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << option;
        EXPECT_EQ(WEXITSTATUS(status), 1) << option;
    }
}

// No window system to start on. Each case runs in bash with $ORMIC the
// program and $ERR the file for its standard error; the script's status is
// the program's. Before, each of these died by SIGABRT inside the toolkit
// (status 134 and a core) with only the toolkit's own messages. Standard
// error must be one line that begins with Start and ends with End.
struct NoDisplayCase {
    const char* Name;
    const char* Script;
    const char* Start;
    const char* End;
};
void PrintTo(const NoDisplayCase& c, std::ostream* os) { *os << c.Name; }

class NoDisplay : public testing::TestWithParam<NoDisplayCase> {};

// The session variables that would make the toolkit look for another display.
constexpr const char* kNoSession = "unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM; ";
constexpr const char* kHowTo = " (set DISPLAY, or QT_QPA_PLATFORM=offscreen for no window)";
constexpr const char* kListed = ")";

TEST_P(NoDisplay, OneLineOnStandardErrorAndExitCodeOne) {
    const NoDisplayCase& c = GetParam();
    if (std::string(c.Script).find("xvfb-run") != std::string::npos && !HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    const std::string errFile = testing::TempDir() + "ormic_nodisplay_" + c.Name + ".err";
    const std::string command = "ORMIC=" + Quote(ORMIC_PATH) + " ERR=" + Quote(errFile) + " timeout 60 bash -c " +
                                Quote(std::string(kNoSession) + c.Script) + " </dev/null >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << c.Script;
    EXPECT_EQ(WEXITSTATUS(status), 1) << c.Script;
    std::ifstream in(errFile);
    const std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string start = c.Start, end = std::string(c.End) + "\n";
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_EQ(err.substr(0, start.size()), start) << err;
    ASSERT_GE(err.size(), end.size()) << err;
    EXPECT_EQ(err.substr(err.size() - end.size()), end) << err;
    if (start.find("platforms here") != std::string::npos) {
        // Every installed platform is listed; these two are there wherever the program runs.
        EXPECT_NE(err.find("offscreen"), std::string::npos) << err;
        EXPECT_NE(err.find("xcb"), std::string::npos) << err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reproducers, NoDisplay,
    testing::Values(
        NoDisplayCase{"DisplayNotSet", R"("$ORMIC" 2>"$ERR")", "ormic: cannot open a display: DISPLAY is not set (",
                      kHowTo},
        NoDisplayCase{"NoSuchDisplayNumber", R"(DISPLAY=:99999 "$ORMIC" 2>"$ERR")",
                      "ormic: cannot open the display \":99999\" (", kHowTo},
        NoDisplayCase{"NoSuchHost", R"(DISPLAY="no such host:0.0" "$ORMIC" 2>"$ERR")",
                      "ormic: cannot open the display \"no such host:0.0\" (", kHowTo},
        NoDisplayCase{"UnknownPlatformInEnvironment", R"(QT_QPA_PLATFORM=bogus "$ORMIC" 2>"$ERR")",
                      "ormic: there is no window platform \"bogus\" (the platforms here are: ", kListed},
        NoDisplayCase{"UnknownPlatformArgument", R"(DISPLAY=:0 "$ORMIC" -platform bogus 2>"$ERR")",
                      "ormic: there is no window platform \"bogus\" (the platforms here are: ", kListed},
        NoDisplayCase{"InfoSwitchWithoutDisplay", R"("$ORMIC" /ih 2>"$ERR")",
                      "ormic: cannot open a display: DISPLAY is not set (", kHowTo},
        // A working display in DISPLAY: the argument and the screen number decide.
        NoDisplayCase{"DisplayArgumentOverridesAWorkingOne",
                      R"(xvfb-run -a -s '-screen 0 640x480x24 -nolisten tcp' "$ORMIC" -display :99999 2>"$ERR")",
                      "ormic: cannot open the display \":99999\" (", kHowTo},
        NoDisplayCase{
            "NoSuchScreen",
            R"(xvfb-run -a -s '-screen 0 640x480x24 -nolisten tcp' bash -c 'DISPLAY=$DISPLAY.5 exec "$ORMIC"' 2>"$ERR")",
            "ormic: cannot open the display \":", ".5\" (set DISPLAY, or QT_QPA_PLATFORM=offscreen for no window)"}),
    [](const testing::TestParamInfo<NoDisplayCase>& info) { return info.param.Name; });

}  // namespace
