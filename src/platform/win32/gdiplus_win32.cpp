// SPDX-License-Identifier: MIT
// The drawing objects of gdiplus.h over GDI+'s flat interface, and GDI+'s
// start-up (with the application) and shut-down (at the end of the process).
#include <cstdlib>
#include <string>

#include "platform/win32/gdiplus_cache_win32.h"
#include "platform/win32/win32_impl.h"
// after the Windows headers; GDI+ needs the stream interfaces first
#include <objidl.h>

#include <gdiplus.h>

namespace plat {

namespace G = Gdiplus::DllExports;
using Gdiplus::GpGraphics;
using Gdiplus::GpPath;

namespace win32 {

// The token doubles as the started flag: the first call sets it and later calls return at once, so
// callers such as the TGPGraphics constructor and DecodeImage can call this each time they need
// GDI+.
void StartGdiPlus() {
    static ULONG_PTR token = 0;
    if (token) return;
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    std::atexit([] {
        // The cached fonts, families and formats can only be deleted while GDI+ still runs, so the
        // cache is emptied before the shut-down.
        ReleaseGdiPlusCache();
        Gdiplus::GdiplusShutdown(token);
    });
}

}  // namespace win32

struct TGPGraphicsPath::Impl {
    GpPath* path = nullptr;
};

// GDI+ must already be running: unlike TGPGraphics, this constructor does not start it, and a
// failed creation leaves the path null, which the destructor allows for.
TGPGraphicsPath::TGPGraphicsPath(TFillMode) : impl_(std::make_unique<Impl>()) {
    G::GdipCreatePath(Gdiplus::FillModeAlternate, &impl_->path);
}

TGPGraphicsPath::~TGPGraphicsPath() {
    if (impl_->path) G::GdipDeletePath(impl_->path);
}

// Angles are in degrees, clockwise from the x axis. In an open figure GDI+ joins each arc to the
// end of the one before with a straight line, so four corner arcs and CloseFigure make a rounded
// rectangle.
void TGPGraphicsPath::AddArc(int x, int y, int w, int h, float startAngle, float sweepAngle) {
    G::GdipAddPathArcI(impl_->path, x, y, w, h, startAngle, sweepAngle);
}

void TGPGraphicsPath::CloseFigure() { G::GdipClosePathFigure(impl_->path); }

void TGPGraphicsPath::GetBounds(float& left, float& top, float& right, float& bottom) const {
    Gdiplus::RectF r;
    // With neither matrix nor pen given, the bounds are those of the bare outline in the path's
    // own coordinates, without any line width.
    G::GdipGetPathWorldBounds(impl_->path, &r, nullptr, nullptr);
    left = r.X;
    top = r.Y;
    right = r.X + r.Width;
    bottom = r.Y + r.Height;
}

struct TGPGraphics::Impl {
    GpGraphics* g = nullptr;
};

namespace {

// The caller owns the brush and deletes it. A kind of brush other than these two gives null, for
// which FillPath draws nothing.
Gdiplus::GpBrush* MakeBrush(const TGPBrush& brush) {
    if (auto* s = dynamic_cast<const TGPSolidBrush*>(&brush)) {
        Gdiplus::GpSolidFill* b = nullptr;
        G::GdipCreateSolidFill(s->Color(), &b);
        return b;
    }
    if (auto* l = dynamic_cast<const TGPLinearGradientBrush*>(&brush)) {
        Gdiplus::GpLineGradient* b = nullptr;
        const Gdiplus::Rect r(l->Rect().X, l->Rect().Y, l->Rect().Width, l->Rect().Height);
        // Every mode but the vertical one becomes horizontal. The wrap mode is passed on by
        // number, so its values have to match GDI+'s.
        G::GdipCreateLineBrushFromRectI(&r, l->Color1(), l->Color2(),
                                        l->Mode() == LinearGradientModeVertical ? Gdiplus::LinearGradientModeVertical
                                                                                : Gdiplus::LinearGradientModeHorizontal,
                                        static_cast<Gdiplus::WrapMode>(l->Wrap()), &b);
        return b;
    }
    return nullptr;
}

// The bitmap uses the image's own pixels, not a copy, so the image must outlive it; both DrawImage
// methods dispose of it before they return. Rows are packed at four bytes a pixel: a width of 16
// gives a stride of 64.
Gdiplus::GpBitmap* MakeBitmap(const PImage& image) {
    Gdiplus::GpBitmap* b = nullptr;
    G::GdipCreateBitmapFromScan0(image.Width, image.Height, image.Width * 4, PixelFormat32bppARGB,
                                 reinterpret_cast<BYTE*>(const_cast<uint32_t*>(image.Pixels.data())), &b);
    return b;
}

}  // namespace

TGPGraphics::TGPGraphics(PCanvas& canvas) : impl_(std::make_unique<Impl>()) {
    win32::StartGdiPlus();
    G::GdipCreateFromHDC(win32::DcOf(canvas), &impl_->g);
    // The drawing is in the canvas's logical pixels, scaled to its DPI
    // before the device context's viewport origin moves it.
    const int dpi = win32::DpiOf(canvas);
    // At 96 DPI the transform stays the identity. At 144 the scale is 1.5, so a length of 10
    // logical pixels covers 15 device pixels.
    if (impl_->g && dpi != 96) {
        const float scale = float(dpi) / 96.0f;
        G::GdipScaleWorldTransform(impl_->g, scale, scale, Gdiplus::MatrixOrderPrepend);
    }
}

TGPGraphics::~TGPGraphics() {
    if (impl_->g) G::GdipDeleteGraphics(impl_->g);
}

void TGPGraphics::SetSmoothingMode(TSmoothingMode mode) {
    // The cast keeps the number, so TSmoothingMode's values must equal GDI+'s; the same holds for
    // the text rendering hints below.
    G::GdipSetSmoothingMode(impl_->g, static_cast<Gdiplus::SmoothingMode>(mode));
}

void TGPGraphics::SetTextRenderingHint(TTextRenderingHint hint) {
    G::GdipSetTextRenderingHint(impl_->g, static_cast<Gdiplus::TextRenderingHint>(hint));
}

void TGPGraphics::FillPath(const TGPBrush& brush, const TGPGraphicsPath& path) {
    Gdiplus::GpBrush* b = MakeBrush(brush);
    if (!b) return;
    G::GdipFillPath(impl_->g, b, path.impl()->path);
    G::GdipDeleteBrush(b);
}

void TGPGraphics::DrawPath(const TGPPen& pen, const TGPGraphicsPath& path) {
    Gdiplus::GpPen* p = nullptr;
    // A width in world units goes through the graphics' scaling like the path does: a pen of width
    // 1 draws 1.5 device pixels at 144 DPI.
    G::GdipCreatePen1(pen.Color(), pen.Width(), Gdiplus::UnitWorld, &p);
    G::GdipDrawPath(impl_->g, p, path.impl()->path);
    G::GdipDeletePen(p);
}

void TGPGraphics::DrawImage(const TGPBitmap& bitmap, const TGPRect& dest) {
    if (bitmap.Image().Empty()) return;
    Gdiplus::GpBitmap* b = MakeBitmap(bitmap.Image());
    // The whole image is stretched to the destination, which is in logical pixels.
    G::GdipDrawImageRectI(impl_->g, b, dest.X, dest.Y, dest.Width, dest.Height);
    G::GdipDisposeImage(b);
}

void TGPGraphics::DrawImage(const TGPBitmap& bitmap, const TGPRect& dest, const TGPRect& source,
                            const TGPImageAttributes& attributes) {
    if (bitmap.Image().Empty()) return;
    Gdiplus::GpBitmap* b = MakeBitmap(bitmap.Image());
    Gdiplus::GpImageAttributes* ia = nullptr;
    G::GdipCreateImageAttributes(&ia);
    // Without a matrix the attributes stay as created and the colours are drawn unchanged.
    if (attributes.HasMatrix()) {
        Gdiplus::ColorMatrix m;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) m.m[r][c] = attributes.Matrix()[r][c];
        G::GdipSetImageAttributesColorMatrix(ia, Gdiplus::ColorAdjustTypeDefault, TRUE, &m, nullptr,
                                             Gdiplus::ColorMatrixFlagsDefault);
    }
    // The source rectangle counts the bitmap's own pixels (UnitPixel), while the destination is
    // logical and scaled to the DPI.
    G::GdipDrawImageRectRectI(impl_->g, b, dest.X, dest.Y, dest.Width, dest.Height, source.X, source.Y, source.Width,
                              source.Height, Gdiplus::UnitPixel, ia, nullptr, nullptr);
    G::GdipDisposeImageAttributes(ia);
    G::GdipDisposeImage(b);
}

namespace {

// `wide` drawn with the cached font and format.
void DrawWide(Gdiplus::GpGraphics* g, const std::wstring& wide, const TGPFont& font, const TGPRectF& layout,
              const TGPStringFormat& format, const TGPSolidBrush& brush) {
    // The font and the format come from the cache: a repaint draws the same
    // captions with the same ones.
    Gdiplus::GpFont* f = win32::CachedFont(font.Family(), font.EmSize(), font.Style(), font.Unit());
    Gdiplus::GpStringFormat* sf =
        win32::CachedStringFormat(format.Alignment(), format.LineAlignment(), format.FormatFlags());
    // Either is null when it could not be made, and then no text is drawn. Both belong to the
    // cache, so only the brush is deleted below.
    if (!f || !sf) return;
    Gdiplus::GpSolidFill* b = nullptr;
    G::GdipCreateSolidFill(brush.Color(), &b);
    const Gdiplus::RectF r(layout.X, layout.Y, layout.Width, layout.Height);
    G::GdipDrawString(g, wide.c_str(), static_cast<INT>(wide.size()), f, &r, sf, b);
    G::GdipDeleteBrush(b);
}

}  // namespace

void TGPGraphics::DrawString(const std::string& text, const TGPFont& font, const TGPRectF& layout,
                             const TGPStringFormat& format, const TGPSolidBrush& brush) {
    // Differs from DrawStringUtf8 only in the conversion, which is left to Wide.
    DrawWide(impl_->g, win32::Wide(text), font, layout, format, brush);
}

void TGPGraphics::DrawStringUtf8(const std::string& text, const TGPFont& font, const TGPRectF& layout,
                                 const TGPStringFormat& format, const TGPSolidBrush& brush) {
    std::wstring wide;
    // The first call only measures. As the length is passed, no terminating null is counted: the
    // two bytes of "é" give 1. Empty text gives 0 and leaves the wide string empty.
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (n > 0) {
        wide.resize(size_t(n));
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    }
    DrawWide(impl_->g, wide, font, layout, format, brush);
}

}  // namespace plat
