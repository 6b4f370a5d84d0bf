// SPDX-License-Identifier: MIT
// A face's pixels over GDI: copied out of the paint's memory device context
// into a 32-bit DIB section by BitBlt (through the context's origins, as the
// drawing went) and put back the same way. Only a memory context whose
// clipping leaves the whole face open takes part: a clipped draw would leave
// part of the face unpainted, and a window's own context cannot be read
// back reliably.
#include <algorithm>

#include "platform/backend.h"
#include "platform/win32/dpi_win32.h"
#include "platform/win32/win32_impl.h"

namespace plat {

namespace {

// The DIB section the copies go through, one for the paint thread, grown
// to the largest face asked for.
struct TScratch {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    uint32_t* bits = nullptr;
    int width = 0, height = 0;

    // Whether it holds width x height pixels, made larger when it did not.
    bool Fit(int w, int h) {
        if (bits && w <= width && h <= height) return true;
        if (!dc) dc = CreateCompatibleDC(nullptr);
        if (bitmap) DeleteObject(bitmap);
        width = std::max(w, width);
        height = std::max(h, height);
        void* p = nullptr;
        bitmap = win32::TopDownDib(width, height, p);
        bits = static_cast<uint32_t*>(p);
        if (!bits) {
            if (bitmap) DeleteObject(bitmap);
            bitmap = nullptr;
            width = height = 0;
        }
        return bits != nullptr;
    }
};

TScratch& Scratch() {
    static TScratch scratch;
    return scratch;
}

// Whether the context is a memory context with all of (0, 0, w, h) inside
// its clipping.
bool FaceOpen(HDC dc, int width, int height) {
    if (GetObjectType(dc) != OBJ_MEMDC) return false;
    RECT box;
    const int kind = GetClipBox(dc, &box);
    if (kind == ERROR || kind == NULLREGION) return false;
    // A region of several rectangles may cut into the face: not taken.
    return kind == SIMPLEREGION && box.left <= 0 && box.top <= 0 && box.right >= width && box.bottom >= height;
}

bool Open(PCanvas& canvas, int& width, int& height) {
    const int dpi = win32::DpiOf(canvas);
    width = win32::Scale(width, dpi);
    height = win32::Scale(height, dpi);
    return width > 0 && height > 0 && FaceOpen(win32::DcOf(canvas), width, height) && Scratch().Fit(width, height);
}

void Read(PCanvas& canvas, int width, int height, uint32_t* pixels) {
    TScratch& s = Scratch();
    HGDIOBJ old = SelectObject(s.dc, s.bitmap);
    BitBlt(s.dc, 0, 0, width, height, win32::DcOf(canvas), 0, 0, SRCCOPY);
    SelectObject(s.dc, old);
    GdiFlush();
    CopyPixelRows(pixels, size_t(width), s.bits, size_t(s.width), width, height);
}

void Write(PCanvas& canvas, int width, int height, const uint32_t* pixels) {
    TScratch& s = Scratch();
    GdiFlush();
    CopyPixelRows(s.bits, size_t(s.width), pixels, size_t(width), width, height);
    HGDIOBJ old = SelectObject(s.dc, s.bitmap);
    BitBlt(win32::DcOf(canvas), 0, 0, width, height, s.dc, 0, 0, SRCCOPY);
    SelectObject(s.dc, old);
}

constexpr FacePixelHooks kHooks{Open, Read, Write};

}  // namespace

const FacePixelHooks* FacePixels() { return &kHooks; }

}  // namespace plat
