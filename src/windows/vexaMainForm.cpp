// SPDX-License-Identifier: MIT
// TVexaMainForm: creation of the form control, the setters, start and close.
#include "windows/vexaMainForm.h"

#include "platform/application.h"

using plat::PApplication;
using plat::PControl;

// Builds the form's window, shows it at start and handles its close. The constructor creates the
// control hidden and registers FormStartWork; StartForm later enables events before running the
// handlers, so onCreate fires with dispatch on and before the window is shown. Showing comes back
// through OnShow to Shown. A close arrives as WM_CLOSE in HandleMessage and is decided by
// CloseQuery.
TVexaMainForm::TVexaMainForm(PControl* parent) : TVexaWin(parent) {
    if (!PApplication::Initialized()) PApplication::Initialize();
    // The first form is the application's main form: closing it ends the loop.
    OwnsApplication = PApplication::MainForm() == nullptr;
    Control = PControl::CreateForm(parent, "Form");
    Control->Hide();
    if (OwnsApplication) PApplication::SetMainForm(Control);
    Control->OnShow = [this](PControl*) { Shown(); };
    Control->SetSpacing(0);
    AddStartHandler(&TVexaMainForm::FormStartWork, this);
}

TVexaMainForm::~TVexaMainForm() { ForgetForm(); }

// Destroy calls this before the base releases the control, while the comparison with MainForm()
// can still match. A second pass from the destructor does no harm, as the main form is then
// already unmarked.
void TVexaMainForm::ForgetForm() {
    RemoveStartHandlers(this);
    if (OwnsApplication && Control != nullptr && PApplication::MainForm() == Control) {
        PApplication::SetMainForm(nullptr);
    }
}

void TVexaMainForm::Destroy() {
    ForgetForm();
    Icon.reset();
    TVexaWin::Destroy();
}

void TVexaMainForm::Init() {
    // The window stays hidden until FormStartWork shows it.
    const bool visible = Visible;
    // Cleared only for the base Init, then restored, because FormStartWork reads the wanted value
    // later.
    Visible = false;
    TVexaWin::Init();
    Visible = visible;

    Control->SetOpacity(AlphaBlend);
    if (ClientSizing) {
        // A size of zero or less keeps the current one: Width 400 with Height 0 changes only the
        // client width.
        Control->SetClientSize(Width > 0 ? Width : Control->ClientWidth(),
                               Height > 0 ? Height : Control->ClientHeight());
    }
    Control->SetOwnerObject(this);
}

void TVexaMainForm::SetCaption(const std::string& caption) { Control->SetCaption(caption); }

void TVexaMainForm::SetBorderStyle(uint8_t style) {
    if (style >= std::size(BorderStyles)) return;
    const TBorderStyleBits& bits = BorderStyles[style];
    // Only the masked bits are replaced. Style 4 clears 0x00C70000 and sets 0xC00000, then clears
    // 0x181 and sets 0x80 in the extended style.
    Control->SetWindowStyle((Control->WindowStyle() & ~BorderStyleMask) | bits.Style,
                            (Control->WindowExStyle() & ~BorderExStyleMask) | bits.ExStyle);
}

void TVexaMainForm::SetIcon(const plat::PImage* icon) {
    if (icon == nullptr || icon->Empty()) {
        Icon.reset();
        Control->SetWindowIcon(nullptr);
        return;
    }
    Icon = std::make_unique<plat::PImage>(*icon);
    Control->SetWindowIcon(Icon.get());
}

void TVexaMainForm::SetAppToolWindow(bool) {
    // The task-bar entry belongs to the form itself on this platform; there
    // is no separate application window whose style could change.
}

void TVexaMainForm::StartForm() {
    EnableEvents();
    RunStartHandlers();
}

void TVexaMainForm::FormStartWork(void* object) {
    auto* form = static_cast<TVexaMainForm*>(object);
    FireNull(form->onCreate);
    if (form->Control == nullptr || form->ControlGone) return;
    form->Control->SetVisible(form->Visible);
    // A window that opens gives its first tab stop the keyboard focus, so
    // that the first keys typed land there and a screen reader has a
    // control to announce.
    if (form->Visible && form->Parent == nullptr) {
        if (PControl* first = form->Control->FirstTabStop()) first->SetFocus();
    }
}

bool TVexaMainForm::CloseQuery(bool check) {
    if (check && ReadInteger(onCloseQuery) != 0) return true;
    // Forms inside this one close with it, without asking.
    for (int i = 0; i < Control->ChildCount(); ++i) {
        PControl* child = Control->Child(i);
        // The 1 arrives as LParam, so the inner form runs CloseQuery(false).
        if (child->Kind() == plat::TControlKind::Form) child->Send(plat::WM_CLOSE, 0, 1);
    }
    if (OwnsApplication) {
        FireNull(onClose);
        // Must follow onClose, which needs dispatch still on.
        DisableEvents();
        PApplication::Terminate();
    }
    return false;
}

void TVexaMainForm::MouseDown(plat::TMouseData& mouse) {
    if (DragByClient && Control != nullptr) {
        PControl::ReleaseMouse();
        Control->StartSystemMove();
    }
    TVexaWin::MouseDown(mouse);
}

bool TVexaMainForm::HandleMessage(TMessage& msg, intptr_t& result) {
    switch (msg.Id) {
        case plat::WM_ACTIVATE:
            if (msg.WParam > 0) {
                FireNull(onActivate);
            } else {
                RememberFocus();
                FireNull(onDeactivate);
            }
            break;
        case plat::WM_SETFOCUS: RestoreFocus(); break;
        case plat::WM_CLOSE:
            if (CloseQuery(msg.LParam == 0)) {
                result = 0;
                return true;
            }
            break;
        case plat::WM_KEYDOWN:
        case plat::WM_KEYUP:
            // Escape at the form itself never reaches the key notifications.
            if (msg.WParam == static_cast<uintptr_t>(plat::VK_ESCAPE)) msg.WParam = 0;
            break;
        default: break;
    }
    return TVexaWin::HandleMessage(msg, result);
}

namespace {

// The control of `root`'s tree (below it) that has the keyboard focus.
PControl* FocusedBelow(PControl* root) {
    for (int i = 0; i < root->ChildCount(); ++i) {
        PControl* child = root->Child(i);
        if (child->Focused()) return child;
        if (PControl* found = FocusedBelow(child)) return found;
    }
    return nullptr;
}

// Whether `target` is still a control of `root`'s tree, shown and enabled
// with everything between. Only pointers are compared: a control destroyed
// meanwhile is simply not found.
bool ReachableBelow(PControl* root, const PControl* target) {
    for (int i = 0; i < root->ChildCount(); ++i) {
        PControl* child = root->Child(i);
        if (!child->Visible() || !child->Enabled()) continue;
        if (child == target || ReachableBelow(child, target)) return true;
    }
    return false;
}

}  // namespace

void TVexaMainForm::RememberFocus() {
    if (Control != nullptr && !ControlGone) LastFocus = FocusedBelow(Control);
}

// A window system that gives an activated or shown window the focus itself
// (Win32's default processing does) sends the form WM_SETFOCUS; as a
// dialog does, the form passes the focus on to the control that had it when
// the form was left, or else to its first tab stop. Where the window system
// brings back the focused control itself, the form never gets the focus and
// this never runs; nor does it at an activation, when a click may already
// have chosen another control.
void TVexaMainForm::RestoreFocus() {
    if (Control == nullptr || ControlGone || !Control->Focused()) return;
    PControl* target = LastFocus != nullptr && ReachableBelow(Control, LastFocus) ? LastFocus : Control->FirstTabStop();
    if (target != nullptr) target->SetFocus();
}

void TVexaMainForm::Shown() {
    if (!FirstShowDone) {
        // Set before the state change, so a show notification raised by it cannot apply
        // WindowState again.
        FirstShowDone = true;
        if (WindowState == 1) {
            Control->ShowMinimized();
        } else if (WindowState == 2) {
            Control->ShowMaximized();
        }
    }
    TVexaWin::Shown();
}
