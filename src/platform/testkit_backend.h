// SPDX-License-Identifier: MIT
// What each backend's test kit supplies to the shared part (testkit.cpp).
// Only the test kits include this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/testkit.h"

namespace plat::testkit {

// The outer size of the control's window, border included: the size of
// Grab's picture. Zero for a control without a window.
TPoint WindowSize(const PControl* control);

// A picture from rows of 0x??RRGGBB pixels (`stride` pixels apart, the top
// row first), every pixel opaque: the screen has no alpha.
TImage OpaqueImage(int width, int height, const uint32_t* rows, size_t stride);

// Lets the window system handle its messages, round after round with a
// rest of a few milliseconds between, until `done` answers true or `ms`
// milliseconds have passed. Answers whether `done` came true.
bool PumpUntil(const std::function<bool()>& done, int ms);

// What one mouse-button event of the test kit is: a press, a release, or
// the second press of a double click.
enum class TMouseAct { Press, Release, DoubleClick };
// Delivers one button event at `at` (window coordinates) to the control as
// the window system delivers real input, then lets the window system handle
// what it led to. Answers whether the control's window still stands after
// it: false when the event destroyed it (the control is not touched again).
bool SendMouseButton(PControl* control, TMouseAct act, TButton button, TPoint at, uint32_t shift);

// Delivers the press of `vk` (with the characters it types: `typed`, UTF-8,
// where given, else what the key types in the test's layout) when `press`
// is set, then its release when `release` is set, `shift` held; a release
// does not follow a press that destroyed the control's window.
void SendKeyStroke(PControl* control, int vk, uint32_t shift, bool press, bool release, const std::string* typed);
// Types one character (code page 1251) as the keyboard types it. Answers
// whether the control's window still stands after it.
bool TypeCharacter(PControl* control, char ch);

}  // namespace plat::testkit
