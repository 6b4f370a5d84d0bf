// SPDX-License-Identifier: MIT
// PControl over Win32 windows: the window classes, creation and
// destruction, geometry, look, visibility and window data.
#include <algorithm>
#include <map>
#include <unordered_map>

#include "platform/win32/dpi_win32.h"
// after the Windows headers
#include <commctrl.h>

namespace plat {

using win32::Wide;

PControl::PControl(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PControl::~PControl() = default;

namespace {

// The control of each window this process made, from the window's creation
// (once CreateWindowEx returns) until just before it is destroyed. The
// window procedure asks for it at every message; a window property would
// hold it as well, but under Wine each property read is a request to the
// wine server.
std::unordered_map<HWND, PControl*>& Controls() {
    static std::unordered_map<HWND, PControl*> controls;
    return controls;
}

// Registers a window class of this module by name (once).
void RegisterClassOnce(const std::wstring& name, UINT style) {
    static std::map<std::wstring, bool> done;
    if (done[name]) return;
    done[name] = true;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = style;
    wc.lpfnWndProc = win32::WindowProc;
    wc.hInstance = win32::ModuleInstance();
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), L"VEXA");
    wc.lpszClassName = name.c_str();
    RegisterClassExW(&wc);
}

}  // namespace

namespace win32 {

HINSTANCE ModuleInstance() {
    static HMODULE module = [] {
        HMODULE m = nullptr;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCWSTR>(&ModuleInstance), &m);
        return m ? m : GetModuleHandleW(nullptr);
    }();
    return module;
}

PControl* ControlOf(HWND hwnd) {
    if (!hwnd) return nullptr;
    const auto found = Controls().find(hwnd);
    return found != Controls().end() ? found->second : nullptr;
}
HWND WindowOf(const PControl* control) { return control ? control->impl()->hwnd : nullptr; }
void ForgetWindow(HWND hwnd) { Controls().erase(hwnd); }

bool SetFrameStyle(HWND hwnd, LONG_PTR style, LONG_PTR exStyle, UINT frameFlags) {
    if (GetWindowLongPtrW(hwnd, GWL_STYLE) == style && GetWindowLongPtrW(hwnd, GWL_EXSTYLE) == exStyle) return false;
    SetWindowLongPtrW(hwnd, GWL_STYLE, style);
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, exStyle);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, frameFlags);
    return true;
}

}  // namespace win32

PControl* NewControl(TControlKind kind, PControl* parent, const std::string& className) {
    return PControl::Impl::Create(kind, parent, className);
}
ControlCore& CoreOf(const PControl& control) { return *control.impl(); }

// Returns a cached brush that Impl owns, so callers must not delete it. It is remade when the
// converted colour differs from the one it was made for, which is why SetColor need not touch it.
HBRUSH PControl::Impl::Brush() {
    const uint32_t c = win32::Colour(color);
    if (brush && brushColor == c) return brush;
    if (brush) DeleteObject(brush);
    brush = CreateSolidBrush(c);
    brushColor = c;
    return brush;
}

PControl* PControl::Impl::Create(TControlKind kind, PControl* parent, const std::string& className, HWND host) {
    PApplication::Initialize();
    auto owned = std::make_unique<Impl>();
    Impl* d = owned.get();
    PControl* c = new PControl(std::move(owned));
    d->Start(c, kind, parent, className);
    HWND parentWnd = parent ? parent->impl()->hwnd : host;
    const bool child = kind != TControlKind::Form;
    std::wstring wclass;
    DWORD style = child ? (WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS) : (WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
    DWORD exStyle = 0;
    switch (kind) {
        case TControlKind::Edit:
            wclass = L"EDIT";
            // Its children (the icon button) keep their pixels when the edit paints.
            style |= ES_AUTOHSCROLL | WS_TABSTOP | WS_CLIPCHILDREN;
            exStyle = WS_EX_CLIENTEDGE;
            break;
        case TControlKind::Button:
            wclass = L"BUTTON";
            style |= BS_PUSHBUTTON | WS_TABSTOP;
            break;
        case TControlKind::Form: RegisterClassOnce(wclass = L"OrmicForm", CS_DBLCLKS); break;
        case TControlKind::Custom:
            // The drawn controls' own registered class, by its name.
            RegisterClassOnce(wclass = Wide(className), CS_DBLCLKS);
            style |= WS_CLIPCHILDREN;
            break;
        default:
            RegisterClassOnce(wclass = L"OrmicPanel", CS_DBLCLKS);
            style |= WS_CLIPCHILDREN;
            break;
    }
    if (kind == TControlKind::Form && parent) {
        // A form inside a parent is a child window with a caption.
        style = WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    }
    // A child window is at its parent's DPI (a foreign host's too); a new top-level one at the system's.
    d->dpi = parent ? parent->impl()->dpi : host ? win32::DpiOfWindow(host) : win32::SystemDpi();
    const TRect size = win32::Scale(DefaultBounds(kind), d->dpi);
    d->hwnd = CreateWindowExW(exStyle, wclass.c_str(), L"", style, child ? 0 : CW_USEDEFAULT, child ? 0 : CW_USEDEFAULT,
                              size.Width(), size.Height(), parentWnd, nullptr, win32::ModuleInstance(), nullptr);
    if (d->hwnd) Controls()[d->hwnd] = c;
    if (kind == TControlKind::Edit || kind == TControlKind::Button) {
        d->baseProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(d->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(win32::SubclassProc)));
    }
    // A form inside a parent reports its caption and system menu only.
    if (kind == TControlKind::Form && parent) d->style = WS_CAPTION | WS_SYSMENU;
    SendMessageW(d->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(win32::WindowFontOf(d)), FALSE);
    // The border's extra width at this DPI is added now that the control answers for its window.
    if (win32::HasExtraBorder(d))
        SetWindowPos(d->hwnd, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (parent) parent->impl()->children.push_back(c);
    return c;
}

PControl* PControl::CreateEdit(PControl* parent, bool readOnly) {
    PControl* c = Impl::Create(TControlKind::Edit, parent, "Edit");
    if (readOnly) c->SetReadOnly(true);
    return c;
}

void PControl::SetReadOnly(bool readOnly) {
    if (impl()->kind == TControlKind::Edit && impl()->hwnd)
        SendMessageW(impl()->hwnd, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

// The window after the rest of the tree is down.
void PControl::Impl::DestroyNative() {
    if (GetCapture() == hwnd) ReleaseCapture();
    auto w = std::move(watchers);
    HWND h = hwnd;
    hwnd = nullptr;
    if (h) {
        win32::ForgetWindow(h);
        if (baseProc) SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(baseProc));
        DestroyWindow(h);
    }
    for (auto& f : w) f();
    if (brush) DeleteObject(brush);
    if (iconBitmap) DeleteObject(iconBitmap);
    if (windowIcon) DestroyIcon(windowIcon);
    // The object goes once no dispatch of it is on the stack.
    if (depth == 0) delete self;
}

// --- geometry ---

TRect PControl::BoundsRect() const { return win32::LogicalBounds(impl_.get()); }
void PControl::SetBounds(int left, int top, int width, int height) {
    win32::PlaceLogical(impl_.get(), left, top, width, height);
}
int PControl::ClientWidth() const { return win32::LogicalClientSize(impl_.get()).X; }
int PControl::ClientHeight() const { return win32::LogicalClientSize(impl_.get()).Y; }
TPoint PControl::Impl::ClientOrigin() const { return win32::LogicalClientOrigin(this); }
TRect PControl::ScreenRect() const { return win32::LogicalScreenRect(impl_.get()); }

// --- look ---

// The brush follows the colour when it is next asked for.
void PControl::Impl::ApplyColor() {}
void PControl::Impl::ApplyFont() {
    if (hwnd) SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(win32::FontHandle(font, dpi)), TRUE);
}
void PControl::Impl::Repaint() { self->Invalidate(); }

bool PControl::Impl::ReadText(std::string& out) const {
    if (!hwnd || kind == TControlKind::Label || kind == TControlKind::PaintBox) return false;
    const int n = GetWindowTextLengthW(hwnd);
    std::wstring w(size_t(n) + 1, L'\0');
    GetWindowTextW(hwnd, w.data(), n + 1);
    out = win32::Narrow(w.c_str(), n);
    return true;
}

void PControl::Impl::ShowText(const std::string& t) {
    if (hwnd) SetWindowTextW(hwnd, Wide(t).c_str());
}

void PControl::Impl::ApplyTextAlign() {
    LONG_PTR s = GetWindowLongPtrW(hwnd, GWL_STYLE) & ~LONG_PTR(ES_LEFT | ES_RIGHT | ES_CENTER);
    s |= textAlign == 1 ? ES_RIGHT : textAlign == 2 ? ES_CENTER : ES_LEFT;
    SetWindowLongPtrW(hwnd, GWL_STYLE, s);
}

void PControl::SetEdge(int edge) {
    impl_->edge = edge;
    if (!impl_->hwnd) return;
    LONG_PTR s = GetWindowLongPtrW(impl_->hwnd, GWL_STYLE) & ~LONG_PTR(WS_BORDER);
    LONG_PTR ex = GetWindowLongPtrW(impl_->hwnd, GWL_EXSTYLE) & ~LONG_PTR(WS_EX_CLIENTEDGE);
    if (edge == 0) ex |= WS_EX_CLIENTEDGE;
    if (edge == 1) s |= WS_BORDER;
    win32::SetFrameStyle(impl_->hwnd, s, ex, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    impl_->Realign();
}

void PControl::SetCursor(int cursorId) { impl_->cursorId = cursorId; }

// --- visibility ---

bool PControl::Visible() const { return impl_->hwnd && (GetWindowLongPtrW(impl_->hwnd, GWL_STYLE) & WS_VISIBLE) != 0; }
void PControl::SetVisible(bool v) {
    if (!impl_->hwnd) return;
    ShowWindow(impl_->hwnd, v ? (impl_->TopLevel() ? SW_SHOW : SW_SHOWNA) : SW_HIDE);
    impl_->RedockParent();
}
void PControl::Show() {
    if (!impl_->hwnd) return;
    ShowWindow(impl_->hwnd, SW_SHOW);
    impl_->RedockParent();
    if (impl_->dead) return;
    BringWindowToTop(impl_->hwnd);
    // A form is activated; a child takes the focus only as a tab stop, so
    // that showing a control kept out of the tab order (a drawn key) does
    // not pull the focus to it and paint it focused.
    const bool takesFocus = impl_->TopLevel() || impl_->tabStop;
    if (takesFocus && impl_->focusable && IsWindowEnabled(impl_->hwnd)) ::SetFocus(impl_->hwnd);
}
void PControl::BringToTop() {
    if (impl_->hwnd) SetWindowPos(impl_->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
void PControl::ShowNoActivate() {
    if (!impl_->hwnd) return;
    SetWindowPos(impl_->hwnd, impl_->TopLevel() ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}
void PControl::SetTopMost(bool on) {
    if (impl_->hwnd)
        SetWindowPos(impl_->hwnd, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
bool PControl::Enabled() const { return impl_->hwnd && IsWindowEnabled(impl_->hwnd); }
void PControl::SetEnabled(bool v) {
    if (impl_->hwnd) EnableWindow(impl_->hwnd, v);
}

// --- painting ---

// A window that is not on the screen (hidden itself, or inside a hidden
// parent) has nothing to invalidate: the system invalidates all of it when
// it is shown. Asking anyway costs a request to the server under Wine,
// dozens of them while the assembly builds its hidden form.
void PControl::Invalidate() {
    if (impl_->hwnd && IsWindowVisible(impl_->hwnd)) InvalidateRect(impl_->hwnd, nullptr, TRUE);
}
void PControl::InvalidateTree() {
    if (impl_->hwnd && IsWindowVisible(impl_->hwnd))
        RedrawWindow(impl_->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// --- mouse ---

void PControl::Impl::SendClickThroughWindow(uint32_t id, int x, int y) {
    // The point arrives in logical pixels; the window takes device ones.
    const LPARAM at = MAKELPARAM(win32::Scale(x, dpi), win32::Scale(y, dpi));
    if (hwnd) SendMessageW(hwnd, id, id == WM_LBUTTONDOWN ? MK_LBUTTON : 0, at);
}
void PControl::CaptureMouse() {
    if (impl_->hwnd) SetCapture(impl_->hwnd);
}
void PControl::ReleaseMouse() { ReleaseCapture(); }

// --- edit ---

void PControl::SetMaxLength(int length) {
    if (impl_->kind == TControlKind::Edit) SendMessageW(impl_->hwnd, EM_SETLIMITTEXT, WPARAM(length), 0);
}
void PControl::Impl::ApplyPasswordChar() {
    const std::wstring w = Wide(std::string(1, passwordChar));
    SendMessageW(hwnd, EM_SETPASSWORDCHAR, passwordChar ? WPARAM(w[0]) : 0, 0);
    Repaint();
}
void PControl::Impl::ApplyMargins() {
    SendMessageW(hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                 MAKELPARAM(win32::Scale(leftMargin, dpi), win32::Scale(rightMargin, dpi)));
}
void PControl::SetCueBanner(const std::string& text) {
    impl_->cueBanner = text;
    // The themed edit of the common controls draws it.
    if (impl_->kind == TControlKind::Edit)
        SendMessageW(impl_->hwnd, EM_SETCUEBANNER, FALSE, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

// --- accessibility ---

// By window: a label destroyed first is no longer found (no dangling pointer).
void PControl::SetLabelledBy(PControl* label) { impl_->labelledBy = win32::WindowOf(label); }
PControl* PControl::LabelledBy() const { return win32::ControlOf(impl_->labelledBy); }

// --- button ---

void PControl::SetIconOnly(bool on) {
    impl_->iconOnly = on;
    if (impl_->kind != TControlKind::Button) return;
    LONG_PTR s = GetWindowLongPtrW(impl_->hwnd, GWL_STYLE) & ~LONG_PTR(BS_BITMAP);
    if (on) s |= BS_BITMAP;
    SetWindowLongPtrW(impl_->hwnd, GWL_STYLE, s);
    Invalidate();
}
void PControl::Impl::ApplyIcon(const std::vector<PImage>& larger) {
    if (&larger != &iconLarger) iconLarger = icon ? larger : std::vector<PImage>{};
    if (iconBitmap) DeleteObject(iconBitmap);
    iconBitmap = icon ? win32::BitmapOf(win32::IconForDpi(*icon, iconLarger, dpi)) : nullptr;
    if (kind == TControlKind::Button)
        SendMessageW(hwnd, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(iconBitmap));
}

// --- label ---

namespace {

// The memory context labels measure their text in: the font fixes the
// extent in device pixels whatever the context, and a window's context
// would cost a visible region from the server under Wine at every
// measuring. One for the program's one thread, never freed.
HDC MeasuringDc() {
    static const HDC dc = CreateCompatibleDC(nullptr);
    return dc;
}

}  // namespace

void PControl::Impl::AutoSizeNow() {
    if (!autoSize || kind != TControlKind::Label || !hwnd) return;
    HDC dc = MeasuringDc();
    HGDIOBJ old = SelectObject(dc, win32::FontHandle(font, dpi));
    RECT r{0, 0, 0, 0};
    const std::wstring w = Wide(text.empty() ? std::string(" ") : text);
    DrawTextW(dc, w.c_str(), static_cast<int>(w.size()), &r, DT_CALCRECT);
    SelectObject(dc, old);
    const TRect b = self->BoundsRect();
    // The nearest logical size keeps the layout of 96 DPI where the font's
    // rounded pixel height makes the text a fraction of a pixel larger.
    const int width = win32::Unscale(r.right, dpi), height = win32::Unscale(r.bottom, dpi);
    if (width != b.Width() || height != b.Height()) self->SetBounds(b.Left, b.Top, width, height);
}

// --- form ---

void PControl::SetCaption(const std::string& caption) {
    // Shares the stored text with SetText, but neither calls OnChange nor resizes the control.
    impl_->text = caption;
    if (impl_->hwnd) SetWindowTextW(impl_->hwnd, Wide(caption).c_str());
}

void PControl::SetWindowStyle(uint32_t style, uint32_t exStyle) {
    // The requested values are kept whole, and WindowStyle and WindowExStyle return these, not the
    // bits the window really has after ApplyStyle has picked from them.
    impl_->style = style;
    impl_->exStyle = exStyle;
    impl_->ApplyStyle();
}

void PControl::Impl::ApplyStyle() {
    if (!hwnd) return;
    LONG_PTR s = GetWindowLongPtrW(hwnd, GWL_STYLE);
    LONG_PTR ex = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    if (TopLevel()) {
        const LONG_PTR frameBits = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
        s = (s & ~frameBits) | (LONG_PTR(style) & frameBits);
        if (!(style & WS_CAPTION)) s |= WS_POPUP;
        const LONG_PTR exFrameBits = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE;
        ex = (ex & ~exFrameBits) | (LONG_PTR(exStyle) & exFrameBits);
    } else {
        s = (s & ~LONG_PTR(WS_TABSTOP | WS_BORDER)) | (LONG_PTR(style) & (WS_TABSTOP | WS_BORDER));
        ex = (ex & ~LONG_PTR(WS_EX_CLIENTEDGE)) | (LONG_PTR(exStyle) & WS_EX_CLIENTEDGE);
        tabStop = (style & WS_TABSTOP) != 0;
        edge = (exStyle & WS_EX_CLIENTEDGE) ? 0 : (style & WS_BORDER) ? 1 : 2;
    }
    win32::SetFrameStyle(hwnd, s, ex, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void PControl::SetWindowIcon(const PImage* icon) {
    if (impl_->windowIcon) DestroyIcon(impl_->windowIcon);
    // The icon handle belongs to this control and is freed by the next call or by DestroyTree.
    // With a null handle the window falls back to its class's icon.
    impl_->windowIcon = icon ? win32::IconOf(*icon) : nullptr;
    if (impl_->hwnd) {
        SendMessageW(impl_->hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(impl_->windowIcon));
        SendMessageW(impl_->hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(impl_->windowIcon));
    }
}

void PControl::SetOpacity(int alpha) {
    if (!impl_->hwnd || !impl_->TopLevel()) return;
    LONG_PTR ex = GetWindowLongPtrW(impl_->hwnd, GWL_EXSTYLE);
    // A fully opaque window needs no layering, so the style is dropped and the window is drawn in
    // the ordinary way again.
    if (alpha >= 255) {
        SetWindowLongPtrW(impl_->hwnd, GWL_EXSTYLE, ex & ~LONG_PTR(WS_EX_LAYERED));
        return;
    }
    SetWindowLongPtrW(impl_->hwnd, GWL_EXSTYLE, ex | WS_EX_LAYERED);
    // Negative values count as 0, which is invisible; 128 is about half transparent.
    SetLayeredWindowAttributes(impl_->hwnd, 0, BYTE(std::clamp(alpha, 0, 255)), LWA_ALPHA);
}

void PControl::ShowMinimized() {
    if (impl_->hwnd) ShowWindow(impl_->hwnd, SW_SHOWMINIMIZED);
}
void PControl::ShowMaximized() {
    if (impl_->hwnd) ShowWindow(impl_->hwnd, SW_SHOWMAXIMIZED);
}
bool PControl::IsMaximized() const { return impl_->hwnd && IsZoomed(impl_->hwnd); }
void PControl::StartSystemMove() {
    if (!impl_->hwnd) return;
    // The system's move loop captures the mouse itself, so a capture still held from the press
    // that began the drag is given up first.
    ReleaseCapture();
    // The root window is the one moved, so a drag that starts on any child carries the whole form.
    HWND top = GetAncestor(impl_->hwnd, GA_ROOT);
    SendMessageW(top, WM_SYSCOMMAND, SC_DRAGMOVE, 0);
}
void PControl::Close() {
    // Only asks the window to close, leaving the outcome to the handling of WM_CLOSE; Destroy
    // removes the control without asking.
    if (impl_->hwnd) SendMessageW(impl_->hwnd, WM_CLOSE, 0, 0);
}

}  // namespace plat
