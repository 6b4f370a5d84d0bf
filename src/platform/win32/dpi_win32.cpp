// SPDX-License-Identifier: MIT
// Logical (96-DPI) lengths to device pixels and back, the DPI of a window,
// a tree of controls carried over to a new DPI, the borders the system does
// not scale, and the icon drawing that suits a DPI.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "platform/win32/dpi_win32.h"

namespace plat::win32 {

namespace {

// The dialog font's height at 96 DPI (8 points).
constexpr int kDialogFontHeight = -11;

// n / d rounded to the nearest integer, halves away from zero (d > 0).
int DivideRounded(int64_t n, int64_t d) {
    const int64_t q = (2 * std::llabs(n) + d) / (2 * d);
    return static_cast<int>(n < 0 ? -q : q);
}

using DpiForWindowFn = UINT(WINAPI*)(HWND);
using DpiForSystemFn = UINT(WINAPI*)();

// A function of user32 by name, or none on a system without it.
template <class Fn>
Fn User32Function(const char* name) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (!user32) return nullptr;
    // Through the untyped function pointer: FARPROC has no parameter list.
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name)));
}

int ScreenPixelsPerInch() {
    HDC dc = GetDC(nullptr);
    const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSX) : kLogicalDpi;
    if (dc) ReleaseDC(nullptr, dc);
    return dpi > 0 ? dpi : kLogicalDpi;
}

}  // namespace

int Scale(int v, int dpi) { return dpi == kLogicalDpi ? v : DivideRounded(int64_t(v) * dpi, kLogicalDpi); }

int Unscale(int v, int dpi) {
    return dpi == kLogicalDpi || dpi <= 0 ? v : DivideRounded(int64_t(v) * kLogicalDpi, dpi);
}

int UnscaleUp(int v, int dpi) {
    if (dpi == kLogicalDpi || dpi <= 0) return v;
    const int64_t n = int64_t(v) * kLogicalDpi;
    // Division truncates towards zero, which for a negative quotient is up.
    return static_cast<int>(n > 0 ? (n + dpi - 1) / dpi : n / dpi);
}

TRect Scale(const TRect& r, int dpi) {
    const int left = Scale(r.Left, dpi), top = Scale(r.Top, dpi);
    return {left, top, left + Scale(r.Width(), dpi), top + Scale(r.Height(), dpi)};
}

TRect Unscale(const TRect& r, int dpi) {
    const int left = Unscale(r.Left, dpi), top = Unscale(r.Top, dpi);
    return {left, top, left + Unscale(r.Width(), dpi), top + Unscale(r.Height(), dpi)};
}

int DpiOfWindow(HWND hwnd) {
    static const auto forWindow = User32Function<DpiForWindowFn>("GetDpiForWindow");
    if (forWindow && hwnd) {
        const UINT dpi = forWindow(hwnd);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    return SystemDpi();
}

int SystemDpi() {
    static const auto forSystem = User32Function<DpiForSystemFn>("GetDpiForSystem");
    if (forSystem) {
        const UINT dpi = forSystem();
        if (dpi > 0) return static_cast<int>(dpi);
    }
    return ScreenPixelsPerInch();
}

HFONT WindowFontOf(const PControl::Impl* d) {
    if (!d->font.Name.empty() || d->font.Size) return FontHandle(d->font, d->dpi);
    HFONT stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    if (d->dpi == kLogicalDpi) return stock;
    // The dialog font's face at the DPI, its height that of 96 DPI scaled.
    static std::map<int, HFONT> scaled;
    HFONT& f = scaled[d->dpi];
    if (!f) {
        LOGFONTW lf{};
        GetObjectW(stock, sizeof(lf), &lf);
        lf.lfHeight = Scale(kDialogFontHeight, d->dpi);
        lf.lfWidth = 0;
        f = CreateFontIndirectW(&lf);
    }
    return f;
}

int ExtraBorder(const PControl::Impl* d) {
    if (!d->hwnd || d->dpi == kLogicalDpi || !(GetWindowLongPtrW(d->hwnd, GWL_STYLE) & WS_CHILD)) return 0;
    int extra = 0;
    if (GetWindowLongPtrW(d->hwnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) extra += Scale(2, d->dpi) - 2;
    if (GetWindowLongPtrW(d->hwnd, GWL_STYLE) & WS_BORDER) extra += Scale(1, d->dpi) - 1;
    return std::max(0, extra);
}

namespace {

// The picture resampled to size x size, each target pixel from the source
// pixel under its centre.
PImage Resampled(const PImage& from, int width, int height) {
    PImage out(width, height);
    for (int y = 0; y < height; ++y) {
        const int sy = std::min(from.Height - 1, (2 * y + 1) * from.Height / (2 * height));
        for (int x = 0; x < width; ++x) {
            const int sx = std::min(from.Width - 1, (2 * x + 1) * from.Width / (2 * width));
            out.Pixels[size_t(y) * size_t(width) + size_t(x)] = from.Pixels[size_t(sy) * size_t(from.Width) + size_t(sx)];
        }
    }
    return out;
}

}  // namespace

PImage IconForDpi(const PImage& icon, const std::vector<PImage>& larger, int dpi) {
    if (icon.Empty() || dpi == kLogicalDpi) return icon;
    const int width = std::max(1, Scale(icon.Width, dpi)), height = std::max(1, Scale(icon.Height, dpi));
    const PImage* best = &icon;
    for (const PImage& drawing : larger)
        if (!drawing.Empty() && std::abs(drawing.Width - width) < std::abs(best->Width - width)) best = &drawing;
    if (best->Width == width && best->Height == height) return *best;
    return Resampled(*best, width, height);
}

namespace {

void CollectTree(PControl* c, std::vector<std::pair<PControl*, TRect>>& out) {
    for (PControl* child : c->impl()->children) {
        if (child->impl()->dead || !child->impl()->hwnd) continue;
        out.emplace_back(child, child->BoundsRect());
        CollectTree(child, out);
    }
}

}  // namespace

void FollowDpiChange(PControl::Impl* top, int dpi, const RECT& suggested) {
    if (dpi <= 0 || dpi == top->dpi) return;
    // Every logical rectangle is read at the old DPI before any changes.
    std::vector<std::pair<PControl*, TRect>> tree;
    CollectTree(top->self, tree);
    top->dpi = dpi;
    for (auto& [c, bounds] : tree) c->impl()->dpi = dpi;
    SetWindowPos(top->hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(top->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFontOf(top)), FALSE);
    for (auto& [c, bounds] : tree) {
        PControl::Impl* d = c->impl();
        if (d->dead || !d->hwnd) continue;
        SetWindowPos(d->hwnd, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        c->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        SendMessageW(d->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFontOf(d)), FALSE);
        if (d->kind == TControlKind::Edit) d->ApplyMargins();
        if (d->icon) d->ApplyIcon(d->iconLarger);
    }
    if (!top->dead) top->self->InvalidateTree();
}

}  // namespace plat::win32
