// SPDX-License-Identifier: MIT
// TVexaTextBox: lays out and draws a block of code-page-1251 text inside a
// rectangle with plain text output: alignment, padding, line breaks, word
// wrap, blank trimming, tab expansion, three ellipsis styles, a highlighted
// selection, background fill and clipping. It also measures the block, finds
// the character under a point and gives a character's rectangle.
//
// The box works on a TTextSurface, so its layout rules can be checked with a
// synthetic surface (fixed character widths) as well as on a real canvas.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace plat {
class PCanvas;
}

// What the text box needs from a canvas. Colours are 0x00BBGGRR; clip
// rectangles are in device coordinates (logical minus the window origin).
class TTextSurface {
public:
    virtual ~TTextSurface() = default;
    // Text-metric height (ascent + descent) of the current font.
    virtual int TextMetricHeight() = 0;
    virtual int TextWidth(const std::string& text) = 0;
    // Writes text with its top-left at (x, y).
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual void SetBkOpaque(bool opaque) = 0;
    virtual void SetBkColor(uint32_t color) = 0;
    // Fills with the current brush colour.
    virtual void FillRect(const plat::TRect& r) = 0;
    virtual uint32_t FontColor() = 0;
    virtual void SetFontColor(uint32_t color) = 0;
    virtual uint32_t BrushColor() = 0;
    virtual void SetBrushColor(uint32_t color) = 0;
    // False when there is no clipping.
    virtual bool GetClip(plat::TRect& r) = 0;
    // nullptr removes the clipping.
    virtual void SetClip(const plat::TRect* r) = 0;
    virtual plat::TPoint WindowOrg() = 0;
};

// A TTextSurface over a platform canvas (its current font and colours).
class TCanvasTextSurface : public TTextSurface {
public:
    explicit TCanvasTextSurface(plat::PCanvas& canvas) : canvas_(canvas) {}
    int TextMetricHeight() override;
    int TextWidth(const std::string& text) override;
    void TextOut(int x, int y, const std::string& text) override;
    void SetBkOpaque(bool opaque) override;
    void SetBkColor(uint32_t color) override;
    void FillRect(const plat::TRect& r) override;
    uint32_t FontColor() override;
    void SetFontColor(uint32_t color) override;
    uint32_t BrushColor() override;
    void SetBrushColor(uint32_t color) override;
    bool GetClip(plat::TRect& r) override;
    void SetClip(const plat::TRect* r) override;
    plat::TPoint WindowOrg() override;

private:
    plat::PCanvas& canvas_;
};

// Option bits of TVexaTextBox::Options. Bit 0x0001 and bits above 0x0800 do nothing.
inline constexpr uint16_t toClip = 0x0002;            // clip drawing to the layout rectangle
inline constexpr uint16_t toEndEllipsis = 0x0004;     // cut a too-wide line at its end, append "..."
inline constexpr uint16_t toFillBackground = 0x0008;  // fill the whole rectangle first
inline constexpr uint16_t toOpaqueText = 0x0010;      // keep the background mode as it is
inline constexpr uint16_t toWideHitZones = 0x0020;    // first/last line bands and every line reach the layout edges
inline constexpr uint16_t toLineBreaks = 0x0040;      // CR and LF break lines and are trimmed from line ends
inline constexpr uint16_t toPathEllipsis = 0x0080;    // keep the part from the last "/" or "\", "..." in the middle
inline constexpr uint16_t toWordWrap = 0x0100;        // wrap at word boundaries to the layout width
inline constexpr uint16_t toBreakAnywhere = 0x0200;   // every boundary after a non-blank may break
inline constexpr uint16_t toTrimBlanks = 0x0400;      // NUL, tab and space trimmed from line ends
inline constexpr uint16_t toStartEllipsis = 0x0800;   // cut a too-wide line at its start, prepend "..."

// BackColor value meaning "no background colour".
inline constexpr uint32_t clTextBoxNone = 0x1FFFFFFF;

class TVexaTextBox {
public:
    TVexaTextBox() = default;
    virtual ~TVexaTextBox() = default;

    // --- settings (text positions are 1-based character indices into Text) ---
    uint16_t Options = 0;
    uint32_t BackColor = 0x00FFFFFF;  // fill and selection background; clTextBoxNone = none
    uint8_t HorzAlign = 0;            // 0 left, 1 centre, 2 right
    int32_t HorzPadding = 0;
    uint32_t SelBackColor = 0x8000000D;  // brush of selected characters
    uint32_t SelTextColor = 0x8000000E;  // text colour of selected characters
    int32_t SelEnd = 0;                  // just after the last selected character
    int32_t SelStart = 0;                // first selected character
    int32_t TabSize = 8;                 // spaces per tab; below 0: tabs kept as they are
    std::string Text;
    uint8_t VertAlign = 1;  // 0 top, 1 centre, 2 bottom
    int32_t VertPadding = 0;

    // --- state of the current operation ---
    TTextSurface* Canvas = nullptr;  // not owned
    plat::TRect LayoutRect;
    int32_t LineHeight = 0;
    bool HasTab = false;
    int32_t Index = 0;
    // CharRect result; Measure: Left = widest line, Top = total height;
    // HitTest: Left, Top = the point.
    plat::TRect Result;

    // Assigns Text only when it differs, and then notes whether it holds a tab.
    void SetText(const std::string& text);

    // --- virtual operations ---
    // y of the first line after vertical alignment, for the prepared rectangle.
    virtual int TopY();
    // Remembers the surface; layout rectangle := rect less the paddings; line
    // height := text-metric height - 3.
    virtual void Prepare(TTextSurface& canvas, const plat::TRect& rect);
    // Removes line breaks (toLineBreaks), then NUL/tab/space (toTrimBlanks),
    // from both ends of the piece text[start .. start + count - 1].
    virtual void TrimSegment(const std::string& text, int& start, int& count);
    virtual void Draw(TTextSurface& canvas, const plat::TRect& rect);
    // Rectangle of the character at index (zero rectangle when it is on no line).
    virtual void CharRect(TTextSurface& canvas, const plat::TRect& rect, plat::TRect& out, int index);
    // Width of the widest line and height of the whole block.
    virtual void Measure(TTextSurface& canvas, const plat::TRect& rect, int& width, int& height);
    // Index of the character under (x, y), -1 when none.
    virtual int HitTest(TTextSurface& canvas, const plat::TRect& rect, int x, int y);

    // The same operations on a platform canvas.
    void Draw(plat::PCanvas& canvas, const plat::TRect& rect);
    void Measure(plat::PCanvas& canvas, const plat::TRect& rect, int& width, int& height);
    int HitTest(plat::PCanvas& canvas, const plat::TRect& rect, int x, int y);
    void CharRect(plat::PCanvas& canvas, const plat::TRect& rect, plat::TRect& out, int index);

    // Each tab becomes exactly TabSize spaces (TabSize 0: tabs vanish;
    // below 0: unchanged).
    std::string ExpandTabs(const std::string& s) const;

    TVexaTextBox(const TVexaTextBox&) = delete;
    TVexaTextBox& operator=(const TVexaTextBox&) = delete;

private:
    enum class TPass : uint8_t { Measure, Draw, HitTest, CharRect };
    void RunLines(TPass pass, int startY);
    void LinePass(TPass pass, int s, int n, int y);
    void DrawLine(const std::string& text, int s, int n, int y);
    int PieceWidth(const std::string& text, int start, int count);
    void DrawPiece(const std::string& text, int start, int count, int x, int y);
    int HorzPos(int width) const;

    // Drawing-pass state.
    uint16_t ellipsis_ = 0;
    int ellipsisWidth_ = 0;
    uint32_t savedFontColor_ = 0, savedBrushColor_ = 0;
    int widest_ = 0;
};
