// SPDX-License-Identifier: MIT
// The anti-aliased drawing objects the drawn controls paint with: graphics,
// pens, brushes, paths, bitmaps, image attributes, fonts and string formats.
// They keep the conventions of the drawing code written against them: ARGB
// colours (0xAARRGGBB), integer rectangles (x, y, width, height), pixel
// units, arcs in degrees measured clockwise from the x axis with y down.
// Every object lives within one paint.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/image.h"

namespace plat {

class PCanvas;

struct TGPRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
};
struct TGPRectF {
    float X = 0, Y = 0, Width = 0, Height = 0;
};

enum TSmoothingMode : int { SmoothingModeDefault = 0, SmoothingModeAntiAlias = 4 };
enum TTextRenderingHint : int { TextRenderingHintSystemDefault = 0, TextRenderingHintAntiAlias = 4 };
enum TLinearGradientMode : int { LinearGradientModeHorizontal = 0, LinearGradientModeVertical = 1 };
enum TWrapMode : int { WrapModeTile = 0 };
enum TFillMode : int { FillModeAlternate = 0 };
enum TStringAlignment : int { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };
enum TStringFormatFlags : int { StringFormatFlagsNoWrap = 0x1000 };
enum TFontStyle : int { FontStyleRegular = 0, FontStyleBold = 1, FontStyleItalic = 2 };
enum TUnit : int { UnitWorld = 0, UnitPixel = 2 };

class TGPGraphicsPath {
public:
    explicit TGPGraphicsPath(TFillMode mode = FillModeAlternate);
    ~TGPGraphicsPath();
    // The arc of the ellipse inscribed in (x, y, w, h), from startAngle over
    // sweepAngle degrees (clockwise, y down). Consecutive arcs of one figure
    // are joined by straight lines.
    void AddArc(int x, int y, int w, int h, float startAngle, float sweepAngle);
    void CloseFigure();
    // Extent of the outline points (left, top, right, bottom, all inclusive).
    void GetBounds(float& left, float& top, float& right, float& bottom) const;

    struct Impl;
    Impl* impl() const { return impl_.get(); }

private:
    std::unique_ptr<Impl> impl_;
};

class TGPPen {
public:
    TGPPen(uint32_t argb, float width, TUnit unit = UnitWorld);
    ~TGPPen();
    uint32_t Color() const { return argb_; }
    float Width() const { return width_; }

private:
    uint32_t argb_;
    float width_;
};

class TGPBrush {
public:
    virtual ~TGPBrush() = default;
};

class TGPSolidBrush : public TGPBrush {
public:
    explicit TGPSolidBrush(uint32_t argb) : argb_(argb) {}
    uint32_t Color() const { return argb_; }

private:
    uint32_t argb_;
};

// First colour at the rectangle's start edge, second at its end edge.
class TGPLinearGradientBrush : public TGPBrush {
public:
    TGPLinearGradientBrush(const TGPRect& rect, uint32_t argb1, uint32_t argb2, TLinearGradientMode mode,
                           TWrapMode wrap = WrapModeTile)
        : rect_(rect), argb1_(argb1), argb2_(argb2), mode_(mode), wrap_(wrap) {}
    const TGPRect& Rect() const { return rect_; }
    uint32_t Color1() const { return argb1_; }
    uint32_t Color2() const { return argb2_; }
    TLinearGradientMode Mode() const { return mode_; }
    TWrapMode Wrap() const { return wrap_; }

private:
    TGPRect rect_;
    uint32_t argb1_, argb2_;
    TLinearGradientMode mode_;
    TWrapMode wrap_;
};

// A decoded picture. Bytes that do not decode give an empty bitmap (size 0).
class TGPBitmap {
public:
    TGPBitmap(const uint8_t* data, size_t size);
    explicit TGPBitmap(PImage image) : image_(std::move(image)) {}
    int Width() const { return image_.Width; }
    int Height() const { return image_.Height; }
    const PImage& Image() const { return image_; }

private:
    PImage image_;
};

// A 5 x 5 colour matrix in row-vector form (a colour row [r g b a 1] times
// the matrix), applied to bitmaps.
class TGPImageAttributes {
public:
    void SetColorMatrix(const float matrix[5][5]);
    bool HasMatrix() const { return hasMatrix_; }
    const float (&Matrix() const)[5][5] { return matrix_; }
    // The image with the matrix applied to each non-premultiplied pixel
    // [r g b a 1] (channels 0..1, results rounded and clamped to 0..255);
    // the image unchanged when no matrix is set.
    PImage Applied(const PImage& image) const;

private:
    bool hasMatrix_ = false;
    float matrix_[5][5] = {};
};

class TGPFontFamily {
public:
    explicit TGPFontFamily(const std::string& name) : name_(name) {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

class TGPFont {
public:
    TGPFont(const TGPFontFamily& family, float emSize, int style, TUnit unit = UnitPixel)
        : family_(family.Name()), emSize_(emSize), style_(style), unit_(unit) {}
    const std::string& Family() const { return family_; }
    float EmSize() const { return emSize_; }
    int Style() const { return style_; }
    TUnit Unit() const { return unit_; }

private:
    std::string family_;
    float emSize_;
    int style_;
    TUnit unit_;
};

class TGPStringFormat {
public:
    void SetAlignment(TStringAlignment a) { align_ = a; }
    void SetLineAlignment(TStringAlignment a) { lineAlign_ = a; }
    // StringFormatFlagsNoWrap: the text stays on one line, clipped to the
    // layout box, where it would otherwise wrap at its width.
    void SetFormatFlags(int flags) { flags_ = flags; }
    int FormatFlags() const { return flags_; }
    TStringAlignment Alignment() const { return align_; }
    TStringAlignment LineAlignment() const { return lineAlign_; }

private:
    TStringAlignment align_ = StringAlignmentNear;
    TStringAlignment lineAlign_ = StringAlignmentNear;
    int flags_ = 0;
};

// A graphics object over a canvas (the paint of a control, or a picture).
class TGPGraphics {
public:
    explicit TGPGraphics(PCanvas& canvas);
    ~TGPGraphics();
    void SetSmoothingMode(TSmoothingMode mode);
    void SetTextRenderingHint(TTextRenderingHint hint);
    void FillPath(const TGPBrush& brush, const TGPGraphicsPath& path);
    void DrawPath(const TGPPen& pen, const TGPGraphicsPath& path);
    void DrawImage(const TGPBitmap& bitmap, const TGPRect& dest);
    // Draws the source rectangle of the bitmap (pixels) into dest through the attributes.
    void DrawImage(const TGPBitmap& bitmap, const TGPRect& dest, const TGPRect& source,
                   const TGPImageAttributes& attributes);
    // Text in code page 1251.
    void DrawString(const std::string& text, const TGPFont& font, const TGPRectF& layout, const TGPStringFormat& format,
                    const TGPSolidBrush& brush);
    // The same for text in UTF-8: symbols that code page 1251 lacks ("←").
    void DrawStringUtf8(const std::string& text, const TGPFont& font, const TGPRectF& layout,
                        const TGPStringFormat& format, const TGPSolidBrush& brush);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
