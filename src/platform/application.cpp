// SPDX-License-Identifier: MIT
// The part of PApplication that no backend changes: its state, the main
// form, the arguments, the frame's hooks, the idle hook, Run's frame and
// the actions for the loop's end.
#include "platform/application.h"

#include "platform/application_state.h"
#include "platform/hintwindow.h"

namespace plat {

std::function<void()> PApplication::OnIdle;
std::function<void(const std::string&)> PApplication::OnStartProblem;

TAppState& AppState() {
    static TAppState s;
    return s;
}

void InstallFrameHooks(MessageBoxHook box) {
    SetMessageBoxHook(std::move(box));
    SetScreenDpiHook([] { return PApplication::ScreenDpi(); });
    SetMessageOwnerHook([]() -> void* { return PApplication::MainForm(); });
}

std::vector<std::string> CopyArguments(int argc, char** argv) {
    std::vector<std::string> copy;
    for (int i = 0; i < argc; ++i) copy.emplace_back(argv[i] ? argv[i] : "");
    return copy;
}

void RunIdle() {
    static bool inIdle = false;
    if (!AppState().running || inIdle || !PApplication::OnIdle) return;
    inIdle = true;
    // A copy: the handler may replace itself.
    const auto idle = PApplication::OnIdle;
    idle();
    inIdle = false;
}

void PApplication::Run() {
    Initialize();
    TAppState& s = AppState();
    if (s.terminated) return;
    s.running = true;
    RunLoop();
    // Taken first: an action may leave another one for a later loop.
    auto actions = std::move(s.loopEnd);
    s.loopEnd.clear();
    for (auto& action : actions) action();
    s.running = false;
}

void AtLoopEnd(std::function<void()> action) {
    if (action) AppState().loopEnd.push_back(std::move(action));
}

bool PApplication::Initialized() { return AppState().initialized; }
std::vector<std::string> PApplication::Arguments() { return AppState().remaining; }
bool PApplication::Terminated() { return AppState().terminated; }
void PApplication::SetMainForm(PControl* form) { AppState().mainForm = form; }
PControl* PApplication::MainForm() { return AppState().mainForm; }

}  // namespace plat
