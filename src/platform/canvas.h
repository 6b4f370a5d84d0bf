// SPDX-License-Identifier: MIT
// PCanvas: a GDI-like drawing surface over one paint (or an off-screen
// picture): font, text metrics and output, fills, lines, icons, clipping and
// origins. Colours are 0x00BBGGRR values; system-colour references are
// resolved by the canvas. Text is code page 1251.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frame/Share.h"
#include "platform/image.h"
#include "platform/types.h"

namespace plat {

struct TTextSize {
    int Width = 0, Height = 0;
};

// DrawText flags (Win32 numbers).
enum : uint32_t {
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004,
    DT_BOTTOM = 0x0008,
    DT_WORDBREAK = 0x0010,
    DT_SINGLELINE = 0x0020,
    DT_NOCLIP = 0x0100,
    DT_CALCRECT = 0x0400,
};

enum class TBkMode : uint8_t { Transparent = 1, Opaque = 2 };

// A new canvas starts as a Win32 device context does: opaque background
// mode with a white background colour, black text and pen, white brush; a
// window paint's canvas has the control's font and its colour as the brush.
class PCanvas {
public:
    // An off-screen picture of the given size (24-bit colour, white).
    static std::unique_ptr<PCanvas> CreatePicture(int width, int height);
    ~PCanvas();

    // --- font and colours ---
    void SetFont(const TFontRec& font);  // height from FontSizeToHeight(font.Size)
    void SetFontStyle(uint8_t style);    // 1 bold, 2 italic, 4 underline, 8 strike-out
    const TFontRec& Font() const;
    uint32_t FontColor() const;
    void SetFontColor(uint32_t color);
    uint32_t BrushColor() const;
    void SetBrushColor(uint32_t color);
    uint32_t PenColor() const;
    void SetPenColor(uint32_t color);
    void SetBkMode(TBkMode mode);
    TBkMode BkMode() const;
    void SetBkColor(uint32_t color);

    // --- text ---
    // Text-metric height of the current font (ascent + descent).
    int TextMetricHeight() const;
    TTextSize TextExtent(const std::string& text) const;
    // Writes text with its top-left at (x, y); in opaque mode the text cell is
    // filled with the background colour first.
    void TextOut(int x, int y, const std::string& text);
    // Lines separated by CR LF / LF. With DT_CALCRECT only measures: rect's
    // right and bottom are set to the extent of the block. Returns the height.
    int DrawText(const std::string& text, TRect& rect, uint32_t flags);

    // --- shapes ---
    void FillRect(const TRect& r);  // with the brush colour
    void FillRect(const TRect& r, uint32_t color);
    void FrameRect(const TRect& r);     // one-pixel unfilled rectangle in the pen colour
    void HLine(int x0, int x1, int y);  // pixels x0 .. x1 - 1 in the pen colour
    // Draws an icon at its own size at (x, y).
    void DrawIcon(int x, int y, const PImage& icon);

    // --- clipping and origins ---
    void Save();
    void Restore();
    // Intersects the clip with r (logical coordinates).
    void IntersectClip(const TRect& r);
    // Clip rectangle in device coordinates; false when there is no clipping.
    bool GetClip(TRect& r) const;
    // Replaces the clip by r in device coordinates, or removes it.
    void SetClip(const TRect* r);
    TPoint ViewportOrg() const;
    void SetViewportOrg(TPoint p);
    TPoint WindowOrg() const;

    // The picture of an off-screen canvas (empty for a paint canvas).
    PImage Picture() const;

    struct Impl;
    explicit PCanvas(std::unique_ptr<Impl> impl);
    Impl* impl() const { return impl_.get(); }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
