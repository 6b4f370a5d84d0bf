// SPDX-License-Identifier: MIT
// PCanvas over a GDI device context: a window paint's (memory) context or
// an off-screen picture's DIB section. Coordinates and lengths are logical
// (96 DPI) and scaled to the canvas's DPI here, fonts made at that DPI, and
// measured text given back in logical pixels.
#include "platform/canvas_core.h"
#include "platform/win32/dpi_win32.h"

namespace plat {

// Draws text, fills, icons and clips on a GDI device context, turning logical pixels into device
// pixels on the way in and back on the way out. The Impl overrides the core's device hooks, which
// read the font and colours in `st` and select them into `dc`. A canvas comes either from
// MakeCanvas, which borrows a context, or from CreatePicture, which owns its context and DIB
// section and stays at 96 DPI, so there logical and device pixels are the same. `dc` and `dpi`
// must be set before a font or colour is selected.
struct PCanvas::Impl : CanvasCore {
    HDC dc = nullptr;
    bool ownsDc = false;
    HBITMAP picture = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    uint32_t* bits = nullptr;
    int width = 0, height = 0;
    int dpi = win32::kLogicalDpi;

    int S(int v) const { return win32::Scale(v, dpi); }
    // At 144 DPI {10, 10, 20, 20} becomes {15, 15, 30, 30}.
    RECT Device(const TRect& r) const {
        const TRect d = win32::Scale(r, dpi);
        return RECT{d.Left, d.Top, d.Right, d.Bottom};
    }
    TRect Logical(const RECT& r) const { return win32::Unscale(TRect{r.left, r.top, r.right, r.bottom}, dpi); }

    void SelectFont() override { SelectObject(dc, win32::FontHandle(st.font, dpi)); }
    void SelectTextColors() override {
        ::SetTextColor(dc, win32::Colour(st.fontColor));
        ::SetBkColor(dc, win32::Colour(st.bkColor));
        ::SetBkMode(dc, st.bkMode == TBkMode::Transparent ? TRANSPARENT : OPAQUE);
    }
    // The token is SaveDC's level; RestoreDC with it also drops levels saved later, and brings
    // back the clip, origins, font and colours together.
    int SaveDevice() override { return SaveDC(dc); }
    void RestoreDevice(int token) override { RestoreDC(dc, token); }
    void Fill(const TRect& r, uint32_t color) override {
        HBRUSH b = CreateSolidBrush(win32::Colour(color));
        RECT rc = Device(r);
        ::FillRect(dc, &rc, b);
        // FillRect only borrows the brush, so each fill must delete its own or leak a GDI handle.
        DeleteObject(b);
    }
};

CanvasCore& CoreOf(const PCanvas& canvas) { return *canvas.impl(); }

namespace win32 {

// `dc` stays the caller's: `ownsDc` is false, so the destructor leaves it alone, and with no
// `bits` Picture answers an empty image. A null `font` leaves the context's font as it is, and a
// `dpi` of zero or less means 96.
std::unique_ptr<PCanvas> MakeCanvas(HDC dc, const TFontRec* font, uint32_t brush, int dpi) {
    auto impl = std::make_unique<PCanvas::Impl>();
    impl->dc = dc;
    impl->dpi = dpi > 0 ? dpi : kLogicalDpi;
    impl->SelectTextColors();
    auto canvas = std::make_unique<PCanvas>(std::move(impl));
    if (font) canvas->SetFont(*font);
    canvas->SetBrushColor(brush);
    return canvas;
}

HDC DcOf(const PCanvas& canvas) { return canvas.impl()->dc; }
int DpiOf(const PCanvas& canvas) { return canvas.impl()->dpi; }

}  // namespace win32

PCanvas::PCanvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

PCanvas::~PCanvas() {
    if (!impl_) return;
    if (impl_->ownsDc) {
        // GDI does not delete a bitmap that is still selected into a context, so the old one goes
        // back first.
        SelectObject(impl_->dc, impl_->oldBitmap);
        DeleteDC(impl_->dc);
        DeleteObject(impl_->picture);
    }
}

// A zero or negative size still gets a bitmap at least one pixel each way, since a DIB section
// cannot be empty, while `width` and `height` keep the clamped zero for Picture.
std::unique_ptr<PCanvas> PCanvas::CreatePicture(int width, int height) {
    auto impl = std::make_unique<Impl>();
    impl->width = std::max(0, width);
    impl->height = std::max(0, height);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = std::max(1, width);
    // A negative height puts the top row first, the order in which Picture copies the pixels.
    bi.bmiHeader.biHeight = -std::max(1, height);
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    impl->picture = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    impl->bits = static_cast<uint32_t*>(bits);
    if (impl->bits)
        std::fill(impl->bits, impl->bits + size_t(std::max(1, width)) * size_t(std::max(1, height)), 0xFFFFFFu);
    impl->dc = CreateCompatibleDC(nullptr);
    impl->ownsDc = true;
    impl->oldBitmap = SelectObject(impl->dc, impl->picture);
    impl->SelectTextColors();
    auto canvas = std::make_unique<PCanvas>(std::move(impl));
    canvas->SetFont(TFontRec{});
    return canvas;
}

int PCanvas::TextMetricHeight() const {
    TEXTMETRICW tm{};
    GetTextMetricsW(impl_->dc, &tm);
    return win32::UnscaleUp(tm.tmHeight, impl_->dpi);
}

TTextSize PCanvas::TextExtent(const std::string& text) const {
    const std::wstring w = win32::Wide(text);
    SIZE s{0, 0};
    GetTextExtentPoint32W(impl_->dc, w.c_str(), static_cast<int>(w.size()), &s);
    // Empty text has no width but still takes the font's line height.
    if (w.empty()) return {0, TextMetricHeight()};
    return {win32::UnscaleUp(s.cx, impl_->dpi), win32::UnscaleUp(s.cy, impl_->dpi)};
}

void PCanvas::TextOut(int x, int y, const std::string& text) {
    const std::wstring w = win32::Wide(text);
    ::TextOutW(impl_->dc, impl_->S(x), impl_->S(y), w.c_str(), static_cast<int>(w.size()));
}

int PCanvas::DrawText(const std::string& text, TRect& rect, uint32_t flags) {
    const std::wstring w = win32::Wide(text);
    RECT r = impl_->Device(rect);
    const int h = ::DrawTextW(impl_->dc, w.c_str(), static_cast<int>(w.size()), &r, flags);
    if (flags & DT_CALCRECT) {
        // The measured box, rounded out so that the text fits it at the DPI.
        const int dpi = impl_->dpi;
        // Left and top stay as given, and only the size is converted: 100 device pixels at 144 DPI
        // are 66.7 logical ones and become 67.
        rect = {rect.Left, rect.Top, rect.Left + win32::UnscaleUp(r.right - r.left, dpi),
                rect.Top + win32::UnscaleUp(r.bottom - r.top, dpi)};
    }
    return win32::UnscaleUp(h, impl_->dpi);
}

void PCanvas::DrawIcon(int x, int y, const PImage& icon) {
    if (icon.Empty()) return;
    HBITMAP bmp = win32::BitmapOf(icon);
    HDC src = CreateCompatibleDC(impl_->dc);
    HGDIOBJ old = SelectObject(src, bmp);
    // AC_SRC_ALPHA blends by each pixel's own alpha, which GDI expects already multiplied into the
    // colours.
    BLENDFUNCTION bf{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // At natural size in logical pixels: stretched to the DPI.
    const RECT to = impl_->Device(TRect{x, y, x + icon.Width, y + icon.Height});
    GdiAlphaBlend(impl_->dc, to.left, to.top, to.right - to.left, to.bottom - to.top, src, 0, 0, icon.Width,
                  icon.Height, bf);
    SelectObject(src, old);
    DeleteDC(src);
    DeleteObject(bmp);
}

void PCanvas::IntersectClip(const TRect& r) {
    const RECT d = impl_->Device(r);
    IntersectClipRect(impl_->dc, d.left, d.top, d.right, d.bottom);
}

// Answers false and leaves `r` alone when no clip is set; a clip of several rectangles comes back
// as its bounding box.
bool PCanvas::GetClip(TRect& r) const {
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    const int has = GetClipRgn(impl_->dc, rgn);
    if (has == 1) {
        RECT box;
        GetRgnBox(rgn, &box);
        r = impl_->Logical(box);
    }
    DeleteObject(rgn);
    return has == 1;
}

void PCanvas::SetClip(const TRect* r) {
    if (!r) {
        SelectClipRgn(impl_->dc, nullptr);
        return;
    }
    const RECT d = impl_->Device(*r);
    HRGN rgn = CreateRectRgn(d.left, d.top, d.right, d.bottom);
    // SelectClipRgn copies the region, so it can be deleted at once. It takes device coordinates,
    // so the viewport origin does not shift this clip, as it does IntersectClip's.
    SelectClipRgn(impl_->dc, rgn);
    DeleteObject(rgn);
}

TPoint PCanvas::ViewportOrg() const {
    POINT p{};
    GetViewportOrgEx(impl_->dc, &p);
    return {win32::Unscale(p.x, impl_->dpi), win32::Unscale(p.y, impl_->dpi)};
}
void PCanvas::SetViewportOrg(TPoint p) { SetViewportOrgEx(impl_->dc, impl_->S(p.X), impl_->S(p.Y), nullptr); }
TPoint PCanvas::WindowOrg() const {
    POINT p{};
    GetWindowOrgEx(impl_->dc, &p);
    return {win32::Unscale(p.x, impl_->dpi), win32::Unscale(p.y, impl_->dpi)};
}

PImage PCanvas::Picture() const {
    if (!impl_->bits) return {};
    // GDI may batch drawing calls; without the flush the bits could lack the latest ones.
    GdiFlush();
    PImage img(impl_->width, impl_->height);
    // GDI does not maintain the top byte, so it is replaced by full opacity: 0x00FFFFFF becomes
    // 0xFFFFFFFF.
    for (size_t i = 0; i < img.Pixels.size(); ++i) img.Pixels[i] = 0xFF000000u | (impl_->bits[i] & 0xFFFFFFu);
    return img;
}

}  // namespace plat
