// SPDX-License-Identifier: MIT
// KeypadLook: the shared property values of a keypad.
#include "keypad/KeypadLook.h"

#include "keypad/vexaOrmic.h"

// Combines the caller's four varying values with fixed shared ones in the keypad's public
// properties; Init snapshots those used for the keys, so later writes would not restyle them.
void WriteKeypadLook(TVexaOrmic& k, const TKeypadLook& look) {
    MakeFontRec("Helvetica", 8, 0, look.FontColor, 204, k.Font);
    k.Visible = false;
    k.FillColor = 0xFF000005;  // system colour 5, window background
    k.FillStyle = 1;           // gradient
    k.TopColor = 0xFFFFFF;
    k.BottomColor = look.BottomColor;
    k.KeyTopColor = 0xFFFFFF;
    k.KeyBottomColor = look.KeyBottomColor;
    k.KeyHotColor = 0x38C5F3;
    k.KeyAccentTopColor = 0xFFFFFF;
    k.TopAlpha = 255;
    k.BottomAlpha = 255;
    k.CornerSize = 30;
    k.KeyCornerSize = 15;
    k.Border = true;
    // A rejected expression typed into the display still keeps the keypad open.
    k.AutoHide = true;
    k.TransparentChildren = true;
    // The face's top flags are left unwritten, so those corners stay square by default.
    k.RoundBottomRight = true;
    k.RoundBottomLeft = true;
    k.KeyRoundTopLeft = true;
    k.KeyRoundTopRight = true;
    k.KeyRoundBottomRight = look.KeyRoundBottom;
    k.KeyRoundBottomLeft = look.KeyRoundBottom;
}
