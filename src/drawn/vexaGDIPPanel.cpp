// SPDX-License-Identifier: MIT
// The drawn panel: initialisation and the paint of picture, face and text.
#include "drawn/vexaGDIPPanel.h"

#include "drawn/TKTextBox.h"
#include "platform/canvas.h"
#include "platform/control.h"

TVexaGDIPPanel::TVexaGDIPPanel(plat::PControl* parent) : TVexaWin(parent) {}

void TVexaGDIPPanel::Init() {
    Control = plat::PControl::CreatePanel(Parent);
    TVexaWin::Init();
    if (DoubleBuffered) Control->SetDoubleBuffered(true);
    if (CornerSize < 2) CornerSize = 2;
    Corners = MakeCornerSizes(CornerSize, RoundTopLeft, RoundTopRight, RoundBottomRight, RoundBottomLeft);
    if (Picture) {
        int w = 0, h = 0;
        DrawStreamImage(nullptr, Picture, 0, 0, Control->Enabled(), w, h);  // decodes once, outside a paint
    }
    Control->OnPaint = [this](plat::PControl*, plat::PCanvas& canvas) { Paint(canvas); };
    // Every paint starts by painting the parent under the whole client area,
    // which would cover a background fill at once.
    Control->OnEraseBkgnd = [](plat::PControl*, plat::PCanvas&) {};
    Control->InvalidateTree();
}

void TVexaGDIPPanel::Paint(plat::PCanvas& canvas) {
    PaintParentBackground(Control, canvas);
    const bool enabled = Control->Enabled();
    if (Picture) {
        int w = 0, h = 0;
        DrawStreamImage(&canvas, Picture, 10, 10, enabled, w, h);
    }
    const plat::TRect client = Control->ClientRect();
    // The face comes after the picture, which shows only through a face that is not opaque.
    PaintRoundedFace(canvas, client.Width(), client.Height(), Corners, TopColor, TopAlpha, BottomColor, BottomAlpha,
                     ShadeColor(BottomColor, 48, false), Border);
    if (Text.empty()) return;

    TVexaTextBox box;
    canvas.SetFont(Font);
    if (!enabled) canvas.SetFontColor(0x80000011);  // grey text
    box.HorzAlign = 1;
    box.VertAlign = 1;
    box.Options = toLineBreaks | toWordWrap | toTrimBlanks;
    box.VertPadding = 5;
    box.SetText(Text);
    box.Draw(canvas, client);
}
