// SPDX-License-Identifier: MIT
// The hint manager: entries, the mouse hooks on hinted controls, the timer
// of the current hint and the shared hint window.
#include "hints/vexaHintManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/application.h"
#include "platform/hintwindow.h"
#include "platform/lifetime.h"

plat::PControl* HintWindow = nullptr;
bool HintActive = false;

namespace {

plat::PImage& PictureStore() {
    static plat::PImage picture;
    return picture;
}

// Window style of HintWindow: clip siblings, clip children, system menu (no
// caption, no border); extended style: tool window, so it has no task-bar
// button.
constexpr uint32_t HintWindowStyle = plat::WS_CLIPSIBLINGS | plat::WS_CLIPCHILDREN | plat::WS_SYSMENU;
constexpr uint32_t HintWindowExStyle = plat::WS_EX_TOOLWINDOW;

constexpr int TickInterval = 100;  // ms

void CreateHintWindow() {
    HintWindow = plat::PControl::CreateForm(nullptr, "");
    plat::AtLoopEnd(ReleaseHintWindow);
    HintWindow->SetWindowStyle(HintWindowStyle, HintWindowExStyle);
    // No frame, above every window, never activated: the window under the
    // mouse keeps the keyboard while a hint shows.
    plat::MakeHintWindow(HintWindow);
    HintWindow->Hide();
    HintWindow->SetBounds(-100, -100, 100, 100);
    // The window has no drawing of its own: it shows the picture the last
    // tip rendered, also when it is uncovered while shown.
    HintWindow->OnPaint = [](plat::PControl*, plat::PCanvas& canvas) {
        const plat::PImage& picture = HintWindowPicture();
        if (!picture.Empty()) canvas.DrawIcon(0, 0, picture);
    };
}

THintManagerBase* CreateHintManager() {
    auto* manager = new TVexaHintManager();
    manager->SetDefaults();
    return manager;
}

}  // namespace

const plat::PImage& HintWindowPicture() { return PictureStore(); }
void SetHintWindowPicture(plat::PImage picture) { PictureStore() = std::move(picture); }

void ReleaseHintWindow() {
    if (!HintWindow) return;
    plat::PControl* window = HintWindow;
    HintWindow = nullptr;
    window->Destroy();
}

void InstallHintManager() { SetHintManagerFactory(&CreateHintManager); }

std::string HintTextToStored(const std::string& text) {
    std::string s = text;
    ReplaceAll(s, "\r\n", "|");
    return s;
}

std::string HintTextToShown(const std::string& text) {
    std::string s = text;
    ReplaceAll(s, "|", "\r\n");
    return s;
}

std::vector<std::string> SplitHintLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(text.substr(start, i - start));
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The shared HintWindow is made when a hint is first shown, not here: a
// hidden top-level window is the dearest part of a program's start, and
// most runs never show a hint.
TVexaHintManager::TVexaHintManager() : Self(std::make_shared<TVexaHintManager*>(this)) {
    Service.Target = this;
    Service.AddHint = [](void* t, plat::PControl* c, const std::string& text) -> void* {
        return static_cast<TVexaHintManager*>(t)->AddHint(c, text);
    };
    Service.RemoveHint = [](void* t, void* handle) { static_cast<TVexaHintManager*>(t)->RemoveHint(handle); };
    Service.SetHintText = [](void* t, plat::PControl* c, const std::string& text) {
        static_cast<TVexaHintManager*>(t)->SetHintText(c, text);
    };
    Service.ShowHintFor = [](void* t, plat::PControl* c) { static_cast<TVexaHintManager*>(t)->ShowHintFor(c); };
    Service.HideHint = [](void* t) { static_cast<TVexaHintManager*>(t)->HideHint(); };
}

TVexaHintManager::~TVexaHintManager() {
    if (HookedControl) {
        HookedControl->OnMouseLeave = std::move(SavedMouseLeave);
        HookedControl->OnMouseDown = std::move(SavedMouseDown);
        HookedControl = nullptr;
        HintActive = false;
    }
    if (CurrentControl && HintWindow) HintWindow->Hide();
    // The hooks left on hinted controls find no manager from now on.
    *Self = nullptr;
}

void TVexaHintManager::SetDefaults() {
    MakeFontRec("Tahoma", 8, 0, 0, 1, HintFont);
    TopColor = 0x80000000u | 24u;  // tooltip background
    BottomColor = 0x80000000u | 24u;
    BorderColor = 0x808080u;
    IconKind = 0;
    ShowDelay = 1000;
    ShowTime = 5000;
}

TVexaHintManager::THintEntry* TVexaHintManager::FindEntry(plat::PControl* control) {
    if (!control) return nullptr;
    for (auto& entry : Hints)
        if (entry.Control == control) return &entry;
    return nullptr;
}

void* TVexaHintManager::AddHint(plat::PControl* control, const std::string& text) {
    if (text.empty() || !control) return nullptr;
    const bool known = FindEntry(control) != nullptr;
    Hints.push_back({HintTextToStored(text), control});
    std::shared_ptr<TVexaHintManager*> self = Self;
    control->OnMouseOver = [self](plat::PControl* c) {
        if (TVexaHintManager* manager = *self) manager->TestMouseOver(c);
    };
    if (!known) {
        // An entry must never outlive its control: a later control at the
        // same address would otherwise show this one's text, and a hint
        // prepared for it would draw a control that is gone.
        // OnDestroy belongs to the component (and is cleared by it before
        // the window goes), so the manager keeps a watcher of its own.
        plat::WatchDestroy(control, [self, control] {
            if (*self) (*self)->ForgetControl(control);
        });
    }
    return control;
}

void TVexaHintManager::RemoveHint(void*) {}

void TVexaHintManager::SetHintText(plat::PControl* control, const std::string& text) {
    if (THintEntry* entry = FindEntry(control)) entry->Text = HintTextToStored(text);
}

void TVexaHintManager::TestMouseOver(plat::PControl* control) {
    if (HintActive || !FindEntry(control)) return;
    std::shared_ptr<TVexaHintManager*> self = Self;
    SavedMouseLeave = control->OnMouseLeave;
    // HandleMouseLeave replaces this very handler; nothing of it is used
    // after the call.
    control->OnMouseLeave = [self](plat::PControl* sender) {
        if (TVexaHintManager* manager = *self) manager->HandleMouseLeave(sender);
    };
    SavedMouseDown = control->OnMouseDown;
    control->OnMouseDown = [self](plat::PControl* sender, plat::TMouseData& mouse) {
        if (TVexaHintManager* manager = *self) manager->HandleMouseDown(sender, mouse);
    };
    HookedControl = control;
    HintActive = true;
    ShowHintFor(control);
}

void TVexaHintManager::ShowHintFor(plat::PControl* control) {
    const THintEntry* entry = FindEntry(control);
    if (!entry) return;
    const std::string text = HintTextToShown(entry->Text);
    // Made again if a finished message loop released it (a program that
    // runs its loop twice in one process).
    if (!HintWindow) CreateHintWindow();
    CurrentControl = control;
    Tip.reset();
    Timer.reset();
    Ticking = false;
    Shown = false;
    Elapsed = 0;
    // A text without any line has no picture: the control is current, but
    // nothing is prepared and nothing will show.
    if (SplitHintLines(text).empty()) return;
    Tip = std::make_shared<TToolTipsEx>(control, IconKind, text, TopColor, BottomColor, BorderColor, HintFont);
    Timer = std::make_unique<plat::PTimer>();
    Timer->SetInterval(TickInterval);
    std::shared_ptr<TVexaHintManager*> self = Self;
    Timer->OnTick = [self] {
        if (TVexaHintManager* manager = *self) manager->Tick();
    };
    Ticking = true;
    Timer->SetEnabled(!ManualTicks);
}

void TVexaHintManager::StopTimer() {
    Ticking = false;
    if (Timer) Timer->SetEnabled(false);
}

void TVexaHintManager::Tick() {
    if (!Ticking || !Tip) return;
    // Counted in 64 bits: a very long delay must not wrap the sums.
    const int64_t elapsed = std::min<int64_t>(int64_t(Elapsed) + TickInterval, std::numeric_limits<int32_t>::max());
    Elapsed = int32_t(elapsed);
    if (elapsed > int64_t(ShowDelay) && !Shown) {
        const std::shared_ptr<TToolTipsEx> tip = Tip;
        if (tip->Render()) {
            tip->Place();
            // Showing the window may deliver mouse notices that end this
            // hint or start another one.
            if (Tip != tip) return;
            tip->Render();
        }
        Shown = true;
    }
    if (elapsed > int64_t(ShowDelay) + int64_t(ShowTime)) {
        StopTimer();
        HideHint();
    }
}

void TVexaHintManager::HideHint() {
    if (HintWindow) HintWindow->Hide();
    StopTimer();
    Shown = false;
}

void TVexaHintManager::HandleMouseDown(plat::PControl* sender, plat::TMouseData& mouse) {
    HideHint();
    plat::TMouseNotify own = SavedMouseDown;
    if (own) own(sender, mouse);
}

void TVexaHintManager::HandleMouseLeave(plat::PControl* sender) {
    plat::PControl* control = HookedControl;
    if (control) {
        control->OnMouseLeave = SavedMouseLeave;
        control->OnMouseDown = SavedMouseDown;
        HookedControl = nullptr;
    }
    HideHint();
    HintActive = false;
    if (control && control->OnMouseLeave) {
        plat::TNotify own = control->OnMouseLeave;
        own(sender);
    }
}

void TVexaHintManager::ForgetControl(plat::PControl* control) {
    for (auto& entry : Hints)
        if (entry.Control == control) entry.Control = nullptr;
    if (HookedControl == control) {
        // Its leave notification will never come.
        HookedControl = nullptr;
        SavedMouseLeave = nullptr;
        SavedMouseDown = nullptr;
        HintActive = false;
    }
    if (CurrentControl == control) {
        HideHint();
        Tip.reset();
        Timer.reset();
        CurrentControl = nullptr;
    }
}
