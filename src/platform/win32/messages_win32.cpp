// SPDX-License-Identifier: MIT
// The message translation: the window procedure of the module's classes
// and of the sub-classed edits and buttons turns each Win32 message into the
// control's raw handler call and its notifications; Send and the window
// closing that a WM_CLOSE nobody handled does.
#include "platform/pasted_chars.h"
#include "platform/win32/win32_impl.h"

namespace plat {

namespace {

// Keeps a control's object while one of its dispatches is on the stack; the
// last one to leave frees a control destroyed meanwhile.
struct Hold {
    PControl::Impl* d;
    explicit Hold(PControl::Impl* i) : d(i) { d->EnterDispatch(); }
    ~Hold() { d->LeaveDispatch(); }
};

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
// the key notifications see it as any other key. Answers true when the
// message is done with (the base must not see it); a key nothing swallowed
// goes on to the base, whose default processing of the system keys (Alt+F4,
// the menu keys) stays as it is.
bool KeyMessage(PControl::Impl* d, UINT msg, WPARAM w, LPARAM l, WPARAM& passOn) {
    PControl* c = d->self;
    const bool press = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
    if (press) d->swallowChar = false;
    TMessage m{msg, w, l};
    intptr_t result = 0;
    if (d->Dispatch(m, result) || d->dead) return true;
    int key = static_cast<int>(m.WParam);
    if (key == 0) {
        d->swallowChar = press;
        return true;
    }
    const int before = key;
    TKeyNotify& notify = press ? c->OnKeyDown : c->OnKeyUp;
    if (notify) notify(c, key, ShiftNow());
    if (d->dead) return true;
    if (key == 0) {
        d->swallowChar = press;
        return true;
    }
    if (press && key == VK_TAB && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
        PControl* form = d->FormOf();
        if (form && form->impl()->tabNavigation) {
            d->MoveTabFocus(GetKeyState(VK_SHIFT) >= 0);
            d->swallowChar = true;
            return true;
        }
    }
    passOn = key != before ? WPARAM(key) : w;
    return false;
}

// A character typed with Alt held (WM_SYSCHAR) goes to the default
// processing (menu mnemonics) unless its key-down was swallowed.
bool SysCharMessage(PControl::Impl* d) {
    const bool swallowed = d->swallowChar;
    d->swallowChar = false;
    return swallowed;
}

bool CharMessage(PControl::Impl* d, WPARAM w, LPARAM l, WPARAM& passOn) {
    if (d->swallowChar) {
        d->swallowChar = false;
        return true;
    }
    const wchar_t wc = static_cast<wchar_t>(w);
    const std::string one = win32::Narrow(&wc, 1);
    const char ch = one.empty() ? '?' : one[0];
    TMessage m{WM_CHAR, static_cast<uint8_t>(ch), l};
    intptr_t result = 0;
    if (d->Dispatch(m, result) || d->dead) return true;
    char ch2 = static_cast<char>(m.WParam);
    if (d->self->OnChar) d->self->OnChar(d->self, ch2, ShiftNow());
    if (d->dead || ch2 == 0) return true;
    if (ch2 != ch) {
        const std::wstring back = win32::Wide(std::string(1, ch2));
        passOn = back.empty() ? w : WPARAM(back[0]);
    } else {
        passOn = w;
    }
    return false;
}

bool MouseMessage(PControl::Impl* d, HWND h, UINT msg, WPARAM w, LPARAM l) {
    PControl* c = d->self;
    if (c->OnMouseOver) c->OnMouseOver(c);
    if (d->dead) return true;
    if (!d->mouseInside) {
        d->mouseInside = true;
        TRACKMOUSEEVENT t{sizeof(t), TME_LEAVE, h, 0};
        TrackMouseEvent(&t);
        if (c->OnMouseEnter) c->OnMouseEnter(c);
        if (d->dead) return true;
    }
    uint32_t flags = static_cast<uint32_t>(w) & 0xFFFFu;
    if (GetKeyState(VK_MENU) < 0) flags |= MK_ALT;
    TMessage m{msg, flags, l};
    intptr_t result = 0;
    if (d->Dispatch(m, result) || d->dead) return true;
    int button = 0;
    TMouseNotify* notify = &c->OnMouseMove;
    switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: notify = &c->OnMouseDown; break;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: notify = &c->OnMouseUp; break;
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK: notify = &c->OnMouseDblClk; break;
        default: break;
    }
    if (msg != WM_MOUSEMOVE) button = 1 + static_cast<int>((msg - WM_LBUTTONDOWN) / 3);
    if (*notify) {
        TMouseData md{button, flags, static_cast<int16_t>(LOWORD(l)), static_cast<int16_t>(HIWORD(l))};
        (*notify)(c, md);
    }
    return d->dead;
}

bool WheelMessage(PControl::Impl* d, HWND h, WPARAM w, LPARAM l) {
    PControl* c = d->self;
    POINT p{static_cast<int16_t>(LOWORD(l)), static_cast<int16_t>(HIWORD(l))};
    ScreenToClient(h, &p);
    TMessage m{WM_MOUSEWHEEL, static_cast<uint32_t>(w), PackPoint(p.x, p.y)};
    intptr_t result = 0;
    if (d->Dispatch(m, result) || d->dead) return true;
    if (c->OnMouseWheel) {
        TMouseData md{0, static_cast<uint32_t>(w), p.x, p.y};
        c->OnMouseWheel(c, md);
    }
    return true;
}

void PaintWindow(PControl::Impl* d, HWND h) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT rc;
    GetClientRect(h, &rc);
    // Painted off screen and copied in one go: no flicker of the erase.
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bmp = CreateCompatibleBitmap(dc, std::max(1L, rc.right), std::max(1L, rc.bottom));
    HGDIOBJ old = SelectObject(mem, bmp);
    {
        auto canvas = win32::MakeCanvas(mem, &d->font, d->color);
        TRect clip{0, 0, rc.right, rc.bottom};
        canvas->SetClip(&clip);
        const uintptr_t cv = reinterpret_cast<uintptr_t>(canvas.get());
        TMessage erase{WM_ERASEBKGND, cv, 0};
        intptr_t result = 0;
        if (!d->Dispatch(erase, result) && !d->dead) d->Erase(*canvas);
        TMessage paint{WM_PAINT, cv, 0};
        if (!d->dead && !d->Dispatch(paint, result) && !d->dead) d->PaintContent(*canvas);
    }
    BitBlt(dc, 0, 0, rc.right, rc.bottom, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    EndPaint(h, &ps);
}

void NotifySize(PControl::Impl* d, WPARAM w, LPARAM l) {
    d->Realign();
    if (d->dead) return;
    TMessage m{WM_SIZE, w, l};
    intptr_t result = 0;
    if (!d->Dispatch(m, result) && !d->dead && d->self->OnResize) d->self->OnResize(d->self);
    if (!d->dead && d->align != TAlign::None && d->parent && !d->parent->impl()->inRealign)
        d->parent->impl()->Realign();
}

// Messages every control handles alike; answers true with `out` set when done.
bool Common(PControl::Impl* d, HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& out) {
    PControl* c = d->self;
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
        case WM_MBUTTONDBLCLK: out = 0; return MouseMessage(d, h, msg, w, l);
        case WM_MOUSEWHEEL: out = 0; return WheelMessage(d, h, w, l);
        case WM_MOUSELEAVE:
            d->mouseInside = false;
            if (!d->Dispatch(WM_MOUSELEAVE) && !d->dead && c->OnMouseLeave) c->OnMouseLeave(c);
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
            TWindowPos p{wp->x, wp->y, wp->cx, wp->cy, wp->flags & (SWP_NOSIZE | SWP_NOMOVE)};
            d->Dispatch(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<intptr_t>(&p));
            wp->cx = p.Width;
            wp->cy = p.Height;
            return false;
        }
        case WM_SIZE:
            out = CallBase(d, h, msg, w, l);
            if (!d->dead) NotifySize(d, w, l);
            return true;
        case WM_MOVE:
            out = CallBase(d, h, msg, w, l);
            if (!d->dead) d->Dispatch(WM_MOVE, 0, l);
            return true;
        case WM_SHOWWINDOW: {
            out = CallBase(d, h, msg, w, l);
            TMessage m{WM_SHOWWINDOW, w, 0};
            intptr_t result = 0;
            if (!d->Dispatch(m, result) && !d->dead) {
                if (!w && c->OnHide) c->OnHide(c);
                if (w && c->OnShow) c->OnShow(c);
            }
            return true;
        }
        case WM_ACTIVATE:
            out = CallBase(d, h, msg, w, l);
            if (!d->dead && d->TopLevel()) d->Dispatch(WM_ACTIVATE, LOWORD(w) != WA_INACTIVE ? 1u : 0u, 0);
            return true;
        case WM_CLOSE: {
            TMessage m{WM_CLOSE, 0, 0};
            intptr_t result = 0;
            if (!d->Dispatch(m, result) && !d->dead) d->DefaultProcessing(m);
            out = 0;
            return true;
        }
        case WM_SYSCOMMAND: return RawOnly(d, msg, w, l, out);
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
                if (d->minWidth) mm->ptMinTrackSize.x = d->minWidth;
                if (d->minHeight) mm->ptMinTrackSize.y = d->minHeight;
                if (d->maxWidth) mm->ptMaxTrackSize.x = d->maxWidth;
                if (d->maxHeight) mm->ptMaxTrackSize.y = d->maxHeight;
            }
            return false;
        case WM_COMMAND: {
            PControl* from = win32::ControlOf(reinterpret_cast<HWND>(l));
            if (!from || from->impl()->dead) return false;
            Hold hold(from->impl());
            if (HIWORD(w) == BN_CLICKED && from->Kind() == TControlKind::Button && from->OnClick) from->OnClick(from);
            if (HIWORD(w) == EN_CHANGE && from->Kind() == TControlKind::Edit && !from->impl()->inSetText &&
                from->OnChange)
                from->OnChange(from);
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
    if (msg >= WM_USER && msg < 0xC000) return RawOnly(d, msg, w, l, out);
    return false;
}

}  // namespace

void PControl::Impl::CloseByDefault() { ShowWindow(hwnd, SW_HIDE); }

intptr_t PControl::Send(uint32_t id, uintptr_t wParam, intptr_t lParam) {
    if (impl_->dead) return 0;
    Hold hold(impl_.get());
    if (id >= WM_USER && id < 0xC000 && impl_->hwnd) return SendMessageW(impl_->hwnd, id, wParam, lParam);
    TMessage m{id, wParam, lParam};
    intptr_t result = 0;
    if (impl_->Dispatch(m, result)) return result;
    if (impl_->dead) return 0;
    return impl_->DefaultProcessing(m);
}

void PControl::Impl::Erase(PCanvas& canvas) {
    if (self->OnEraseBkgnd) {
        self->OnEraseBkgnd(self, canvas);
        return;
    }
    if (kind == TControlKind::Edit || kind == TControlKind::Button) return;
    if (!TopLevel() && parent && parent->impl()->transparentChildren) {
        // A child window sees none of its parent's pixels: the parent paints
        // them under this one.
        self->PaintParentInto(canvas);
        return;
    }
    RECT rc{};
    GetClientRect(hwnd, &rc);
    canvas.FillRect(TRect{0, 0, rc.right, rc.bottom}, color);
}

void PControl::Impl::PaintContent(PCanvas& canvas) {
    if (kind == TControlKind::Edit || kind == TControlKind::Button) {
        win32::PrintSystemControl(baseProc, hwnd, win32::DcOf(canvas), PRF_CLIENT | PRF_ERASEBKGND);
        return;
    }
    if (self->OnPaint) {
        self->OnPaint(self, canvas);
        return;
    }
    if (kind == TControlKind::Label && !text.empty()) {
        RECT rc{};
        GetClientRect(hwnd, &rc);
        TRect r{0, 0, rc.right, rc.bottom};
        canvas.SetBkMode(TBkMode::Transparent);
        canvas.DrawText(text, r, textAlign == 1 ? DT_RIGHT : textAlign == 2 ? DT_CENTER : DT_LEFT);
    }
}

void PControl::PaintParentInto(PCanvas& canvas) {
    PControl* p = impl_->parent;
    if (!p || impl_->TopLevel() || p->impl()->dead || !impl_->hwnd) return;
    POINT org{0, 0};
    MapWindowPoints(impl_->hwnd, p->impl()->hwnd, &org, 1);
    canvas.Save();
    const TPoint vo = canvas.ViewportOrg();
    canvas.SetViewportOrg({vo.X - org.x, vo.Y - org.y});
    canvas.IntersectClip(TRect{0, 0, p->ClientWidth(), p->ClientHeight()});
    const uintptr_t dc = reinterpret_cast<uintptr_t>(&canvas);
    p->Send(WM_ERASEBKGND, dc);
    if (!p->impl()->dead) p->Send(WM_PAINT, dc);
    canvas.Restore();
}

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
    // wParam 1 stands for the whole window; a region is in screen coordinates.
    HRGN region = CreateRectRgnIndirect(&frame);
    if (w != 1) CombineRgn(region, region, reinterpret_cast<HRGN>(w), RGN_AND);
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

}  // namespace

LRESULT CALLBACK WindowProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    PControl* c = ControlOf(h);
    if (!c || c->impl()->dead) return DefWindowProcW(h, msg, w, l);
    PControl::Impl* d = c->impl();
    Hold hold(d);
    LRESULT out = 0;
    switch (msg) {
        case WM_ERASEBKGND: return 1;  // the paint erases off screen
        case WM_PAINT: PaintWindow(d, h); return 0;
        case WM_PRINTCLIENT: {
            auto canvas = MakeCanvas(reinterpret_cast<HDC>(w), &d->font, d->color);
            TMessage m{WM_PRINTCLIENT, reinterpret_cast<uintptr_t>(canvas.get()), l};
            intptr_t result = 0;
            if (!d->Dispatch(m, result) && !d->dead) d->DefaultProcessing(m);
            return 0;
        }
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP: {
            WPARAM pass = w;
            if (KeyMessage(d, msg, w, l, pass)) return 0;
            return DefWindowProcW(h, msg, pass, l);
        }
        case WM_SYSCHAR:
            if (SysCharMessage(d)) return 0;
            return DefWindowProcW(h, msg, w, l);
        case WM_CHAR: {
            WPARAM pass = w;
            if (CharMessage(d, w, l, pass)) return 0;
            return DefWindowProcW(h, msg, pass, l);
        }
        default: break;
    }
    if (Common(d, h, msg, w, l, out)) return out;
    if (d->dead) return 0;
    return DefWindowProcW(h, msg, w, l);
}

LRESULT CALLBACK SubclassProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    PControl* c = ControlOf(h);
    if (!c) return DefWindowProcW(h, msg, w, l);
    PControl::Impl* d = c->impl();
    if (d->dead) return CallWindowProcW(d->baseProc, h, msg, w, l);
    Hold hold(d);
    LRESULT out = 0;
    switch (msg) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP: {
            WPARAM pass = w;
            if (KeyMessage(d, msg, w, l, pass)) return 0;
            return CallWindowProcW(d->baseProc, h, msg, pass, l);
        }
        case WM_SYSCHAR:
            if (SysCharMessage(d)) return 0;
            return CallWindowProcW(d->baseProc, h, msg, w, l);
        case WM_CHAR: {
            WPARAM pass = w;
            if (CharMessage(d, w, l, pass)) return 0;
            // A paste by Ctrl+V comes as a character 0x16 the edit handles itself.
            return CallWindowProcW(d->baseProc, h, msg, pass, l);
        }
        case WM_PRINTCLIENT: return PrintSystemControl(d->baseProc, h, reinterpret_cast<HDC>(w), l);
        case WM_NCPAINT:
            if (d->kind == TControlKind::Edit) return PaintFrameAroundChildren(d, h, w, l);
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
                    auto canvas = MakeCanvas(dc, &d->font, d->color);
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

}  // namespace win32

}  // namespace plat
