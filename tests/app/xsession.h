// SPDX-License-Identifier: MIT
// A few Xlib helpers shared by the process tests, the screenshot driver and
// the start-up benchmark: the top-level windows of a display with their
// titles, owners and geometry, the window manager's close request, and
// starting a program with the X platform of Qt.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace xs {

struct TopWindow {
    Window Id = 0;
    std::string Title;  // _NET_WM_NAME (UTF-8), else WM_NAME
    pid_t Pid = 0;      // _NET_WM_PID, 0 when absent
    int X = 0, Y = 0;   // absolute position of the window's outer edge
    int Width = 0, Height = 0, Border = 0;
    bool AcceptsDelete = false;  // lists WM_DELETE_WINDOW in WM_PROTOCOLS
};

// Viewable client windows at the top of the display: the root's children,
// or, when a window manager has framed them, the framed clients inside.
std::vector<TopWindow> ViewableTopWindows(Display* display);

// The ICCCM close request a window manager sends when the user clicks the
// close button (WM_PROTOCOLS / WM_DELETE_WINDOW). False when it could not be sent.
bool RequestClose(Display* display, Window window);

// The pixel at (x, y) of a window as 0xRRGGBB, or -1 when it cannot be read.
long PixelAt(Display* display, Window window, int x, int y);

// Starts `argv` (argv[0] is the program path) with QT_QPA_PLATFORM=xcb on
// the current DISPLAY; -1 when fork fails. The child's standard output and
// error go to /dev/null when `quiet`.
pid_t Spawn(const std::vector<std::string>& argv, bool quiet);

// Waits up to `timeoutMs` for `pid` to end. Answers true and the exit status
// (as waitpid reports it) when it ended.
bool WaitExit(pid_t pid, int timeoutMs, int& status);

}  // namespace xs
