// SPDX-License-Identifier: MIT
// System services the program needs only for some requests, bound on the
// first such request instead of at start: the accessibility objects a
// screen reader asks for (oleacc, with COM's ole32 and oleaut32), the
// memory stream a picture is decoded from (ole32) and the shell's icons
// (shell32). A program nobody reads with a screen reader, that
// shows no system icon, never loads these libraries. Each call answers as
// the system's would fail when its library or entry point cannot be had.
#pragma once

#include "platform/win32/win32_impl.h"
// after the Windows headers
#include <ole2.h>

namespace plat::win32::late {

HRESULT CoInitializeEx(void* reserved, DWORD model);
HRESULT CoDisconnectObject(IUnknown* object, DWORD reserved);
HRESULT CreateStreamOnHGlobal(HGLOBAL memory, BOOL freeOnRelease, IStream** out);
// A null string when the library cannot be had, as when memory runs out.
BSTR SysAllocString(const OLECHAR* text);
HRESULT CreateStdAccessibleObject(HWND hwnd, LONG objectId, REFIID iid, void** out);
// 0 (no object handed over) when the library cannot be had.
LRESULT LresultFromObject(REFIID iid, WPARAM wParam, IUnknown* object);
// 0 icons when the library cannot be had.
UINT ExtractIconExW(const wchar_t* file, int index, HICON* largeIcons, HICON* smallIcons, UINT count);

}  // namespace plat::win32::late
