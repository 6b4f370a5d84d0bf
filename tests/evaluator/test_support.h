// SPDX-License-Identifier: MIT
// test_support: helpers shared by the evaluator tests: a message-box hook
// that records instead of showing, and the one-line outcome of a text.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "evaluator/keypadEval.h"
#include "frame/hooks.h"

// Records every message box while it lives; restores the default after.
class ScopedBoxRecorder {
public:
    ScopedBoxRecorder() {
        SetMessageBoxHook([this](const TMessageBoxRequest& r) {
            ++Count;
            Text = r.Text;
            Caption = r.Caption;
            return IDOK;
        });
    }
    ~ScopedBoxRecorder() { SetMessageBoxHook(nullptr); }
    ScopedBoxRecorder(const ScopedBoxRecorder&) = delete;
    ScopedBoxRecorder& operator=(const ScopedBoxRecorder&) = delete;

    int Count = 0;
    std::string Text;
    std::string Caption;
};

// The result text, or "syntax@COL:LINE" / "compute@COL:LINE".
inline std::string Outcome(const std::string& text, uint8_t resultKind = 1, double angle = 1.0) {
    ScopedBoxRecorder box;
    const TKeypadOutcome o = KeypadEvaluate(text, resultKind, angle);
    if (o.Ok()) return o.Text;
    return (o.ErrorCode == 0 ? "syntax@" : "compute@") + o.Location;
}

struct OutcomeCase {
    const char* Name;
    const char* Text;
    const char* Expected;
};
inline void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.Name; }
