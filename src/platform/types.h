// SPDX-License-Identifier: MIT
// Plain value types of the platform layer: rectangles, points, message and key
// numbers, mouse and shift flags. Nothing here depends on a toolkit.
#pragma once

#include <cstdint>

namespace plat {

// A Windows-style rectangle: right and bottom are exclusive.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TPoint {
    int X = 0, Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Message numbers. They keep the Win32 values so that the components speak
// the numbers they were designed with; the Qt layer translates its events
// into these.
enum : uint32_t {
    WM_MOVE = 0x0003,
    WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006,
    WM_SETFOCUS = 0x0007,
    WM_KILLFOCUS = 0x0008,
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_ERASEBKGND = 0x0014,
    WM_SHOWWINDOW = 0x0018,
    WM_WINDOWPOSCHANGING = 0x0046,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_SYSCOMMAND = 0x0112,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_RBUTTONDBLCLK = 0x0206,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
    WM_MBUTTONDBLCLK = 0x0209,
    WM_MOUSEWHEEL = 0x020A,
    WM_MOUSELEAVE = 0x02A3,
    WM_PRINTCLIENT = 0x0318,
    WM_USER = 0x0400,
    // Private: re-place a child by its anchors (sent by a resized parent).
    EVENT_RELAYOUT = 0xA000,
};

// A point packed into a message's lParam: x in the low 16 bits, y in the high
// 16 bits, each as its two's-complement 16-bit pattern.
inline intptr_t PackPoint(int x, int y) {
    return static_cast<intptr_t>(static_cast<uint32_t>(static_cast<uint16_t>(x)) |
                                 (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16));
}

// A key message's lParam: a repeat count of 1, the scan code's low byte in
// bits 16 to 23, the extended-key flag in bit 24, Alt held in bit 29, the
// key's previous state in bit 30 (down for a repeat and for a release) and
// the transition in bit 31 (set for a release).
inline intptr_t KeyLParam(uint32_t scanCode, bool extended, bool alt, bool repeat, bool release) {
    uint32_t l = 1u | ((scanCode & 0xFFu) << 16);
    if (extended) l |= 1u << 24;
    if (alt) l |= 1u << 29;
    if (repeat || release) l |= 1u << 30;
    if (release) l |= 1u << 31;
    return static_cast<intptr_t>(l);
}

// WM_SYSCOMMAND parameters that start moving a window: the system menu's
// Move, and the drag by the caption (the low four bits carry no command).
constexpr uint32_t SC_MOVE = 0xF010;
constexpr uint32_t SC_DRAGMOVE = 0xF012;

// Window style bits (Win32 numbers), as SetWindowStyle takes them.
enum : uint32_t {
    WS_CHILD = 0x40000000,
    WS_VISIBLE = 0x10000000,
    WS_CLIPSIBLINGS = 0x04000000,
    WS_CLIPCHILDREN = 0x02000000,
    WS_CAPTION = 0x00C00000,  // title bar and border
    WS_BORDER = 0x00800000,
    WS_DLGFRAME = 0x00400000,
    WS_SYSMENU = 0x00080000,
    WS_THICKFRAME = 0x00040000,  // the sizing frame
    WS_MINIMIZEBOX = 0x00020000,
    WS_MAXIMIZEBOX = 0x00010000,
    WS_TABSTOP = 0x00010000,  // the same bit, for child windows
    WS_OVERLAPPEDWINDOW = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
};

// Extended window style bits (Win32 numbers).
enum : uint32_t {
    WS_EX_DLGMODALFRAME = 0x00000001,
    WS_EX_TOOLWINDOW = 0x00000080,  // no task-bar button, a small caption
    WS_EX_WINDOWEDGE = 0x00000100,
    WS_EX_CLIENTEDGE = 0x00000200,
    WS_EX_STATICEDGE = 0x00020000,
};

// lParam of WM_WINDOWPOSCHANGING points to this record; a handler may change
// Width and Height before the change is applied.
constexpr uint32_t SWP_NOSIZE = 0x0001;
constexpr uint32_t SWP_NOMOVE = 0x0002;
struct TWindowPos {
    int X = 0, Y = 0, Width = 0, Height = 0;
    uint32_t Flags = 0;
};

// Mouse buttons as the notifications carry them.
enum : int { MB_LEFT = 1, MB_RIGHT = 2, MB_MIDDLE = 3 };

// Shift state: Win32 MK_ button and key flags.
enum : uint32_t {
    MK_LBUTTON = 0x0001,
    MK_RBUTTON = 0x0002,
    MK_SHIFT = 0x0004,
    MK_CONTROL = 0x0008,
    MK_MBUTTON = 0x0010,
    MK_ALT = 0x0020,  // not a Win32 flag; kept apart from the button bits
};

// The message of a button's press, release or double click: `leftMessage`
// (WM_LBUTTONDOWN, WM_LBUTTONUP or WM_LBUTTONDBLCLK) is the left button's,
// the right and middle buttons' messages stand three and six after it.
constexpr uint32_t ButtonMessage(uint32_t leftMessage, int button) {
    return leftMessage + 3u * static_cast<uint32_t>(button - MB_LEFT);
}
// The MK_ flag of a button; 0 for none.
constexpr uint32_t ButtonFlag(int button) {
    constexpr uint32_t kFlags[] = {0, MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
    return button >= MB_LEFT && button <= MB_MIDDLE ? kFlags[button] : 0;
}
// The button of the first button flag in `flags` (left, right, middle); 0
// for none.
constexpr int ButtonOfFlags(uint32_t flags) {
    return (flags & MK_LBUTTON) ? MB_LEFT : (flags & MK_RBUTTON) ? MB_RIGHT : (flags & MK_MBUTTON) ? MB_MIDDLE : 0;
}
// WM_MOUSEWHEEL's wParam: the turn (120 a notch, held within 16 bits) in
// the high word, the MK_ flags in the low word.
constexpr uintptr_t WheelWParam(int delta, uint32_t flags) {
    const int held = delta < -32768 ? -32768 : delta > 32767 ? 32767 : delta;
    return (static_cast<uintptr_t>(static_cast<uint16_t>(static_cast<int16_t>(held))) << 16) | (flags & 0xFFFFu);
}

// Virtual key codes (Win32 numbers). Letters and digits use their upper-case
// ASCII codes, as on Win32.
enum : int {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_NUMPAD0 = 0x60,
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70,
    VK_F4 = 0x73,
    VK_F5 = 0x74,
    VK_OEM_PLUS = 0xBB,
    VK_OEM_COMMA = 0xBC,
    VK_OEM_MINUS = 0xBD,
    VK_OEM_PERIOD = 0xBE,
    // The remaining keys of a US keyboard, so that every key has its code.
    VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14,
    VK_SNAPSHOT = 0x2C,
    VK_LWIN = 0x5B,
    VK_APPS = 0x5D,
    VK_F12 = 0x7B,  // F1 .. F12 are consecutive
    VK_NUMLOCK = 0x90,
    VK_SCROLL = 0x91,
    VK_OEM_1 = 0xBA,  // ; :
    VK_OEM_2 = 0xBF,  // / ?
    VK_OEM_3 = 0xC0,  // ` ~
    VK_OEM_4 = 0xDB,  // [ {
    VK_OEM_5 = 0xDC,  // \ |
    VK_OEM_6 = 0xDD,  // ] }
    VK_OEM_7 = 0xDE,  // ' "
};

// Docking of a child inside its parent's client area.
enum class TAlign : uint8_t { None = 0, Left = 1, Top = 2, Right = 3, Bottom = 4, Fill = 5 };

// One mouse notification.
struct TMouseData {
    int Button = 0;      // MB_LEFT, MB_RIGHT, MB_MIDDLE; 0 for moves
    uint32_t Shift = 0;  // MK_ flags; for wheel messages the whole wParam (delta << 16 | flags)
    int X = 0, Y = 0;    // client coordinates
};

}  // namespace plat
