// SPDX-License-Identifier: MIT
// Why the window system the program would start on is not there: asked
// when the toolkit's start fails (PApplication::OnStartProblem), so that a
// missing or wrong display is reported in one line instead of ending in an
// abort inside the toolkit.
#pragma once

#include <string>

namespace plat {

// Finds the platform the toolkit would choose (the "-platform NAME"
// argument, else QT_QPA_PLATFORM, else the default; a ";"-separated list is
// tried in order) and checks that it can start: its plugin is installed
// and, for the X platform, its display ("-display NAME", else DISPLAY)
// opens, with the screen its name asks for. Answers "" when it can start, else
// one line, without the program's name, that says what is wrong and what
// to do; an unknown name lists the platforms that are installed.
std::string DisplayProblem(int argc, char** argv);

}  // namespace plat
