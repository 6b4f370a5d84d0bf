// SPDX-License-Identifier: MIT
// Drawing helpers shared by the drawn controls: colour conversions, the
// lighten/darken rule, the rounded-rectangle outline, the gradient face,
// the parent background under a control, a picture that turns grey when
// its control is disabled, and a centred line of text. Every drawing object lives within one paint.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frame/Share.h"
#include "platform/gdiplus.h"
#include "platform/image.h"
#include "platform/types.h"

namespace plat {
class PCanvas;
class PControl;
}  // namespace plat

// Boxes (width = height, pixels) of the four corner arcs; 1 is a square corner.
struct TCornerSizes {
    int32_t TopLeft = 1;
    int32_t TopRight = 1;
    int32_t BottomRight = 1;
    int32_t BottomLeft = 1;
    friend bool operator==(const TCornerSizes&, const TCornerSizes&) = default;
};

// A system-colour reference (bit 31 set) becomes the current system colour of
// its index (low byte); any other value is returned unchanged.
uint32_t ResolveColor(uint32_t color);
// 0x00BBGGRR (no system-colour lookup) plus alpha -> 0xAARRGGBB.
uint32_t ColorToArgb(uint32_t color, uint8_t alpha);
// Opaque 0xFFRRGGBB.
uint32_t RgbToArgb(uint8_t red, uint8_t green, uint8_t blue);
// Resolves the colour, then adds (lighten) or subtracts amount on each channel,
// clamped to 0..255. The result is a plain 0x00BBGGRR value.
uint32_t ShadeColor(uint32_t color, int amount, bool lighten);

// Each corner is cornerSize div 2 when its flag is set, else 1.
TCornerSizes MakeCornerSizes(int32_t cornerSize, bool roundTopLeft, bool roundTopRight, bool roundBottomRight,
                             bool roundBottomLeft);
// Closed outline of four corner arcs spanning x .. x + width - 1 and
// y .. y + height - 1, so a 1-pixel pen on it stays inside the rectangle.
std::unique_ptr<plat::TGPGraphicsPath> RoundRectPath(const plat::TGPRect& rect, const TCornerSizes& corners);

// The face of a drawn control over (0, 0, width, height): a vertical gradient
// from topColor/topAlpha to bottomColor/bottomAlpha inside the rounded
// outline, and, when border is set, a 1-pixel outline in borderColor with
// topAlpha. Only the low 8 bits of the alphas are used; colours are taken as
// they stand (no system-colour lookup).
void PaintRoundedFace(plat::PCanvas& canvas, int width, int height, const TCornerSizes& corners, uint32_t topColor,
                      uint32_t topAlpha, uint32_t bottomColor, uint32_t bottomAlpha, uint32_t borderColor, bool border);

// Paints the control's parent (background and its own drawing), offset by the
// control's position, into the canvas; called first in every paint. Never throws.
void PaintParentBackground(plat::PControl* control, plat::PCanvas& canvas);

// The grey colour matrix: red, green and blue each become 0.3 R + 0.59 G + 0.11 B.
extern const float GrayscaleMatrix[5][5];

// Decodes the picture (rewound to 0 first) and draws it at natural size with
// its top-left at (x, y), through GrayscaleMatrix when not enabled. With no
// canvas (outside a paint) it only decodes. width and height receive the
// picture's size; 0 x 0 when there is no picture or its bytes do not decode.
void DrawStreamImage(plat::PCanvas* canvas, plat::TMemoryStream* picture, int x, int y, bool enabled, int& width,
                     int& height);

// Draws `text` (code page 1251, or UTF-8 when `utf8` is set) anti-aliased
// and centred in `box`, in `font` at `dpi` dots per inch and in `color`
// (0x00BBGGRR); on one line when `singleLine` is set, else wrapped where it
// is wider than the box. Only the exact bold style draws bold; bold with any
// other bit draws regular.
void DrawCentredText(plat::PCanvas& canvas, const std::string& text, bool utf8, bool singleLine, const TFontRec& font,
                     int dpi, uint32_t color, const plat::TRect& box);
