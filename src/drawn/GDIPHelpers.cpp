// SPDX-License-Identifier: MIT
// Colour rules, the rounded outline, the gradient face, the parent
// background and picture drawing of the drawn controls.
#include "drawn/GDIPHelpers.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/control.h"

// Turns a control's colours, picture and text into GDI+ drawing on a canvas, keeping no state
// between calls. Colours arrive with red in the low byte and are repacked into GDI+'s alpha-first
// order just before a pen or brush is made. In a button's paint the parent background goes down
// first, then the gradient face, the picture and the caption, so each step covers the one before.
uint32_t ResolveColor(uint32_t color) { return plat::ResolveSysColor(color); }

// Red and blue trade places: 0x00F0C890 with alpha 255 gives 0xFF90C8F0. The top byte of the
// colour is dropped, so a system-colour reference has to be resolved before it gets here.
uint32_t ColorToArgb(uint32_t color, uint8_t alpha) {
    const uint32_t r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    return uint32_t(alpha) << 24 | r << 16 | g << 8 | b;
}

uint32_t RgbToArgb(uint8_t red, uint8_t green, uint8_t blue) {
    return 0xFF000000u | uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
}

uint32_t ShadeColor(uint32_t color, int amount, bool lighten) {
    const uint32_t c = ResolveColor(color);
    // Signed ints let a channel go below zero and be clamped instead of wrapping. Darkening
    // 0x00F0C890 by 48 gives 0x00C09860.
    int ch[3] = {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
    for (int& v : ch) {
        v = lighten ? v + amount : v - amount;
        v = std::clamp(v, 0, 255);
    }
    return uint32_t(ch[0]) | uint32_t(ch[1]) << 8 | uint32_t(ch[2]) << 16;
}

TCornerSizes MakeCornerSizes(int32_t cornerSize, bool roundTopLeft, bool roundTopRight, bool roundBottomRight,
                             bool roundBottomLeft) {
    // Integer division: 9 gives 4, while 2 gives 1, the same as a square corner. Sizes below 2
    // would give a rounded corner an empty arc box, which is why the button's Init raises them to
    // 2.
    const int32_t half = cornerSize / 2;
    return {roundTopLeft ? half : 1, roundTopRight ? half : 1, roundBottomRight ? half : 1, roundBottomLeft ? half : 1};
}

std::unique_ptr<plat::TGPGraphicsPath> RoundRectPath(const plat::TGPRect& rect, const TCornerSizes& corners) {
    auto path = std::make_unique<plat::TGPGraphicsPath>(plat::FillModeAlternate);
    const int x = rect.X, y = rect.Y, w = rect.Width, h = rect.Height;
    const int d0 = corners.TopLeft, d1 = corners.TopRight, d2 = corners.BottomRight, d3 = corners.BottomLeft;
    // The arcs run clockwise from the left edge, and GDI+ joins each to the next with a straight
    // line, so their order forms the sides. Each size is the arc's diameter, not its radius.
    path->AddArc(x, y, d0, d0, 180.0f, 90.0f);
    // With a width of 100 and a size of 8, the box starts at 91 and ends at 99, the last pixel
    // column.
    path->AddArc(x + w - 1 - d1, y, d1, d1, 270.0f, 90.0f);
    path->AddArc(x + w - 1 - d2, y + h - 1 - d2, d2, d2, 0.0f, 90.0f);
    path->AddArc(x, y + h - 1 - d3, d3, d3, 90.0f, 90.0f);
    path->CloseFigure();
    return path;
}

void PaintRoundedFace(plat::PCanvas& canvas, int width, int height, const TCornerSizes& corners, uint32_t topColor,
                      uint32_t topAlpha, uint32_t bottomColor, uint32_t bottomAlpha, uint32_t borderColor,
                      bool border) {
    // Fully transparent colours and outline (the outline takes the top alpha)
    // leave nothing to see.
    if ((topAlpha & 0xFF) == 0 && (bottomAlpha & 0xFF) == 0) return;
    plat::TGPGraphics graphics(canvas);
    graphics.SetSmoothingMode(plat::SmoothingModeAntiAlias);
    const plat::TGPRect rect{0, 0, width, height};
    const auto path = RoundRectPath(rect, corners);
    const plat::TGPPen pen(ColorToArgb(borderColor, uint8_t(topAlpha)), 1.0f);
    const plat::TGPLinearGradientBrush brush(rect, ColorToArgb(topColor, uint8_t(topAlpha)),
                                             ColorToArgb(bottomColor, uint8_t(bottomAlpha)),
                                             plat::LinearGradientModeVertical, plat::WrapModeTile);
    // The fill comes first so that it does not cover the inner part of the outline.
    graphics.FillPath(brush, *path);
    if (border) graphics.DrawPath(pen, *path);
}

void PaintParentBackground(plat::PControl* control, plat::PCanvas& canvas) {
    // A control without a parent has nothing beneath it to paint.
    if (!control || !control->Parent()) return;
    try {
        control->PaintParentInto(canvas);
    } catch (...) {
        // A parent that fails to paint leaves the background as it is; the
        // control's own paint goes on.
    }
}

// Rows are source channels and columns are results. The weights add up to 1, so white stays white,
// and the fourth row carries alpha through unchanged.
const float GrayscaleMatrix[5][5] = {
    {0.3f, 0.3f, 0.3f, 0.0f, 0.0f}, {0.59f, 0.59f, 0.59f, 0.0f, 0.0f}, {0.11f, 0.11f, 0.11f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
};

void DrawStreamImage(plat::PCanvas* canvas, plat::TMemoryStream* picture, int x, int y, bool enabled, int& width,
                     int& height) {
    width = 0;
    height = 0;
    if (!picture) return;
    picture->Seek(0);
    const plat::TGPBitmap bitmap(picture->Bytes.data(), picture->Bytes.size());
    width = bitmap.Width();
    height = bitmap.Height();
    // The size is already reported here, so a call with a null canvas serves to measure the
    // picture, as the button's Init does before its first paint.
    if (!canvas || width <= 0 || height <= 0) return;
    plat::TGPGraphics graphics(*canvas);
    if (enabled) {
        graphics.DrawImage(bitmap, {x, y, width, height});
    } else {
        plat::TGPImageAttributes attributes;
        attributes.SetColorMatrix(GrayscaleMatrix);
        graphics.DrawImage(bitmap, {x, y, width, height}, {0, 0, width, height}, attributes);
    }
}

void DrawCentredText(plat::PCanvas& canvas, const std::string& text, bool utf8, bool singleLine, const TFontRec& font,
                     int dpi, uint32_t color, const plat::TRect& box) {
    const plat::TGPSolidBrush brush(RgbToArgb(uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16)));
    const plat::TGPFontFamily family(font.Name);
    const int style = font.Style == FontStyleBold ? plat::FontStyleBold : plat::FontStyleRegular;
    // Points become pixels here: size 9 at 96 dpi is 12 pixels. UnitPixel keeps GDI+ from scaling
    // by resolution again.
    const plat::TGPFont face(family, float(font.Size) * float(dpi) / 72.0f, style, plat::UnitPixel);
    plat::TGPRectF layout{float(box.Left), float(box.Top), float(box.Width()), float(box.Height())};
    plat::TGPStringFormat format;
    format.SetAlignment(plat::StringAlignmentCenter);
    format.SetLineAlignment(plat::StringAlignmentCenter);
    if (singleLine) {
        format.SetFormatFlags(plat::StringFormatFlagsNoWrap);
        // A box three times as wide about the same centre: a GDI+ that cuts
        // an unwrapped line at the box's width (Wine's) draws it whole, and
        // the control's own edges clip it.
        layout.X -= layout.Width;
        // X has to move before the width grows, since the shift uses the old width. A box from 10
        // to 60 becomes -40 to 110, still centred on 35.
        layout.Width *= 3;
    }
    plat::TGPGraphics graphics(canvas);
    graphics.SetTextRenderingHint(plat::TextRenderingHintAntiAlias);
    if (utf8)
        graphics.DrawStringUtf8(text, face, layout, format, brush);
    else
        graphics.DrawString(text, face, layout, format, brush);
}
