// SPDX-License-Identifier: MIT
// The cache of GDI+ font families, fonts and string formats by value.
#include "platform/win32/gdiplus_cache_win32.h"

#include <tuple>

#include "platform/value_cache.h"

namespace plat::win32 {

namespace G = Gdiplus::DllExports;

namespace {

// The outline face GDI's font mapper picks for a family name. Unlike GDI+,
// the mapper applies the font substitutes and always finds some face, so
// this is the face the edits and labels show for the same font record.
std::wstring FaceGdiPicks(const std::wstring& name) {
    LOGFONTW lf{};
    lf.lfHeight = -12;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;  // GDI+ draws outline fonts only
    name.copy(lf.lfFaceName, LF_FACESIZE - 1);
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT f = CreateFontIndirectW(&lf);
    HGDIOBJ old = SelectObject(dc, f);
    wchar_t face[LF_FACESIZE] = {};
    const int n = GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, old);
    DeleteObject(f);
    DeleteDC(dc);
    return n > 0 ? std::wstring(face) : std::wstring();
}

// A font family for a name, or none. GDI+ knows only families installed
// under their own names: it applies no substitutes, so "Helvetica" (Arial's
// substitute on Windows) is not found, and a Wine prefix may hold neither
// Tahoma nor Arial. A missing family takes the face GDI picks for the name,
// then the dialog font's family, then whatever sans-serif family there is.
Gdiplus::GpFontFamily* FindFontFamily(const std::string& name) {
    Gdiplus::GpFontFamily* ff = nullptr;
    const std::wstring wide = Wide(name);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::wstring family = attempt == 0 ? wide : attempt == 1 ? FaceGdiPicks(wide) : L"Tahoma";
        if (!family.empty() && G::GdipCreateFontFamilyFromName(family.c_str(), nullptr, &ff) == Gdiplus::Ok) return ff;
    }
    if (G::GdipGetGenericFontFamilySansSerif(&ff) == Gdiplus::Ok) return ff;
    return nullptr;
}

struct TCache {
    PValueCache<std::string, Gdiplus::GpFontFamily*> families;
    PValueCache<std::tuple<std::string, float, int, int>, Gdiplus::GpFont*> fonts;
    PValueCache<std::tuple<int, int, int>, Gdiplus::GpStringFormat*> formats;
};

// Never destroyed with the statics: GDI+'s shut-down, which runs after
// them, releases it first.
TCache& Cache() {
    static TCache* cache = new TCache;
    return *cache;
}

}  // namespace

// A name with no family at all is asked again next time (GDI+ may have had
// no fonts yet); a found one is kept, as are the fonts and formats made.
Gdiplus::GpFontFamily* CachedFontFamily(const std::string& name) {
    return Cache().families.Get(name, [&] { return FindFontFamily(name); });
}

Gdiplus::GpFont* CachedFont(const std::string& family, float emSize, int style, int unit) {
    return Cache().fonts.Get(std::make_tuple(family, emSize, style, unit), [&]() -> Gdiplus::GpFont* {
        Gdiplus::GpFontFamily* ff = CachedFontFamily(family);
        Gdiplus::GpFont* f = nullptr;
        const bool made =
            ff && G::GdipCreateFont(ff, emSize, style, static_cast<Gdiplus::Unit>(unit), &f) == Gdiplus::Ok;
        return made ? f : nullptr;
    });
}

Gdiplus::GpStringFormat* CachedStringFormat(int alignment, int lineAlignment, int flags) {
    return Cache().formats.Get(std::make_tuple(alignment, lineAlignment, flags), [&]() -> Gdiplus::GpStringFormat* {
        Gdiplus::GpStringFormat* sf = nullptr;
        if (G::GdipCreateStringFormat(flags, LANG_NEUTRAL, &sf) != Gdiplus::Ok || !sf) return nullptr;
        G::GdipSetStringFormatAlign(sf, static_cast<Gdiplus::StringAlignment>(alignment));
        G::GdipSetStringFormatLineAlign(sf, static_cast<Gdiplus::StringAlignment>(lineAlignment));
        return sf;
    });
}

void ReleaseGdiPlusCache() {
    TCache& c = Cache();
    c.fonts.ForEach([](Gdiplus::GpFont* f) { G::GdipDeleteFont(f); });
    c.families.ForEach([](Gdiplus::GpFontFamily* ff) { G::GdipDeleteFontFamily(ff); });
    c.formats.ForEach([](Gdiplus::GpStringFormat* sf) { G::GdipDeleteStringFormat(sf); });
    c = TCache{};
}

}  // namespace plat::win32
