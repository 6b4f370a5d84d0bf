// SPDX-License-Identifier: MIT
// Decoding of image bytes by GDI+ from a memory stream, and the icons of
// the system's icon libraries standing for the desktop theme's names.
#include <cstring>
#include <string_view>

#include "platform/win32/late_bound_win32.h"
#include "platform/win32/win32_impl.h"
// after the Windows headers; GDI+ needs the stream interfaces first
#include <objidl.h>

#include <gdiplus.h>
#include <shellapi.h>

namespace plat {

namespace G = Gdiplus::DllExports;

std::optional<PImage> DecodeImage(const uint8_t* data, size_t size) {
    if (!data || size == 0) return std::nullopt;
    win32::StartGdiPlus();
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!mem) return std::nullopt;
    std::memcpy(GlobalLock(mem), data, size);
    GlobalUnlock(mem);
    IStream* stream = nullptr;
    if (win32::late::CreateStreamOnHGlobal(mem, TRUE, &stream) != S_OK) {
        GlobalFree(mem);
        return std::nullopt;
    }
    Gdiplus::GpBitmap* bmp = nullptr;
    std::optional<PImage> out;
    if (G::GdipCreateBitmapFromStream(stream, &bmp) == Gdiplus::Ok && bmp) {
        UINT w = 0, h = 0;
        G::GdipGetImageWidth(bmp, &w);
        G::GdipGetImageHeight(bmp, &h);
        Gdiplus::BitmapData bd{};
        const Gdiplus::Rect r(0, 0, INT(w), INT(h));
        if (w > 0 && h > 0 &&
            G::GdipBitmapLockBits(bmp, &r, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &bd) == Gdiplus::Ok) {
            PImage img{int(w), int(h)};
            CopyPixelRows(img.Pixels.data(), w, static_cast<const uint32_t*>(bd.Scan0), size_t(bd.Stride) / 4, int(w),
                          int(h));
            G::GdipBitmapUnlockBits(bmp, &bd);
            out = std::move(img);
        }
        G::GdipDisposeImage(bmp);
    }
    stream->Release();
    return out;
}

namespace {

// The desktop theme's names of the icons the program asks for, and the
// index of the same picture in the system's general icon library.
struct TNamedIcon {
    std::string_view Name;
    int Index;
};
constexpr TNamedIcon kIcons[] = {
    {"text-x-generic", 0},
    {"x-office-document", 1},
    {"application-x-executable", 2},
    {"folder", 3},
    {"folder-open", 4},
    {"media-floppy", 6},
    {"drive-harddisk", 8},
    {"network-server", 9},
    {"network-offline", 10},
    {"media-optical", 11},
    {"drive-removable-media", 12},
    {"applications-internet", 13},
    {"computer", 15},
    {"printer", 16},
    {"network-workgroup", 17},
    {"system-search", 23},
    {"help-browser", 24},
    {"system-shutdown", 27},
    {"user-trash", 31},
    {"user-trash-full", 32},
    {"image-x-generic", 5},
    {"audio-x-generic", 6},
    {"video-x-generic", 7},
    {"drive-optical", 9},
};

std::optional<PImage> ImageOfIcon(HICON icon, int size) {
    PImage img(size, size);
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = win32::TopDownDib(size, size, bits);
    if (!bmp) {
        DeleteDC(dc);
        return std::nullopt;
    }
    HGDIOBJ old = SelectObject(dc, bmp);
    DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    GdiFlush();
    const auto* px = static_cast<const uint32_t*>(bits);
    bool anyAlpha = false;
    for (int i = 0; i < size * size; ++i) anyAlpha |= (px[i] >> 24) != 0;
    // Back from the premultiplied form GDI drew in; an icon without any
    // alpha is opaque.
    for (int i = 0; i < size * size; ++i)
        img.Pixels[size_t(i)] = anyAlpha ? Unpremultiplied(px[i]) : px[i] | 0xFF000000u;
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    return img;
}

}  // namespace

std::optional<PImage> ThemeIcon(const std::string& name, int size) {
    if (name.empty() || size <= 0) return std::nullopt;
    for (const TNamedIcon& e : kIcons) {
        if (e.Name != name) continue;
        HICON large = nullptr, small = nullptr;
        if (win32::late::ExtractIconExW(L"shell32.dll", e.Index, &large, &small, 1) == 0) return std::nullopt;
        HICON pick = size <= 16 && small ? small : large ? large : small;
        std::optional<PImage> img = pick ? ImageOfIcon(pick, size) : std::nullopt;
        if (large) DestroyIcon(large);
        if (small) DestroyIcon(small);
        return img;
    }
    return std::nullopt;
}

}  // namespace plat
