// SPDX-License-Identifier: MIT
// The keypad-sized grid the repaint benchmarks draw: 19 drawn buttons, 18
// of them on 3 drawn panels, in a 140 x 90 panel, built through the
// platform interface; and the layout the peer grids copy.
#pragma once

#include "drawn/GDIPButton.h"
#include "drawn/vexaGDIPPanel.h"
#include "platform/control.h"
#include "windows/Win.h"

namespace keypad_grid {

// The keypad's geometry at 140 x 90 with spacing 2: a 22-pixel display line
// with the "C" key at its right end, then three rows 19 high of six keys 20 wide.
constexpr int kWidth = 140, kHeight = 90, kSpacing = 2, kDisplay = 22, kRow = 19, kKey = 20;
constexpr int kKeys = 19;
inline const char* const kCaptions[18] = {"0", "1", "2", "3", ".", "=", "4", "5", "6",
                                          "7", "*", "(", "8", "9", "+", "-", "/", ")"};

inline int RowTop(int r) { return kHeight - kSpacing - (r + 1) * kRow - r * kSpacing; }

inline void SetUpKey(TVexaGDIPButton& b, const char* caption, int left, int top, int height) {
    b.Left = left;
    b.Top = top;
    b.Width = kKey;
    b.Height = height;
    b.TabOrder = -1;
    b.Caption = caption;
    b.TopColor = 0x00FFFFFF;
    b.BottomColor = 0x00E8E0D8;
    b.HotColor = 0x00F0D0A0;
    b.AccentTopColor = 0x00FFFFFF;
    b.ShadedText = true;
    b.Border = true;
    b.CornerSize = 6;
    b.RoundTopLeft = b.RoundTopRight = b.RoundBottomRight = b.RoundBottomLeft = true;
    MakeFontRec("DejaVu Sans", 8, 0, 0, 1, b.Font);
}

// The drawn grid in a panel of `parent`; `onKey` sees each key after its Init.
template <class OnKey>
plat::PControl* BuildDrawnGrid(plat::PControl* parent, OnKey onKey) {
    plat::PControl* host = plat::PControl::CreatePanel(parent);
    host->SetBounds(0, 0, kWidth, kHeight);
    host->SetColor(0x00F0E8E0);
    plat::PControl* display = plat::PControl::CreatePanel(host);
    display->SetBounds(kSpacing, kSpacing, kWidth - 2 * kSpacing, kDisplay);
    display->SetColor(0x00FFFFFF);
    auto* clear = new TVexaGDIPButton(display);
    SetUpKey(*clear, "C", kWidth - 2 * kSpacing - kKey, 0, kDisplay);
    clear->Init();
    onKey(*clear);
    for (int r = 0; r < 3; ++r) {
        auto* row = new TVexaGDIPPanel(host);
        row->Left = kSpacing;
        row->Top = RowTop(r);
        row->Width = kWidth - 2 * kSpacing;
        row->Height = kRow;
        row->TopAlpha = row->BottomAlpha = 0;
        row->Init();
        for (int k = 0; k < 6; ++k) {
            auto* key = new TVexaGDIPButton(row->Control);
            SetUpKey(*key, kCaptions[6 * r + k], kSpacing + k * (kKey + kSpacing), kSpacing, kRow - 2 * kSpacing);
            key->Init();
            onKey(*key);
        }
    }
    return host;
}

inline plat::PControl* BuildDrawnGrid(plat::PControl* parent) {
    return BuildDrawnGrid(parent, [](TVexaGDIPButton&) {});
}

}  // namespace keypad_grid
