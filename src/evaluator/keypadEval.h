// SPDX-License-Identifier: MIT
// keypadEval: evaluates a text the way the keypad's "=" does, through the
// public interface (ormic/evaluate.h, libormic-eval): a fresh evaluation of
// the display text, its value as the display shows it. A wrong text shows
// the evaluator's error box (through ShowDebugText) before this returns, and
// yields an empty text.
#pragma once

#include <cstdint>
#include <string>

// The angle unit of the keypad: radians. (A factor of 0 would make every
// sine 0 and every inverse trigonometric function fail.)
inline constexpr double KeypadAngleFactor = 1.0;

struct TKeypadOutcome {
    std::string Text;        // the result as the display shows it (code page 1251); "" after an error
    int16_t ErrorCode = -1;  // -1 success, 0 syntax error, 1 computation error
    std::string Location;    // "column:line" of the error, as the error box shows it; "" on success
    double Value = 0.0;      // the value Text shows, unrounded; 0 after an error

    bool Ok() const { return ErrorCode < 0; }
};

// `text` is code page 1251. `resultKind` 1 gives real results (the keypad's),
// 0 integers rounded halves to even.
TKeypadOutcome KeypadEvaluate(const std::string& text, uint8_t resultKind = 1, double angleFactor = KeypadAngleFactor);
