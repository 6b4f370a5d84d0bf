// Reading one image out of the bytes of an icon file (.ico): the entry whose
// width is closest to the desired size, keeping its alpha channel and mask.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/image.h"

namespace plat {

// Nothing when the bytes are no icon file, or when any entry's height is
// neither its width nor twice its width, or its width is 0.
std::optional<PImage> ReadIconFile(const uint8_t* data, size_t size, int desiredSize = 32);

}  // namespace plat
