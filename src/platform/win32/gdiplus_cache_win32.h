// SPDX-License-Identifier: MIT
// The GDI+ objects a paint makes again and again with the same values
// (font families, fonts, string formats), made once per value and kept
// until GDI+ shuts down: looking a family up enumerates the installed fonts,
// and making a font reads its metrics, which a keypad's repaint would
// otherwise do once per key.
#pragma once

#include <string>

#include "platform/win32/win32_impl.h"
// after the Windows headers; GDI+ needs the stream interfaces first
#include <objidl.h>

#include <gdiplus.h>

namespace plat::win32 {

// The family GDI+ draws the font name with (see the fall-backs in the
// source), or none when GDI+ has no font at all. Owned by the cache.
Gdiplus::GpFontFamily* CachedFontFamily(const std::string& name);
// A font of the named family, or none. Owned by the cache.
Gdiplus::GpFont* CachedFont(const std::string& family, float emSize, int style, int unit);
// A string format with the two alignments (Gdiplus::StringAlignment values),
// the rest as GdipCreateStringFormat(0, LANG_NEUTRAL) makes it. Owned by
// the cache; callers never change it.
Gdiplus::GpStringFormat* CachedStringFormat(int alignment, int lineAlignment, int flags);

// Deletes every cached object; GDI+'s shut-down calls it first.
void ReleaseGdiPlusCache();

}  // namespace plat::win32
