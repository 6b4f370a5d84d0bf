// SPDX-License-Identifier: MIT
// A window's geometry in logical pixels, the DPI of a window, a tree of
// controls carried over to a new DPI and the borders the system does not
// scale.
#include <algorithm>

#include "platform/value_cache.h"
#include "platform/win32/dpi_win32.h"

namespace plat::win32 {

namespace {

// The dialog font's height at 96 DPI (8 points).
constexpr int kDialogFontHeight = -11;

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
    static PValueCache<int, HFONT> scaled;
    return scaled.Get(d->dpi, [&] {
        LOGFONTW lf{};
        GetObjectW(stock, sizeof(lf), &lf);
        lf.lfHeight = Scale(kDialogFontHeight, d->dpi);
        lf.lfWidth = 0;
        return CreateFontIndirectW(&lf);
    });
}

namespace {

bool IsChild(HWND h) { return (GetWindowLongPtrW(h, GWL_STYLE) & WS_CHILD) != 0; }

// The origin of a window's client area in the top-level window's client
// area, in device pixels; (0, 0) for the top-level window itself.
POINT DeviceOriginInRoot(HWND h) {
    POINT p{0, 0};
    HWND root = GetAncestor(h, GA_ROOT);
    if (root && root != h) MapWindowPoints(h, root, &p, 1);
    return p;
}

// The device point as a logical point of the top-level window's client area.
POINT LogicalInRoot(POINT device, int dpi) { return POINT{Unscale(device.x, dpi), Unscale(device.y, dpi)}; }

// The logical widths of the border's sides: 2 for a client edge, 1 for a
// plain border.
int LogicalBorder(HWND h) {
    int b = 0;
    if (GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) b += 2;
    if (GetWindowLongPtrW(h, GWL_STYLE) & WS_BORDER) b += 1;
    return b;
}

}  // namespace

TRect LogicalBounds(const PControl::Impl* d) {
    if (!d->hwnd) return {};
    RECT r;
    GetWindowRect(d->hwnd, &r);
    HWND parent = GetParent(d->hwnd);
    if (!parent || !IsChild(d->hwnd)) return Unscale(TRect{r.left, r.top, r.right, r.bottom}, d->dpi);
    HWND root = GetAncestor(d->hwnd, GA_ROOT);
    MapWindowPoints(nullptr, root, reinterpret_cast<POINT*>(&r), 2);
    const POINT origin = LogicalInRoot(DeviceOriginInRoot(parent), d->dpi);
    const int dpi = d->dpi;
    return {Unscale(r.left, dpi) - origin.x, Unscale(r.top, dpi) - origin.y, Unscale(r.right, dpi) - origin.x,
            Unscale(r.bottom, dpi) - origin.y};
}

void PlaceLogical(PControl::Impl* d, int left, int top, int width, int height) {
    if (!d->hwnd) return;
    const int dpi = d->dpi;
    width = std::max(0, width);
    height = std::max(0, height);
    HWND parent = GetParent(d->hwnd);
    if (!parent || !IsChild(d->hwnd)) {
        SetWindowPos(d->hwnd, nullptr, Scale(left, dpi), Scale(top, dpi), Scale(width, dpi), Scale(height, dpi),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const POINT device = DeviceOriginInRoot(parent);
    const POINT origin = LogicalInRoot(device, dpi);
    const int x = origin.x + left, y = origin.y + top;
    const int l = Scale(x, dpi), t = Scale(y, dpi);
    SetWindowPos(d->hwnd, nullptr, l - device.x, t - device.y, Scale(x + width, dpi) - l, Scale(y + height, dpi) - t,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

TPoint LogicalClientSize(const PControl::Impl* d) {
    if (!d->hwnd) return {};
    RECT c;
    GetClientRect(d->hwnd, &c);
    const POINT o = DeviceOriginInRoot(d->hwnd);
    return {UnscaleSpan(o.x, c.right, d->dpi), UnscaleSpan(o.y, c.bottom, d->dpi)};
}

namespace {

// The logical screen point of a window's client origin: the top-level
// window's on the screen, and the window's in it.
TPoint ScreenOriginOf(HWND h, int dpi) {
    HWND root = GetAncestor(h, GA_ROOT);
    POINT screen{0, 0};
    ClientToScreen(root ? root : h, &screen);
    const POINT inRoot = LogicalInRoot(DeviceOriginInRoot(h), dpi);
    return {Unscale(screen.x, dpi) + inRoot.x, Unscale(screen.y, dpi) + inRoot.y};
}

}  // namespace

TPoint LogicalClientOrigin(const PControl::Impl* d) { return d->hwnd ? ScreenOriginOf(d->hwnd, d->dpi) : TPoint{}; }

TRect LogicalScreenRect(const PControl::Impl* d) {
    if (!d->hwnd) return {};
    HWND parent = GetParent(d->hwnd);
    if (!parent || !IsChild(d->hwnd)) {
        RECT r;
        GetWindowRect(d->hwnd, &r);
        return Unscale(TRect{r.left, r.top, r.right, r.bottom}, d->dpi);
    }
    const TRect b = LogicalBounds(d);
    const TPoint o = ScreenOriginOf(parent, d->dpi);
    return {b.Left + o.X, b.Top + o.Y, b.Right + o.X, b.Bottom + o.Y};
}

TPoint LogicalOriginInParent(const PControl::Impl* d) {
    if (!d->hwnd || !d->parent) return {};
    const POINT mine = LogicalInRoot(DeviceOriginInRoot(d->hwnd), d->dpi);
    const POINT theirs = LogicalInRoot(DeviceOriginInRoot(d->parent->impl()->hwnd), d->dpi);
    return {mine.x - theirs.x, mine.y - theirs.y};
}

TPoint LogicalClientPoint(const PControl::Impl* d, int x, int y) {
    if (d->dpi == kLogicalDpi) return {x, y};
    const POINT o = DeviceOriginInRoot(d->hwnd);
    return {UnscaleSpan(o.x, x, d->dpi), UnscaleSpan(o.y, y, d->dpi)};
}

bool HasExtraBorder(const PControl::Impl* d) {
    return d->hwnd && d->dpi > kLogicalDpi && IsChild(d->hwnd) && LogicalBorder(d->hwnd) > 0;
}

void TakeExtraBorder(const PControl::Impl* d, const RECT& window, RECT& client) {
    if (!HasExtraBorder(d)) return;
    HWND parent = GetParent(d->hwnd);
    if (!parent) return;
    // Each side of the client area at its logical place, the border's width
    // in from the window's logical edge, scaled as the edges are.
    const int border = LogicalBorder(d->hwnd), dpi = d->dpi;
    const POINT o = DeviceOriginInRoot(parent);
    const RECT r{InnerEdge(window.left, o.x, border, 1, dpi), InnerEdge(window.top, o.y, border, 1, dpi),
                 InnerEdge(window.right, o.x, border, -1, dpi), InnerEdge(window.bottom, o.y, border, -1, dpi)};
    // Never less than the system took.
    client.left = std::min(std::max(client.left, r.left), client.right);
    client.top = std::min(std::max(client.top, r.top), client.bottom);
    client.right = std::max(std::min(client.right, r.right), client.left);
    client.bottom = std::max(std::min(client.bottom, r.bottom), client.top);
}

void PaintExtraBorder(PControl::Impl* d) {
    if (!HasExtraBorder(d)) return;
    HWND h = d->hwnd;
    RECT window, client;
    GetWindowRect(h, &window);
    GetClientRect(h, &client);
    MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -window.left, -window.top);
    OffsetRect(&window, -window.left, -window.top);
    // Inside the system's edge and outside the client area.
    const int system = LogicalBorder(h);
    RECT ring = window;
    InflateRect(&ring, -system, -system);
    HDC dc = GetWindowDC(h);
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    FillRect(dc, &ring, d->Brush());
    ReleaseDC(h, dc);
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
