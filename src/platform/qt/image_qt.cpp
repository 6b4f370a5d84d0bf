// SPDX-License-Identifier: MIT
// Images at the Qt edge: conversion, decoding and theme icons.
#include "platform/qt/image_qt.h"

#include <cstring>

#include <QIcon>

namespace plat::qt {

QImage ToQImage(const PImage& image) {
    if (image.Empty()) return QImage();
    QImage out(image.Width, image.Height, QImage::Format_ARGB32);
    CopyPixelRows(reinterpret_cast<uint32_t*>(out.bits()), size_t(out.bytesPerLine()) / 4, image.Pixels.data(),
                  size_t(image.Width), image.Width, image.Height);
    return out;
}

PImage FromQImage(const QImage& source) {
    if (source.isNull()) return PImage();
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    PImage out(img.width(), img.height());
    CopyPixelRows(out.Pixels.data(), size_t(img.width()), reinterpret_cast<const uint32_t*>(img.constBits()),
                  size_t(img.bytesPerLine()) / 4, img.width(), img.height());
    return out;
}

}  // namespace plat::qt

namespace plat {

namespace {

// The format of the common encodings, told by their first bytes. Naming it
// spares the imaging layer probing (and loading) every format plugin it has.
const char* FormatOf(const uint8_t* data, size_t size) {
    static constexpr uint8_t Png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size >= sizeof Png && std::memcmp(data, Png, sizeof Png) == 0) return "PNG";
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return "BMP";
    return nullptr;
}

}  // namespace

std::optional<PImage> DecodeImage(const uint8_t* data, size_t size) {
    if (data == nullptr || size == 0 || size > size_t(INT32_MAX)) return std::nullopt;
    QImage img;
    const int length = static_cast<int>(size);
    const char* format = FormatOf(data, size);
    // A known signature with broken content still gets the general probe.
    if (!(format != nullptr && img.loadFromData(data, length, format)) && !img.loadFromData(data, length))
        return std::nullopt;
    if (img.isNull()) return std::nullopt;
    return qt::FromQImage(img);
}

std::optional<PImage> ThemeIcon(const std::string& name, int size) {
    if (name.empty() || size <= 0) return std::nullopt;
    const QIcon icon = QIcon::fromTheme(QString::fromStdString(name));
    if (icon.isNull()) return std::nullopt;
    const QPixmap pm = icon.pixmap(size, size);
    if (pm.isNull()) return std::nullopt;
    QImage img = pm.toImage();
    if (img.width() != size || img.height() != size)
        img = img.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return qt::FromQImage(img);
}

}  // namespace plat
