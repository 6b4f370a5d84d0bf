// SPDX-License-Identifier: MIT
// The part of PApplication that no backend changes: its state, the main
// form, the arguments, the frame's hooks, the idle hook and Run's frame.
#include "platform/application.h"

#include "platform/application_state.h"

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
    s.running = false;
}

bool PApplication::Initialized() { return AppState().initialized; }
std::vector<std::string> PApplication::Arguments() { return AppState().remaining; }
bool PApplication::Terminated() { return AppState().terminated; }
void PApplication::SetMainForm(PControl* form) { AppState().mainForm = form; }
PControl* PApplication::MainForm() { return AppState().mainForm; }

}  // namespace plat
