// SPDX-License-Identifier: MIT
// What PApplication keeps whatever the backend: started, running and ended,
// the main form, the arguments left by the latest Initialize and the
// actions for the loop's end. Only the
// backends include this; each keeps its window system's own state itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/hooks.h"
#include "platform/backend.h"

namespace plat {

class PControl;

struct TAppState {
    bool initialized = false;
    bool terminated = false;
    bool running = false;  // inside Run's loop
    PControl* mainForm = nullptr;
    std::vector<std::string> remaining;
    std::vector<std::function<void()>> loopEnd;  // AtLoopEnd's, in order
};

TAppState& AppState();

// Points the frame's hooks at this application: message boxes go to `box`,
// the screen's dots per inch and the owner of a box come from PApplication.
void InstallFrameHooks(MessageBoxHook box);

// Copies of the program's arguments (a null argument as an empty text).
std::vector<std::string> CopyArguments(int argc, char** argv);

// Runs PApplication::OnIdle when Run's loop is about to wait, but never
// inside itself (an idle handler that pumps messages) or outside the loop.
void RunIdle();

}  // namespace plat
