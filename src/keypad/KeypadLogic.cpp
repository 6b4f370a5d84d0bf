// SPDX-License-Identifier: MIT
// Key table and key handling of the calculator keypad.
#include "keypad/KeypadLogic.h"

#include <array>

#include "evaluator/keypadEval.h"

namespace keypad {
namespace {

constexpr std::array<std::string_view, KeyCount> Captions = {
    "0", "1", "2", "3", ".", "=",  // bottom row
    "4", "5", "6", "7", "*", "(",  // middle row
    "8", "9", "+", "-", "/", ")",  // row under the display
};

}  // namespace

std::string_view KeyCaption(int index) {
    if (index < 0 || index >= KeyCount) return {};
    return Captions[static_cast<size_t>(index)];
}

TKeyOutcome PressKey(const std::string& display, int index) {
    if (index < 0 || index >= KeyCount) return {};
    if (index != EqualsKey) return {TKeyAction::Append, display + std::string(KeyCaption(index))};
    if (display.empty()) return {};
    TKeypadOutcome result = KeypadEvaluate(display);
    if (!result.Ok()) return {TKeyAction::Rejected, display};
    return {TKeyAction::Evaluate, result.Text};
}

}  // namespace keypad
