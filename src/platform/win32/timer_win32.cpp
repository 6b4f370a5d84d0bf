// SPDX-License-Identifier: MIT
// PTimer over thread timers (SetTimer with a timer procedure).
#include <map>
#include <memory>

#include "platform/timer_core.h"
#include "platform/win32/win32_impl.h"

namespace plat {

namespace {

struct Win32Timer;

std::map<UINT_PTR, Win32Timer*>& Timers() {
    static std::map<UINT_PTR, Win32Timer*> m;
    return m;
}

struct Win32Timer : PTimer::Impl {
    PTimer* owner = nullptr;
    UINT_PTR id = 0;

    void Start() override {
        Stop();
        id = SetTimer(nullptr, 0, static_cast<UINT>(interval > 0 ? interval : 1), Tick);
        if (id) Timers()[id] = this;
    }
    void Stop() override {
        if (!id) return;
        KillTimer(nullptr, id);
        Timers().erase(id);
        id = 0;
    }

    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
        auto it = Timers().find(id);
        if (it == Timers().end()) return;
        const auto tick = it->second->owner->OnTick;  // the handler may destroy this timer
        if (tick) tick();
    }
};

}  // namespace

PTimer::PTimer() : impl_(std::make_unique<Win32Timer>()) { static_cast<Win32Timer*>(impl_.get())->owner = this; }
PTimer::~PTimer() { impl_->Stop(); }

}  // namespace plat
