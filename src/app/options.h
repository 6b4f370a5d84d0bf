// SPDX-License-Identifier: MIT
// The program's informational options, --help and --version: answered from
// the raw command line before the window system starts, so that they work
// without a display.
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

// The program's name and version, as --version prints them.
inline constexpr std::string_view ProgramName = "ormic";
inline constexpr std::string_view ProgramVersion = ORMIC_VERSION;
// The desktop entry the program's windows belong to (without ".desktop").
inline constexpr std::string_view ProgramDesktopEntry = "org.ormic.ormic";

// For "--help" or "--version" writes the usage or the version line to `out`
// and answers the exit code 0, or 1 when the text could not be written; for
// any other argument answers nothing. A C stream rather than an iostream:
// the program then never sets up the standard iostreams, whose start costs
// every launch.
std::optional<int> AnswerInfoOption(std::string_view argument, std::FILE* out);
