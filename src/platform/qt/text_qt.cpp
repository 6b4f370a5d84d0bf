// SPDX-License-Identifier: MIT
// Text, font and colour conversions at the Qt edge.
#include "platform/qt/text_qt.h"

#include <QGuiApplication>

#include "frame/cp1251.h"
#include "platform/application.h"

namespace plat::qt {

// Converts text, fonts and colours between the platform's forms and Qt's. Text in either direction
// is first scanned for plain ASCII, which is copied directly; anything else goes by way of UTF-8
// and the code page 1251 routines. Fonts start from the application's font and use the same text
// conversion for the face name, and colours are resolved before they are split into channels.
QString ToQString(std::string_view cp1251) {
    // Plain ASCII needs no conversion; most texts of the program are.
    bool ascii = true;
    for (char ch : cp1251) {
        // Where char is signed, 0xC0 would be negative and pass for ASCII without the cast.
        if (static_cast<unsigned char>(ch) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) return QString::fromLatin1(cp1251.data(), static_cast<qsizetype>(cp1251.size()));
    const std::string utf8 = Cp1251ToUtf8(cp1251);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQString(const QString& text) {
    bool ascii = true;
    for (QChar ch : text) {
        if (ch.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        const QByteArray latin = text.toLatin1();
        return std::string(latin.constData(), static_cast<size_t>(latin.size()));
    }
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp1251(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QFont ToQFont(const TFontRec& font, bool antialiased) {
    QFont f = QGuiApplication::font();
    if (!font.Name.empty()) f.setFamilies({ToQString(font.Name)});
    const int height = FontSizeToHeight(font.Size);
    // setPixelSize needs a positive number, so -13 and 13 both give 13 pixels. Zero leaves the
    // size of the application's font.
    if (height < 0)
        f.setPixelSize(-height);
    else if (height > 0)
        f.setPixelSize(height);
    f.setBold(font.Style & FontStyleBold);
    f.setItalic(font.Style & FontStyleItalic);
    f.setUnderline(font.Style & FontStyleUnderline);
    f.setStrikeOut(font.Style & FontStyleStrikeOut);
    f.setStyleStrategy(antialiased ? QFont::PreferAntialias : QFont::PreferDefault);
    return f;
}

QColor ToQColor(uint32_t color) {
    const uint32_t c = ResolveSysColor(color);
    // Red is the lowest byte: 0x00C8D0D4 gives 212, 208, 200.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

}  // namespace plat::qt
