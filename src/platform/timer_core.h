// SPDX-License-Identifier: MIT
// What a timer keeps whatever the backend (its interval and whether it
// runs) and the window-system timer each backend supplies under it. Only
// the backends include this.
#pragma once

#include "platform/application.h"

namespace plat {

struct PTimer::Impl {
    virtual ~Impl() = default;

    int interval = 1000;  // milliseconds, never negative
    bool enabled = false;

    // --- what each backend supplies ---
    // Starts the window system's timer anew with `interval` (a tick every
    // that many milliseconds; 0: as often as the loop allows), replacing a
    // running one. Called when the timer is enabled or its interval changes
    // while it runs.
    virtual void Start() = 0;
    // Stops the window system's timer; nothing when none runs.
    virtual void Stop() = 0;
};

}  // namespace plat
