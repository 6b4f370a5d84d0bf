// SPDX-License-Identifier: MIT
// What a timer keeps whatever the backend (its interval and whether it
// runs) and the window-system timer each backend supplies under it. Only
// the backends include this.
#pragma once

#include "platform/application.h"
#include "platform/backend.h"

namespace plat {

struct PTimer::Impl : TimerHooks {
    int interval = 1000;  // milliseconds, never negative
    bool enabled = false;
};

}  // namespace plat
