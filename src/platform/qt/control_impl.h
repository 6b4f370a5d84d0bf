// SPDX-License-Identifier: MIT
// Private state of a PControl and the widget classes that carry controls.
// Only the Qt implementation files include this.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPointer>
#include <QWidget>

#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/control_core.h"
#include "platform/image.h"
#include "platform/qt/push_button_qt.h"

namespace plat::qt {

// What a widget of ours knows about its control, and the base-class entry
// points the event translation needs.
class ControlLink {
public:
    virtual ~ControlLink() = default;
    PControl* control = nullptr;
    virtual bool BaseEvent(QEvent* e) = 0;
    virtual void BasePaint(QPaintEvent* e) = 0;
    virtual void BaseKeyPress(QKeyEvent* e) = 0;
};

// events_qt.cpp: the event translation shared by every widget class.
bool HandleEvent(QWidget* widget, ControlLink& link, QEvent* e);
// paint_qt.cpp: the paint of a control.
void HandlePaint(QWidget* widget, ControlLink& link, QPaintEvent* e);
// control_qt.cpp: the widget is going away while its control still lives.
void WidgetDestroyed(ControlLink& link);
// access_qt.cpp: makes the toolkit's accessibility describe our controls by
// their accessibility properties (once; later calls do nothing).
void InstallAccessibility();
// paste_qt.cpp: a paste or drop into an edit with an OnPaste handler, done
// by the program so that the handler sees the text first. Each answers true
// when it took the event.
bool PasteByKey(PControl::Impl* d, QKeyEvent* k);
bool PasteBySelection(PControl::Impl* d, QMouseEvent* me);
bool PasteByMenu(PControl::Impl* d, QEvent* e);
bool PasteByDrop(ControlLink& link, PControl::Impl* d, QEvent* e);

template <class Base>
class ControlWidget : public Base, public ControlLink {
public:
    using Base::Base;
    ~ControlWidget() override { WidgetDestroyed(*this); }
    bool BaseEvent(QEvent* e) override { return Base::event(e); }
    void BasePaint(QPaintEvent* e) override { Base::paintEvent(e); }
    void BaseKeyPress(QKeyEvent* e) override { Base::keyPressEvent(e); }

protected:
    bool event(QEvent* e) override { return HandleEvent(this, *this, e); }
    void paintEvent(QPaintEvent* e) override { HandlePaint(this, *this, e); }
};

using PlainWidget = ControlWidget<QWidget>;
using EditWidget = ControlWidget<QLineEdit>;
using ButtonWidget = ControlWidget<PushButton>;
// A label is a QLabel so that the toolkit's accessibility finds the edit it
// names (its buddy); the program paints it itself.
using LabelWidget = ControlWidget<QLabel>;

// Keeps deletions of controls and widgets away from code that is still
// running for them: while any dispatch is on the stack, Destroy only marks
// and hides, and the memory goes when the event loop gets back to its level.
class DispatchScope {
public:
    DispatchScope();
    ~DispatchScope();
    static bool Active();
};

}  // namespace plat::qt

namespace plat {

struct PControl::Impl : ControlCore {
    QWidget* widget = nullptr;
    qt::ControlLink* link = nullptr;

    // geometry
    int border = 0;  // client offset inside the outer bounds
    bool settingBounds = false;
    bool offeringExternal = false;  // WM_WINDOWPOSCHANGING for a change Qt made already
    QSize notifiedSize{-1, -1};
    QPoint notifiedPos{INT32_MIN, INT32_MIN};
    bool notifiedHidden = true;
    // Top-level windows: the outer size last asked for, kept while the frame
    // size is not yet known, and the frame size the window had last.
    QSize wantedOuter;
    QSize knownFrame{0, 0};

    // focus
    bool enabled = true;

    // accessibility
    QPointer<QWidget> labelledBy;

    // form
    bool closingByDefault = false;
    bool rendering = false;  // an edit or button being rendered into a foreign canvas

    // --- creation and destruction (control_qt.cpp) ---
    ~Impl() override;
    // `nativeParent`: the widget a control without a parent control goes
    // into (a control hosted in a foreign widget tree); null for a window.
    static PControl* Create(TControlKind kind, PControl* parent, const std::string& className,
                            QWidget* nativeParent = nullptr);
    static void FreeControl(PControl* c);
    // The widget went away without Destroy.
    void WidgetGone();

    // --- messages (events_qt.cpp, control_qt.cpp) ---
    void CloseByDefault() override;
    void EnterDispatch() override;
    void LeaveDispatch() override;

    // --- geometry (geometry_qt.cpp) ---
    bool TopLevel() const override;
    QSize FrameExtra() const;  // outer size minus client size of a top-level window
    int ParentBorder() const;
    TRect Bounds() const;
    QSize ClientSize() const;
    TPoint ClientOrigin() const override;
    void ResizeClient(QSize client);
    void ExternalGeometryChange();
    void SetBoundsNow(int left, int top, int width, int height);
    void NotifyGeometry();
    void NotifyVisibility();
    void ApplyEdge(int e);
    void ApplySizeLimits() override;
    void AutoSizeNow() override;

    // --- paint (paint_qt.cpp) ---
    std::unique_ptr<PCanvas> MakePaintCanvas(QPainter& painter);

    // --- keys, focus and painting: what this backend supplies ---
    bool ReadSelection(int& start, int& end, int& length) const override;  // selection_qt.cpp
    void SelectRange(int start, int end) override;                         // selection_qt.cpp
    void ApplyTabStop() override {}                                        // Qt keeps no flag of its own
    void ApplyFocusable() override;                                        // focus_qt.cpp
    bool SendThroughWindow(uint32_t, uintptr_t, intptr_t, intptr_t&) override { return false; }
    bool NoteMouseInside() override { return true; }                  // Qt tells of the entry by an event
    bool ParentShowsThrough() const override { return true; }         // non-opaque children are composed
    void PaintOwnFace(PCanvas& canvas) override;                      // paint_qt.cpp
    TPoint ClientOriginInParent() const override;                     // paint_qt.cpp
    void SendClickThroughWindow(uint32_t id, int x, int y) override;  // access_qt.cpp
    void AnnounceAccessState() override;                              // access_expand_qt.cpp
    void ApplyAccessText() override;                                  // access_qt.cpp

    // --- settings applied to the widget (control_qt.cpp, focus_qt.cpp) ---
    void ApplyWindowFlags();
    void ApplyFocusPolicy();

    // --- life, text and state (control_qt.cpp, control_kinds_qt.cpp) ---
    void DestroyNative() override;
    void ShowText(const std::string& text) override;
    bool ReadText(std::string& out) const override;
    void ApplyColor() override;
    void ApplyFont() override;
    // The widget's background and text colours from the control's colour and
    // font colour, system colours as they stand now (palette_qt.cpp).
    void ApplyPalette();
    void Repaint() override;
    void ApplyIcon(const std::vector<PImage>& larger) override;
    void ApplyTextAlign() override;
    void ApplyMargins() override;
    void ApplyPasswordChar() override;

    bool Alive() const { return !dead; }
};

}  // namespace plat
