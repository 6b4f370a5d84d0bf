// SPDX-License-Identifier: MIT
// PCanvas's font, colours, background mode and their saving, and the fills
// built from one coloured rectangle, over every backend.
#include "platform/canvas_core.h"

namespace plat {

// The font brings its colour: after SetFont the text colour is font.Color.
void PCanvas::SetFont(const TFontRec& font) {
    CanvasCore& d = CoreOf(*this);
    d.st.font = font;
    d.st.fontColor = font.Color;
    d.SelectFont();
    d.SelectTextColors();
}
void PCanvas::SetFontStyle(uint8_t style) {
    CanvasCore& d = CoreOf(*this);
    d.st.font.Style = style;
    d.SelectFont();
}
const TFontRec& PCanvas::Font() const { return CoreOf(*this).st.font; }

// The text colour and the font's colour are one: setting either sets both.
uint32_t PCanvas::FontColor() const { return CoreOf(*this).st.fontColor; }
void PCanvas::SetFontColor(uint32_t color) {
    CanvasCore& d = CoreOf(*this);
    d.st.fontColor = color;
    d.st.font.Color = color;
    d.SelectTextColors();
}

uint32_t PCanvas::BrushColor() const { return CoreOf(*this).st.brush; }
void PCanvas::SetBrushColor(uint32_t color) { CoreOf(*this).st.brush = color; }
uint32_t PCanvas::PenColor() const { return CoreOf(*this).st.pen; }
void PCanvas::SetPenColor(uint32_t color) { CoreOf(*this).st.pen = color; }

void PCanvas::SetBkMode(TBkMode mode) {
    CanvasCore& d = CoreOf(*this);
    d.st.bkMode = mode;
    d.SelectTextColors();
}
TBkMode PCanvas::BkMode() const { return CoreOf(*this).st.bkMode; }
void PCanvas::SetBkColor(uint32_t color) {
    CanvasCore& d = CoreOf(*this);
    d.st.bkColor = color;
    d.SelectTextColors();
}

void PCanvas::FillRect(const TRect& r) { FillRect(r, CoreOf(*this).st.brush); }
void PCanvas::FillRect(const TRect& r, uint32_t color) {
    if (!r.Empty()) CoreOf(*this).Fill(r, color);
}

void PCanvas::FrameRect(const TRect& r) {
    if (r.Empty()) return;
    const uint32_t pen = CoreOf(*this).st.pen;
    FillRect(TRect{r.Left, r.Top, r.Right, r.Top + 1}, pen);
    FillRect(TRect{r.Left, r.Bottom - 1, r.Right, r.Bottom}, pen);
    FillRect(TRect{r.Left, r.Top, r.Left + 1, r.Bottom}, pen);
    FillRect(TRect{r.Right - 1, r.Top, r.Right, r.Bottom}, pen);
}

void PCanvas::HLine(int x0, int x1, int y) {
    if (x1 > x0) FillRect(TRect{x0, y, x1, y + 1}, CoreOf(*this).st.pen);
}

void PCanvas::Save() {
    CanvasCore& d = CoreOf(*this);
    d.saved.emplace_back(d.st, d.SaveDevice());
}

void PCanvas::Restore() {
    CanvasCore& d = CoreOf(*this);
    if (d.saved.empty()) return;
    const auto [st, token] = d.saved.back();
    d.saved.pop_back();
    d.st = st;
    d.RestoreDevice(token);
}

}  // namespace plat
