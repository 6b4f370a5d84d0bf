// SPDX-License-Identifier: MIT
// Conversion between PImage (non-premultiplied 0xAARRGGBB) and QImage.
#pragma once

#include <QImage>

#include "platform/image.h"

namespace plat::qt {

// A QImage::Format_ARGB32 copy of the pixels.
QImage ToQImage(const PImage& image);
// Any QImage, converted to non-premultiplied ARGB.
PImage FromQImage(const QImage& image);

}  // namespace plat::qt
