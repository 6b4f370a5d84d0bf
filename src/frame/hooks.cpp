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
}  // namespace

// Share.cpp: forgets the cached resolution when a new source is installed.
void ResetCachedScreenDpi();

void SetMessageBoxHook(MessageBoxHook hook) { BoxHook() = std::move(hook); }

int ShowMessageBox(const TMessageBoxRequest& request) {
  if (BoxHook()) return BoxHook()(request);
  const std::string caption = Cp1251ToUtf8(request.Caption);
  const std::string text = Cp1251ToUtf8(request.Text);
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  std::fflush(stderr);
  return IDOK;
}

void SetMessageOwnerHook(MessageOwnerHook hook) { OwnerHook() = std::move(hook); }

void* MessageOwner() { return OwnerHook() ? OwnerHook()() : nullptr; }

void SetScreenDpiHook(ScreenDpiHook hook) {
  DpiHook() = std::move(hook);
  ResetCachedScreenDpi();
}

int ScreenDpi() { return DpiHook() ? DpiHook()() : 96; }
