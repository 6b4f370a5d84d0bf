// SPDX-License-Identifier: MIT
// The program's informational options, --help and --version.
#include "app/options.h"

namespace {

// Both answers go through one buffered write to the caller's stream, and the result of that write
// becomes the exit code. An argument that is neither option gets an empty optional, and RunProgram
// then carries on with its start.
constexpr std::string_view HelpText =
    "Usage: ormic [QT-OPTION ...] [/ih]\n"
    "       ormic --help | --version\n"
    "\n"
    "Ormic is a desktop calculator: a window with three amount fields, each\n"
    "with a calculator keypad that drops down under it and writes the result\n"
    "of \"=\" into the field.\n"
    "\n"
    "  /ih        show the information box instead of the window, then exit\n"
    "  --help     show this text and exit\n"
    "  --version  show the program's version and exit\n"
    "\n"
    "--help and --version count only as the first argument. Qt takes its own\n"
    "options before the program reads the others, so /ih counts as the first\n"
    "argument left after them. Among Qt's options:\n"
    "  -platform NAME    the window-system plugin (xcb, wayland, offscreen)\n"
    "  -display DISPLAY  the X display to connect to\n"
    "  -style NAME       the widget style, such as Fusion\n"
    "  -reverse          right-to-left layout\n"
    "Any other argument opens the window as usual.\n";

}  // namespace

std::optional<int> AnswerInfoOption(std::string_view argument, std::FILE* out) {
    std::string_view text;
    char version[64];
    if (argument == "--help") {
        text = HelpText;
    } else if (argument == "--version") {
        // The views carry their own lengths, hence "%.*s" with int sizes. The buffer takes a name
        // and version of up to 61 characters together: 64 less the blank, the newline and the
        // closing null.
        const int n = std::snprintf(version, sizeof version, "%.*s %.*s\n", static_cast<int>(ProgramName.size()),
                                    ProgramName.data(), static_cast<int>(ProgramVersion.size()), ProgramVersion.data());
        text = std::string_view(version, n > 0 ? static_cast<size_t>(n) : 0);
    } else {
        return std::nullopt;
    }
    // Buffered text may fail to reach its target only when flushed, so fwrite's count alone does
    // not prove success.
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fflush(out) == 0 && written ? 0 : 1;
}
