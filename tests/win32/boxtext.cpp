// SPDX-License-Identifier: MIT
// boxtext.exe CAPTION: waits up to ten seconds for a top-level window with
// that caption (a message box of another program) and prints the texts of
// its static controls in UTF-8, one a line. Exit 1 when no such window came.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t* w) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n > 0 ? n - 1 : 0), '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, w, -1, out.data(), n, nullptr, nullptr);
    return out;
}

BOOL CALLBACK PrintStatic(HWND child, LPARAM) {
    wchar_t cls[64] = {};
    GetClassNameW(child, cls, 64);
    if (lstrcmpiW(cls, L"Static") != 0) return TRUE;
    wchar_t text[1024] = {};
    GetWindowTextW(child, text, 1024);
    if (text[0]) std::printf("%s\n", Utf8(text).c_str());
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const int n = MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, nullptr, 0);
    std::wstring caption(size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, caption.data(), n);
    for (int i = 0; i < 100; ++i) {
        if (HWND box = FindWindowW(nullptr, caption.c_str())) {
            EnumChildWindows(box, PrintStatic, 0);
            return 0;
        }
        Sleep(100);
    }
    return 1;
}
