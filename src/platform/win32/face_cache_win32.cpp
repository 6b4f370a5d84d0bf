// SPDX-License-Identifier: MIT
// PFaceCache over GDI: the background and the face are copied out of the
// paint's memory device context into 32-bit DIB sections by BitBlt
// (through the context's origins, as the drawing went), compared and put
// back the same way. Only a memory context whose clipping leaves the whole
// face open takes part: a clipped draw would leave part of the face
// unpainted, and a window's own context cannot be read back reliably.
#include <cstring>
#include <utility>

#include "platform/face_cache.h"
#include "platform/win32/dpi_win32.h"
#include "platform/win32/win32_impl.h"

namespace plat {

namespace {

struct TPixels {
    HBITMAP bitmap = nullptr;
    uint32_t* bits = nullptr;

    void Free() {
        if (bitmap) DeleteObject(bitmap);
        bitmap = nullptr;
        bits = nullptr;
    }
    bool Make(int width, int height) {
        Free();
        void* p = nullptr;
        bitmap = win32::TopDownDib(width, height, p);
        bits = static_cast<uint32_t*>(p);
        if (!bits) Free();
        return bits != nullptr;
    }
};

// The memory context the caches copy through, one for the paint thread.
HDC CopyDc() {
    static const HDC dc = CreateCompatibleDC(nullptr);
    return dc;
}

// Copies width x height from (0, 0) of `from` into `to`'s bitmap or back.
void CopyOut(HDC from, TPixels& to, int width, int height) {
    HGDIOBJ old = SelectObject(CopyDc(), to.bitmap);
    BitBlt(CopyDc(), 0, 0, width, height, from, 0, 0, SRCCOPY);
    SelectObject(CopyDc(), old);
    GdiFlush();
}
void CopyIn(const TPixels& from, HDC to, int width, int height) {
    HGDIOBJ old = SelectObject(CopyDc(), from.bitmap);
    BitBlt(to, 0, 0, width, height, CopyDc(), 0, 0, SRCCOPY);
    SelectObject(CopyDc(), old);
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

}  // namespace

struct PFaceCache::Impl {
    std::string key;      // of the kept face; empty with none
    std::string pending;  // of the face being drawn, kept once it is done
    int width = 0, height = 0;
    TPixels under, face, probe;  // the kept face's background, the face, the background now
    bool recording = false;      // a draw is under way whose result Keep takes

    void Clear() {
        key.clear();
        pending.clear();
        width = height = 0;
        under.Free();
        face.Free();
        probe.Free();
        recording = false;
    }
};

PFaceCache::PFaceCache() : impl_(std::make_unique<Impl>()) {}
PFaceCache::~PFaceCache() { impl_->Clear(); }
void PFaceCache::Clear() { impl_->Clear(); }
bool PFaceCache::KeepsFaces() { return true; }

bool PFaceCache::Replay(PCanvas& canvas, int width, int height, const std::string& key) {
    Impl& d = *impl_;
    d.recording = false;
    HDC dc = win32::DcOf(canvas);
    // The face is given in the canvas's logical pixels; its copies are of
    // the device pixels the draw covers at the canvas's DPI.
    width = win32::Scale(width, win32::DpiOf(canvas));
    height = win32::Scale(height, win32::DpiOf(canvas));
    if (width <= 0 || height <= 0 || key.empty() || !FaceOpen(dc, width, height)) return false;
    if (width != d.width || height != d.height) {
        d.Clear();
        if (!d.under.Make(width, height) || !d.face.Make(width, height) || !d.probe.Make(width, height)) {
            d.Clear();
            return false;
        }
        d.width = width;
        d.height = height;
    }
    CopyOut(dc, d.probe, width, height);
    const size_t bytes = size_t(width) * size_t(height) * sizeof(uint32_t);
    if (!d.key.empty() && d.key == key && std::memcmp(d.probe.bits, d.under.bits, bytes) == 0) {
        CopyIn(d.face, dc, width, height);
        return true;
    }
    // This background is the one the coming draw goes over; the face kept
    // so far is gone with it, so that a draw that does not finish leaves none.
    std::swap(d.probe, d.under);
    d.key.clear();
    d.pending = key;
    d.recording = true;
    return false;
}

void PFaceCache::Keep(PCanvas& canvas) {
    Impl& d = *impl_;
    if (!d.recording) return;
    d.recording = false;
    CopyOut(win32::DcOf(canvas), d.face, d.width, d.height);
    d.key = std::move(d.pending);
}

}  // namespace plat
