// SPDX-License-Identifier: MIT
// The DLL's own activation context (its manifest, resource 2): the control's
// windows are made and run with comctl32 v6, whatever the host program's
// manifest says. Included after the project's headers.
#pragma once

#include <windows.h>

namespace ormic::detail {

// Makes the context from the module's manifest, once; where the module has
// none (a program linking the control in), the host's context stays.
void StartActivationContext();

// Activates the context for its lifetime (nothing before it is started).
class TActivation {
public:
    TActivation();
    ~TActivation();
    TActivation(const TActivation&) = delete;
    TActivation& operator=(const TActivation&) = delete;

private:
    ULONG_PTR Cookie = 0;
    bool Active = false;
};

}  // namespace ormic::detail
