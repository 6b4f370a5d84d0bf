// SPDX-License-Identifier: MIT
// ErrorRoute: the controls' list, the filter and the two reports.
#include <algorithm>
#include <string>
#include <vector>

#include "api/win32/TextCodec.h"
// after the project's headers
#include "api/win32/ErrorRoute.h"

namespace ormic::detail {

namespace {

struct TRouted {
    HWND Control;
    std::function<bool(const TExpressionError&)> Take;
    HWND Keypad;
    std::function<bool()> Shown;
    std::function<bool()> Committing;
};

std::vector<TRouted>& Routed() {
    static std::vector<TRouted> list;
    return list;
}

// The control that is evaluating: the one whose field commits an
// operator-first text; else the one whose keypad window is active or holds
// the focus; failing that, the only one with its keypad open. None when
// that does not tell.
const TRouted* Evaluating() {
    for (const TRouted& r : Routed())
        if (r.Committing()) return &r;
    HWND active = GetActiveWindow();
    HWND focus = GetFocus();
    const TRouted* open = nullptr;
    int openCount = 0;
    for (const TRouted& r : Routed()) {
        if (r.Keypad && (active == r.Keypad || (focus && (focus == r.Keypad || IsChild(r.Keypad, focus))))) return &r;
        if (r.Shown()) {
            open = &r;
            ++openCount;
        }
    }
    return openCount == 1 ? open : nullptr;
}

void Fill(ORMICERROR& out, const TExpressionError& error) {
    out.line = error.Line;
    out.column = error.Column;
    const std::wstring message = WideOfUtf8(error.Message);
    const size_t n = std::min<size_t>(message.size(), ORMIC_ERROR_TEXT_SIZE - 1);
    message.copy(out.message, n);
    out.message[n] = L'\0';
}

}  // namespace

ORMICERRORPROC TErrorHandler::Install(ORMICERRORPROC proc, void* context) {
    const ORMICERRORPROC before = Proc;
    Proc = proc;
    Context = proc ? context : nullptr;
    return before;
}

bool TErrorHandler::Report(HWND window, int id, const TExpressionError& error) const {
    // Taken before the parent hears of it: its answer may destroy the control.
    const ORMICERRORPROC proc = Proc;
    void* const context = Context;
    NMORMICERROR note{};
    note.hdr.hwndFrom = window;
    note.hdr.idFrom = UINT_PTR(id);
    note.hdr.code = OAN_EXPRESSIONERROR;
    Fill(note.error, error);
    if (HWND parent = GetParent(window)) {
        if (SendMessageW(parent, WM_NOTIFY, WPARAM(id), reinterpret_cast<LPARAM>(&note)) != 0) return true;
    }
    if (!proc || !IsWindow(window)) return false;
    proc(window, &note.error, context);
    return true;
}

void InstallErrorRoute() {
    InstallExpressionErrorFilter([](const TExpressionError& error, const TMessageBoxRequest&) {
        const TRouted* r = Evaluating();
        if (!r) return false;
        // The list may change under the report (a handler that destroys a
        // control): the report works on a copy of the entry's function.
        const auto take = r->Take;
        return take(error);
    });
}

void RegisterControl(HWND control, std::function<bool(const TExpressionError&)> take, HWND keypad,
                     std::function<bool()> shown, std::function<bool()> committing) {
    Routed().push_back({control, std::move(take), keypad, std::move(shown), std::move(committing)});
}

void UnregisterControl(HWND control) {
    std::erase_if(Routed(), [control](const TRouted& r) { return r.Control == control; });
}

}  // namespace ormic::detail
