// SPDX-License-Identifier: MIT
// fuzz_keypad: a keypad display text and a key sequence. The first byte is
// the length of the starting display text (what the user typed into the
// display), the bytes after it are that text, and every byte after that
// presses one button: its value modulo 19 is a key index 0..17, or 18 for
// "C". Each press must do what the keys do (append the key's own caption,
// by a table of this file, empty the display, or "="). "=" must agree with
// ormic-eval's evaluation of the same display: the same result text, or an
// error exactly where ormic-eval reports one, which keeps the display as it
// was. A result must be a text the amount field's number filter accepts,
// because "=" sends it into the field. A display made only of the keys'
// characters must moreover give what the reference evaluator
// (reference_arith.h) gives. The error box is answered silently.
#include <cstddef>
#include <cstdint>
#include <string>

#include "editfield/AcceptNumber.h"
#include "evaluator/evalCli.h"
#include "evaluator/keypadEval.h"
#include "frame/Share.h"
#include "frame/cp1251.h"
#include "frame/hooks.h"
#include "keypad/KeypadLogic.h"
#include "reference_arith.h"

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

// What each key types, bottom row first, as the keypad shows them.
constexpr const char* Typed[] = {"0", "1", "2", "3", ".", "=", "4", "5", "6",
                                 "7", "*", "(", "8", "9", "+", "-", "/", ")"};
static_assert(sizeof Typed / sizeof *Typed == keypad::KeyCount);

// "=" on `display` compared with ormic-eval and, where it applies, with the
// reference evaluator.
void CheckEquals(const std::string& display, const keypad::TKeyOutcome& outcome) {
    std::string line;
    const bool ok = EvalCliLine(Cp1251ToUtf8(display), 1, KeypadAngleFactor, line);
    if (outcome.Action == keypad::TKeyAction::Evaluate) {
        Check(ok && line == Cp1251ToUtf8(outcome.Text));
        TData value;
        Check(AcceptNumber(Lower(outcome.Text), value));
    } else {
        Check(outcome.Action == keypad::TKeyAction::Rejected && !ok && line.rfind("error: ", 0) == 0);
    }

    if (display.find_first_not_of("0123456789.+-*/()") != std::string::npos) return;
    try {
        const reference::TOutcome want = reference::Evaluate(display);
        if (want.What == reference::TOutcome::Value) {
            Check(outcome.Action == keypad::TKeyAction::Evaluate && outcome.Text == RealToStr(want.Result));
        } else {
            Check(outcome.Action == keypad::TKeyAction::Rejected);
        }
    } catch (const reference::TUnsure&) {}
}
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
        Check(keypad::KeyCaption(button) == Typed[button]);
        const keypad::TKeyOutcome outcome = keypad::PressKey(display, button);
        switch (outcome.Action) {
            case keypad::TKeyAction::None: Check(button == keypad::EqualsKey && display.empty()); break;
            case keypad::TKeyAction::Append:
                Check(button != keypad::EqualsKey && outcome.Text == display + Typed[button]);
                break;
            case keypad::TKeyAction::Rejected:
                Check(button == keypad::EqualsKey && outcome.Text == display);
                CheckEquals(display, outcome);
                break;
            case keypad::TKeyAction::Evaluate:
                Check(button == keypad::EqualsKey);
                CheckEquals(display, outcome);
                break;
        }
        display = outcome.Text;  // None happens only on an empty display
    }
    return 0;
}
