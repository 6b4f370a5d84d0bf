// SPDX-License-Identifier: MIT
// The DLL's own functions: the entry point (the class registered at load),
// OrmicInit and OrmicRunDemo.
#include <string>
#include <vector>

#include "api/win32/AmountControl.h"
#include "app/entry.h"
// after the project's headers: they bring in the Windows headers
#include "ormic/ormic_win32.h"
// after the Windows headers
#include <shellapi.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
    // Registering a class is cheap and safe here; the platform (GDI+, the
    // common controls) starts with the first control or OrmicInit.
    if (reason == DLL_PROCESS_ATTACH) ormic::detail::RegisterAmountEditClass();
    // Unloaded by FreeLibrary (not at process end): the class goes with the
    // window procedure it names.
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) ormic::detail::UnregisterAmountEditClass();
    return TRUE;
}

extern "C" BOOL WINAPI OrmicInit(void) {
    try {
        if (!ormic::detail::RegisterAmountEditClass()) return FALSE;
        ormic::detail::StartAmountControls();
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

extern "C" int WINAPI OrmicRunDemo(LPCWSTR commandLine) {
    // The arguments in the system's ANSI code page, as a program's main
    // receives them.
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(commandLine && *commandLine ? commandLine : L"ormic", &count);
    std::vector<std::string> args;
    for (int i = 0; wide && i < count; ++i) {
        const int n = WideCharToMultiByte(CP_ACP, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string a(size_t(n > 0 ? n : 1), '\0');
        if (n > 0) WideCharToMultiByte(CP_ACP, 0, wide[i], -1, a.data(), n, nullptr, nullptr);
        a.resize(a.size() - 1);
        args.push_back(std::move(a));
    }
    if (wide) LocalFree(wide);
    if (args.empty()) args.emplace_back("ormic");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return RunProgram(static_cast<int>(args.size()), argv.data());
}
