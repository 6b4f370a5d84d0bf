// SPDX-License-Identifier: MIT
// A top-level window that shows a hint: no frame, above every other window,
// no task-bar button, and never activated or focused when it shows, so the
// window under the mouse keeps the keyboard.
#pragma once

#include <functional>

namespace plat {

class PControl;

// Turns the top-level window `window` (made by PControl::CreateForm with no
// parent) into such a window. Its window style bits are left as they were
// set; later calls of SetWindowStyle undo this.
void MakeHintWindow(PControl* window);

// Runs `action` once when the application's message loop has ended (before
// PApplication::Run returns), while windows can still be destroyed; a
// window left to the end of the process cannot be. Nothing happens when the
// loop never runs.
void AtLoopEnd(std::function<void()> action);

}  // namespace plat
