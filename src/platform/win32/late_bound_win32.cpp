// SPDX-License-Identifier: MIT
// The late-bound system services: each library is loaded from the system
// folder by its full path (never from the program's folder or the current
// one, where another file of the same name could lie) on the first call
// that needs it, and stays loaded until the process ends.
#include "platform/win32/late_bound_win32.h"
// after the Windows headers
#include <oleacc.h>
#include <shellapi.h>

namespace plat::win32::late {

namespace {

// The system library `name` ("oleacc.dll"), loaded once; null when missing.
HMODULE SystemLibrary(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    const UINT n = GetSystemDirectoryW(folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return nullptr;
    std::wstring path(folder, n);
    path += L'\\';
    path += name;
    return LoadLibraryExW(path.c_str(), nullptr, 0);
}

// The entry point `name` of the library, typed as the declaration `Fn` the
// system header gives it; null when the library or the entry is missing.
template <class Fn>
Fn EntryPoint(HMODULE library, const char* name) {
    if (!library) return nullptr;
    // Through the generic function pointer type, which the compiler lets any
    // function pointer type be cast from and to.
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

constexpr wchar_t kOle32[] = L"ole32.dll", kOleAut32[] = L"oleaut32.dll", kOleAcc[] = L"oleacc.dll",
                  kShell32[] = L"shell32.dll";

// The library of that name, loaded on the first call for it.
template <const wchar_t* Name>
HMODULE Library() {
    static const HMODULE library = SystemLibrary(Name);
    return library;
}

}  // namespace

HRESULT CoInitializeEx(void* reserved, DWORD model) {
    static const auto fn = EntryPoint<decltype(&::CoInitializeEx)>(Library<kOle32>(), "CoInitializeEx");
    return fn ? fn(reserved, model) : E_NOTIMPL;
}

HRESULT CoDisconnectObject(IUnknown* object, DWORD reserved) {
    static const auto fn = EntryPoint<decltype(&::CoDisconnectObject)>(Library<kOle32>(), "CoDisconnectObject");
    return fn ? fn(object, reserved) : E_NOTIMPL;
}

HRESULT CreateStreamOnHGlobal(HGLOBAL memory, BOOL freeOnRelease, IStream** out) {
    static const auto fn = EntryPoint<decltype(&::CreateStreamOnHGlobal)>(Library<kOle32>(), "CreateStreamOnHGlobal");
    if (out) *out = nullptr;
    return fn ? fn(memory, freeOnRelease, out) : E_NOTIMPL;
}

BSTR SysAllocString(const OLECHAR* text) {
    static const auto fn = EntryPoint<decltype(&::SysAllocString)>(Library<kOleAut32>(), "SysAllocString");
    return fn ? fn(text) : nullptr;
}

HRESULT CreateStdAccessibleObject(HWND hwnd, LONG objectId, REFIID iid, void** out) {
    static const auto fn =
        EntryPoint<decltype(&::CreateStdAccessibleObject)>(Library<kOleAcc>(), "CreateStdAccessibleObject");
    if (out) *out = nullptr;
    return fn ? fn(hwnd, objectId, iid, out) : E_NOTIMPL;
}

LRESULT LresultFromObject(REFIID iid, WPARAM wParam, IUnknown* object) {
    static const auto fn = EntryPoint<decltype(&::LresultFromObject)>(Library<kOleAcc>(), "LresultFromObject");
    return fn ? fn(iid, wParam, object) : 0;
}

UINT ExtractIconExW(const wchar_t* file, int index, HICON* largeIcons, HICON* smallIcons, UINT count) {
    static const auto fn = EntryPoint<decltype(&::ExtractIconExW)>(Library<kShell32>(), "ExtractIconExW");
    if (largeIcons) *largeIcons = nullptr;
    if (smallIcons) *smallIcons = nullptr;
    return fn ? fn(file, index, largeIcons, smallIcons, count) : 0;
}

}  // namespace plat::win32::late
