// SPDX-License-Identifier: MIT
// The drawn button: initialisation, layout of the picture, painting, and the
// press / release / focus / radio-group behaviour.
#include "drawn/GDIPButton.h"

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/control.h"

// Draws a push, check or radio button on a custom control and turns mouse, space key and focus
// messages into clicks and checked states. Init must come first: it creates the control and hooks
// its paint, resize and hover events, while HandleMessage takes the rest. The handlers change
// shared state such as Pressed, IsChecked and the current colours, then invalidate, and Paint
// turns that state into a face, a picture and a caption. A radio button's checked state is also
// kept as a property on its control, because siblings in the same parent clear it there.
TVexaGDIPButton::TVexaGDIPButton(plat::PControl* parent) : TVexaWin(parent) {}

void TVexaGDIPButton::Init() {
    ScreenDpi = plat::PApplication::ScreenDpi();
    Control = plat::PControl::CreateCustom(Parent, GDIPButtonClassName);
    TVexaWin::Init();
    // SetChecked and NotifySiblings recognise the drawn buttons among a parent's children by this
    // name.
    Control->SetSubClassName(GDIPButtonClassName);
    Control->SetDoubleBuffered(true);

    PictureSizeKnown = false;
    IsChecked = Checked;
    // Taken once from the normal colour, so shaded caption text stays the same while
    // CurrentBottomColor follows hover, focus and checking.
    ShadedTextBase = BottomColor;
    // Paint reads a radio button's state back from this property, so the initial state has to be
    // stored before the first paint.
    if (ButtonKind == bkRadio) Control->SetProp(GDIPButtonLockProp, IsChecked ? 1 : 0);
    PressShift = ButtonKind == bkPush ? 1 : 0;
    if (CornerSize < 2) CornerSize = 2;
    Corners = MakeCornerSizes(CornerSize, RoundTopLeft, RoundTopRight, RoundBottomRight, RoundBottomLeft);
    Margin = ImageMargin;
    CurrentTopColor = ResolveColor(TopColor);
    CurrentBottomColor = ResolveColor(BottomColor);

    Control->OnPaint = [this](plat::PControl*, plat::PCanvas& canvas) { Paint(canvas); };
    // Every paint starts by painting the parent under the whole client area,
    // which would cover a background fill at once.
    Control->OnEraseBkgnd = [](plat::PControl*, plat::PCanvas&) {};
    // The base's resize notification (anchors of children, onResize) keeps running.
    Control->OnResize = [this, base = Control->OnResize](plat::PControl* sender) {
        HandleResize();
        if (base) base(sender);
    };
    Control->OnMouseEnter = [this](plat::PControl*) { HandleMouseEnter(); };
    Control->OnMouseLeave = [this](plat::PControl*) { HandleMouseLeave(); };
    Control->Invalidate();
    // A screen reader announces a push button by its caption, and its press
    // action clicks it as the mouse does, whatever handles that click.
    Control->SetAccessibleName(Caption);
    Control->SetAccessibleRole(plat::TAccessRole::PushButton);
    Control->OnAccessPress = [](plat::PControl* sender) { sender->Click(); };

    ImageX = 0;
    ImageY = 0;
    // The base has applied Visible already; showing would override a hidden button.
    if (Visible) Control->Show();
    Layout();
    // There is no canvas yet; this call is made for the picture's size. DrawPicture stores it and
    // runs Layout again, which gives ImageX and ImageY their real values.
    if (ShowImage && Picture) {
        Layout();
        DrawPicture(nullptr, ImageX, ImageY);
    }
    HandleResize();
    Control->Invalidate();
}

// Places the picture against one edge and gives the rest to TextArea. For example, a 100 by 30
// control with a 16 by 16 picture, margin 4 and iaLeft gives ImageX 4, ImageY 7 and a TextArea of
// {20, 4, 96, 26}. Centring a picture larger than the control gives a negative coordinate, and
// iaCenter leaves TextArea unchanged.
void TVexaGDIPButton::Layout() {
    const int W = Control->Width(), H = Control->Height();
    const int w = PictureWidth, h = PictureHeight, m = Margin;
    switch (ImageAlign) {
        case iaLeft:
            ImageX = m;
            ImageY = (H - h) / 2;
            TextArea = {w + m, m, W - m, H - m};
            break;
        case iaTop:
            ImageX = (W - w) / 2;
            ImageY = m;
            TextArea = {m, h + m, W - m, H - m};
            break;
        case iaRight:
            ImageX = W - (w + m);
            ImageY = (H - h) / 2;
            TextArea = {m, m, W - (w + m), H - m};
            break;
        case iaBottom:
            ImageX = (W - w) / 2;
            ImageY = H - (h + m);
            TextArea = {m, m, W - m, H - (h + m)};
            break;
        case iaCenter:
            ImageX = (W - w) / 2;
            ImageY = (H - h) / 2;
            break;
        default: break;  // other values leave the picture where it was
    }
}

void TVexaGDIPButton::DrawPicture(plat::PCanvas* canvas, int x, int y) {
    const bool enabled = Control->Enabled();
    // A disabled button ignores the caller's position, so its picture never takes the press shift.
    if (!enabled) {
        x = ImageX;
        y = ImageY;
    }
    int w = 0, h = 0;
    DrawStreamImage(canvas, Picture, x, y, enabled, w, h);
    // The first draw after Init or a resize records the size. HandleResize clears just the flag,
    // so until then Layout works with the last known size.
    if (!PictureSizeKnown) {
        PictureWidth = w;
        PictureHeight = h;
        Layout();
        PictureSizeKnown = true;
    }
}

void TVexaGDIPButton::Paint(plat::PCanvas& canvas) {
    PaintParentBackground(Control, canvas);
    if (ButtonKind == bkRadio) IsChecked = (Control->GetProp(GDIPButtonLockProp) & 0xFF) != 0;
    // A check or radio button's face shows its checked state, never a press
    // in progress; the press itself stays recorded, so that a repaint
    // between the press and the release does not lose the click.
    bool pressedFace = Pressed;
    if (ButtonKind == bkCheck || ButtonKind == bkRadio) {
        pressedFace = IsChecked;
        CurrentBottomColor = ResolveColor(IsChecked ? HotColor : BottomColor);
    }
    CurrentTopColor = Accent ? AccentTopColor : TopColor;

    const plat::TRect client = Control->ClientRect();
    const auto drawFace = [&] {
        if (!pressedFace) {
            PaintRoundedFace(canvas, client.Width(), client.Height(), Corners, CurrentTopColor, TopAlpha,
                             CurrentBottomColor, BottomAlpha, ShadeColor(CurrentBottomColor, 48, false), Border);
        } else {
            PaintRoundedFace(canvas, client.Width(), client.Height(), Corners, CurrentBottomColor, TopAlpha,
                             CurrentTopColor, BottomAlpha, ShadeColor(HotColor, 48, false), Border);
        }
        if (ShowImage && Picture) {
            const int s = pressedFace ? PressShift : 0;
            DrawPicture(&canvas, ImageX + s, ImageY + s);
        }
        DrawCaption(canvas);
    };
    // A picture comes from a stream the button does not own, which may
    // change under it: a face with one is drawn every time.
    if ((ShowImage && Picture) || !plat::PFaceCache::KeepsFaces()) {
        drawFace();
    } else {
        FaceCache.Paint(canvas, client.Width(), client.Height(), FaceKey(pressedFace, client), drawFace);
    }
}

std::string TVexaGDIPButton::FaceKey(bool pressedFace, const plat::TRect& client) const {
    std::string key;
    key.reserve(96 + Caption.size() + CaptionUtf8.size() + Font.Name.size());
    for (int32_t v : {client.Left, client.Top, client.Right, client.Bottom, Corners.TopLeft, Corners.TopRight,
                      Corners.BottomRight, Corners.BottomLeft, ScreenDpi, int32_t(Font.Size), int32_t(Font.Style)})
        plat::AppendToKey(key, v);
    // The outline's and the caption's colours as drawn: a system colour
    // among them resolves to what the system says now.
    const uint32_t outline = ShadeColor(pressedFace ? HotColor : CurrentBottomColor, 48, false);
    for (uint32_t v : {CurrentTopColor, CurrentBottomColor, TopAlpha, BottomAlpha, outline, CaptionColor()})
        plat::AppendToKey(key, v);
    for (bool v : {pressedFace, Border, SingleLine}) plat::AppendToKey(key, v);
    plat::AppendToKey(key, Caption);
    plat::AppendToKey(key, CaptionUtf8);
    plat::AppendToKey(key, Font.Name);
    return key;
}

void TVexaGDIPButton::DrawCaption(plat::PCanvas& canvas) {
    if (Caption.empty() && CaptionUtf8.empty()) return;
    const bool utf8 = !CaptionUtf8.empty();
    DrawCentredText(canvas, utf8 ? CaptionUtf8 : Caption, utf8, SingleLine, Font, ScreenDpi, CaptionColor(),
                    Control->ClientRect());
}

uint32_t TVexaGDIPButton::CaptionColor() const {
    return Accent ? AccentTextColor : ShadedText ? ShadeColor(ShadedTextBase, 48, false) : Font.Color;
}

void TVexaGDIPButton::HandleResize() {
    PictureSizeKnown = false;
    Layout();
    Control->Invalidate();
}

void TVexaGDIPButton::HandleMouseEnter() {
    // Check and radio buttons need no hover colour here, since Paint picks theirs from the checked
    // state.
    if (ButtonKind == bkPush) CurrentBottomColor = ResolveColor(HotColor);
    Control->Invalidate();
    FireNull(onMouseEnter);
}

void TVexaGDIPButton::HandleMouseLeave() {
    // Once the pointer has left, a release without a new press does not fire onClick.
    Pressed = false;
    // A push button that holds the focus stays hot, provided its TabOrder is not negative.
    if (ButtonKind == bkPush)
        CurrentBottomColor = ResolveColor(Control->Focused() && TabOrder >= 0 ? HotColor : BottomColor);
    Control->Invalidate();
    FireNull(onMouseLeave);
}

// The value counts for a check button alone. A radio button becomes checked whatever is passed,
// and the other kinds just report the state they have.
void TVexaGDIPButton::SetChecked(bool value) {
    switch (ButtonKind) {
        case bkCheck:
            IsChecked = value;
            Control->Invalidate();
            FireInt(onCheck, IsChecked ? 1 : 0);
            break;
        case bkRadio: {
            // A click always checks a radio button; every drawn sibling, whatever
            // its kind, loses its "LOCK".
            plat::PControl* parent = Control->Parent();
            // The loop also clears this button's own property, so setting it to 1 must come
            // afterwards.
            for (int i = 0; parent && i < parent->ChildCount(); ++i) {
                plat::PControl* child = parent->Child(i);
                if (child->SubClassName() != GDIPButtonClassName) continue;
                child->SetProp(GDIPButtonLockProp, 0);
                child->Invalidate();
            }
            Control->SetProp(GDIPButtonLockProp, 1);
            IsChecked = true;
            Control->Invalidate();
            FireInt(onCheck, 1);
            break;
        }
        default:
            Control->Invalidate();
            FireInt(onCheck, IsChecked ? 1 : 0);
            break;
    }
}

// Runs after SetChecked, so the siblings' properties are already cleared when the message arrives.
// Each other radio button in the parent then fires onCheck with 0, even one that was not checked
// before.
void TVexaGDIPButton::NotifySiblings() {
    plat::PControl* parent = Control->Parent();
    for (int i = 0; parent && i < parent->ChildCount(); ++i) {
        plat::PControl* child = parent->Child(i);
        if (child == Control || child->SubClassName() != GDIPButtonClassName) continue;
        child->Send(WM_GDIPBUTTON_RADIOCLICK, reinterpret_cast<uintptr_t>(Control), 0);
    }
}

// Cases that break go on to the base class as well; a key other than space returns false at once
// and does not reach it from here.
bool TVexaGDIPButton::HandleMessage(TMessage& msg, intptr_t& result) {
    const bool focusShows = ButtonKind == bkPush || ButtonKind == bkRadio;
    switch (msg.Id) {
        case plat::WM_SETFOCUS:
            if (focusShows) {
                CurrentBottomColor = ResolveColor(HotColor);
                CurrentTopColor = ResolveColor(AccentTopColor);
                Control->Invalidate();
            }
            break;
        case plat::WM_KILLFOCUS:
            if (focusShows) {
                CurrentBottomColor = ResolveColor(BottomColor);
                CurrentTopColor = ResolveColor(TopColor);
                // A space key held down while the focus moves away must not click on its release.
                Pressed = false;
                Control->Invalidate();
            }
            break;
        case plat::WM_KEYDOWN:
        case plat::WM_LBUTTONDOWN:
            if (msg.Id == plat::WM_KEYDOWN && msg.WParam != uintptr_t(plat::VK_SPACE)) return false;
            if (!Control->Enabled()) break;  // a disabled button cannot be pressed
            Pressed = true;
            Control->SetFocus();
            Control->Invalidate();
            break;
        case plat::WM_KEYUP:
        case plat::WM_LBUTTONUP:
            if (msg.Id == plat::WM_KEYUP && msg.WParam != uintptr_t(plat::VK_SPACE)) return false;
            if (!Control->Enabled()) break;
            // onClick runs before the state changes, so its handlers still see the old IsChecked.
            // An unchecked check button fires onClick first and then onCheck with 1; for a radio
            // button the siblings' onCheck with 0 comes last.
            if (Pressed) {
                TData data = Data;  // handlers get their own copy; Data stays as set
                FireEvent(onClick, data);
            }
            Pressed = false;
            if (ButtonKind == bkCheck || ButtonKind == bkRadio) SetChecked(!IsChecked);
            if (ButtonKind == bkRadio) NotifySiblings();
            Control->Invalidate();
            break;
        case WM_GDIPBUTTON_RADIOCLICK:
            if (ButtonKind == bkRadio) FireInt(onCheck, 0);
            break;
        default: break;
    }
    return TVexaWin::HandleMessage(msg, result);
}
