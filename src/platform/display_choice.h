// SPDX-License-Identifier: MIT
// The choice of the window platform a toolkit's start would take and the
// one line that says why it cannot start, decided over what the backend
// finds installed on the machine (the probes below).
#pragma once

#include <functional>
#include <map>
#include <string>

namespace plat {

// The value after a toolkit option ("-platform", also written "--platform")
// in the arguments; the last one counts, "" when there is none.
std::string OptionValue(int argc, char** argv, const char* option);

// What the backend finds on the machine; each is asked only when needed.
struct TDisplayProbe {
    // Whether the platform's plugin is installed under its usual file name
    // (a quick look, one per plugin folder).
    std::function<bool(const std::string& platform)> HasUsualPlugin;
    // Every installed platform by name with its plugin file (reads each
    // plugin's metadata).
    std::function<std::map<std::string, std::string>()> Installed;
    // Whether the X display of that name opens, with the screen it names.
    std::function<bool(const std::string& display)> XDisplayOpens;
};

// DisplayProblem (display.h) over the probes.
std::string DisplayProblemOver(int argc, char** argv, const TDisplayProbe& probe);

}  // namespace plat
