// SPDX-License-Identifier: MIT
// TVexaEditEx: building the control tree at Init, the caption label, the icon
// button with its image, the status pane and the painting of the field.
#include "editfield/vexaEditEx.h"

#include <algorithm>

#include "editfield/BitmapToIcon.h"
#include "editfield/IconMemory.h"
#include "platform/application.h"

using plat::PControl;

namespace {

void HandOverThunk(void* field) { static_cast<TVexaEditEx*>(field)->HandOverControl(); }

bool NumberFilterThunk(void* field, TData& value) { return static_cast<TVexaEditEx*>(field)->NumberFilter(value); }

}  // namespace

int32_t IconClickValue(const plat::TRect& screen) {
    const uint32_t value = static_cast<uint32_t>(screen.Bottom) * 65536u + static_cast<uint32_t>(screen.Left);
    return static_cast<int32_t>(value);
}

TVexaEditEx::TVexaEditEx(PControl* parent) : TVexaWin(parent) {
    LastValidText.clear();
    LastValidCaret = 0;
}

TVexaEditEx::~TVexaEditEx() {
    UnhookChildren();
    RemoveStartHandlers(this);
}

void TVexaEditEx::Destroy() {
    UnhookChildren();
    RemoveStartHandlers(this);
    TVexaWin::Destroy();
}

// The children's notifications point at this object: they must not run once
// it is going away, while the platform tears the window tree down.
void TVexaEditEx::UnhookChildren() {
    if (Control == nullptr || ControlGone) return;
    for (PControl* c : {LabelControl, EditControl, StatusPane, IconButton}) {
        if (c == nullptr) continue;
        c->OnChange = nullptr;
        c->OnKeyDown = nullptr;
        c->OnChar = nullptr;
        c->OnPaste = nullptr;
        c->OnClick = nullptr;
        c->OnPaint = nullptr;
        c->OnEraseBkgnd = nullptr;
    }
    if (EditControl != nullptr) EditControl->MessageHandler = {};
    Control->OnPaint = nullptr;
}

TFilterRef TVexaEditEx::NumberFilterOf(TVexaEditEx* field) { return TFilterRef{field, &NumberFilterThunk}; }

void TVexaEditEx::Init() {
    InitIconMemory();  // the embedded icons exist before any field shows one

    // 1-2: the panel, which gets no extended frame whatever the edge style.
    FrameStyle = 1;
    Control = PControl::CreatePanel(Parent);
    TVexaWin::Init();
    if (EdgeStyle == 0) Control->SetEdge(2);  // frame style 1: no client edge
    if (Parent != nullptr) Control->SetColor(Parent->Color());

    // 3-5: the edit, filling the panel; created masked.
    Settings.ReadOnly = Settings.ReadOnly || ReadOnly;
    ReadOnly = Settings.ReadOnly;
    EditControl = PControl::CreateEdit(Control, ReadOnly);
    EditControl->SetPasswordChar('*');
    // A system-colour reference stays one, so that the edit follows a
    // change of the system's colours; the platform resolves it as it paints.
    EditControl->SetColor(Color);
    EditControl->SetTextAlign(TextAlign);
    EditControl->SetAlign(plat::TAlign::Fill);
    EditControl->SetMaxLength(MaxLength);
    EditControl->OnChange = [this](PControl*) { HandleChange(); };
    EditControl->OnKeyDown = [this](PControl*, int& key, uint32_t shift) {
        DecimalKeyDown = key == plat::VK_DECIMAL;
        KeyDown(key, shift);
    };
    EditControl->OnChar = [this](PControl*, char& ch, uint32_t) { HandleChar(ch); };
    EditControl->OnPaste = [this](PControl*, std::string& text) { HandlePaste(text); };
    // Leaving the edit commits what the user typed (Commit).
    EditControl->MessageHandler = TMessageHandlerRef{this, [](void* field, TMessage& msg, intptr_t&) {
                                                         if (msg.Id == plat::WM_KILLFOCUS)
                                                             static_cast<TVexaEditEx*>(field)->Commit();
                                                         return false;
                                                     }};
    // The one change notification this causes only arms ChangeArmed.
    EditControl->SetText(Text);

    // 6: the status pane at the edit's left end.
    StatusPane = PControl::CreatePaintBox(EditControl);
    StatusPane->SetColor(EditControl->Color());
    const int clientHeight = EditControl->ClientHeight();
    StatusPane->SetBounds(0, 0, clientHeight, clientHeight);
    StatusPane->SetAlign(plat::TAlign::Left);

    // 7-9: cue banner, the last valid text, the mask.
    ApplyCueText();
    LastValidText = Text;
    SavedPasswordChar = static_cast<unsigned char>(EditControl->PasswordChar());
    if (!Password) EditControl->SetPasswordChar(0);

    // 10: the caption label, which also names the edit for screen readers.
    if (!Caption.empty()) {
        BuildCaptionLabel();
        EditControl->SetAccessibleName(LabelControl->Text());
        EditControl->SetLabelledBy(LabelControl);
    }

    // 11-12: the margins before the button takes its share, then the button.
    SavedMargins = static_cast<int32_t>((static_cast<uint32_t>(EditControl->LeftMargin()) & 0xFFFFu) |
                                        (static_cast<uint32_t>(EditControl->RightMargin()) << 16));
    BuildIconButton();

    // 13: painting of the pane and the panel.
    StatusPane->OnPaint = [this](PControl*, plat::PCanvas& canvas) { PaintStatus(canvas); };
    StatusPane->OnEraseBkgnd = [this](PControl* pane, plat::PCanvas& canvas) {
        canvas.FillRect(pane->ClientRect(), plat::ResolveSysColor(EditControl->Color()));
    };
    Control->OnPaint = [](PControl* panel, plat::PCanvas& canvas) { DrawParentBackground(panel, canvas); };

    // 14-16: the starting status image shown, every part repainted, and the
    // field handed to its control manager once the program has started.
    TData status;
    MakeInt(status, StatusImage);
    SetStatusImage(status);
    for (PControl* c : {LabelControl, EditControl, IconButton}) {
        if (c != nullptr) c->Invalidate();
    }
    AddStartHandler(&HandOverThunk, this);
}

void TVexaEditEx::ApplyCueText() {
    // The platform turns the 1251 text into the toolkit's characters.
    if (!CueText.empty()) EditControl->SetCueBanner("   " + CueText);
}

void TVexaEditEx::BuildCaptionLabel() {
    LabelControl = PControl::CreateLabel(Control, Caption);
    // Transparent: the label paints the panel's (and so the form's) background
    // and then its text.
    LabelControl->OnEraseBkgnd = [](PControl*, plat::PCanvas&) {};
    LabelControl->OnPaint = [this](PControl*, plat::PCanvas& canvas) { PaintCaption(canvas); };
    if (CaptionWidth == -1) LabelControl->SetAutoSize(true);
    LabelControl->SetFont(CaptionFont, false);
    switch (CaptionPosition) {
        case 0:
            LabelControl->SetTextAlign(1);
            LabelControl->SetAlign(plat::TAlign::Left);
            Caption += " ";
            LabelControl->SetText(Caption);
            if (CaptionWidth != -1) LabelControl->SetWidth(CaptionWidth);
            break;
        case 1:
            LabelControl->SetTextAlign(0);
            LabelControl->SetAlign(plat::TAlign::Top);
            break;
        case 2:
            LabelControl->SetTextAlign(0);
            LabelControl->SetAlign(plat::TAlign::Right);
            Caption = " " + Caption;
            LabelControl->SetText(Caption);
            if (CaptionWidth != -1) LabelControl->SetWidth(CaptionWidth);
            break;
        default: break;
    }
}

void TVexaEditEx::BuildIconButton() {
    if (!IconVisible) return;
    if (IconButton == nullptr) {
        IconButton = PControl::CreateButton(EditControl, "");
        IconButton->SetColor(EditControl->Color());  // inherits the edit's colour
    }
    IconButton->SetTabOrder(-1);
    IconButton->SetTabStop(false);
    IconButton->SetFocusable(false);
    IconButton->SetIconOnly(true);

    const int width = (CaptionPosition == 1 && LabelControl != nullptr)
                          ? std::max(24, EditControl->Height() - LabelControl->Height())
                          : EditControl->Height();
    IconButton->SetWidth(width);
    if (TextAlign == 1) {
        IconButton->SetAlign(plat::TAlign::Left);
        EditControl->SetLeftMargin(width);
    } else {
        IconButton->SetAlign(plat::TAlign::Right);
        EditControl->SetRightMargin(width);
    }

    GiveButtonImage();
    if (!IconName.empty()) IconButton->SetAccessibleName(IconName);
    if (!IconDescription.empty()) IconButton->SetAccessibleDescription(IconDescription);
    // The button drops something down (F4 and Alt+Down do the same): screen
    // readers hear it as collapsed until SetIconExpanded says otherwise.
    IconButton->SetAccessibleExpandable(true);
    IconButton->OnClick = [this](PControl*) { HandleIconClick(); };
    // A read-only field's keypad does not open: its button is greyed.
    if (Settings.ReadOnly) IconButton->SetEnabled(false);
    IconButton->Invalidate();
}

void TVexaEditEx::GiveButtonImage() {
    constexpr int SystemIconSize = 16;
    switch (IconSource) {
        case 0:
            IconButton->SetIconOnly(false);  // no image: the caption shows instead
            IconButton->SetText("...");
            break;
        case 1:
        case 2:
        case 3: IconButton->SetIcon(&EmbeddedIcon(IconSource - 1)); break;
        case 4:
        case 5: {
            const std::string_view library = IconSource == 4 ? GeneralIconLibrary : ImageIconLibrary;
            // The button keeps its own copy; the extracted icon goes with this scope.
            if (auto icon = SystemIcon(library, SystemIconIndex, SystemIconSize)) IconButton->SetIcon(&*icon);
            break;
        }
        case 6: {
            if (IconBitmap) {
                const uint32_t transparent = plat::ResolveSysColor(IconButton->Color());
                plat::PImage icon(16, 16);
                BitmapToIcon(&*IconBitmap, icon, transparent);
                std::vector<plat::PImage> larger;
                for (const plat::PImage& bitmap : IconBitmapLarger) {
                    larger.emplace_back(bitmap.Width, bitmap.Height);
                    BitmapToIcon(&bitmap, larger.back(), transparent);
                }
                IconButton->SetIcon(&icon, larger);
            }
            IconBitmap.reset();
            IconBitmapLarger.clear();
            break;
        }
        default: break;  // an empty button
    }
}

void TVexaEditEx::SetStatusImage(TData& value, uint16_t) {
    StatusImage = ToInteger(value);
    if (StatusPane == nullptr || EditControl == nullptr) return;
    // An icon button at the left end (right-aligned text) keeps its share of
    // the left margin, so that the text never runs under it.
    const int buttonShare =
        (IconButton != nullptr && IconButton->Align() == plat::TAlign::Left) ? IconButton->Width() : 0;
    if (StatusImage >= 0) {
        StatusPane->SetWidth(EditControl->Height());
        EditControl->SetLeftMargin(StatusPane->Width() + 2 + buttonShare);
        StatusPane->Invalidate();
    } else {
        StatusPane->SetWidth(0);
        EditControl->SetLeftMargin((SavedMargins & 0xFFFF) + buttonShare);
    }
}

void TVexaEditEx::PaintStatus(plat::PCanvas& canvas) {
    if (StatusImage >= 0 && StatusImage <= 2) canvas.DrawIcon(0, 0, EmbeddedIcon(3 + StatusImage));
}

void TVexaEditEx::DrawParentBackground(PControl* control, plat::PCanvas& canvas) {
    if (control == nullptr || control->Parent() == nullptr) return;
    canvas.Save();
    control->PaintParentInto(canvas);
    canvas.Restore();
}

void TVexaEditEx::PaintCaption(plat::PCanvas& canvas) {
    if (LabelControl == nullptr) return;
    DrawParentBackground(LabelControl, canvas);
    canvas.SetFont(LabelControl->Font());
    canvas.SetFontColor(LabelControl->Font().Color);
    canvas.SetBkMode(plat::TBkMode::Transparent);
    plat::TRect r = LabelControl->ClientRect();
    canvas.DrawText(Caption, r, CaptionPosition == 0 ? plat::DT_RIGHT : plat::DT_LEFT);
}

void TVexaEditEx::HandleIconClick() {
    if (Settings.ReadOnly) return;
    PControl::ClearFocus();
    FireInt(onIconClick, IconClickValue(IconButton->ScreenRect()));
}

void TVexaEditEx::SetIconExpanded(TData& value, uint16_t) {
    if (IconButton == nullptr || Control == nullptr || ControlGone) return;
    IconButton->SetAccessibleExpanded(ToInteger(value) != 0);
}

void TVexaEditEx::HandOverControl() {
    if (ControlManager == nullptr) return;
    if (ControlManager->HandOver != nullptr) ControlManager->HandOver(ControlManager->Target, Control);
    ManagerNotified = true;
}
