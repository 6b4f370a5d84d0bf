// SPDX-License-Identifier: MIT
// Helpers of the painting tests: a control printed into an off-screen
// picture, and counts of the pixels that match a test.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/image.h"
#include "platform/types.h"

namespace painting {

// The control's background and content as WM_PRINTCLIENT paints them into
// a picture of the control's size; `after` may draw on the same canvas
// before the picture is taken.
inline plat::PImage Print(plat::PControl* control, const std::function<void(plat::PCanvas&)>& after = nullptr) {
    auto canvas = plat::PCanvas::CreatePicture(control->Width(), control->Height());
    control->Send(plat::WM_PRINTCLIENT, reinterpret_cast<uintptr_t>(canvas.get()));
    if (after) after(*canvas);
    return canvas->Picture();
}

inline int Red(uint32_t argb) { return int((argb >> 16) & 0xFF); }
inline int Green(uint32_t argb) { return int((argb >> 8) & 0xFF); }
inline int Blue(uint32_t argb) { return int(argb & 0xFF); }

inline int Count(const plat::PImage& image, const std::function<bool(uint32_t)>& match) {
    int n = 0;
    for (uint32_t p : image.Pixels) n += match(p) ? 1 : 0;
    return n;
}

}  // namespace painting
