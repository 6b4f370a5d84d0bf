// SPDX-License-Identifier: MIT
// The first tab stop of a control's tree, from the state every backend keeps
// in the core: the control a form gives the focus to when it has none.
#include <algorithm>
#include <climits>
#include <vector>

#include "platform/control.h"
#include "platform/control_core.h"

namespace plat {
namespace {

bool Reachable(PControl* c) {
    const ControlCore& core = CoreOf(*c);
    return !core.dead && !core.TopLevel() && c->Visible() && c->Enabled();
}

bool IsTabStop(const ControlCore& core) { return core.tabStop && core.focusable && core.tabOrder >= 0; }

PControl* FirstBelow(PControl* c) {
    std::vector<PControl*> kids(CoreOf(*c).children);
    std::stable_sort(kids.begin(), kids.end(), [](PControl* a, PControl* b) {
        const int pa = CoreOf(*a).tabOrder > 0 ? CoreOf(*a).tabOrder : INT_MAX;
        const int pb = CoreOf(*b).tabOrder > 0 ? CoreOf(*b).tabOrder : INT_MAX;
        return pa < pb;
    });
    for (PControl* k : kids) {
        if (!Reachable(k)) continue;
        if (IsTabStop(CoreOf(*k))) return k;
        if (PControl* found = FirstBelow(k)) return found;
    }
    return nullptr;
}

}  // namespace

PControl* PControl::FirstTabStop() {
    const ControlCore& core = CoreOf(*this);
    if (core.dead) return nullptr;
    if (IsTabStop(core) && !core.TopLevel() && Visible() && Enabled()) return this;
    return FirstBelow(this);
}

}  // namespace plat
