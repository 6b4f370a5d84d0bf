// SPDX-License-Identifier: MIT
// The text box's surface over a platform canvas.
#include "drawn/TKTextBox.h"
#include "platform/canvas.h"

// Each method forwards one text-surface call to the platform canvas held by reference, so the
// canvas must outlive the surface, and colour, background or clip changes land on the canvas
// itself rather than in any state kept here.
int TCanvasTextSurface::TextMetricHeight() { return canvas_.TextMetricHeight(); }
int TCanvasTextSurface::TextWidth(const std::string& text) { return canvas_.TextExtent(text).Width; }
void TCanvasTextSurface::TextOut(int x, int y, const std::string& text) { canvas_.TextOut(x, y, text); }
void TCanvasTextSurface::SetBkOpaque(bool opaque) {
    canvas_.SetBkMode(opaque ? plat::TBkMode::Opaque : plat::TBkMode::Transparent);
}
void TCanvasTextSurface::SetBkColor(uint32_t color) { canvas_.SetBkColor(color); }
void TCanvasTextSurface::FillRect(const plat::TRect& r) { canvas_.FillRect(r); }
uint32_t TCanvasTextSurface::FontColor() { return canvas_.FontColor(); }
void TCanvasTextSurface::SetFontColor(uint32_t color) { canvas_.SetFontColor(color); }
uint32_t TCanvasTextSurface::BrushColor() { return canvas_.BrushColor(); }
void TCanvasTextSurface::SetBrushColor(uint32_t color) { canvas_.SetBrushColor(color); }
bool TCanvasTextSurface::GetClip(plat::TRect& r) { return canvas_.GetClip(r); }
// The pointer is passed on unchanged, so nullptr, which the interface defines as removing the
// clipping, has to mean the same to the canvas.
void TCanvasTextSurface::SetClip(const plat::TRect* r) { canvas_.SetClip(r); }
plat::TPoint TCanvasTextSurface::WindowOrg() { return canvas_.WindowOrg(); }
