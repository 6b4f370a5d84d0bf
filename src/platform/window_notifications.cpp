// SPDX-License-Identifier: MIT
// What a control does when its window was resized, shown, activated or
// asked to close, or a button clicked or an edit changed, over every
// backend: the raw handler first, then the notification and the docking.
#include "platform/control_core.h"

namespace plat {

void ControlCore::NotifyResized(uintptr_t sizeKind, intptr_t clientSize) {
    Realign();
    if (dead) return;
    TMessage m{WM_SIZE, sizeKind, clientSize};
    intptr_t result = 0;
    if (!Dispatch(m, result) && !dead && self->OnResize) self->OnResize(self);
    if (!dead && align != TAlign::None && parent && !CoreOf(*parent).inRealign) CoreOf(*parent).Realign();
}

void ControlCore::NotifyShown(bool shown) {
    TMessage m{WM_SHOWWINDOW, shown ? 1u : 0u, 0};
    intptr_t result = 0;
    if (Dispatch(m, result) || dead) return;
    TNotify& notify = shown ? self->OnShow : self->OnHide;
    if (notify) notify(self);
}

void ControlCore::NotifyActivated(bool active) {
    if (!dead && TopLevel()) Dispatch(WM_ACTIVATE, active ? 1u : 0u, 0);
}

void ControlCore::NotifyClicked() {
    if (dead || kind != TControlKind::Button || !self->OnClick) return;
    DispatchHold hold(*this);
    self->OnClick(self);
}

void ControlCore::NotifyEdited() {
    if (dead || kind != TControlKind::Edit || inSetText || !self->OnChange) return;
    DispatchHold hold(*this);
    self->OnChange(self);
}

bool ControlCore::AskClose() {
    TMessage m{WM_CLOSE, 0, 0};
    intptr_t result = 0;
    return !Dispatch(m, result) && !dead;
}

}  // namespace plat
