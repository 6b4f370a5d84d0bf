// SPDX-License-Identifier: MIT
// Text, colours and fonts for the Win32 backend: code page 1251 to UTF-16
// and back, the system's colours and font handles.
#include <algorithm>
#include <tuple>

#include "platform/application.h"
#include "platform/value_cache.h"
#include "platform/win32/dpi_win32.h"

namespace plat::win32 {

// Converts text between code page 1251 and UTF-16, resolves system colours, and turns font records
// and images into GDI handles. Fonts come from a cache shared by the whole process, so callers
// must not delete them. Bitmaps and icons are created anew on each call and belong to the caller.
// Both start from the same kind of 32-bit DIB, filled with premultiplied pixels for a bitmap and
// with unchanged ones for an icon.
std::wstring Wide(const std::string& cp1251) {
    if (cp1251.empty()) return {};
    // The first call only measures. With an explicit length no terminator is counted, so n is
    // exactly the string's size.
    const int n = MultiByteToWideChar(1251, 0, cp1251.data(), static_cast<int>(cp1251.size()), nullptr, 0);
    std::wstring out(size_t(n), L'\0');
    MultiByteToWideChar(1251, 0, cp1251.data(), static_cast<int>(cp1251.size()), out.data(), n);
    return out;
}

std::string Narrow(const wchar_t* text, int length) {
    if (!text) return {};
    // A negative length means the text is null-terminated.
    if (length < 0) length = static_cast<int>(wcslen(text));
    if (length == 0) return {};
    // Characters 1251 lacks become '?'; the thin spaces become no-break spaces.
    std::wstring copy(text, size_t(length));
    // Each replacement is one unit for one, so length still fits the copy.
    for (wchar_t& c : copy)
        if (c == 0x2009 || c == 0x202F || c == 0x2007) c = 0x00A0;
    const int n = WideCharToMultiByte(1251, 0, copy.data(), length, nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n), '\0');
    WideCharToMultiByte(1251, 0, copy.data(), length, out.data(), n, nullptr, nullptr);
    return out;
}

COLORREF Colour(uint32_t color) { return static_cast<COLORREF>(ResolveSysColor(color) & 0x00FFFFFFu); }

}  // namespace plat::win32

namespace plat {

uint32_t SysColor(int index) {
    // An index outside 0 to 30 gives 0, the same value as black.
    if (index < 0 || index > 30) return 0;
    return static_cast<uint32_t>(GetSysColor(index)) & 0x00FFFFFFu;
}

}  // namespace plat

namespace plat::win32 {

HFONT FontHandle(const TFontRec& font, int dpi) {
    static PValueCache<std::tuple<std::string, int, int, int>, HFONT> cache;
    // The record's height is in logical pixels (its points at 96 DPI).
    const int height = Scale(font.Size ? FontSizeToHeight(font.Size) : -11, dpi);
    return cache.Get({font.Name, height, font.Style, font.CharSet}, [&] {
        const std::wstring face = Wide(font.Name.empty() ? std::string("MS Sans Serif") : font.Name);
        return CreateFontW(height, 0, 0, 0, (font.Style & 1) ? FW_BOLD : FW_NORMAL, (font.Style & 2) ? TRUE : FALSE,
                           (font.Style & 4) ? TRUE : FALSE, (font.Style & 8) ? TRUE : FALSE,
                           font.CharSet == 1 ? DEFAULT_CHARSET : RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    });
}

HBITMAP TopDownDib(int width, int height, void*& bits) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    bits = nullptr;
    return CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
}

HBITMAP BitmapOf(const PImage& image) {
    if (image.Empty()) return nullptr;
    void* bits = nullptr;
    HBITMAP bmp = TopDownDib(image.Width, image.Height, bits);
    if (!bmp) return nullptr;
    std::transform(image.Pixels.begin(), image.Pixels.end(), static_cast<uint32_t*>(bits), Premultiplied);
    return bmp;
}

HICON IconOf(const PImage& image) {
    if (image.Empty()) return nullptr;
    void* bits = nullptr;
    HBITMAP colour = TopDownDib(image.Width, image.Height, bits);
    if (!colour) return nullptr;
    std::copy(image.Pixels.begin(), image.Pixels.end(), static_cast<uint32_t*>(bits));
    HBITMAP mask = CreateBitmap(image.Width, image.Height, 1, 1, nullptr);
    ICONINFO ii{};
    ii.fIcon = TRUE;
    ii.hbmColor = colour;
    ii.hbmMask = mask;
    HICON icon = CreateIconIndirect(&ii);
    DeleteObject(colour);
    DeleteObject(mask);
    return icon;
}

}  // namespace plat::win32
