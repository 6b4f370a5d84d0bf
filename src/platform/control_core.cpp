// SPDX-License-Identifier: MIT
// The backend-neutral part of PControl: the creation calls, the start state,
// the tree and data accessors, and the docking of aligned children.
#include "platform/control_core.h"

#include <algorithm>

#include "platform/dock.h"
#include "platform/window_styles.h"

namespace plat {

// Holds the state and tree logic a control needs whatever draws it: start bounds and look by kind,
// creation, accessors and docking. The creation calls go through NewControl, and the accessors
// read and write the ControlCore that CoreOf returns. A change of alignment docks the parent's
// children again, while new margins or spacing dock the control's own. Docking copies the aligned
// children's bounds into a plain list, lets Dock rewrite it, then moves the children whose bounds
// differ.
TRect DefaultBounds(TControlKind kind) {
    switch (kind) {
        case TControlKind::Form: return {0, 0, 400, 300};
        case TControlKind::Edit: return {0, 0, 100, 22};
        case TControlKind::Label: return {0, 0, 64, 17};
        case TControlKind::Button: return {0, 0, 75, 23};
        default: return {0, 0, 64, 64};
    }
}

void ControlCore::Start(PControl* control, TControlKind k, PControl* parentControl, const std::string& name) {
    self = control;
    kind = k;
    className = name;
    parent = parentControl;
    const ControlCore* p = parent ? &CoreOf(*parent) : nullptr;
    if (kind == TControlKind::Form) {
        style = WS_OVERLAPPEDWINDOW;
        color = 0x8000000Fu;
    } else {
        style = WS_CHILD | WS_VISIBLE;
        color = p ? p->color : 0x8000000Fu;
    }
    if (kind == TControlKind::Edit) {
        color = 0x80000005u;
        tabStop = true;
        exStyle = WS_EX_CLIENTEDGE;
        edge = 0;
    }
    if (kind == TControlKind::Button) tabStop = true;
    if (p && kind != TControlKind::Form) {
        font = p->font;
        antialiased = p->antialiased;
    }
}

// Works on a snapshot: items and placed grow together, so items[i] always belongs to placed[i]. A
// call that arrives while inRealign is set returns at once and is not queued.
void ControlCore::Realign() {
    if (dead || inRealign || children.empty()) return;
    std::vector<TDockChild> items;
    std::vector<PControl*> placed;
    for (PControl* c : children) {
        const ControlCore& ci = CoreOf(*c);
        if (ci.dead || ci.align == TAlign::None || ci.TopLevel()) continue;
        // Hidden children go in too; Dock skips them and the loop below leaves them where they
        // are.
        items.push_back({ci.align, c->Visible(), c->BoundsRect()});
        placed.push_back(c);
    }
    if (items.empty()) return;
    inRealign = true;
    Dock(self->ClientRect(), spacing, items);
    // The dead flags are read again before each move, so a control marked dead during an earlier
    // SetBounds ends the loop, and a dead child is passed over.
    for (size_t i = 0; i < items.size() && !dead; ++i) {
        if (!items[i].Visible || CoreOf(*placed[i]).dead) continue;
        const TRect& r = items[i].Bounds;
        // A child already in place gets no SetBounds call.
        if (!(r == placed[i]->BoundsRect())) placed[i]->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
    inRealign = false;
}

void ControlCore::RedockParent() {
    if (!dead && align != TAlign::None && parent && !CoreOf(*parent).dead) CoreOf(*parent).Realign();
}

PControl* PControl::CreateForm(PControl* parent, const std::string& caption) {
    PControl* c = NewControl(TControlKind::Form, parent, "Form");
    c->SetCaption(caption);
    return c;
}
PControl* PControl::CreatePanel(PControl* parent) { return NewControl(TControlKind::Panel, parent, "Panel"); }
PControl* PControl::CreateLabel(PControl* parent, const std::string& text) {
    PControl* c = NewControl(TControlKind::Label, parent, "Label");
    c->SetText(text);
    return c;
}
PControl* PControl::CreateButton(PControl* parent, const std::string& caption) {
    PControl* c = NewControl(TControlKind::Button, parent, "Button");
    c->SetText(caption);
    return c;
}
PControl* PControl::CreatePaintBox(PControl* parent) { return NewControl(TControlKind::PaintBox, parent, "PaintBox"); }
PControl* PControl::CreateCustom(PControl* parent, const std::string& className) {
    return NewControl(TControlKind::Custom, parent, className);
}

TControlKind PControl::Kind() const { return CoreOf(*this).kind; }
const std::string& PControl::ClassName() const { return CoreOf(*this).className; }
PControl* PControl::Parent() const { return CoreOf(*this).parent; }
int PControl::ChildCount() const { return static_cast<int>(CoreOf(*this).children.size()); }
// With three children, indexes 0 to 2 give a child in creation order; -1 and 3 give nullptr.
PControl* PControl::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return CoreOf(*this).children[size_t(index)];
}

void PControl::SetSubClassName(const std::string& name) { CoreOf(*this).subClassName = name; }
const std::string& PControl::SubClassName() const { return CoreOf(*this).subClassName; }
void PControl::SetTag(intptr_t tag) { CoreOf(*this).tag = tag; }
intptr_t PControl::Tag() const { return CoreOf(*this).tag; }
void PControl::SetOwnerObject(void* owner) { CoreOf(*this).owner = owner; }
void* PControl::OwnerObject() const { return CoreOf(*this).owner; }

TAlign PControl::Align() const { return CoreOf(*this).align; }
// The parent docks again because this child's strip changes the room left for its siblings.
// Changed to None, the child keeps its present bounds while the others are placed without it.
void PControl::SetAlign(TAlign a) {
    ControlCore& d = CoreOf(*this);
    if (d.align == a) return;
    d.align = a;
    if (d.parent) CoreOf(*d.parent).Realign();
}

void PControl::SetMargins(int left, int top, int right, int bottom) {
    ControlCore& d = CoreOf(*this);
    d.marginLeft = left;
    d.marginTop = top;
    d.marginRight = right;
    d.marginBottom = bottom;
    d.Realign();
}

void PControl::SetSpacing(int spacing) {
    ControlCore& d = CoreOf(*this);
    d.spacing = spacing;
    d.Realign();
}

// Negative values become 0, which means no limit: (50, -1, 0, 200) leaves a minimum width of 50
// and a maximum height of 200. All four are stored before the backend hook runs.
void PControl::SetSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight) {
    ControlCore& d = CoreOf(*this);
    d.minWidth = std::max(0, minWidth);
    d.minHeight = std::max(0, minHeight);
    d.maxWidth = std::max(0, maxWidth);
    d.maxHeight = std::max(0, maxHeight);
    d.ApplySizeLimits();
}

void PControl::Realign() { CoreOf(*this).Realign(); }

}  // namespace plat
