// SPDX-License-Identifier: MIT
// Conversions at the Qt edge: code page 1251 text, fonts and colours.
#pragma once

#include <string>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QString>

#include "frame/Share.h"

namespace plat::qt {

QString ToQString(std::string_view cp1251);
// Characters code page 1251 cannot hold become "?".
std::string FromQString(const QString& text);

// Face Name (the system substitutes a missing face), pixel size
// -FontSizeToHeight(Size) (the character height), the style bits. Size 0
// keeps the application's default size. The colour is not part of a QFont.
QFont ToQFont(const TFontRec& font, bool antialiased = true);

// 0x00BBGGRR (system-colour references resolved) as an opaque QColor.
QColor ToQColor(uint32_t color);

}  // namespace plat::qt
