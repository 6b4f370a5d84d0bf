// SPDX-License-Identifier: MIT
// The control tests' form: the dialog of control_test.rc with two amount
// fields, what its parent heard, and the helpers that drive it through the
// dialog's own loop (IsDialogMessage), as a Win32 program does.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "control_test_ids.h"
#include "ormic/ormic_win32.h"

namespace control_test {

// What the dialog heard.
struct THeard {
    int changed[2] = {0, 0};  // OAN_VALUECHANGED of the first and the second field
    int shown = 0, hidden = 0;
    int closed = 0;  // IDOK or IDCANCEL: the dialog would have ended
    int notified = 0;
    ORMICERROR notice{};
    LRESULT notifyAnswer = 0;  // the parent's answer to OAN_EXPRESSIONERROR
};
inline THeard heard;

inline INT_PTR CALLBACK FormProc(HWND dialog, UINT msg, WPARAM w, LPARAM l) {
    switch (msg) {
        case WM_INITDIALOG: return TRUE;
        case WM_COMMAND: {
            const int id = LOWORD(w);
            const UINT code = HIWORD(w);
            if ((id == IDC_FIRST || id == IDC_SECOND) && code == OAN_VALUECHANGED) ++heard.changed[id - IDC_FIRST];
            if (code == OAN_KEYPADSHOWN) ++heard.shown;
            if (code == OAN_KEYPADHIDDEN) ++heard.hidden;
            if ((id == IDOK || id == IDCANCEL) && code == BN_CLICKED) ++heard.closed;
            return TRUE;
        }
        case WM_NOTIFY: {
            const auto* note = reinterpret_cast<const NMORMICERROR*>(l);
            if (note->hdr.code != OAN_EXPRESSIONERROR) return FALSE;
            ++heard.notified;
            heard.notice = note->error;
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, heard.notifyAnswer);
            return TRUE;
        }
        default: return FALSE;
    }
}

// Messages of the thread for `ms` milliseconds, through the dialog's loop.
inline void Pump(HWND dialog, int ms = 60) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (dialog && IsDialogMessageW(dialog, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(2);
    } while (std::chrono::steady_clock::now() < end);
}

// A key pressed on the focused window, as the system queues it (its
// character comes from TranslateMessage); with Shift held when asked.
inline void Key(HWND dialog, UINT vk, bool shift = false) {
    BYTE keys[256];
    GetKeyboardState(keys);
    const BYTE before = keys[VK_SHIFT];
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    const LPARAM scan = LPARAM(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(GetFocus(), WM_KEYDOWN, vk, scan | 1);
    Pump(dialog);
    PostMessageW(GetFocus(), WM_KEYUP, vk, scan | 0xC0000001);
    Pump(dialog);
    keys[VK_SHIFT] = before;
    SetKeyboardState(keys);
}

// Characters typed into the focused window.
inline void Type(HWND dialog, const wchar_t* text) {
    for (; *text; ++text) {
        PostMessageW(GetFocus(), WM_CHAR, *text, 1);
        Pump(dialog, 30);
    }
}

inline bool Within(HWND control) {
    HWND f = GetFocus();
    return f && (f == control || IsChild(control, f));
}

inline BOOL CALLBACK FindEdit(HWND h, LPARAM out) {
    wchar_t cls[16] = {};
    GetClassNameW(h, cls, 16);
    if (lstrcmpiW(cls, L"Edit") != 0) return TRUE;
    *reinterpret_cast<HWND*>(out) = h;
    return FALSE;
}
inline HWND EditOf(HWND control) {
    HWND edit = nullptr;
    EnumChildWindows(control, FindEdit, reinterpret_cast<LPARAM>(&edit));
    return edit;
}

inline double ValueOf(HWND control) {
    double v = -12345.0;
    EXPECT_TRUE(SendMessageW(control, OAM_GETVALUE, 0, reinterpret_cast<LPARAM>(&v)));
    return v;
}

inline std::wstring TextOf(HWND control) {
    wchar_t text[64] = {};
    GetWindowTextW(control, text, 64);
    return text;
}

// Answers every "String-Debug" box that opens while it lives and counts
// them, so that a box the host should not see fails a test instead of
// stopping it.
class TBoxWatch {
public:
    TBoxWatch()
        : thread([this] {
              while (!stop) {
                  if (HWND box = FindWindowW(nullptr, L"String-Debug")) {
                      ++boxes;
                      SendMessageW(box, WM_COMMAND, IDOK, 0);
                      Sleep(100);
                  }
                  Sleep(20);
              }
          }) {}
    ~TBoxWatch() {
        stop = true;
        thread.join();
    }
    std::atomic<int> boxes{0};

private:
    std::atomic<bool> stop{false};
    std::thread thread;
};

class Form : public ::testing::Test {
protected:
    void SetUp() override {
        CoInitialize(nullptr);
        ASSERT_TRUE(OrmicInit());
        heard = THeard{};
        dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_FORM), nullptr, FormProc, 0);
        ASSERT_NE(dialog, nullptr);
        first = GetDlgItem(dialog, IDC_FIRST);
        second = GetDlgItem(dialog, IDC_SECOND);
        button = GetDlgItem(dialog, IDOK);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        ShowWindow(dialog, SW_SHOW);
        SetForegroundWindow(dialog);
        Pump(dialog, 200);
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
        Pump(dialog);
    }
    void TearDown() override {
        if (dialog) DestroyWindow(dialog);
        Pump(nullptr);
        CoUninitialize();
    }
    // Opens the keypad with F4 from the focused field.
    void OpenKeypad(HWND field) {
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
        Pump(dialog);
        Key(dialog, VK_F4);
        Pump(dialog, 150);
    }
    HWND dialog = nullptr, first = nullptr, second = nullptr, button = nullptr;
};

}  // namespace control_test
