// SPDX-License-Identifier: MIT
// Why the window platform cannot start, decided over stand-in probes: the
// platform asked for by argument (a list tried in order, options after a
// colon), its plugin found by its usual name or else among the installed
// ones, the X display opened; the plugins' metadata read only when the
// quick look fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/display_choice.h"

namespace plat {
namespace {

struct ChoiceCase {
    const char* name;
    std::vector<std::string> args;   // after the program's name
    std::vector<std::string> usual;  // platforms whose plugin has its usual file name
    std::map<std::string, std::string> installed;
    std::vector<std::string> opening;  // X displays that open
    std::string problem;               // "" when the platform starts
    bool readsMetadata;
};

const char* const kHowTo = " (set DISPLAY, or QT_QPA_PLATFORM=offscreen for no window)";

TEST(DisplayChoice, ProblemFollowsThePlatformAskedForAndWhatIsInstalled) {
    const std::map<std::string, std::string> both{{"offscreen", "liboff.so"}, {"xcb", "libxcb.so"}};
    const ChoiceCase cases[] = {
        {"usual_plugin_starts", {"-platform", "offscreen"}, {"offscreen"}, both, {}, "", false},
        {"double_dash_option", {"--platform", "offscreen"}, {"offscreen"}, both, {}, "", false},
        {"x_display_opens", {"-platform", "xcb", "-display", ":5"}, {"xcb"}, both, {":5"}, "", false},
        {"options_after_colon", {"-platform", "XCB:dpi=96", "-display", ":5"}, {"xcb"}, both, {":5"}, "", false},
        {"x_display_refused",
         {"-platform", "xcb", "-display", ":9"},
         {"xcb"},
         both,
         {":5"},
         std::string("cannot open the display \":9\"") + kHowTo,
         true},
        {"list_falls_to_second", {"-platform", "wayland;xcb", "-display", ":5"}, {"xcb"}, both, {":5"}, "", true},
        {"unusual_file_name_found_in_metadata", {"-platform", "offscreen"}, {}, both, {}, "", true},
        {"unknown_lists_the_installed",
         {"-platform", "nope"},
         {},
         both,
         {},
         "there is no window platform \"nope\" (the platforms here are: offscreen, xcb)",
         true},
        {"unknown_names_all_asked",
         {"-platform", "a; b"},
         {},
         both,
         {},
         "there is no window platform \"a\", \"b\" (the platforms here are: offscreen, xcb)",
         true},
        {"nothing_installed",
         {"-platform", "xcb"},
         {},
         {},
         {},
         "there is no window platform \"xcb\", nor any other: no platform plugin is installed",
         true},
    };
    for (const ChoiceCase& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::string> args{"ormic"};
        args.insert(args.end(), k.args.begin(), k.args.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        bool readMetadata = false;
        TDisplayProbe probe;
        probe.HasUsualPlugin = [&k](const std::string& name) {
            return std::find(k.usual.begin(), k.usual.end(), name) != k.usual.end();
        };
        probe.Installed = [&k, &readMetadata] {
            readMetadata = true;
            return k.installed;
        };
        probe.XDisplayOpens = [&k](const std::string& display) {
            return std::find(k.opening.begin(), k.opening.end(), display) != k.opening.end();
        };
        EXPECT_EQ(DisplayProblemOver(int(argv.size()), argv.data(), probe), k.problem);
        EXPECT_EQ(readMetadata, k.readsMetadata);
    }
}

TEST(DisplayChoice, OptionValueTakesTheLastAndIgnoresATrailingOption) {
    std::vector<std::string> args{"ormic", "-display", ":1", "--display", ":2", "-display"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    EXPECT_EQ(OptionValue(int(argv.size()), argv.data(), "-display"), ":2");
    EXPECT_EQ(OptionValue(int(argv.size()), argv.data(), "-platform"), "");
}

}  // namespace
}  // namespace plat
