// SPDX-License-Identifier: MIT
// Reading a program's windows as a screen reader reads them through MSAA:
// the client object of every window of a thread, with its name, role and
// state, for the Win32 build's accessibility tests (in the program's own
// process or from another one).
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// The COM and accessibility headers need the Windows ones first.
#include <ole2.h>
#include <oleacc.h>

#include <memory>
#include <string>
#include <vector>

namespace msaa {

struct Releaser {
    void operator()(IAccessible* a) const { a->Release(); }
};
using Acc = std::unique_ptr<IAccessible, Releaser>;

inline VARIANT Self() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

// A text the object gives (name, value, description, default action); "" for none.
inline std::wstring Text(IAccessible* a, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
    BSTR text = nullptr;
    if ((a->*get)(Self(), &text) != S_OK || !text) return L"";
    std::wstring out(text, SysStringLen(text));
    SysFreeString(text);
    return out;
}

// The role or the state; -1 when the object gives none.
inline long Number(IAccessible* a, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) {
    VARIANT v;
    VariantInit(&v);
    if ((a->*get)(Self(), &v) != S_OK || v.vt != VT_I4) return -1;
    return v.lVal;
}

struct Node {
    Acc acc;
    std::wstring name;
    long role = 0, state = 0;
    bool Shown() const { return !(state & STATE_SYSTEM_INVISIBLE); }
};

inline BOOL CALLBACK CollectWindow(HWND h, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(h);
    return TRUE;
}

// The client object of each top-level window of the thread and of every
// window inside one, as AccessibleObjectFromWindow gives it.
inline std::vector<Node> ReadThread(DWORD thread) {
    std::vector<HWND> tops, all;
    EnumThreadWindows(thread, CollectWindow, reinterpret_cast<LPARAM>(&tops));
    for (HWND top : tops) {
        all.push_back(top);
        EnumChildWindows(top, CollectWindow, reinterpret_cast<LPARAM>(&all));
    }
    std::vector<Node> nodes;
    for (HWND h : all) {
        IAccessible* a = nullptr;
        if (AccessibleObjectFromWindow(h, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&a)) != S_OK)
            continue;
        Node n;
        n.acc.reset(a);
        n.name = Text(a, &IAccessible::get_accName);
        n.role = Number(a, &IAccessible::get_accRole);
        n.state = Number(a, &IAccessible::get_accState);
        nodes.push_back(std::move(n));
    }
    return nodes;
}

}  // namespace msaa
