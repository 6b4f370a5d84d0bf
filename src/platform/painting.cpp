// SPDX-License-Identifier: MIT
// Erase and content painting over every backend, and a parent's picture
// painted under a child. The backend makes the canvas and draws the faces
// the window system draws itself.
#include "platform/canvas.h"
#include "platform/control_core.h"

namespace plat {

void ControlCore::PaintThrough(PCanvas& canvas) {
    const uintptr_t dc = reinterpret_cast<uintptr_t>(&canvas);
    TMessage erase{WM_ERASEBKGND, dc, 0};
    intptr_t result = 0;
    if (!Dispatch(erase, result) && !dead) Erase(canvas);
    if (dead) return;
    TMessage paint{WM_PAINT, dc, 0};
    if (!Dispatch(paint, result) && !dead) PaintContent(canvas);
}

void ControlCore::Erase(PCanvas& canvas) {
    if (self->OnEraseBkgnd) {
        self->OnEraseBkgnd(self, canvas);
        return;
    }
    if (kind == TControlKind::Edit || kind == TControlKind::Button) return;  // their paint fills
    if (!TopLevel() && parent && CoreOf(*parent).transparentChildren) {
        if (!ParentShowsThrough()) self->PaintParentInto(canvas);
        return;
    }
    canvas.FillRect(TRect{0, 0, self->ClientWidth(), self->ClientHeight()}, color);
}

void ControlCore::PaintContent(PCanvas& canvas) {
    if (kind == TControlKind::Edit || kind == TControlKind::Button) {
        PaintOwnFace(canvas);
        return;
    }
    if (self->OnPaint) {
        self->OnPaint(self, canvas);
        return;
    }
    if (kind == TControlKind::Label && !text.empty()) {
        TRect r{0, 0, self->ClientWidth(), self->ClientHeight()};
        canvas.SetBkMode(TBkMode::Transparent);
        canvas.DrawText(text, r, textAlign == 1 ? DT_RIGHT : textAlign == 2 ? DT_CENTER : DT_LEFT);
    }
}

void PControl::PaintParentInto(PCanvas& canvas) {
    ControlCore& d = CoreOf(*this);
    PControl* p = d.parent;
    if (!p || d.TopLevel() || CoreOf(*p).dead) return;
    // The parent draws into this canvas with its client origin where it lies
    // relative to this control's client origin: its background first, then
    // its own paint, as the two messages a parent answers.
    const TPoint at = d.ClientOriginInParent();
    canvas.Save();
    const TPoint org = canvas.ViewportOrg();
    canvas.SetViewportOrg({org.X - at.X, org.Y - at.Y});
    canvas.IntersectClip(TRect{0, 0, p->ClientWidth(), p->ClientHeight()});
    const uintptr_t dc = reinterpret_cast<uintptr_t>(&canvas);
    p->Send(WM_ERASEBKGND, dc);
    if (!CoreOf(*p).dead) p->Send(WM_PAINT, dc);
    canvas.Restore();
}

}  // namespace plat
