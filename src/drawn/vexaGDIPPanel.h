// SPDX-License-Identifier: MIT
// TVexaGDIPPanel: a container window whose face is a rounded two-colour
// gradient, optionally outlined, with an optional picture under the face and
// an optional multi-line text laid out by the text box. Children are
// ordinary child windows.
#pragma once

#include <cstdint>
#include <string>

#include "drawn/GDIPHelpers.h"
#include "windows/Win.h"

namespace plat {
class PCanvas;
struct TMemoryStream;
}  // namespace plat

class TVexaGDIPPanel : public TVexaWin {
public:
    explicit TVexaGDIPPanel(plat::PControl* parent);

    plat::TMemoryStream* Picture = nullptr;  // encoded image; not owned; may be absent
    TCornerSizes Corners;                    // computed by Init

    // --- properties, written before Init ---
    std::string Text;  // code page 1251; empty means none
    uint32_t TopColor = 0x00FFFFFF;
    uint32_t BottomColor = 0x00E0E0E0;  // also the base of the outline colour
    uint32_t TopAlpha = 255;            // low 8 bits: top colour and outline
    uint32_t BottomAlpha = 255;         // low 8 bits: bottom colour
    int32_t CornerSize = 2;             // raised to 2 by Init when smaller
    bool Border = false;
    bool DoubleBuffered = false;
    bool RoundTopLeft = false, RoundTopRight = false, RoundBottomRight = false, RoundBottomLeft = false;

    void Init() override;

    // Parent background, picture at (10, 10), face, then the text.
    void Paint(plat::PCanvas& canvas);
};
