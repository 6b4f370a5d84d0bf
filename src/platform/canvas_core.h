// SPDX-License-Identifier: MIT
// The part of a canvas that is the same over every backend: the font, the
// colours and the background mode, kept and saved here, and the fills that
// are built from one coloured rectangle. Each backend's PCanvas::Impl
// derives from it and supplies the device steps of platform/backend.h. Only the backends include this.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "frame/Share.h"
#include "platform/backend.h"
#include "platform/canvas.h"

namespace plat {

struct CanvasCore : CanvasHooks {
    // What a new device context starts with: opaque white background,
    // black text and pen, white brush. The text colour is the font's colour.
    struct State {
        TFontRec font;
        uint32_t fontColor = 0, brush = 0xFFFFFF, pen = 0, bkColor = 0xFFFFFF;
        TBkMode bkMode = TBkMode::Opaque;
    };
    State st;
    // Save's stack: the state and the backend's token for its device state.
    std::vector<std::pair<State, int>> saved;
};

}  // namespace plat
