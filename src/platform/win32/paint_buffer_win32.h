// SPDX-License-Identifier: MIT
// The off-screen buffer a window's paint is drawn into before it is copied
// to the window in one go (no flicker of the erase). Small windows (a
// keypad's keys and rows) share one buffer kept between paints, since
// making a memory context and a bitmap for each costs a keypad's repaint
// more than some of its drawing; a large window, or a paint inside another
// paint, gets a buffer of its own for that paint.
#pragma once

#include "platform/win32/win32_impl.h"

namespace plat::win32 {

class TPaintBuffer {
public:
    // A buffer of at least width x height compatible with `windowDc`, its
    // (0, 0, width, height) black and its context in its initial state.
    TPaintBuffer(HDC windowDc, int width, int height);
    ~TPaintBuffer();
    TPaintBuffer(const TPaintBuffer&) = delete;
    TPaintBuffer& operator=(const TPaintBuffer&) = delete;

    HDC Dc() const { return dc_; }

private:
    HDC dc_ = nullptr;
    bool shared_ = false;    // the kept buffer, or one of this paint alone
    HBITMAP own_ = nullptr;  // this paint's own bitmap
    HGDIOBJ old_ = nullptr;
    int saved_ = 0;  // the shared context's state before this paint
};

}  // namespace plat::win32
