// SPDX-License-Identifier: MIT
// PTimer's settings over every backend: the interval and the running state
// are kept here, and the backend's timer is started or stopped to follow.
#include "platform/timer_core.h"

namespace plat {

void PTimer::SetInterval(int ms) {
    impl_->interval = ms < 0 ? 0 : ms;
    if (impl_->enabled) impl_->Start();
}

int PTimer::Interval() const { return impl_->interval; }

void PTimer::SetEnabled(bool on) {
    impl_->enabled = on;
    if (on)
        impl_->Start();
    else
        impl_->Stop();
}

bool PTimer::Enabled() const { return impl_->enabled; }

}  // namespace plat
