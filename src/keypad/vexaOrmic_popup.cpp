// SPDX-License-Identifier: MIT
// TVexaOrmic: dropping down under the anchor control, and the background.
#include "keypad/PopupPosition.h"
#include "keypad/vexaOrmic.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/gdiplus.h"

using plat::PControl;

void TVexaOrmic::Popup(TData&, uint16_t) {
    auto* anchor = static_cast<PControl*>(ReadReference(PopupAnchor, std::string()));
    if (anchor == nullptr) return;

    // The anchor's client origin on the screen: its position converted as a
    // client point, less the position itself.
    const plat::TPoint moved = anchor->ClientToScreen({anchor->Left(), anchor->Top()});
    int x = moved.X - anchor->Left();
    int y = moved.Y - anchor->Top() + anchor->Height();

    // Kept inside the parent's client area, so that every key can be reached.
    if (const PControl* parent = Control->Parent()) {
        const plat::TPoint origin = parent->ClientToScreen({0, 0});
        const keypad::TScreenArea area{origin.X, origin.Y, origin.X + parent->ClientWidth(),
                                       origin.Y + parent->ClientHeight()};
        const keypad::TScreenPoint fitted =
            keypad::FitPopup({x, y}, Control->Width(), Control->Height(), anchor->ScreenRect().Top, area);
        x = fitted.X;
        y = fitted.Y;
    }

    if (keypad::FitsPacked(x, y)) {
        TData packed;
        MakeInt(packed, keypad::PackPosition(x, y));
        PopupAt(packed, 1);
    } else {
        // Left of or above the primary screen (or beyond 65535) the packed
        // value would wrap and throw the keypad far away from its field;
        // the screen point is used as it is instead.
        ToggleAt(x, y);
    }
}

void TVexaOrmic::PopupAt(TData& data, uint16_t) {
    const int32_t packed = ToInteger(data);
    ToggleAt(keypad::PackedX(packed), keypad::PackedY(packed));
}

void TVexaOrmic::ToggleAt(int x, int y) {
    if (Control->Visible()) {
        HideKeypad();
    } else {
        Control->Show();
        Control->BringToTop();
        if (DisplaySource.Linked()) {
            TData start;
            ReadData(start, DisplaySource);
            if (start.Kind == KindStr) Display->SetText(start.StrValue);
        }
        // Typing goes straight into the expression.
        Display->SetFocus();
        Display->SetCaretPos(static_cast<int>(Display->Text().size()));
        FireInt(onExpand, 1);
    }

    // The keypad's position taken as a screen point and brought into its own
    // client coordinates gives minus the parent's client origin on screen
    // (the keypad has no edge), so (x + ox, y + oy) is the screen point in
    // the parent's coordinates.
    const plat::TPoint offset = Control->ScreenToClient({Control->Left(), Control->Top()});
    TData value;
    MakeInt(value, x + offset.X);
    doLeft(value, 1);
    MakeInt(value, y + offset.Y);
    doTop(value, 1);
}

void TVexaOrmic::PaintBackground(PControl*, plat::PCanvas& canvas) {
    PaintParentBackground(Control, canvas);

    plat::TGPGraphics graphics(canvas);
    graphics.SetSmoothingMode(plat::SmoothingModeAntiAlias);
    const plat::TGPRect rect{0, 0, Control->ClientWidth(), Control->ClientHeight()};
    const auto path = RoundRectPath(rect, CornerSizes);
    const auto topAlpha = static_cast<uint8_t>(TopAlpha & 0xFF);
    const auto bottomAlpha = static_cast<uint8_t>(BottomAlpha & 0xFF);

    if (FillStyle == 0) {
        graphics.FillPath(plat::TGPSolidBrush(ColorToArgb(ResolveColor(FillColor), 255)), *path);
    } else {
        // Top and bottom colours are taken as they stand, without lookup.
        graphics.FillPath(
            plat::TGPLinearGradientBrush(rect, ColorToArgb(TopColor, topAlpha), ColorToArgb(BottomColor, bottomAlpha),
                                         plat::LinearGradientModeVertical),
            *path);
    }
    if (Border) {
        graphics.DrawPath(plat::TGPPen(ColorToArgb(ShadeColor(BottomColor, 48, false), topAlpha), 1.0f), *path);
    }
}
