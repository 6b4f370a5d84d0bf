// SPDX-License-Identifier: MIT
// The program's informational options, --help and --version.
#include "app/options.h"

#include <ostream>

namespace {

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

std::optional<int> AnswerInfoOption(std::string_view argument, std::ostream& out) {
    if (argument == "--help") {
        out << HelpText;
    } else if (argument == "--version") {
        out << ProgramName << ' ' << ProgramVersion << '\n';
    } else {
        return std::nullopt;
    }
    out.flush();
    return 0;
}
