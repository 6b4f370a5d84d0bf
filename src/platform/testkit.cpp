// SPDX-License-Identifier: MIT
// The part of the test kit that is the same over every backend: the input
// sequences (a click made of its press and release, a key stroke, typed
// text, selecting an edit's text) over the backend's one delivery of each
// kind, the centre a test aims at, the pictures of the screen and the wait
// for the window system.
#include <chrono>
#include <climits>
#include <thread>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/testkit_backend.h"

namespace plat::testkit {

void MousePress(PControl* control, TButton button, TPoint at, uint32_t shift) {
    SendMouseButton(control, TMouseAct::Press, button, at, shift);
}

void MouseRelease(PControl* control, TButton button, TPoint at, uint32_t shift) {
    SendMouseButton(control, TMouseAct::Release, button, at, shift);
}

void MouseDoubleClick(PControl* control, TButton button, TPoint at, uint32_t shift) {
    SendMouseButton(control, TMouseAct::DoubleClick, button, at, shift);
}

// A press that destroyed the control leaves nothing to release over.
void MouseClick(PControl* control, TButton button, TPoint at, uint32_t shift) {
    if (SendMouseButton(control, TMouseAct::Press, button, at, shift))
        SendMouseButton(control, TMouseAct::Release, button, at, shift);
}

void KeyClick(PControl* control, int vk, uint32_t shift) { SendKeyStroke(control, vk, shift, true, true, nullptr); }
void KeyPress(PControl* control, int vk, uint32_t shift) { SendKeyStroke(control, vk, shift, true, false, nullptr); }
void KeyRelease(PControl* control, int vk, uint32_t shift) { SendKeyStroke(control, vk, shift, false, true, nullptr); }

void KeyClickTyping(PControl* control, int vk, uint32_t shift, const std::string& utf8) {
    SendKeyStroke(control, vk, shift, true, true, &utf8);
}

void TypeText(PControl* control, const std::string& text) {
    for (char ch : text)
        if (!TypeCharacter(control, ch)) return;
}

void SelectAll(PControl* edit) {
    if (edit) edit->SetSelection(0, INT_MAX);
}

TPoint Centre(const PControl* control) {
    const TPoint size = WindowSize(control);
    return {(size.X - 1) / 2, (size.Y - 1) / 2};
}

bool PumpUntil(const std::function<bool()>& done, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        PApplication::ProcessMessages();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TImage OpaqueImage(int width, int height, const uint32_t* rows, size_t stride) {
    TImage out;
    if (width <= 0 || height <= 0 || !rows) return out;
    out.Width = width;
    out.Height = height;
    out.Pixels.reserve(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = rows + size_t(y) * stride;
        for (int x = 0; x < width; ++x) out.Pixels.push_back(row[x] | 0xFF000000u);
    }
    return out;
}

}  // namespace plat::testkit
