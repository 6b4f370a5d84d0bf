// SPDX-License-Identifier: MIT
// The paint buffer: one shared memory context and bitmap for small windows,
// grown to the largest small window painted, and a buffer of its own for
// any other paint.
#include "platform/win32/paint_buffer_win32.h"

#include <algorithm>

namespace plat::win32 {

namespace {

// Windows up to this size in each direction share the kept buffer, which
// therefore never holds more than 256 x 256 pixels (256 KiB).
constexpr int kSharedLimit = 256;

struct TShared {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    int width = 0, height = 0;
    bool busy = false;
};

TShared& Shared() {
    static TShared shared;
    return shared;
}

// The shared buffer at least width x height, or false when it cannot be had.
bool GrowShared(TShared& s, HDC windowDc, int width, int height) {
    if (!s.dc) s.dc = CreateCompatibleDC(windowDc);
    if (!s.dc) return false;
    if (s.bitmap && s.width >= width && s.height >= height) return true;
    const int w = std::max(s.width, width), h = std::max(s.height, height);
    HBITMAP bigger = CreateCompatibleBitmap(windowDc, w, h);
    if (!bigger) return false;
    HGDIOBJ previous = SelectObject(s.dc, bigger);
    if (s.bitmap) {
        DeleteObject(s.bitmap);
    } else {
        s.old = previous;
    }
    s.bitmap = bigger;
    s.width = w;
    s.height = h;
    return true;
}

}  // namespace

TPaintBuffer::TPaintBuffer(HDC windowDc, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    TShared& s = Shared();
    if (!s.busy && width <= kSharedLimit && height <= kSharedLimit && GrowShared(s, windowDc, width, height)) {
        s.busy = true;
        shared_ = true;
        dc_ = s.dc;
        saved_ = SaveDC(dc_);
        // As a new bitmap starts: what a paint leaves unpainted stays black.
        PatBlt(dc_, 0, 0, width, height, BLACKNESS);
        return;
    }
    dc_ = CreateCompatibleDC(windowDc);
    own_ = CreateCompatibleBitmap(windowDc, width, height);
    old_ = SelectObject(dc_, own_);
}

TPaintBuffer::~TPaintBuffer() {
    if (shared_) {
        RestoreDC(dc_, saved_);
        Shared().busy = false;
        return;
    }
    if (dc_) SelectObject(dc_, old_);
    if (own_) DeleteObject(own_);
    if (dc_) DeleteDC(dc_);
}

}  // namespace plat::win32
