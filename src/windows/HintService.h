// SPDX-License-Identifier: MIT
// THintService: the five hint operations a windowed component attaches its
// hint through, and the slot for the program's one hint manager. The hint
// manager itself lives in the hints layer and installs its factory here.
#pragma once

#include <string>

#include "platform/control.h"

// Five method references bound to one manager (Target).
struct THintService {
    void* Target = nullptr;
    // Adds the control with its text; answers the handle (0 when nothing was added).
    void* (*AddHint)(void* target, plat::PControl* control, const std::string& text) = nullptr;
    void (*RemoveHint)(void* target, void* handle) = nullptr;
    void (*SetHintText)(void* target, plat::PControl* control, const std::string& text) = nullptr;
    void (*ShowHintFor)(void* target, plat::PControl* control) = nullptr;
    void (*HideHint)(void* target) = nullptr;
};

// What the windowed base needs of the hint manager.
class THintManagerBase {
public:
    virtual ~THintManagerBase() = default;
    virtual THintService* GetService() = 0;
};

// Creates the manager and applies its defaults. The hints layer installs its
// factory before InitWinUnit runs; without one a manager that adds nothing
// is used.
using THintManagerFactory = THintManagerBase* (*)();
void SetHintManagerFactory(THintManagerFactory factory);
