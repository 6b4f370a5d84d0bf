// SPDX-License-Identifier: MIT
// TVexaWin: applying the shared properties to the control, the notification
// rules (keys, mouse, size, visibility), anchoring and teardown; the unit's
// start-up (platform and hint manager).
#include "windows/Win.h"

#include "frame/err.h"
#include "platform/application.h"

using plat::PControl;

THintManagerBase* HintManager = nullptr;

namespace {

THintManagerFactory HintFactory = nullptr;

// Until the hints layer installs its factory: a manager whose AddHint keeps
// nothing and answers no handle, so components attach hints harmlessly.
class TNullHintManager final : public THintManagerBase {
public:
    TNullHintManager() {
        Service.Target = this;
        Service.AddHint = [](void*, PControl*, const std::string&) -> void* { return nullptr; };
        Service.RemoveHint = [](void*, void*) {};
        Service.SetHintText = [](void*, PControl*, const std::string&) {};
        Service.ShowHintFor = [](void*, PControl*) {};
        Service.HideHint = [](void*) {};
    }
    THintService* GetService() override { return &Service; }

private:
    THintService Service;
};

bool MessageThunk(void* target, TMessage& msg, intptr_t& result) {
    return static_cast<TVexaWin*>(target)->HandleMessage(msg, result);
}

// Key preview: the parent control's own handler of the same notification
// sees the key first. Answers true when it swallowed the key.
template <class Key, class Notify>
bool PreviewSwallows(TVexaWin& w, Notify PControl::*notification, Key& key, uint32_t shift) {
    if (!w.KeyPreview || w.Parent == nullptr) return false;
    const Notify& handler = w.Parent->*notification;
    if (!handler) return false;
    handler(w.Parent, key, shift);
    return key == 0;
}

void KeyDownRule(TVexaWin& w, int& key, uint32_t shift) {
    if (PreviewSwallows(w, &PControl::OnKeyDown, key, shift)) return;
    w.KeyMarker = -1;
    w.KeyDown(key, shift);
    if (w.KeyMarker >= 0) {
        key = w.KeyMarker;
    } else if (key == 0) {
        // Consumed: the character that the key would produce is suppressed too.
        w.KeyMarker = 0;
    }
}

void KeyUpRule(TVexaWin& w, int& key, uint32_t shift) {
    if (PreviewSwallows(w, &PControl::OnKeyUp, key, shift)) return;
    w.KeyMarker = -1;
    w.KeyUp(key, shift);
    if (w.KeyMarker >= 0) key = w.KeyMarker;
}

void CharRule(TVexaWin& w, char& ch, uint32_t shift) {
    if (PreviewSwallows(w, &PControl::OnChar, ch, shift)) return;
    // KeyMarker 0: the key-down before it was consumed, or no key came yet.
    if (w.KeyMarker == 0) return;
    w.KeyMarker = -1;
    w.KeyChar(ch, shift);
    if (w.KeyMarker >= 0) ch = static_cast<char>(w.KeyMarker & 0xFF);
}

void RecordMouse(TVexaWin& w, const plat::TMouseData& m) {
    w.LastMouseButton = m.Button;
    w.LastMouseShift = m.Shift;
    w.LastMouseX = static_cast<int16_t>(m.X);
    w.LastMouseY = static_cast<int16_t>(m.Y);
}

// The parent's outer size, against which the anchor offsets are kept; a
// top-level window is measured against the screen.
void ParentExtent(const PControl* control, int& width, int& height) {
    if (const PControl* p = control->Parent()) {
        width = p->Width();
        height = p->Height();
    } else {
        width = plat::PApplication::ScreenWidth();
        height = plat::PApplication::ScreenHeight();
    }
}

}  // namespace

void SetHintManagerFactory(THintManagerFactory factory) { HintFactory = factory; }

void InitWinUnit(int argc, char** argv) {
    plat::PApplication::Initialize(argc, argv);
    if (HintManager != nullptr) return;
    if (HintFactory != nullptr) {
        HintManager = HintFactory();
    } else {
        static TNullHintManager nullManager;
        HintManager = &nullManager;
    }
}

TVexaWin::TVexaWin(PControl* parent) : Parent(parent) {
    if (parent != nullptr) Color = parent->Color();
}

TVexaWin::~TVexaWin() { ReleaseControl(); }

void TVexaWin::Destroy() {
    ReleaseControl();
    delete this;
}

void TVexaWin::ReleaseControl() {
    if (LayoutManager != nullptr && LayoutManager->Release != nullptr && Control != nullptr) {
        LayoutManager->Release(LayoutManager->Target, Control);
    }
    LayoutManager = nullptr;
    if (Control != nullptr && !ControlGone) {
        Control->Hide();
        // The control's notifications point at this object, which is going
        // away: nothing of it may run while the window tree is torn down.
        Control->MessageHandler = SavedMessageHandler;
        Control->OnMouseDown = nullptr;
        Control->OnMouseUp = nullptr;
        Control->OnMouseMove = nullptr;
        Control->OnMouseWheel = nullptr;
        Control->OnMouseDblClk = nullptr;
        Control->OnKeyDown = nullptr;
        Control->OnKeyUp = nullptr;
        Control->OnChar = nullptr;
        Control->OnResize = nullptr;
        Control->OnShow = nullptr;
        Control->OnHide = nullptr;
        Control->OnDestroy = nullptr;
        Control->SetProp("WINCTRL_", 0);
        ControlGone = true;
        Control->Destroy();
    }
    Control = nullptr;
    if (HintHandle != nullptr && HintService != nullptr && HintService->RemoveHint != nullptr) {
        HintService->RemoveHint(HintService->Target, HintHandle);
    }
    HintHandle = nullptr;
}

void TVexaWin::Init() {
    if (Control == nullptr) {
        RaiseAssertion("TVexaWin::Init: create Control in the derived Init before calling the base Init", __FILE__,
                       __LINE__);
    }
    PControl& c = *Control;

    // 1-4: accessor, colour, inner margins and spacing, size limits.
    ControlAccessor = Link<&TVexaWin::GetControl>(this);
    c.SetColor(Color);
    c.SetMargins(MarginLeft, MarginTop, MarginRight, MarginBottom);
    c.SetSpacing(Spacing);
    c.SetSizeLimits(MinWidth, MinHeight, MaxWidth, MaxHeight);

    // 5-6: anchor offsets against the parent, then position and size. A
    // Width or Height of 0 keeps the control's own extent, and the anchor
    // bookkeeping uses that extent too (not 0), so that an anchored control
    // created with its natural size keeps that size when it follows an edge.
    const int width = Width != 0 ? Width : c.Width();
    const int height = Height != 0 ? Height : c.Height();
    int parentWidth = 0, parentHeight = 0;
    ParentExtent(Control, parentWidth, parentHeight);
    TopOffset = Top;
    LeftOffset = Left;
    RightOffset = parentWidth - Left - width;
    BottomOffset = parentHeight - Top - height;
    InitialWidth = width;
    InitialHeight = height;
    c.SetBounds(Left, Top, width, height);

    // 7-9: edge, enabled state, cursor.
    if (EdgeStyle < 2) c.SetEdge(EdgeStyle);
    c.SetEnabled(Enabled);
    c.SetCursor(Cursor);

    // 10: font.
    if (ParentFont) {
        if (c.Parent() != nullptr) c.CopyFont(c.Parent());
    } else {
        c.SetFont(Font, true);
    }

    // 11: keyboard navigation.
    if (TabOrder > 0) {
        c.SetFocusable(true);
        c.SetTabStop(true);
        c.SetTabOrder(TabOrder);
    } else if (TabOrder == 0) {
        c.SetFocusable(true);
    } else {
        c.SetTabStop(false);
    }

    // 12-16: take over the message handler and the notifications.
    SavedMessageHandler = c.MessageHandler;
    c.OnMouseDown = [this](PControl*, plat::TMouseData& m) { MouseDown(m); };
    c.OnMouseMove = [this](PControl*, plat::TMouseData& m) { MouseMove(m); };
    c.OnMouseUp = [this](PControl*, plat::TMouseData& m) { MouseUp(m); };
    c.OnMouseWheel = [this](PControl*, plat::TMouseData& m) { MouseWheel(m); };
    c.OnMouseDblClk = [this](PControl*, plat::TMouseData& m) { DblClick(m); };
    c.MessageHandler = TMessageHandlerRef{this, &MessageThunk};
    c.OnDestroy = [this](PControl*) { ControlDestroyed(); };
    c.OnKeyDown = [this](PControl*, int& key, uint32_t shift) { KeyDownRule(*this, key, shift); };
    c.OnKeyUp = [this](PControl*, int& key, uint32_t shift) { KeyUpRule(*this, key, shift); };
    c.OnChar = [this](PControl*, char& ch, uint32_t shift) { CharRule(*this, ch, shift); };
    c.OnResize = [this](PControl*) { Resized(); };
    c.OnShow = [this](PControl*) { Shown(); };
    c.OnHide = [this](PControl*) { Hidden(); };

    // 17-18: docking, then visibility (the window starts hidden).
    c.SetAlign(static_cast<plat::TAlign>(Align <= 5 ? Align : 0));
    c.SetVisible(false);
    c.SetVisible(Visible);

    // 19: the extended frame, for sunken controls only.
    if (EdgeStyle == 0 && FrameStyle >= 1 && FrameStyle <= 4) {
        static constexpr uint32_t kFrameExStyle[5] = {0, 0, plat::WS_EX_STATICEDGE, plat::WS_EX_DLGMODALFRAME,
                                                      plat::WS_EX_DLGMODALFRAME | plat::WS_EX_CLIENTEDGE};
        c.SetWindowStyle(c.WindowStyle(), kFrameExStyle[FrameStyle]);
    }

    // 20: code holding only the window finds the component here.
    c.SetProp("WINCTRL_", reinterpret_cast<intptr_t>(this));
}

void TVexaWin::ApplyAnchors() {
    if (Control == nullptr) return;
    PControl& c = *Control;
    if (c.Align() == plat::TAlign::None) {
        int parentWidth = 0, parentHeight = 0;
        ParentExtent(Control, parentWidth, parentHeight);
        if (AnchorRight) {
            if (AnchorLeft) {
                c.SetBounds(LeftOffset, c.Top(), parentWidth - LeftOffset - RightOffset, c.Height());
            } else {
                c.SetBounds(parentWidth - InitialWidth - RightOffset, c.Top(), InitialWidth, c.Height());
            }
        }
        if (AnchorBottom) {
            if (AnchorTop) {
                c.SetBounds(c.Left(), c.Top(), c.Width(), parentHeight - TopOffset - BottomOffset);
            } else {
                c.SetBounds(c.Left(), parentHeight - InitialHeight - BottomOffset, c.Width(), InitialHeight);
            }
        }
    }
    if (MaxHeight != 0 && c.Height() > MaxHeight) c.SetHeight(MaxHeight);
    if (MinHeight != 0 && c.Height() < MinHeight) c.SetHeight(MinHeight);
    if (MaxWidth != 0 && c.Width() > MaxWidth) c.SetWidth(MaxWidth);
    if (MinWidth != 0 && c.Width() < MinWidth) c.SetWidth(MinWidth);
}

void TVexaWin::GetControl(TData& data, uint16_t) { MakeRef(data, Control); }

void TVexaWin::doLeft(TData& data, uint16_t) {
    if (Control != nullptr) Control->SetLeft(ToInteger(data));
}

void TVexaWin::doTop(TData& data, uint16_t) {
    if (Control != nullptr) Control->SetTop(ToInteger(data));
}

void TVexaWin::AttachHint(THintService* service) {
    if (service == nullptr) {
        if (Hint.empty() || HintManager == nullptr) return;
        service = HintManager->GetService();
    }
    if (service == nullptr || service->AddHint == nullptr) return;
    HintHandle = service->AddHint(service->Target, Control, Hint);
    HintService = service;
}

void TVexaWin::AttachLayoutManager(TLayoutManager* manager) {
    LayoutManager = manager;
    if (manager != nullptr && manager->Attach != nullptr) manager->Attach(manager->Target, Control, 0, 0);
}

// ---- virtual slots

void TVexaWin::KeyDown(int& key, uint32_t) { FireInt(onKeyDown, key); }
void TVexaWin::KeyUp(int& key, uint32_t) { FireInt(onKeyUp, key); }
void TVexaWin::KeyChar(char& ch, uint32_t) { FireStr(onChar, std::string(1, ch)); }

void TVexaWin::MouseDown(plat::TMouseData& mouse) {
    RecordMouse(*this, mouse);
    FireInt(onMouseDown, mouse.Button - 1);
    if (MouseCapture && Control != nullptr) {
        PControl::ReleaseMouse();
        Control->CaptureMouse();
    }
}

void TVexaWin::MouseUp(plat::TMouseData& mouse) {
    RecordMouse(*this, mouse);
    FireInt(onMouseUp, mouse.Button - 1);
    if (MouseCapture) PControl::ReleaseMouse();
}

void TVexaWin::MouseMove(plat::TMouseData& mouse) {
    // The button held is taken from the notification before this one.
    int32_t value = -1;
    switch (LastMouseShift) {
        case plat::MK_LBUTTON: value = 0; break;
        case plat::MK_RBUTTON: value = 1; break;
        case plat::MK_MBUTTON: value = 2; break;
        default: break;
    }
    RecordMouse(*this, mouse);
    FireInt(onMouseMove, value);
}

void TVexaWin::Aux1() { FireNull(onAux1); }
void TVexaWin::Aux2() { FireNull(onAux2); }

void TVexaWin::MouseWheel(plat::TMouseData& mouse) {
    RecordMouse(*this, mouse);
    // The high word of the shift word is the signed wheel delta; dividing
    // the whole word keeps the key flags' effect of the original (a notch
    // down with Shift held gives -119).
    FireInt(onMouseWheel, static_cast<int32_t>(LastMouseShift) / 65536);
}

bool TVexaWin::HandleMessage(TMessage& msg, intptr_t& result) {
    switch (msg.Id) {
        case plat::WM_MOVE: FireNull(onMove); break;
        case plat::WM_SETFOCUS: FireNull(onSetFocus); break;
        case plat::WM_KILLFOCUS: FireNull(onKillFocus); break;
        case plat::WM_WINDOWPOSCHANGING:
            if (msg.LParam != 0 && Control != nullptr) {
                auto& pos = *reinterpret_cast<plat::TWindowPos*>(msg.LParam);
                if ((pos.Flags & plat::SWP_NOSIZE) == 0) {
                    const int height = Control->Height();
                    if (pos.Height != height) {
                        TData d;
                        MakeInt(d, pos.Height - height);
                        ReadData(d, HeightAdjust);
                        if (d.Kind == KindInt) pos.Height = height + d.IntValue;
                    }
                    const int width = Control->Width();
                    if (pos.Width != width) {
                        TData d;
                        MakeInt(d, pos.Width - width);
                        ReadData(d, WidthAdjust);
                        if (d.Kind == KindInt) pos.Width = width + d.IntValue;
                    }
                }
            }
            break;
        case plat::EVENT_RELAYOUT: ApplyAnchors(); break;
        default: break;
    }
    return CallOldHandler(msg, result, SavedMessageHandler);
}

void TVexaWin::DblClick(plat::TMouseData& mouse) { FireInt(onDblClick, mouse.Button - 1); }

void TVexaWin::ControlDestroyed() { ControlGone = true; }

void TVexaWin::Resized() {
    if (Control == nullptr) return;
    // Children re-place themselves by their anchors before onResize fires.
    for (int i = 0; i < Control->ChildCount(); ++i) Control->Child(i)->Send(plat::EVENT_RELAYOUT);
    if (Control->Kind() == plat::TControlKind::Form) Control->InvalidateTree();
    FireNull(onResize);
}

void TVexaWin::Shown() { FireNull(onShow); }
void TVexaWin::Hidden() { FireNull(onHide); }

TEventPoint* TVexaWin::GetControlAccessor() { return &ControlAccessor; }
