// SPDX-License-Identifier: MIT
// hooks: the defaults that work without a window system, and the setters
// the platform layer calls.
#include "frame/hooks.h"

#include <cstdio>
#include <utility>

#include "frame/cp1251.h"

namespace {
MessageBoxHook& BoxHook() {
    static MessageBoxHook hook;
    return hook;
}
MessageOwnerHook& OwnerHook() {
    static MessageOwnerHook hook;
    return hook;
}
ScreenDpiHook& DpiHook() {
    static ScreenDpiHook hook;
    return hook;
}
MessageBoxFilter& BoxFilter() {
    static MessageBoxFilter filter;
    return filter;
}
int g_cachedDpi = 0;  // 0 until first needed
}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) { BoxHook() = std::move(hook); }

void SetMessageBoxFilter(MessageBoxFilter filter) { BoxFilter() = std::move(filter); }

int ShowMessageBox(const TMessageBoxRequest& request) {
    // A copy: the filter may remove itself while it runs.
    if (const MessageBoxFilter filter = BoxFilter(); filter && filter(request)) return IDOK;
    if (BoxHook()) return BoxHook()(request);
    const std::string caption = Cp1251ToUtf8(request.Caption);
    const std::string text = Cp1251ToUtf8(request.Text);
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    return IDOK;
}

bool HasMessageBoxHook() { return static_cast<bool>(BoxHook()); }

void SetMessageOwnerHook(MessageOwnerHook hook) { OwnerHook() = std::move(hook); }

void* MessageOwner() { return OwnerHook() ? OwnerHook()() : nullptr; }

void SetScreenDpiHook(ScreenDpiHook hook) {
    DpiHook() = std::move(hook);
    // Forgets the kept answer, so the next ScreenDpi call asks the new hook.
    g_cachedDpi = 0;
}

int ScreenDpi() {
    // A hook that answers 0 is asked again on the next call, as 0 also marks an unknown value.
    if (g_cachedDpi == 0) g_cachedDpi = DpiHook() ? DpiHook()() : 96;
    return g_cachedDpi;
}
