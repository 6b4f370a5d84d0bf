// SPDX-License-Identifier: MIT
// The part of a canvas that is the same over every backend: the font, the
// colours and the background mode, kept and saved here, and the fills that
// are built from one coloured rectangle. Each backend's PCanvas::Impl
// derives from it and supplies the device steps. Only the backends include this.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "frame/Share.h"
#include "platform/canvas.h"

namespace plat {

struct CanvasCore {
    virtual ~CanvasCore() = default;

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

    // --- what each backend supplies ---
    // st.font changed: text from now on is drawn and measured in it.
    virtual void SelectFont() = 0;
    // st.fontColor, st.bkColor or st.bkMode changed: text from now on uses them.
    virtual void SelectTextColors() = 0;
    // Save: keeps the device's own state (clip, origins, selected objects)
    // and answers the token that RestoreDevice takes back.
    virtual int SaveDevice() = 0;
    // Restore, with st already back: the device state saved under `token`
    // (and everything saved after it) comes back.
    virtual void RestoreDevice(int token) = 0;
    // FillRect and the lines built from it: fills `r` (logical coordinates,
    // never empty) with the colour, system-colour references resolved.
    virtual void Fill(const TRect& r, uint32_t color) = 0;
};

// Each backend: the shared state of a canvas.
CanvasCore& CoreOf(const PCanvas& canvas);

}  // namespace plat
