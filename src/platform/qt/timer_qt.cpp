// SPDX-License-Identifier: MIT
// PTimer over QTimer. A timer may be destroyed from its own tick.
#include <memory>

#include <QTimer>

#include "platform/timer_core.h"

namespace plat {

namespace {

struct QtTimer : PTimer::Impl {
    QTimer* timer = new QTimer;
    bool inTick = false;
    // Shared so that a running tick can hold its own reference and still read the flag after Impl
    // is freed.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    void Start() override { timer->start(interval); }
    void Stop() override { timer->stop(); }
};

}  // namespace

PTimer::PTimer() : impl_(std::make_unique<QtTimer>()) {
    auto* d = static_cast<QtTimer*>(impl_.get());
    QObject::connect(d->timer, &QTimer::timeout, d->timer, [this, d] {
        const auto tick = OnTick;  // the handler may destroy this timer
        if (!tick) return;
        const std::shared_ptr<bool> alive = d->alive;
        d->inTick = true;
        tick();
        if (*alive) d->inTick = false;
    });
}

PTimer::~PTimer() {
    auto* d = static_cast<QtTimer*>(impl_.get());
    *d->alive = false;
    d->timer->stop();
    if (d->inTick) {
        d->timer->disconnect();
        d->timer->deleteLater();
    } else {
        delete d->timer;
    }
}

}  // namespace plat
