// SPDX-License-Identifier: MIT
// The test kit over Win32. Pixels are read back from the window's device
// context after a synchronous repaint, which is what the screen shows; a
// WM_PRINT of the window would leave out its child windows under Wine.
// Mouse and key input is sent to the control's window as the messages the
// system would deliver (synchronously, so a test sees its effect at once
// and needs no window manager to route it), while the pointer itself is
// moved to the same point and the key state holds the modifiers and
// buttons, so that mouse tracking, hit tests and GetKeyState agree.
#include <cstring>

#include "platform/testkit.h"
#include "platform/testkit_backend.h"
#include "platform/win32/win32_impl.h"

namespace plat::testkit {

namespace {

// The key-state byte of a key that is down.
constexpr BYTE kKeyDown = 0x80;
// The shift-state byte VkKeyScanW answers above the virtual key.
constexpr SHORT kScanShift = 0x100, kScanControl = 0x200, kScanAlt = 0x400, kScanKey = 0xFF;

HWND Hwnd(const PControl* c) { return win32::WindowOf(c); }

// The client point of a point in the window's own coordinates.
POINT ClientPoint(HWND h, TPoint at) {
    RECT wr{};
    GetWindowRect(h, &wr);
    POINT origin{0, 0};
    ClientToScreen(h, &origin);
    return POINT{at.X - (origin.x - wr.left), at.Y - (origin.y - wr.top)};
}

POINT ScreenPoint(HWND h, TPoint at) {
    RECT wr{};
    GetWindowRect(h, &wr);
    return POINT{wr.left + at.X, wr.top + at.Y};
}

LPARAM Packed(POINT p) { return LPARAM(PackPoint(int(p.x), int(p.y))); }

// Holds modifier keys and mouse buttons down in the thread's key state for
// the lifetime of the object, as a real press would.
class HeldKeys {
public:
    HeldKeys(uint32_t shift, TButton button) {
        GetKeyboardState(saved_);
        BYTE state[256];
        GetKeyboardState(state);
        auto hold = [&state](int vk) { state[vk] |= kKeyDown; };
        if (shift & MK_SHIFT) hold(VK_SHIFT), hold(VK_LSHIFT);
        if (shift & MK_CONTROL) hold(VK_CONTROL), hold(VK_LCONTROL);
        if (shift & MK_ALT) hold(VK_MENU), hold(VK_LMENU);
        if (button == MB_LEFT) hold(VK_LBUTTON);
        if (button == MB_RIGHT) hold(VK_RBUTTON);
        if (button == MB_MIDDLE) hold(VK_MBUTTON);
        SetKeyboardState(state);
    }
    ~HeldKeys() { SetKeyboardState(saved_); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    BYTE saved_[256];
};

// The MK_ flags of a mouse message: the modifiers Win32 has flags for and
// the button held.
WPARAM MouseFlags(uint32_t shift, TButton held) { return (shift & (MK_SHIFT | MK_CONTROL)) | ButtonFlag(held); }

// Sends one mouse message at a window point, the pointer moved there first.
// Answers whether the window still stands after it.
bool SendMouse(PControl* control, UINT msg, TButton held, TPoint at, uint32_t shift, TButton stateButton) {
    HWND h = Hwnd(control);
    if (!h) return false;
    const POINT screen = ScreenPoint(h, at);
    SetCursorPos(int(screen.x), int(screen.y));
    HeldKeys keys(shift, stateButton);
    SendMessageW(h, msg, MouseFlags(shift, held), Packed(ClientPoint(h, at)));
    return IsWindow(h) != FALSE;
}

struct TrackedSearch {
    HWND Target = nullptr;
    bool Found = false;
};

BOOL CALLBACK FindTrackedOther(HWND h, LPARAM p) {
    auto* s = reinterpret_cast<TrackedSearch*>(p);
    PControl* c = win32::ControlOf(h);
    // The target and the windows that hold it still have the pointer.
    if (c && c->impl()->mouseInside && h != s->Target && !(s->Target && IsChild(h, s->Target))) {
        s->Found = true;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK FindTrackedOtherTop(HWND h, LPARAM p) {
    auto* s = reinterpret_cast<TrackedSearch*>(p);
    FindTrackedOther(h, p);
    if (!s->Found) EnumChildWindows(h, FindTrackedOther, p);
    return s->Found ? FALSE : TRUE;
}

// Whether a window of this thread other than `target` (none: any window)
// and its ancestors still counts the pointer as inside it.
bool TrackedOtherThan(HWND target) {
    TrackedSearch s{target, false};
    EnumThreadWindows(GetCurrentThreadId(), FindTrackedOtherTop, reinterpret_cast<LPARAM>(&s));
    return s.Found;
}

// One key press or release of `vk`, as the system sends it (Alt held:
// the system-key messages).
void SendKey(HWND h, int vk, bool down, uint32_t shift) {
    // The numeric pad's Enter is Enter with the extended-key flag.
    const bool extended = vk == KeypadEnter;
    if (extended) vk = VK_RETURN;
    const UINT scan = MapVirtualKeyW(UINT(vk), MAPVK_VK_TO_VSC);
    const bool alt = (shift & MK_ALT) != 0;
    const UINT msg = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    SendMessageW(h, msg, WPARAM(vk), KeyLParam(scan, extended, alt, false, !down));
}

// The characters a key types with the key state as it stands.
std::wstring CharactersOf(int vk) {
    BYTE state[256];
    GetKeyboardState(state);
    wchar_t buffer[8] = {};
    const UINT scan = MapVirtualKeyW(UINT(vk), MAPVK_VK_TO_VSC);
    const int n = ToUnicode(UINT(vk), scan, state, buffer, 8, 0);
    return n > 0 ? std::wstring(buffer, size_t(n)) : std::wstring();
}

// A key's press and the characters it types, with `shift` held.
void PressKey(HWND h, int vk, uint32_t shift, const std::wstring* typed) {
    HeldKeys keys(shift, 0);
    SendKey(h, vk, true, shift);
    if (!IsWindow(h)) return;
    const std::wstring chars = typed ? *typed : CharactersOf(vk == KeypadEnter ? VK_RETURN : vk);
    const UINT charMsg = (shift & MK_ALT) ? WM_SYSCHAR : WM_CHAR;
    for (wchar_t ch : chars) {
        if (!IsWindow(h)) return;
        SendMessageW(h, charMsg, WPARAM(ch), LPARAM(1));
    }
}

// A key's press (with its characters) and release, as far as each is asked
// for and the window stands.
void StrikeKey(HWND h, int vk, uint32_t shift, bool press, bool release, const std::wstring* typed) {
    if (press) PressKey(h, vk, shift, typed);
    if (!release || !IsWindow(h)) return;
    HeldKeys keys(shift, 0);
    SendKey(h, vk, false, shift);
}

std::wstring FromUtf8(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring out(size_t(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), n);
    return out;
}

}  // namespace

void StartForTests(int argc, char** argv) { PApplication::Initialize(argc, argv); }

bool UnderWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool ShowAndWait(PControl* form) {
    form->Show();
    HWND h = Hwnd(form);
    if (!h) return false;
    UpdateWindow(h);
    return PumpUntil([h] { return IsWindowVisible(h) != FALSE; }, 5000);
}

bool ShowAndActivate(PControl* form) {
    if (!ShowAndWait(form)) return false;
    HWND h = Hwnd(form);
    SetForegroundWindow(h);
    SetActiveWindow(h);
    return PumpUntil([h] { return GetActiveWindow() == h; }, 5000);
}

void ShowNormal(PControl* form) {
    if (HWND h = Hwnd(form)) ShowWindow(h, SW_RESTORE);
    PApplication::ProcessMessages();
}

bool IsMinimized(const PControl* form) {
    HWND h = Hwnd(form);
    return h && IsIconic(h);
}

bool IsActive(const PControl* form) {
    HWND h = Hwnd(form);
    return h && GetActiveWindow() == h;
}

bool IsTopMost(const PControl* form) {
    HWND h = Hwnd(form);
    return h && (GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

namespace {
BOOL CALLBACK CountVisible(HWND h, LPARAM count) {
    if (IsWindowVisible(h)) ++*reinterpret_cast<int*>(count);
    return TRUE;
}
}  // namespace

int VisibleTopLevelCount() {
    int n = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountVisible, reinterpret_cast<LPARAM>(&n));
    return n;
}

bool HasWindowIcon(const PControl* form) {
    HWND h = Hwnd(form);
    if (!h) return false;
    return SendMessageW(h, WM_GETICON, ICON_BIG, 0) != 0 || SendMessageW(h, WM_GETICON, ICON_SMALL, 0) != 0;
}

void ProcessEvents() { PApplication::ProcessMessages(); }

void Wait(int ms) {
    PumpUntil([] { return false; }, ms);
}

TImage Grab(PControl* control) {
    HWND h = Hwnd(control);
    if (!h) return {};
    PApplication::ProcessMessages();
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PApplication::ProcessMessages();
    const TPoint size = WindowSize(control);
    if (size.X <= 0 || size.Y <= 0) return {};

    void* bits = nullptr;
    HDC source = GetWindowDC(h);
    HDC mem = CreateCompatibleDC(source);
    HBITMAP bitmap = win32::TopDownDib(size.X, size.Y, bits);
    TImage out;
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(mem, bitmap);
        BitBlt(mem, 0, 0, size.X, size.Y, source, 0, 0, SRCCOPY);
        GdiFlush();
        out = OpaqueImage(size.X, size.Y, static_cast<const uint32_t*>(bits), size_t(size.X));
        SelectObject(mem, old);
    }
    if (bitmap) DeleteObject(bitmap);
    DeleteDC(mem);
    ReleaseDC(h, source);
    return out;
}

TPoint WindowSize(const PControl* control) {
    RECT wr{};
    if (HWND h = Hwnd(control)) GetWindowRect(h, &wr);
    return {int(wr.right - wr.left), int(wr.bottom - wr.top)};
}

void MouseMove(PControl* control, TPoint at, uint32_t shift, uint32_t held) {
    const TButton button = ButtonOfFlags(held);
    SendMouse(control, WM_MOUSEMOVE, button, at, shift, button);
    PApplication::ProcessMessages();
    // A window the pointer has left learns of it from the system's mouse
    // tracking a moment later; the move is complete once it has.
    HWND h = Hwnd(control);
    PumpUntil([h] { return !TrackedOtherThan(h); }, 3000);
}

void MouseWheel(PControl* control, TPoint at, int delta, uint32_t shift) {
    // The wheel message goes to the focus window with the point in screen
    // coordinates; the test aims it at the control itself.
    HWND h = Hwnd(control);
    if (!h) return;
    const POINT screen = ScreenPoint(h, at);
    SetCursorPos(int(screen.x), int(screen.y));
    HeldKeys keys(shift, 0);
    SendMessageW(h, WM_MOUSEWHEEL, WheelWParam(delta, MouseFlags(shift, 0)), Packed(screen));
    PApplication::ProcessMessages();
}

bool SendMouseButton(PControl* control, TMouseAct act, TButton button, TPoint at, uint32_t shift) {
    // The second press of a double click comes as the double-click message
    // in place of a press.
    const UINT first = act == TMouseAct::Press     ? WM_LBUTTONDOWN
                       : act == TMouseAct::Release ? WM_LBUTTONUP
                                                   : WM_LBUTTONDBLCLK;
    const UINT msg = ButtonMessage(first, button);
    const TButton held = act == TMouseAct::Release ? 0 : button;
    const bool stands = SendMouse(control, msg, held, at, shift, held);
    PApplication::ProcessMessages();
    return stands;
}

void MouseLeave(PControl*) { ParkPointer(); }

void ParkPointer() {
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    // The windows learn of the pointer's leaving from the system's mouse
    // tracking, which checks the pointer now and then.
    PumpUntil([] { return !TrackedOtherThan(nullptr); }, 3000);
}

void SendKeyStroke(PControl* control, int vk, uint32_t shift, bool press, bool release, const std::string* typed) {
    if (HWND h = Hwnd(control)) {
        const std::wstring chars = typed ? FromUtf8(*typed) : std::wstring();
        StrikeKey(h, vk, shift, press, release, typed ? &chars : nullptr);
    }
    PApplication::ProcessMessages();
}

bool TypeCharacter(PControl* control, char cp1251) {
    HWND h = Hwnd(control);
    if (!h) return false;
    const std::wstring typed = win32::Wide(std::string(1, cp1251));
    const wchar_t ch = typed.empty() ? L'?' : typed[0];
    const SHORT scan = VkKeyScanW(ch);
    if (scan == -1) {
        SendMessageW(h, WM_CHAR, WPARAM(ch), LPARAM(1));
    } else {
        uint32_t shift = 0;
        if (scan & kScanShift) shift |= MK_SHIFT;
        if (scan & kScanControl) shift |= MK_CONTROL;
        if (scan & kScanAlt) shift |= MK_ALT;
        // AltGr characters come as WM_CHAR, not as system characters.
        StrikeKey(h, scan & kScanKey, shift & ~uint32_t(MK_ALT), true, true, &typed);
    }
    PApplication::ProcessMessages();
    return IsWindow(h) != FALSE;
}

void ReplaceSelection(PControl* edit, const std::string& text) {
    HWND h = Hwnd(edit);
    if (!h) return;
    const std::wstring wide = win32::Wide(text);
    SendMessageW(h, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
    PApplication::ProcessMessages();
}

std::string ShownText(const PControl* control) {
    HWND h = Hwnd(control);
    if (!h) return {};
    const int n = GetWindowTextLengthW(h);
    std::wstring text(size_t(n) + 1, L'\0');
    const int got = GetWindowTextW(h, text.data(), n + 1);
    return win32::Narrow(text.c_str(), got);
}

int ShownLeftMargin(const PControl* edit) {
    HWND h = Hwnd(edit);
    return h ? int(LOWORD(SendMessageW(h, EM_GETMARGINS, 0, 0))) : 0;
}

bool ShowsMasked(const PControl* edit) {
    HWND h = Hwnd(edit);
    return h && SendMessageW(h, EM_GETPASSWORDCHAR, 0, 0) != 0;
}

void SetClipboardText(const std::string& utf8) {
    const std::wstring wide = FromUtf8(utf8);
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* p = GlobalLock(mem)) {
            std::memcpy(p, wide.c_str(), bytes);
            GlobalUnlock(mem);
            if (!SetClipboardData(CF_UNICODETEXT, mem)) GlobalFree(mem);
        } else {
            GlobalFree(mem);
        }
    }
    CloseClipboard();
}

// The counter stands between the platform edit and the system edit's
// procedure: it takes the place of the procedure the backend hands on to.
struct TEnterCounter::State {
    PControl* Edit = nullptr;
    WNDPROC Base = nullptr;
    int Count = 0;
};

namespace {

TEnterCounter::State* counting = nullptr;

LRESULT CALLBACK CountingProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    TEnterCounter::State* s = counting;
    if ((msg == WM_KEYDOWN && w == VK_RETURN) || (msg == WM_CHAR && w == L'\r')) ++s->Count;
    return CallWindowProcW(s->Base, h, msg, w, l);
}

}  // namespace

TEnterCounter::TEnterCounter(PControl* edit) : state_(std::make_unique<State>()) {
    if (counting || !edit || !edit->impl()->baseProc) return;
    state_->Edit = edit;
    state_->Base = edit->impl()->baseProc;
    counting = state_.get();
    edit->impl()->baseProc = CountingProc;
}

TEnterCounter::~TEnterCounter() {
    if (counting != state_.get()) return;
    if (state_->Edit->impl()->baseProc == CountingProc) state_->Edit->impl()->baseProc = state_->Base;
    counting = nullptr;
}

int TEnterCounter::Count() const { return state_->Count; }

}  // namespace plat::testkit
