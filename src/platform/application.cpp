// SPDX-License-Identifier: MIT
// The part of PApplication that no backend changes: its state, the main
// form, the arguments and the frame's hooks.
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

bool PApplication::Initialized() { return AppState().initialized; }
std::vector<std::string> PApplication::Arguments() { return AppState().remaining; }
bool PApplication::Terminated() { return AppState().terminated; }
void PApplication::SetMainForm(PControl* form) { AppState().mainForm = form; }
PControl* PApplication::MainForm() { return AppState().mainForm; }

}  // namespace plat
