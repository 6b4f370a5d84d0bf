// SPDX-License-Identifier: MIT
// HintManagerIconData: the five icon files the hints can show. Each file is
// written into its own memory stream on first use and kept to the end of the
// program; a stream is decoded only when a hint needs its picture.
#pragma once

#include <optional>

#include "editfield/EmbeddedIconFiles.h"
#include "platform/image.h"

// Hint icon files by number.
enum THintIconFile : int {
    HintIconInformation = 0,  // a blue "i" in a speech bubble
    HintIconWarning = 1,      // a black "!" in a yellow triangle
    HintIconShield = 2,       // a shield in blue and yellow quarters
    HintIconError = 3,        // a white X in a red circle
    HintIconCrossSquare = 4,  // a white X on a red square (no icon kind shows it)
};

// The memory stream holding hint icon file `file` (0..4).
plat::TMemoryStream& HintIconStream(int file);

// Rewinds stream `file` and reads the icon in it, asking for size 32 as an
// icon object without a size of its own does; every hint icon comes out
// 16 x 16. Nothing for a file number outside 0..4 or bytes that do not read.
std::optional<plat::PImage> ReadHintIcon(int file);
