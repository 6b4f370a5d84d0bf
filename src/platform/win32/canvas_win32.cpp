// SPDX-License-Identifier: MIT
// PCanvas over a GDI device context: a window paint's (memory) context or
// an off-screen picture's DIB section.
#include "platform/canvas_core.h"
#include "platform/win32/win32_impl.h"

namespace plat {

struct PCanvas::Impl : CanvasCore {
    HDC dc = nullptr;
    bool ownsDc = false;
    HBITMAP picture = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    uint32_t* bits = nullptr;
    int width = 0, height = 0;

    void SelectFont() override { SelectObject(dc, win32::FontHandle(st.font)); }
    void SelectTextColors() override {
        ::SetTextColor(dc, win32::Colour(st.fontColor));
        ::SetBkColor(dc, win32::Colour(st.bkColor));
        ::SetBkMode(dc, st.bkMode == TBkMode::Transparent ? TRANSPARENT : OPAQUE);
    }
    int SaveDevice() override { return SaveDC(dc); }
    void RestoreDevice(int token) override { RestoreDC(dc, token); }
    void Fill(const TRect& r, uint32_t color) override {
        HBRUSH b = CreateSolidBrush(win32::Colour(color));
        RECT rc{r.Left, r.Top, r.Right, r.Bottom};
        ::FillRect(dc, &rc, b);
        DeleteObject(b);
    }
};

CanvasCore& CoreOf(const PCanvas& canvas) { return *canvas.impl(); }

namespace win32 {

std::unique_ptr<PCanvas> MakeCanvas(HDC dc, const TFontRec* font, uint32_t brush) {
    auto impl = std::make_unique<PCanvas::Impl>();
    impl->dc = dc;
    impl->SelectTextColors();
    auto canvas = std::make_unique<PCanvas>(std::move(impl));
    if (font) canvas->SetFont(*font);
    canvas->SetBrushColor(brush);
    return canvas;
}

HDC DcOf(const PCanvas& canvas) { return canvas.impl()->dc; }

}  // namespace win32

PCanvas::PCanvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

PCanvas::~PCanvas() {
    if (!impl_) return;
    if (impl_->ownsDc) {
        SelectObject(impl_->dc, impl_->oldBitmap);
        DeleteDC(impl_->dc);
        DeleteObject(impl_->picture);
    }
}

std::unique_ptr<PCanvas> PCanvas::CreatePicture(int width, int height) {
    auto impl = std::make_unique<Impl>();
    impl->width = std::max(0, width);
    impl->height = std::max(0, height);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = std::max(1, width);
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
    return tm.tmHeight;
}

TTextSize PCanvas::TextExtent(const std::string& text) const {
    const std::wstring w = win32::Wide(text);
    SIZE s{0, 0};
    GetTextExtentPoint32W(impl_->dc, w.c_str(), static_cast<int>(w.size()), &s);
    if (w.empty()) s.cy = TextMetricHeight();
    return {s.cx, s.cy};
}

void PCanvas::TextOut(int x, int y, const std::string& text) {
    const std::wstring w = win32::Wide(text);
    ::TextOutW(impl_->dc, x, y, w.c_str(), static_cast<int>(w.size()));
}

int PCanvas::DrawText(const std::string& text, TRect& rect, uint32_t flags) {
    const std::wstring w = win32::Wide(text);
    RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
    const int h = ::DrawTextW(impl_->dc, w.c_str(), static_cast<int>(w.size()), &r, flags);
    if (flags & DT_CALCRECT) rect = {r.left, r.top, r.right, r.bottom};
    return h;
}

void PCanvas::DrawIcon(int x, int y, const PImage& icon) {
    if (icon.Empty()) return;
    HBITMAP bmp = win32::BitmapOf(icon);
    HDC src = CreateCompatibleDC(impl_->dc);
    HGDIOBJ old = SelectObject(src, bmp);
    BLENDFUNCTION bf{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(impl_->dc, x, y, icon.Width, icon.Height, src, 0, 0, icon.Width, icon.Height, bf);
    SelectObject(src, old);
    DeleteDC(src);
    DeleteObject(bmp);
}

void PCanvas::IntersectClip(const TRect& r) { IntersectClipRect(impl_->dc, r.Left, r.Top, r.Right, r.Bottom); }

bool PCanvas::GetClip(TRect& r) const {
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    const int has = GetClipRgn(impl_->dc, rgn);
    if (has == 1) {
        RECT box;
        GetRgnBox(rgn, &box);
        r = {box.left, box.top, box.right, box.bottom};
    }
    DeleteObject(rgn);
    return has == 1;
}

void PCanvas::SetClip(const TRect* r) {
    if (!r) {
        SelectClipRgn(impl_->dc, nullptr);
        return;
    }
    HRGN rgn = CreateRectRgn(r->Left, r->Top, r->Right, r->Bottom);
    SelectClipRgn(impl_->dc, rgn);
    DeleteObject(rgn);
}

TPoint PCanvas::ViewportOrg() const {
    POINT p{};
    GetViewportOrgEx(impl_->dc, &p);
    return {p.x, p.y};
}
void PCanvas::SetViewportOrg(TPoint p) { SetViewportOrgEx(impl_->dc, p.X, p.Y, nullptr); }
TPoint PCanvas::WindowOrg() const {
    POINT p{};
    GetWindowOrgEx(impl_->dc, &p);
    return {p.x, p.y};
}

PImage PCanvas::Picture() const {
    if (!impl_->bits) return {};
    GdiFlush();
    PImage img(impl_->width, impl_->height);
    for (size_t i = 0; i < img.Pixels.size(); ++i) img.Pixels[i] = 0xFF000000u | (impl_->bits[i] & 0xFFFFFFu);
    return img;
}

}  // namespace plat
