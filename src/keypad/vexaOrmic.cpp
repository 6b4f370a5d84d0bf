// SPDX-License-Identifier: MIT
// TVexaOrmic: building the keypad's controls and handling its keys.
#include "keypad/vexaOrmic.h"

#include <algorithm>

#include "frame/cp1251.h"
#include "platform/control.h"

using plat::PControl;

namespace {

// The display's background: white, the classic scheme's window colour, as
// a plain colour. The keypad is drawn in colours of its own (its face, its
// keys, its font colour) that no desktop colour scheme changes; a display
// that followed a dark scheme would leave the keypad's dark text unreadable.
constexpr uint32_t DisplayColor = 0x00FFFFFFu;

// Mouse-button release handlers take the place of the buttons' own; they
// report only releases that happen over the control, as a click does.
bool ReleasedOver(const PControl* control, const plat::TMouseData& mouse) {
    return mouse.X >= 0 && mouse.Y >= 0 && mouse.X < control->Width() && mouse.Y < control->Height();
}

}  // namespace

TVexaOrmic::TVexaOrmic(PControl* parent) : TVexaWin(parent) {}

// The keys and rows go first (children before their parents), then the base
// class takes the keypad's own window with the display in it.
TVexaOrmic::~TVexaOrmic() {
    for (auto& key : ExtraKeys) key.reset();
    ExtendedRow.reset();
    for (auto& key : Keys) key.reset();
    for (auto& row : Rows) row.reset();
    ClearButton.reset();
}

void TVexaOrmic::SetUpKey(TVexaGDIPButton& key, std::string_view caption) const {
    key.Font = Setup.Font;
    key.Width = KeyWidth;
    key.TabOrder = -1;
    key.TopColor = Setup.KeyTopColor;
    key.BottomColor = Setup.KeyBottomColor;
    key.HotColor = Setup.KeyHotColor;
    key.AccentTopColor = Setup.KeyAccentTopColor;
    key.ShadedText = Setup.KeyShadedText;
    key.TopAlpha = 255;
    key.BottomAlpha = 255;
    key.CornerSize = Setup.KeyCornerSize;
    key.RoundTopLeft = Setup.KeyRoundTopLeft;
    key.RoundTopRight = Setup.KeyRoundTopRight;
    key.RoundBottomRight = Setup.KeyRoundBottomRight;
    key.RoundBottomLeft = Setup.KeyRoundBottomLeft;
    key.Border = Setup.Border;
    key.ButtonKind = bkPush;
    key.Caption = std::string(caption);
}

void TVexaOrmic::Init() {
    Control = PControl::CreatePanel(Parent);
    if (TransparentChildren) Control->SetTransparentChildren(true);
    if (CornerSize < 2) CornerSize = 2;
    CornerSizes = MakeCornerSizes(CornerSize, RoundTopLeft, RoundTopRight, RoundBottomRight, RoundBottomLeft);
    Control->OnPaint = [this](PControl* sender, plat::PCanvas& canvas) { PaintBackground(sender, canvas); };
    TVexaWin::Init();
    // A screen reader sees the keypad as one named group even before its
    // keys are made.
    Control->SetAccessibleName("Калькулятор"_cp1251);
    Control->SetAccessibleRole(plat::TAccessRole::Grouping);

    Setup.Font = Font;
    Setup.Spacing = Spacing;
    Setup.Width = Control->Width();
    Setup.Height = Control->Height();
    Setup.TopColor = TopColor;
    Setup.BottomColor = BottomColor;
    Setup.KeyTopColor = KeyTopColor;
    Setup.KeyBottomColor = KeyBottomColor;
    Setup.KeyHotColor = KeyHotColor;
    Setup.KeyAccentTopColor = KeyAccentTopColor;
    Setup.KeyCornerSize = KeyCornerSize;
    Setup.Border = Border;
    Setup.KeyShadedText = KeyShadedText;
    Setup.KeyRoundTopLeft = KeyRoundTopLeft;
    Setup.KeyRoundTopRight = KeyRoundTopRight;
    Setup.KeyRoundBottomRight = KeyRoundBottomRight;
    Setup.KeyRoundBottomLeft = KeyRoundBottomLeft;

    // A hidden keypad (the assembly's three, until their first pop-up) costs
    // nothing of its display, keys and font before it is shown: they are
    // made in the show notification, before the keypad's first paint and
    // before its own onShow. An extended keypad's size depends on its
    // display: it is made now, so that its owner sees the size at once.
    if (Visible || ExtendedKeys) {
        BuildContents();
    } else {
        Control->OnShow = [this, base = Control->OnShow](PControl* sender) {
            BuildContents();
            if (base) base(sender);
        };
    }
}

void TVexaOrmic::BuildContents() {
    if (Display != nullptr) return;

    // The display keeps the edit's own height and the full width between
    // the spacings; the user may also type into it.
    Display = PControl::CreateEdit(Control);
    Display->SetAlign(plat::TAlign::Top);
    Display->SetColor(DisplayColor);
    Display->Invalidate();
    Display->OnKeyDown = [this](PControl*, int& key, uint32_t shift) { DisplayKeyDown(key, shift); };
    Display->OnChar = [this](PControl*, char& ch, uint32_t) { DisplayChar(ch); };
    Display->SetAccessibleName("Выражение"_cp1251);

    // Division truncates toward zero; a keypad too small for its keys passes
    // a zero or negative size on to them unchanged.
    RowHeight = (Setup.Height - Display->Height() - 5 * Setup.Spacing) / 3;
    KeyWidth = (Setup.Width - 8 * Setup.Spacing) / 6;

    if (ExtendedKeys) {
        // One row more and its spacing: the rows keep the height three give.
        Setup.Height += std::max(RowHeight, 0) + Setup.Spacing;
        Control->SetHeight(Setup.Height);
    }

    ClearButton = MakeKey(Display, plat::TAlign::Right, "C", 0, &TVexaOrmic::ClearClick);
    ClearButton->Control->SetAccessibleName("Очистить"_cp1251);

    // Each row docks to the bottom after the ones before it: row 0 is the
    // lowest and row 2 lies directly under the display.
    for (int r = 0; r < keypad::RowCount; ++r) {
        Rows[static_cast<size_t>(r)] = MakeRow();
        for (int k = r * keypad::KeysPerRow; k < (r + 1) * keypad::KeysPerRow; ++k) {
            // Child 0 of Control is the display, so child r + 1 is this row.
            Keys[static_cast<size_t>(k)] =
                MakeKey(Control->Child(r + 1), plat::TAlign::Left, keypad::KeyCaption(k), k, &TVexaOrmic::KeyClick);
        }
    }
    if (ExtendedKeys) BuildExtendedKeys();

    Control->InvalidateTree();
}

std::unique_ptr<TVexaGDIPPanel> TVexaOrmic::MakeRow() const {
    auto row = std::make_unique<TVexaGDIPPanel>(Control);
    row->TopColor = Setup.TopColor;
    row->BottomColor = Setup.BottomColor;
    row->TopAlpha = 0;  // the keypad's background shows through the rows
    row->BottomAlpha = 0;
    row->Spacing = Setup.Spacing;
    row->Height = RowHeight;
    row->Align = static_cast<uint8_t>(plat::TAlign::Bottom);
    row->Init();
    return row;
}

std::unique_ptr<TVexaGDIPButton> TVexaOrmic::MakeKey(PControl* parent, plat::TAlign align, std::string_view caption,
                                                     int tag, void (TVexaOrmic::*click)(PControl*), bool utf8) {
    auto key = std::make_unique<TVexaGDIPButton>(parent);
    SetUpKey(*key, utf8 ? std::string_view() : caption);
    if (utf8) {
        key->CaptionUtf8 = std::string(caption);
        key->SingleLine = true;
    }
    key->Align = static_cast<uint8_t>(align);
    key->Init();
    key->Control->SetTag(tag);
    key->Control->OnMouseUp = [this, click](PControl* sender, plat::TMouseData& mouse) {
        if (ReleasedOver(sender, mouse)) (this->*click)(sender);
    };
    return key;
}

void TVexaOrmic::ClearClick(PControl*) { Display->SetText(std::string()); }

void TVexaOrmic::KeyClick(PControl* key) {
    const auto index = static_cast<int>(key->Tag());
    // Asked before the evaluation, whose error box takes the focus for a while.
    const bool typing = Display->Focused();
    keypad::TKeyOutcome outcome = keypad::PressKey(Display->Text(), index);
    switch (outcome.Action) {
        case keypad::TKeyAction::None: return;
        case keypad::TKeyAction::Append: Display->SetText(outcome.Text); return;
        case keypad::TKeyAction::Evaluate:
            Display->SetText(outcome.Text);
            // The display may hold less than was written (its length limit):
            // what is reported is what it shows.
            FireStr(onResult, Display->Text());
            if (AutoHide) HideAfterEquals(typing);
            return;
        case keypad::TKeyAction::Rejected:
            // The error box has been shown; the expression stays in the
            // display for correcting and the field keeps its amount. Typed
            // into the display, the keypad stays open whatever AutoHide
            // says, or the correcting would start with the expression out
            // of sight and the next keys typed into the field; a click on
            // "=" hides it as a result does.
            if (typing)
                ShowError(outcome.ErrorCaret);
            else if (AutoHide)
                HideAfterEquals(false);
            return;
    }
}

void TVexaOrmic::ShowError(int caret) {
    if (Display == nullptr || !Control->Visible()) return;
    Display->SetFocus();
    Display->SetCaretPos(std::clamp(caret, 0, static_cast<int>(Display->Text().size())));
}

void TVexaOrmic::ReturnFocus() {
    auto* anchor = static_cast<PControl*>(ReadReference(PopupAnchor, std::string()));
    if (anchor == nullptr) return;
    PControl* target = anchor->FirstTabStop();
    if (target == nullptr) {
        anchor->SetFocus();
        return;
    }
    target->SetFocus();
    if (target->Kind() == plat::TControlKind::Edit) target->SetCaretPos(static_cast<int>(target->Text().size()));
}

void TVexaOrmic::HideKeypad() {
    Control->Hide();
    FireInt(onExpand, 0);
}

// A mouse click on "=" has taken the focus to that key, and the focus goes
// with the hidden keypad as it always did; typed into the display, the
// expression's result comes back to the field together with the focus.
void TVexaOrmic::HideAfterEquals(bool returnFocus) {
    if (returnFocus)
        FoldUp();
    else
        HideKeypad();
}

void TVexaOrmic::FoldUp() {
    // The focus leaves first, so that hiding does not pass it on to
    // whatever control comes next.
    ReturnFocus();
    HideKeypad();
}

void TVexaOrmic::DisplayKeyDown(int& key, uint32_t shift) {
    DecimalKeyDown = key == plat::VK_DECIMAL;
    const bool modified = (shift & (plat::MK_SHIFT | plat::MK_CONTROL | plat::MK_ALT)) != 0;
    if (key == plat::VK_RETURN && !modified) {
        key = 0;
        KeyClick(Keys[keypad::EqualsKey]->Control);
    } else if ((key == plat::VK_ESCAPE || key == plat::VK_F4) && !modified) {
        key = 0;
        FoldUp();
    } else if (key == plat::VK_DOWN && (shift & plat::MK_ALT) != 0) {
        key = 0;
        FoldUp();
    }
}

void TVexaOrmic::DisplayChar(char& ch) {
    if (ch == '=') {
        ch = 0;
        DecimalKeyDown = false;
        KeyClick(Keys[keypad::EqualsKey]->Control);
        return;
    }
    const std::string text = Display->Text();
    const auto caret = static_cast<size_t>(std::max(0, Display->CaretPos()));
    ch = keypad::TypedDisplayChar(std::string_view(text).substr(0, std::min(caret, text.size())), ch, DecimalKeyDown);
    DecimalKeyDown = false;
}
