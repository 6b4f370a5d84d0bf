// SPDX-License-Identifier: MIT
// The message translation: the window procedure of the module's classes
// and of the sub-classed edits and buttons turns each Win32 message into the
// core's key, character, mouse and paint deliveries or the control's raw
// handler call and its notifications; and the native steps those need.
#include "platform/pasted_chars.h"
#include "platform/win32/dpi_win32.h"
#include "platform/win32/paint_buffer_win32.h"

namespace plat {

namespace {

// Messages from WM_USER up to here are private to a window class; the
// numbers from here on are the ones RegisterWindowMessage hands out.
constexpr UINT kFirstRegisteredMessage = 0xC000;

// A message for the raw handler alone: true, with its result, when the
// handler took it or the control died in it.
bool RawOnly(PControl::Impl* d, UINT msg, WPARAM w, LPARAM l, LRESULT& out) {
    TMessage m{msg, w, l};
    intptr_t result = 0;
    if (!d->Dispatch(m, result) && !d->dead) return false;
    out = result;
    return true;
}

uint32_t ShiftNow() {
    uint32_t s = 0;
    if (GetKeyState(VK_SHIFT) < 0) s |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0) s |= MK_CONTROL;
    if (GetKeyState(VK_MENU) < 0) s |= MK_ALT;
    if (GetKeyState(VK_LBUTTON) < 0) s |= MK_LBUTTON;
    if (GetKeyState(VK_RBUTTON) < 0) s |= MK_RBUTTON;
    if (GetKeyState(VK_MBUTTON) < 0) s |= MK_MBUTTON;
    return s;
}

// Pasted text in the program's code page. Characters the code page has no
// place for are folded first (FoldPastedChar) rather than becoming "?", so
// that a handler still sees a blank, a minus or a currency sign.
std::string PastedText(std::wstring text) {
    for (wchar_t& ch : text) ch = static_cast<wchar_t>(FoldPastedChar(static_cast<char16_t>(ch)));
    return win32::Narrow(text.c_str(), int(text.size()));
}

LRESULT CallBase(PControl::Impl* d, HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (d && d->baseProc) return CallWindowProcW(d->baseProc, h, msg, w, l);
    return DefWindowProcW(h, msg, w, l);
}

// A key message: the raw handler sees it with its own number (the system
// sends WM_SYSKEYDOWN and WM_SYSKEYUP for keys with Alt held and for F10),
// the key notifications see it as any other key. A key the core leaves goes
// on to the base, whose default processing of the system keys (Alt+F4, the
// menu keys) stays as it is.
LRESULT KeyMessage(PControl::Impl* d, HWND h, UINT msg, WPARAM w, LPARAM l) {
    const int before = static_cast<int>(w);
    const int key = d->DeliverKey(msg, msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN, before, l, ShiftNow());
    if (key == 0 || d->dead) return 0;
    return CallBase(d, h, msg, key == before ? w : WPARAM(key), l);
}

// A typed character in the program's code page through the core; one a
// handler replaced goes on to the base as the new character.
LRESULT CharMessage(PControl::Impl* d, HWND h, WPARAM w, LPARAM l) {
    const wchar_t wc = static_cast<wchar_t>(w);
    const std::string one = win32::Narrow(&wc, 1);
    const char ch = one.empty() ? '?' : one[0];
    const char left = d->DeliverChar(ch, l, ShiftNow());
    if (left == 0 || d->dead) return 0;
    WPARAM pass = w;
    if (left != ch) {
        const std::wstring back = win32::Wide(std::string(1, left));
        if (!back.empty()) pass = WPARAM(back[0]);
    }
    // A paste by Ctrl+V comes as a character 0x16 the edit handles itself.
    return CallBase(d, h, WM_CHAR, pass, l);
}

bool MouseMessage(PControl::Impl* d, UINT msg, WPARAM w, LPARAM l) {
    uint32_t flags = static_cast<uint32_t>(w) & 0xFFFFu;
    if (GetKeyState(VK_MENU) < 0) flags |= MK_ALT;
    const TPoint at = win32::LogicalClientPoint(d, static_cast<int16_t>(LOWORD(l)), static_cast<int16_t>(HIWORD(l)));
    return d->DeliverMouse(msg, flags, at.X, at.Y);
}

// A size or point packed into an lParam, in logical pixels.
LPARAM UnscalePacked(LPARAM l, int dpi) {
    return MAKELPARAM(win32::Unscale(static_cast<int16_t>(LOWORD(l)), dpi),
                      win32::Unscale(static_cast<int16_t>(HIWORD(l)), dpi));
}

// WM_NCCALCSIZE: the system's client area, less the border's extra width
// at the DPI (HasExtraBorder).
LRESULT CalcClientArea(PControl::Impl* d, HWND h, WPARAM w, LPARAM l) {
    RECT* client = w ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(l)->rgrc[0] : reinterpret_cast<RECT*>(l);
    const RECT window = *client;
    const LRESULT out = CallBase(d, h, WM_NCCALCSIZE, w, l);
    if (!d->dead) win32::TakeExtraBorder(d, window, *client);
    return out;
}

void PaintWindow(PControl::Impl* d, HWND h) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT rc;
    GetClientRect(h, &rc);
    {
        const win32::TPaintBuffer buffer(dc, rc.right, rc.bottom);
        {
            auto canvas = win32::MakeCanvas(buffer.Dc(), &d->font, d->color, d->dpi);
            TRect clip{0, 0, d->self->ClientWidth(), d->self->ClientHeight()};
            canvas->SetClip(&clip);
            d->PaintThrough(*canvas);
        }
        BitBlt(dc, 0, 0, rc.right, rc.bottom, buffer.Dc(), 0, 0, SRCCOPY);
    }
    EndPaint(h, &ps);
}

// Messages every control handles alike; answers true with `out` set when done.
bool Common(PControl::Impl* d, HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& out) {
    switch (msg) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK: out = 0; return MouseMessage(d, msg, w, l);
        case WM_MOUSEWHEEL: {
            // The wheel's point comes in screen coordinates; the message never
            // goes on to the parent, as the system's default would send it.
            POINT p{static_cast<int16_t>(LOWORD(l)), static_cast<int16_t>(HIWORD(l))};
            ScreenToClient(h, &p);
            const TPoint at = win32::LogicalClientPoint(d, p.x, p.y);
            d->DeliverWheel(static_cast<uint32_t>(w), at.X, at.Y);
            out = 0;
            return true;
        }
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP: out = KeyMessage(d, h, msg, w, l); return true;
        case WM_CHAR: out = CharMessage(d, h, w, l); return true;
        // A character typed with Alt held goes to the default processing
        // (menu mnemonics) unless its key-down was done with.
        case WM_SYSCHAR: out = d->TakeSwallowedChar() ? 0 : CallBase(d, h, msg, w, l); return true;
        case WM_MOUSELEAVE:
            d->mouseInside = false;
            d->NotifyMouseLeft();
            out = 0;
            return true;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            out = CallBase(d, h, msg, w, l);
            if (!d->dead) d->Dispatch(msg);
            return true;
        case WM_WINDOWPOSCHANGING: {
            auto* wp = reinterpret_cast<WINDOWPOS*>(l);
            if (wp->flags & SWP_NOSIZE) return false;
            const int dpi = d->dpi;
            TWindowPos p{win32::Unscale(wp->x, dpi), win32::Unscale(wp->y, dpi), win32::Unscale(wp->cx, dpi),
                         win32::Unscale(wp->cy, dpi), wp->flags & (SWP_NOSIZE | SWP_NOMOVE)};
            const TWindowPos asked = p;
            d->Dispatch(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<intptr_t>(&p));
            // A size the handler left alone stays as the system gave it.
            if (p.Width != asked.Width) wp->cx = win32::Scale(p.Width, dpi);
            if (p.Height != asked.Height) wp->cy = win32::Scale(p.Height, dpi);
            return false;
        }
        case WM_SIZE:
            out = CallBase(d, h, msg, w, l);
            if (!d->dead) d->NotifyResized(w, UnscalePacked(l, d->dpi));
            return true;
        case WM_MOVE:
            out = CallBase(d, h, msg, w, l);
            if (!d->dead) d->Dispatch(WM_MOVE, 0, UnscalePacked(l, d->dpi));
            return true;
        case WM_SHOWWINDOW:
            out = CallBase(d, h, msg, w, l);
            if (!d->dead) d->NotifyShown(w != 0);
            return true;
        case WM_ACTIVATE:
            out = CallBase(d, h, msg, w, l);
            d->NotifyActivated(LOWORD(w) != WA_INACTIVE);
            return true;
        case WM_CLOSE:
            if (d->AskClose() && d->TopLevel()) d->CloseByDefault();
            out = 0;
            return true;
        case WM_SYSCOMMAND: return RawOnly(d, msg, w, l, out);
        case WM_GETOBJECT: return win32::AnswerGetObject(d, w, l, out);
        case WM_SETCURSOR:
            if (d->cursorId && LOWORD(l) == HTCLIENT) {
                SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(d->cursorId)));
                out = TRUE;
                return true;
            }
            return false;
        case WM_GETMINMAXINFO:
            if (d->TopLevel()) {
                auto* mm = reinterpret_cast<MINMAXINFO*>(l);
                if (d->minWidth) mm->ptMinTrackSize.x = win32::Scale(d->minWidth, d->dpi);
                if (d->minHeight) mm->ptMinTrackSize.y = win32::Scale(d->minHeight, d->dpi);
                if (d->maxWidth) mm->ptMaxTrackSize.x = win32::Scale(d->maxWidth, d->dpi);
                if (d->maxHeight) mm->ptMaxTrackSize.y = win32::Scale(d->maxHeight, d->dpi);
            }
            return false;
        case WM_DPICHANGED:
            if (d->TopLevel()) {
                win32::FollowDpiChange(d, LOWORD(w), *reinterpret_cast<const RECT*>(l));
                out = 0;
                return true;
            }
            return false;
        case WM_NCCALCSIZE:
            out = win32::HasExtraBorder(d) ? CalcClientArea(d, h, w, l) : CallBase(d, h, msg, w, l);
            return true;
        case WM_COMMAND: {
            PControl* from = win32::ControlOf(reinterpret_cast<HWND>(l));
            if (!from || from->impl()->dead) return false;
            if (HIWORD(w) == BN_CLICKED) from->impl()->NotifyClicked();
            if (HIWORD(w) == EN_CHANGE) from->impl()->NotifyEdited();
            out = 0;
            return true;
        }
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            PControl* from = win32::ControlOf(reinterpret_cast<HWND>(l));
            if (!from) return false;
            HDC dc = reinterpret_cast<HDC>(w);
            SetTextColor(dc, win32::Colour(from->impl()->font.Color));
            SetBkColor(dc, win32::Colour(from->impl()->color));
            out = reinterpret_cast<LRESULT>(from->impl()->Brush());
            return true;
        }
        default: break;
    }
    // Private messages go to the raw handler as they are.
    if (msg >= WM_USER && msg < kFirstRegisteredMessage) return RawOnly(d, msg, w, l, out);
    return false;
}

// Whether the window's rectangle is larger than its client area (a frame,
// a caption, scroll bars).
bool HasNonClientArea(HWND h) {
    RECT window, client;
    GetWindowRect(h, &window);
    GetClientRect(h, &client);
    return window.right - window.left != client.right || window.bottom - window.top != client.bottom;
}

}  // namespace

void PControl::Impl::CloseByDefault() { ShowWindow(hwnd, SW_HIDE); }

bool PControl::Impl::NoteMouseInside() {
    if (mouseInside) return true;
    mouseInside = true;
    TRACKMOUSEEVENT t{sizeof(t), TME_LEAVE, hwnd, 0};
    TrackMouseEvent(&t);
    if (self->OnMouseEnter) self->OnMouseEnter(self);
    return !dead;
}

bool PControl::Impl::SendThroughWindow(uint32_t id, uintptr_t wParam, intptr_t lParam, intptr_t& result) {
    // Private messages go through the window: a system control answers its
    // own (EM_SETCUEBANNER and the like), the raw handler sees the rest.
    if (id < WM_USER || id >= kFirstRegisteredMessage || !hwnd) return false;
    result = SendMessageW(hwnd, id, wParam, lParam);
    return true;
}

void PControl::Impl::PaintOwnFace(PCanvas& canvas) {
    win32::PrintSystemControl(baseProc, hwnd, win32::DcOf(canvas), PRF_CLIENT | PRF_ERASEBKGND);
}

TPoint PControl::Impl::ClientOriginInParent() const { return win32::LogicalOriginInParent(this); }

namespace win32 {

LRESULT PrintSystemControl(WNDPROC proc, HWND hwnd, HDC dc, LPARAM flags) {
    // Wine's edit leaves the clipping of its text lines on the device
    // context it printed into; whatever is drawn there next (the rest of a
    // themed button, the face of a drawn button) would be clipped away.
    const int saved = SaveDC(dc);
    const LRESULT result = CallWindowProcW(proc, hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), flags);
    RestoreDC(dc, saved);
    return result;
}

namespace {

// The frame of a themed edit is painted as one piece over the whole window,
// its inside filled with the edit's colour, on a device context that does
// not leave out the edit's children (Wine does so whenever the frame is
// redrawn: a change of focus, the first paint). The frame is therefore
// painted with the children's windows taken out of its update region.
LRESULT PaintFrameAroundChildren(PControl::Impl* d, HWND h, WPARAM w, LPARAM l) {
    HWND child = GetWindow(h, GW_CHILD);
    if (!child) return CallWindowProcW(d->baseProc, h, WM_NCPAINT, w, l);
    RECT frame;
    GetWindowRect(h, &frame);
    // A wParam of 1 stands for the whole window; a region is in screen
    // coordinates.
    constexpr WPARAM kWholeWindow = 1;
    HRGN region = CreateRectRgnIndirect(&frame);
    if (w != kWholeWindow) CombineRgn(region, region, reinterpret_cast<HRGN>(w), RGN_AND);
    for (; child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        RECT r;
        GetWindowRect(child, &r);
        HRGN hole = CreateRectRgnIndirect(&r);
        CombineRgn(region, region, hole, RGN_DIFF);
        DeleteObject(hole);
    }
    const LRESULT result = CallWindowProcW(d->baseProc, h, WM_NCPAINT, reinterpret_cast<WPARAM>(region), l);
    DeleteObject(region);
    return result;
}

LRESULT WindowMessage(HWND h, UINT msg, WPARAM w, LPARAM l) {
    PControl* c = ControlOf(h);
    if (!c || c->impl()->dead) return DefWindowProcW(h, msg, w, l);
    PControl::Impl* d = c->impl();
    DispatchHold hold(*d);
    LRESULT out = 0;
    switch (msg) {
        case WM_ERASEBKGND: return 1;  // the paint erases off screen
        case WM_PAINT: PaintWindow(d, h); return 0;
        case WM_NCPAINT:
            // Nothing lies outside the client area of a window without a
            // frame; the default processing would still make a device
            // context for it (under Wine a visible region from the server).
            if (!HasNonClientArea(h)) return 0;
            out = DefWindowProcW(h, msg, w, l);
            if (!d->dead) win32::PaintExtraBorder(d);
            return out;
        case WM_PRINTCLIENT: {
            auto canvas = MakeCanvas(reinterpret_cast<HDC>(w), &d->font, d->color, d->dpi);
            TMessage m{WM_PRINTCLIENT, reinterpret_cast<uintptr_t>(canvas.get()), l};
            intptr_t result = 0;
            if (!d->Dispatch(m, result) && !d->dead) d->DefaultProcessing(m);
            return 0;
        }
        default: break;
    }
    if (Common(d, h, msg, w, l, out)) return out;
    if (d->dead) return 0;
    return DefWindowProcW(h, msg, w, l);
}

LRESULT SubclassMessage(HWND h, UINT msg, WPARAM w, LPARAM l) {
    PControl* c = ControlOf(h);
    if (!c) return DefWindowProcW(h, msg, w, l);
    PControl::Impl* d = c->impl();
    if (d->dead) return CallWindowProcW(d->baseProc, h, msg, w, l);
    DispatchHold hold(*d);
    LRESULT out = 0;
    switch (msg) {
        case WM_PRINTCLIENT: return PrintSystemControl(d->baseProc, h, reinterpret_cast<HDC>(w), l);
        case WM_NCPAINT:
            if (d->kind == TControlKind::Edit) {
                out = PaintFrameAroundChildren(d, h, w, l);
                if (!d->dead) win32::PaintExtraBorder(d);
                return out;
            }
            break;
        case WM_PASTE:
            if (c->OnPaste && OpenClipboard(h)) {
                std::string text;
                if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                    if (auto* p = static_cast<const wchar_t*>(GlobalLock(data))) {
                        text = PastedText(p);
                        GlobalUnlock(data);
                    }
                }
                CloseClipboard();
                c->OnPaste(c, text);
                if (!d->dead && !text.empty())
                    CallWindowProcW(d->baseProc, h, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Wide(text).c_str()));
                return 0;
            }
            break;
        case WM_PAINT:
            if (c->OnPaint) {
                out = CallWindowProcW(d->baseProc, h, msg, w, l);
                if (d->dead) return out;
                HDC dc = GetDC(h);
                {
                    auto canvas = MakeCanvas(dc, &d->font, d->color, d->dpi);
                    c->OnPaint(c, *canvas);
                }
                ReleaseDC(h, dc);
                return out;
            }
            break;
        default:
            if (Common(d, h, msg, w, l, out)) return out;
            break;
    }
    if (d->dead) return 0;
    return CallWindowProcW(d->baseProc, h, msg, w, l);
}

}  // namespace

// A window that goes without the program destroying it (with a parent the
// program did not make, say) takes its entry in the table of controls with
// it, once its last message is through.
LRESULT CALLBACK WindowProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    const LRESULT out = WindowMessage(h, msg, w, l);
    if (msg == WM_NCDESTROY) ForgetWindow(h);
    return out;
}

LRESULT CALLBACK SubclassProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    const LRESULT out = SubclassMessage(h, msg, w, l);
    if (msg == WM_NCDESTROY) ForgetWindow(h);
    return out;
}

}  // namespace win32

}  // namespace plat
