// SPDX-License-Identifier: MIT
// PTimer over thread timers (SetTimer with a timer procedure).
#include <map>
#include <memory>

#include "platform/application.h"
#include "platform/win32/win32_impl.h"

namespace plat {

// Runs timers without a window: SetTimer gets a null window, so the system picks the id and Tick
// is called through the thread's message loop. A map from id to Impl leads Tick to the owner's
// handler. Start replaces a running timer, and Stop, also called on destruction, removes the entry
// before the Impl goes away.
struct PTimer::Impl {
    PTimer* owner = nullptr;
    UINT_PTR id = 0;
    int interval = 1000;
    bool enabled = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

namespace {

std::map<UINT_PTR, PTimer::Impl*>& Timers() {
    static std::map<UINT_PTR, PTimer::Impl*> m;
    return m;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    auto it = Timers().find(id);
    // A WM_TIMER already queued when its timer was killed can still arrive, and is dropped here.
    if (it == Timers().end()) return;
    PTimer* t = it->second->owner;
    const auto tick = t->OnTick;  // the handler may destroy this timer
    if (tick) tick();
}

void Stop(PTimer::Impl* d) {
    if (!d->id) return;
    KillTimer(nullptr, d->id);
    Timers().erase(d->id);
    d->id = 0;
}

void Start(PTimer::Impl* d) {
    // Without this the old timer would keep firing under its own id.
    Stop(d);
    d->id = SetTimer(nullptr, 0, static_cast<UINT>(d->interval > 0 ? d->interval : 1), Tick);
    if (d->id) Timers()[d->id] = d;
}

}  // namespace

PTimer::PTimer() : impl_(std::make_unique<Impl>()) { impl_->owner = this; }
PTimer::~PTimer() { Stop(impl_.get()); }

void PTimer::SetInterval(int ms) {
    impl_->interval = ms < 0 ? 0 : ms;
    if (impl_->enabled) Start(impl_.get());
}

int PTimer::Interval() const { return impl_->interval; }

void PTimer::SetEnabled(bool on) {
    impl_->enabled = on;
    if (on)
        Start(impl_.get());
    else
        Stop(impl_.get());
}

bool PTimer::Enabled() const { return impl_->enabled; }

}  // namespace plat
