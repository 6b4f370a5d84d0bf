// SPDX-License-Identifier: MIT
// Beep: the system's warning sound, or the test hook that counts it.
#include <utility>

#include "platform/application.h"
#include "platform/backend.h"

namespace plat {
namespace {

std::function<void()>& BeepHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void Beep() {
    if (BeepHook())
        BeepHook()();
    else
        SystemBeep();
}

void SetBeepHook(std::function<void()> hook) { BeepHook() = std::move(hook); }

}  // namespace plat
