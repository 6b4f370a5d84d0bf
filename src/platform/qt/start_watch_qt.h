// SPDX-License-Identifier: MIT
// The watch over the making of the toolkit's application object: a window
// system that cannot start is told in one line instead of the toolkit's
// abort.
#pragma once

#include <functional>
#include <string>

class QApplication;

namespace plat::qt {

// Runs `make` (which makes the application object) with the toolkit's
// messages held back. A platform that cannot start ends the making with a
// fatal message; when DisplayProblem(argc, argv) then names the problem and
// `problem` is set, `problem` is told it and the process ends with exit code
// 1, the held messages unsaid. Otherwise, and after a start that works,
// every held message is handed on in order to the handler that was there
// before. Looking at the display only when the start fails keeps that look
// out of every start that works.
QApplication* MakeWatched(const std::function<QApplication*()>& make, int argc, char** argv,
                          const std::function<void(const std::string&)>& problem);

}  // namespace plat::qt
