// SPDX-License-Identifier: MIT
// PTimer over QTimer. A timer may be destroyed from its own tick.
#include <memory>

#include <QTimer>

#include "platform/application.h"

namespace plat {

// The QTimer has no Qt parent, so PTimer owns it and ~PTimer must delete it.
struct PTimer::Impl {
    QTimer* timer = nullptr;
    bool inTick = false;
    // Shared so that a running tick can hold its own reference and still read the flag after Impl
    // is freed.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

PTimer::PTimer() : impl_(std::make_unique<Impl>()) {
    impl_->timer = new QTimer;
    impl_->timer->setInterval(1000);
    QObject::connect(impl_->timer, &QTimer::timeout, impl_->timer, [this] {
        Impl* d = impl_.get();
        const auto tick = OnTick;  // the handler may destroy this timer
        if (!tick) return;
        const std::shared_ptr<bool> alive = d->alive;
        d->inTick = true;
        tick();
        // The handler may have destroyed this timer, which leaves d dangling; only the local copy
        // of the flag can tell.
        if (*alive) d->inTick = false;
    });
}

PTimer::~PTimer() {
    *impl_->alive = false;
    impl_->timer->stop();
    // A QTimer must not be deleted while it is emitting timeout, so inside a tick its deletion
    // waits for the event loop.
    if (impl_->inTick) {
        impl_->timer->disconnect();
        impl_->timer->deleteLater();
    } else {
        delete impl_->timer;
    }
}

void PTimer::SetInterval(int ms) { impl_->timer->setInterval(ms < 0 ? 0 : ms); }
int PTimer::Interval() const { return impl_->timer->interval(); }
void PTimer::SetEnabled(bool on) {
    if (on)
        impl_->timer->start();
    else
        impl_->timer->stop();
}
bool PTimer::Enabled() const { return impl_->timer->isActive(); }

}  // namespace plat
