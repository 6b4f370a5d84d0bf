// SPDX-License-Identifier: MIT
// BoxCapture: takes every message box an evaluation shows, through the
// frame's hook, and answers it with OK, for the key logic's tests.
#pragma once

#include <vector>

#include "frame/hooks.h"

class BoxCapture {
public:
    BoxCapture() {
        SetMessageBoxHook([this](const TMessageBoxRequest& r) {
            boxes.push_back(r);
            return IDOK;
        });
    }
    ~BoxCapture() { SetMessageBoxHook(nullptr); }
    BoxCapture(const BoxCapture&) = delete;
    BoxCapture& operator=(const BoxCapture&) = delete;
    std::vector<TMessageBoxRequest> boxes;
};
