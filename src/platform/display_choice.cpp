// SPDX-License-Identifier: MIT
// Which window platform the toolkit would start on (its argument, else the
// environment, else the default) and what keeps it from starting: a
// platform that is not installed, or an X display that does not open.
#include "platform/display_choice.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace plat {
namespace {

constexpr const char* kHowTo = "set DISPLAY, or QT_QPA_PLATFORM=offscreen for no window";

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Lower(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

// The toolkit's choice: the argument, else the environment, else its
// default, which on a Wayland session other than GNOME's tries Wayland first.
std::string PlatformList(int argc, char** argv) {
    std::string list = OptionValue(argc, argv, "-platform");
    if (!list.empty()) return list;
    list = Env("QT_QPA_PLATFORM");
    if (!list.empty()) return list;
    if (Env("XDG_SESSION_TYPE") == "wayland") {
        const std::string desktops = Lower(Env("XDG_CURRENT_DESKTOP")) + Lower(Env("XDG_SESSION_DESKTOP"));
        if (desktops.find("gnome") == std::string::npos) return "wayland;xcb";
    }
    return "xcb";
}

// The names of a ";"-separated list, lower case; "name:option=value,..."
// names the platform before the colon.
std::vector<std::string> PlatformNames(const std::string& list) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        const std::string entry = list.substr(start, end - start);
        if (!entry.empty()) names.push_back(Lower(Trimmed(entry.substr(0, entry.find(':')))));
        start = end + 1;
    }
    return names;
}

// "" when the X display opens.
std::string XDisplayProblem(int argc, char** argv, const TDisplayProbe& probe) {
    std::string name = OptionValue(argc, argv, "-display");
    if (name.empty()) name = Env("DISPLAY");
    if (name.empty()) return std::string("cannot open a display: DISPLAY is not set (") + kHowTo + ")";
    return probe.XDisplayOpens(name) ? std::string() : "cannot open the display \"" + name + "\" (" + kHowTo + ")";
}

}  // namespace

std::string OptionValue(int argc, char** argv, const char* option) {
    std::string value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string a = argv[i] ? argv[i] : "";
        if (a.rfind("--", 0) == 0) a.erase(0, 1);
        if (a == option) value = argv[++i] ? argv[i] : "";
    }
    return value;
}

std::string DisplayProblemOver(int argc, char** argv, const TDisplayProbe& probe) {
    const std::vector<std::string> names = PlatformNames(PlatformList(argc, argv));
    // The usual case: the first platform asked for is installed under its
    // usual name and, for X, its display opens.
    if (!names.empty() && probe.HasUsualPlugin(names.front())) {
        if (names.front() != "xcb" || XDisplayProblem(argc, argv, probe).empty()) return "";
    }

    const std::map<std::string, std::string> installed = probe.Installed();
    std::string firstProblem;
    std::vector<std::string> unknown;
    for (const std::string& name : names) {
        if (installed.count(name) == 0) {
            unknown.push_back(name);
            continue;
        }
        const std::string problem = name == "xcb" ? XDisplayProblem(argc, argv, probe) : std::string();
        if (problem.empty()) return "";
        if (firstProblem.empty()) firstProblem = problem;
    }
    if (!firstProblem.empty()) return firstProblem;

    std::string known;
    for (const auto& [name, file] : installed) known += (known.empty() ? "" : ", ") + name;
    std::string asked;
    for (const std::string& u : unknown) asked += (asked.empty() ? "\"" : ", \"") + u + "\"";
    if (asked.empty()) asked = "\"\"";
    if (known.empty())
        return "there is no window platform " + asked + ", nor any other: no platform plugin is installed";
    return "there is no window platform " + asked + " (the platforms here are: " + known + ")";
}

}  // namespace plat
