// SPDX-License-Identifier: MIT
// The look and edit settings of a control over every backend: the value is
// kept in the shared state, and the backend only hands it to its window.
#include <algorithm>

#include "platform/control_core.h"
#include "platform/window_styles.h"

namespace plat {

uint32_t PControl::Color() const { return CoreOf(*this).color; }
void PControl::SetColor(uint32_t color) {
    ControlCore& d = CoreOf(*this);
    d.color = color;
    d.ApplyColor();
    d.Repaint();
}

const TFontRec& PControl::Font() const { return CoreOf(*this).font; }
void PControl::SetFont(const TFontRec& font, bool antialiased) {
    ControlCore& d = CoreOf(*this);
    d.font = font;
    d.antialiased = antialiased;
    d.ApplyFont();
    d.AutoSizeNow();
    d.Repaint();
}
void PControl::CopyFont(const PControl* from) {
    if (from) SetFont(CoreOf(*from).font, CoreOf(*from).antialiased);
}

void PControl::SetTextAlign(int align) {
    ControlCore& d = CoreOf(*this);
    d.textAlign = align;
    if (d.kind == TControlKind::Edit) d.ApplyTextAlign();
    d.Repaint();
}

// Both backends paint through a back buffer of their own; the setting is kept.
void PControl::SetDoubleBuffered(bool on) { CoreOf(*this).doubleBuffered = on; }
void PControl::SetTransparentChildren(bool on) {
    CoreOf(*this).transparentChildren = on;
    InvalidateTree();
}
bool PControl::TransparentChildren() const { return CoreOf(*this).transparentChildren; }

void PControl::Hide() { SetVisible(false); }

// --- edit ---

char PControl::PasswordChar() const { return CoreOf(*this).passwordChar; }
void PControl::SetPasswordChar(char ch) {
    ControlCore& d = CoreOf(*this);
    d.passwordChar = ch;
    if (d.kind == TControlKind::Edit) d.ApplyPasswordChar();
}
int PControl::LeftMargin() const { return CoreOf(*this).leftMargin; }
int PControl::RightMargin() const { return CoreOf(*this).rightMargin; }
// A margin is a width: a negative one keeps no room at all.
void PControl::SetLeftMargin(int px) {
    ControlCore& d = CoreOf(*this);
    d.leftMargin = std::max(0, px);
    if (d.kind == TControlKind::Edit) d.ApplyMargins();
}
void PControl::SetRightMargin(int px) {
    ControlCore& d = CoreOf(*this);
    d.rightMargin = std::max(0, px);
    if (d.kind == TControlKind::Edit) d.ApplyMargins();
}

// --- button ---

void PControl::SetIcon(const PImage* icon) { SetIcon(icon, {}); }
void PControl::SetIcon(const PImage* icon, const std::vector<PImage>& larger) {
    ControlCore& d = CoreOf(*this);
    if (icon && !icon->Empty())
        d.icon = *icon;
    else
        d.icon.reset();
    d.ApplyIcon(larger);
    d.Repaint();
}
bool PControl::HasIcon() const { return CoreOf(*this).icon.has_value(); }

// --- window data ---

void PControl::SetProp(const std::string& name, intptr_t value) { CoreOf(*this).props[name] = value; }
intptr_t PControl::GetProp(const std::string& name) const {
    const auto& props = CoreOf(*this).props;
    auto it = props.find(name);
    return it == props.end() ? 0 : it->second;
}

// --- label ---

void PControl::SetAutoSize(bool on) {
    ControlCore& d = CoreOf(*this);
    d.autoSize = on;
    d.AutoSizeNow();
}

// --- form ---

// A child window's tab-stop and visible bits follow the control as it is now.
uint32_t PControl::WindowStyle() const {
    const ControlCore& d = CoreOf(*this);
    uint32_t s = d.style;
    if (d.kind != TControlKind::Form) {
        s = d.tabStop ? (s | WS_TABSTOP) : (s & ~WS_TABSTOP);
        s = Visible() ? (s | WS_VISIBLE) : (s & ~WS_VISIBLE);
    }
    return s;
}
uint32_t PControl::WindowExStyle() const { return CoreOf(*this).exStyle; }

}  // namespace plat
