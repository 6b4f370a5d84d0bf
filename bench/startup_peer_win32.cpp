// SPDX-License-Identifier: MIT
// The peers of the start-up benchmark under Wine, plain Win32 programs
// built as ormic.exe is: startup_minimal.exe shows one empty window of the
// main window's size at (0, 0), painted in the colour given as its one
// argument ("#rrggbb"), until it is closed; startup_label.exe (built with
// STARTUP_PEER_LABEL) adds one static text control with a field's caption
// in ormic's font, since drawing any text loads a font that the empty window
// never needs. startup_gdiplus.exe (STARTUP_PEER_LABEL and
// STARTUP_PEER_GDIPLUS) is the labelled window as every program with drawn
// anti-aliased controls and themed system controls starts: version 6 of the
// common controls by its manifest, InitCommonControlsEx, and GDI+ started
// before the window is made.
#include <windows.h>

#include <cstdlib>

#ifdef STARTUP_PEER_GDIPLUS
#include <commctrl.h>
#include <objidl.h>

#include <gdiplus.h>
#endif

namespace {

LRESULT CALLBACK PeerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// "#rrggbb" as a COLORREF; the button face colour when absent or malformed.
COLORREF ColourOf(const char* text) {
    while (*text == ' ') ++text;
    if (*text != '#') return GetSysColor(COLOR_BTNFACE);
    char* end = nullptr;
    const unsigned long rgb = std::strtoul(text + 1, &end, 16);
    if (end != text + 7) return GetSysColor(COLOR_BTNFACE);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show) {
#ifdef STARTUP_PEER_GDIPLUS
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    ULONG_PTR gdiplus = 0;
    Gdiplus::GdiplusStartupInput gdiplusInput;
    if (Gdiplus::GdiplusStartup(&gdiplus, &gdiplusInput, nullptr) != Gdiplus::Ok) return 1;
#endif
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = PeerProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = CreateSolidBrush(ColourOf(commandLine));
    windowClass.lpszClassName = L"StartupPeer";
    if (!RegisterClassW(&windowClass)) return 1;
#if defined(STARTUP_PEER_GDIPLUS)
    const wchar_t* title = L"gdiplus";
#elif defined(STARTUP_PEER_LABEL)
    const wchar_t* title = L"labelled";
#else
    const wchar_t* title = L"minimal";
#endif
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, title, WS_OVERLAPPEDWINDOW, 0, 0, 437, 403, nullptr,
                                  nullptr, instance, nullptr);
    if (!window) return 1;
#ifdef STARTUP_PEER_LABEL
    HWND label = CreateWindowExW(0, L"STATIC", L"Сумма платежа", WS_CHILD | WS_VISIBLE, 30, 10, 120, 16, window,
                                 nullptr, instance, nullptr);
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif");
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
#endif
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
#ifdef STARTUP_PEER_GDIPLUS
    Gdiplus::GdiplusShutdown(gdiplus);
#endif
    return 0;
}
