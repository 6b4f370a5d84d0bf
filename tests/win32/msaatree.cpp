// SPDX-License-Identifier: MIT
// msaatree.exe TITLE [NAME...]: reads the program whose top-level window has
// the caption TITLE as a screen reader does, from this other process: for
// each NAME in turn it presses the shown push button of that name through
// its default action, then prints every object of the program's windows in
// UTF-8, one a line: its role, "shown" or "hidden", its name and its value,
// separated by tabs. Exit 1 when the window or a button is not found.
#include "msaa_tree.h"

#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& w) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), int(w.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.c_str(), int(w.size()), out.data(), n, nullptr, nullptr);
    return out;
}

const char* RoleName(long role) {
    switch (role) {
        case ROLE_SYSTEM_PUSHBUTTON: return "pushbutton";
        case ROLE_SYSTEM_GROUPING: return "grouping";
        case ROLE_SYSTEM_TEXT: return "text";
        case ROLE_SYSTEM_STATICTEXT: return "statictext";
        case ROLE_SYSTEM_CLIENT: return "client";
        default: return "other";
    }
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc < 2) return 2;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HWND window = nullptr;
    for (int i = 0; i < 100 && !window; ++i, Sleep(100)) window = FindWindowW(nullptr, argv[1]);
    if (!window) return 1;
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    for (int step = 2; step < argc; ++step) {
        bool pressed = false;
        for (const msaa::Node& n : msaa::ReadThread(thread)) {
            if (pressed || n.role != ROLE_SYSTEM_PUSHBUTTON || n.name != argv[step] || !n.Shown()) continue;
            pressed = n.acc->accDoDefaultAction(msaa::Self()) == S_OK;
        }
        if (!pressed) {
            std::printf("no shown button %s to press\n", Utf8(argv[step]).c_str());
            return 1;
        }
        Sleep(200);
    }
    for (const msaa::Node& n : msaa::ReadThread(thread)) {
        std::printf("%s\t%s\t%s\t%s\n", RoleName(n.role), n.Shown() ? "shown" : "hidden", Utf8(n.name).c_str(),
                    Utf8(msaa::Text(n.acc.get(), &IAccessible::get_accValue)).c_str());
    }
    return 0;
}
