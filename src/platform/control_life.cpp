// SPDX-License-Identifier: MIT
// A control's life and text over every backend: destroying a tree and
// assigning a text, each ending in one window-system step of the backend.
#include <algorithm>

#include "platform/control_core.h"

namespace plat {

void ControlCore::DestroyTree() {
    if (dead) return;
    while (!children.empty()) CoreOf(*children.front()).DestroyTree();
    dead = true;
    if (self->OnDestroy) {
        DispatchHold hold(*this);
        self->OnDestroy(self);
    }
    if (parent) {
        ControlCore& p = CoreOf(*parent);
        p.children.erase(std::remove(p.children.begin(), p.children.end(), self), p.children.end());
        if (align != TAlign::None) p.Realign();
    }
    released = true;
    DestroyNative();
}

void PControl::Destroy() { CoreOf(*this).DestroyTree(); }

std::string PControl::Text() const {
    const ControlCore& d = CoreOf(*this);
    std::string shown;
    if (!d.dead && d.ReadText(shown)) return shown;
    return d.text;
}

void PControl::SetText(const std::string& text) {
    ControlCore& d = CoreOf(*this);
    if (d.dead) return;
    d.text = text;
    d.inSetText = true;
    d.ShowText(text);
    d.inSetText = false;
    if (d.kind == TControlKind::Edit) {
        // Every assignment reports one change, also an unchanged text; the
        // handler may destroy the edit, which then stays in memory until it
        // returns.
        if (!OnChange) return;
        DispatchHold hold(d);
        OnChange(this);
        return;
    }
    d.AutoSizeNow();
    d.Repaint();
}

}  // namespace plat
