// SPDX-License-Identifier: MIT
// fuzz_keypad: a keypad display text and a key sequence. The first byte is
// the length of the starting display text (what the user typed into the
// display), the bytes after it are that text, and every byte after that
// presses one button: its value modulo 19 is a key index 0..17, or 18 for
// "C". Each press must do what the keys do (append the caption, empty the
// display, or "=") and every result of "=" must be a text that the amount
// field's number filter accepts, because "=" sends it into the field. A
// wrong expression keeps the display as it was. The error box is answered
// silently.
#include <cstddef>
#include <cstdint>
#include <string>

#include "editfield/AcceptNumber.h"
#include "frame/hooks.h"
#include "keypad/KeypadLogic.h"

namespace {
void Check(bool ok) {
    if (!ok) __builtin_trap();
}

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

constexpr int ClearButton = keypad::KeyCount;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t typed = data[0] < size - 1 ? data[0] : size - 1;
    std::string display(reinterpret_cast<const char*>(data + 1), typed);
    for (size_t i = 1 + typed; i < size; ++i) {
        const int button = data[i] % (keypad::KeyCount + 1);
        if (button == ClearButton) {
            display.clear();
            continue;
        }
        const keypad::TKeyOutcome outcome = keypad::PressKey(display, button);
        switch (outcome.Action) {
            case keypad::TKeyAction::None: Check(button == keypad::EqualsKey && display.empty()); break;
            case keypad::TKeyAction::Append:
                Check(button != keypad::EqualsKey && outcome.Text == display + std::string(keypad::KeyCaption(button)));
                break;
            case keypad::TKeyAction::Rejected: Check(outcome.Text == display); break;
            case keypad::TKeyAction::Evaluate: {
                Check(button == keypad::EqualsKey);
                TData value;
                Check(AcceptNumber(Lower(outcome.Text), value));
                break;
            }
        }
        display = outcome.Text;  // None happens only on an empty display
    }
    return 0;
}
