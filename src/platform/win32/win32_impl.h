// SPDX-License-Identifier: MIT
// Private state of a PControl over a Win32 window, and the helpers the
// Win32 implementation files share. Only platform/win32/ includes this.
#pragma once

// The project's headers come before the Windows headers: their names (the
// message, key and flag numbers) would otherwise be taken by the macros.
// A file of this backend includes this header after every other one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/Share.h"
#include "frame/hooks.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/control_core.h"
#include "platform/dock.h"
#include "platform/gdiplus.h"
#include "platform/hintwindow.h"
#include "platform/iconfile.h"
#include "platform/image.h"
#include "platform/lifetime.h"
#include "platform/types.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

// The Windows headers define these as macros for their W/A forms; the
// platform layer's own methods carry the plain names.
#undef DrawText
#undef TextOut
#undef CreateWindow
#undef GetProp
#undef SetProp
// The message-box flag of the same name would stand in for the platform's
// right-button code (plat::MB_RIGHT) wherever the backend names it.
#undef MB_RIGHT

namespace plat::win32 {

// Code page 1251 <-> UTF-16.
std::wstring Wide(const std::string& cp1251);
std::string Narrow(const wchar_t* text, int length = -1);

// 0x00BBGGRR with system-colour references resolved.
COLORREF Colour(uint32_t color);

// A font handle for a font record at a DPI, its pixel height scaled from 96
// DPI (cached by record and DPI; never freed before exit).
HFONT FontHandle(const TFontRec& font, int dpi = 96);

// A 32-bit top-down DIB section of width x height pixels; `bits` gets its
// rows, the top one first (null when it cannot be made).
HBITMAP TopDownDib(int width, int height, void*& bits);
// A 32-bit top-down DIB section holding the image (premultiplied for GDI).
HBITMAP BitmapOf(const PImage& image);
HICON IconOf(const PImage& image);

// The control of a window, or none.
PControl* ControlOf(HWND hwnd);
HWND WindowOf(const PControl* control);
// The window has gone: ControlOf answers none for it from now on.
void ForgetWindow(HWND hwnd);
// Gives the window these style and extended style bits and has the system
// recompute its frame (SetWindowPos with `frameFlags`); false, with nothing
// done, when the window has these bits already. Such a pass changes
// nothing and is not cheap: under Wine a frame pass over a top-level window
// costs milliseconds of work with the X server.
bool SetFrameStyle(HWND hwnd, LONG_PTR style, LONG_PTR exStyle, UINT frameFlags);

// The canvas over a device context (not owned), taking logical coordinates
// and drawing them scaled to `dpi`.
std::unique_ptr<PCanvas> MakeCanvas(HDC dc, const TFontRec* font, uint32_t brush, int dpi = 96);
// The DPI a canvas draws at.
int DpiOf(const PCanvas& canvas);
HDC DcOf(const PCanvas& canvas);

// The module this code is linked into (the program, or the DLL holding it):
// its window classes are registered and its windows made under it.
HINSTANCE ModuleInstance();

// Starts GDI+ once per process (application start-up); shut down at exit.
void StartGdiPlus();

// The module's window procedure for every window class it registers.
LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
// The procedure of sub-classed system controls (edit, button).
LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
// WM_PRINTCLIENT to a system control's own procedure, the device context's
// state (clipping, origins, objects) kept as it was.
LRESULT PrintSystemControl(WNDPROC proc, HWND hwnd, HDC dc, LPARAM flags);

// --- accessibility (access_win32.cpp) ---
class ControlAccessible;
// WM_GETOBJECT: the control's IAccessible for OBJID_CLIENT, made on the
// first request; answers false for every other object (the system's own).
bool AnswerGetObject(PControl::Impl* d, WPARAM w, LPARAM l, LRESULT& out);

}  // namespace plat::win32

namespace plat {

struct PControl::Impl : ControlCore {
    HWND hwnd = nullptr;
    WNDPROC baseProc = nullptr;  // the system class's procedure (edit, button)
    int depth = 0;               // dispatches of this control on the stack
    std::vector<std::function<void()>> watchers;

    HBRUSH brush = nullptr;
    uint32_t brushColor = 0xFFFFFFFFu;
    int cursorId = 0;

    HWND labelledBy = nullptr;  // the label's window, looked up while it lives

    HBITMAP iconBitmap = nullptr;
    HICON windowIcon = nullptr;
    std::vector<PImage> iconLarger;  // the icon's larger drawings, for the DPI

    // The DPI the window's device pixels are at; the control's lengths are
    // logical (96 DPI) and scaled by it (dpi_win32.h).
    int dpi = 96;

    bool mouseInside = false;

    // --- accessibility: the object handed to screen readers, owned by the
    // control and disconnected when its window goes ---
    win32::ControlAccessible* accessible = nullptr;

    static void FreeControl(PControl* c) { delete c; }
    // A control of `kind` in `parent`; a child control without a parent
    // control goes into the foreign window `host` (host_win32.h).
    static PControl* Create(TControlKind kind, PControl* parent, const std::string& className, HWND host = nullptr);
    bool TopLevel() const override { return kind == TControlKind::Form && !parent; }
    void CloseByDefault() override;
    // The limits are read when the window asks for them (WM_GETMINMAXINFO).
    void ApplySizeLimits() override {}
    TPoint ClientOrigin() const override;
    void EnterDispatch() override { ++depth; }
    void LeaveDispatch() override {
        if (--depth == 0 && released) FreeControl(self);
    }
    HBRUSH Brush();
    void ApplyStyle();

    // --- life, text and state (control_win32.cpp) ---
    void DestroyNative() override;
    void ShowText(const std::string& text) override;
    bool ReadText(std::string& out) const override;
    void ApplyColor() override;
    void ApplyFont() override;
    void AutoSizeNow() override;
    void Repaint() override;
    void ApplyIcon(const std::vector<PImage>& larger) override;
    void ApplyTextAlign() override;
    void ApplyMargins() override;
    void ApplyPasswordChar() override;

    // --- keys, focus and painting: what this backend supplies ---
    bool ReadSelection(int& start, int& end, int& length) const override;  // selection_win32.cpp
    void SelectRange(int start, int end) override;                         // selection_win32.cpp
    void ApplyTabStop() override;                                          // focus_win32.cpp
    void ApplyFocusable() override {}                                      // a window refuses the focus in SetFocus
    bool SendThroughWindow(uint32_t id, uintptr_t wParam, intptr_t lParam, intptr_t& result) override;
    bool NoteMouseInside() override;                            // messages_win32.cpp, as the two below
    bool ParentShowsThrough() const override { return false; }  // a child window sees no parent pixels
    void PaintOwnFace(PCanvas& canvas) override;
    TPoint ClientOriginInParent() const override;
    void SendClickThroughWindow(uint32_t id, int x, int y) override;  // control_win32.cpp
    void AnnounceAccessState() override;                              // access_win32.cpp
    // The object of WM_GETOBJECT reads the name and description when asked.
    void ApplyAccessText() override {}
};

}  // namespace plat
