// SPDX-License-Identifier: MIT
// PControl over Qt widgets: creation, destruction, and the properties
// every kind of control has (look, visibility, window data, painting
// requests, mouse capture).
#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>

#include "platform/application.h"
#include "platform/qt/access.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/text_qt.h"
#include "platform/window_styles.h"

namespace plat::qt {

namespace {
// Number of dispatches now running, nested ones included. DispatchScope and
// EnterDispatch/LeaveDispatch both move it, and DestroyNative reads it to choose between freeing a
// control at once and leaving it to the event loop.
int g_dispatchDepth = 0;

// Frees a control whose destruction had to wait for the code running for it.
class Tomb : public QObject {
public:
    explicit Tomb(PControl* c) : control_(c) {}
    ~Tomb() override;

private:
    // Owned: the Tomb's destructor deletes the control, so nothing else may free it once a Tomb
    // holds it.
    PControl* control_;
};
}  // namespace

DispatchScope::DispatchScope() { ++g_dispatchDepth; }
DispatchScope::~DispatchScope() { --g_dispatchDepth; }
// A count rather than a flag, because a handler can cause further events: when an inner scope ends
// the depth goes from 2 to 1, and the outer code still counts as running.
bool DispatchScope::Active() { return g_dispatchDepth > 0; }

// Null for a null control, and also for a control whose widget is already gone.
QWidget* WidgetOf(const PControl* control) { return control ? control->impl()->widget : nullptr; }

// A cross-cast from the widget to its ControlLink side. A plain toolkit widget has no such side
// and gives null, as does a null pointer; a widget already cut from its control gives null as
// well.
PControl* ControlOf(const QWidget* widget) {
    auto* link = dynamic_cast<const ControlLink*>(widget);
    return link ? link->control : nullptr;
}

// Does nothing once the link is cut. ~Impl and DestroyNative cut it before they delete the widget,
// so a deletion started by the control does not come back as a second teardown.
void WidgetDestroyed(ControlLink& link) {
    if (PControl* c = link.control) c->impl()->WidgetGone();
}

}  // namespace plat::qt

namespace plat {

using qt::ToQString;

PControl::PControl(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PControl::~PControl() = default;

namespace qt {
Tomb::~Tomb() {
    // The friend Impl may delete; go through it.
    PControl::Impl::FreeControl(control_);
}
}  // namespace qt

void PControl::Impl::FreeControl(PControl* c) { delete c; }

// The same counter as DispatchScope, for callers that cannot use the scope object. Each Enter
// needs its Leave, or DestroyNative would defer from then on.
void PControl::Impl::EnterDispatch() { ++qt::g_dispatchDepth; }
void PControl::Impl::LeaveDispatch() { --qt::g_dispatchDepth; }

PControl* NewControl(TControlKind kind, PControl* parent, const std::string& className) {
    return PControl::Impl::Create(kind, parent, className);
}
ControlCore& CoreOf(const PControl& control) { return *control.impl(); }

PControl::Impl::~Impl() {
    if (widget) {
        // The link is cut and the pointer cleared before the delete, so that code running during
        // the widget's destruction finds neither the control nor a half-destroyed widget. After a
        // deferred DestroyNative the widget is already null and nothing is left to do here.
        if (link) link->control = nullptr;
        QWidget* w = widget;
        widget = nullptr;
        delete w;
    }
}

namespace {
// Puts a widget on top of its siblings, or a window on top of the others.
// The off-screen platform has no stacking order (and says so on every call).
void Raise(QWidget* w) {
    if (w->isWindow() && QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    w->raise();
}
}  // namespace

PControl* PControl::Impl::Create(TControlKind kind, PControl* parent, const std::string& className,
                                 QWidget* nativeParent) {
    // Has to come first: Qt cannot construct a widget before the application object exists.
    PApplication::Initialize();
    qt::InstallAccessibility();
    auto owned = std::make_unique<Impl>();
    // Moving the unique_ptr leaves the Impl where it is, so this pointer stays valid after the
    // control takes ownership.
    Impl* d = owned.get();
    PControl* c = new PControl(std::move(owned));
    d->Start(c, kind, parent, className);
    QWidget* pw = parent ? parent->impl()->widget : nativeParent;

    switch (kind) {
        case TControlKind::Edit: {
            auto* e = new qt::EditWidget(pw);
            e->setFrame(false);
            d->widget = e;
            d->link = e;
            // The signal also fires when ShowText changes the text, so NotifyEdited runs for
            // program changes as well as typing. With the edit as context, the connection ends
            // with the widget.
            QObject::connect(e, &QLineEdit::textChanged, e, [d]() { d->NotifyEdited(); });
            break;
        }
        case TControlKind::Button: {
            auto* b = new qt::ButtonWidget(pw);
            d->widget = b;
            d->link = b;
            b->Clicked = [d]() { d->NotifyClicked(); };
            break;
        }
        case TControlKind::Label: {
            auto* l = new qt::LabelWidget(pw);
            // By default a label guesses the format, and a text such as "<b>x</b>" would be shown
            // as bold markup instead of as written.
            l->setTextFormat(Qt::PlainText);
            d->widget = l;
            d->link = l;
            break;
        }
        default: {
            auto* w = new qt::PlainWidget(pw);
            d->widget = w;
            d->link = w;
            break;
        }
    }
    // HandleEvent passes events straight to the widget while the link has no control; from here on
    // they reach the core.
    d->link->control = c;
    QWidget* w = d->widget;
    // Without tracking, Qt reports mouse moves only while a button is held.
    w->setMouseTracking(true);
    w->setAutoFillBackground(false);

    // Makes the form a window of its own even when it has a parent widget.
    if (kind == TControlKind::Form) w->setWindowFlags(Qt::Window);
    if (kind == TControlKind::Edit) d->ApplyEdge(d->edge);
    d->ApplyFocusPolicy();
    d->ApplyFont();
    d->ApplyColor();

    const TRect size = DefaultBounds(kind);
    if (kind == TControlKind::Form)
        w->resize(size.Width(), size.Height());
    else
        w->setGeometry(d->ParentBorder(), d->ParentBorder(), size.Width(), size.Height());
    if (parent) parent->impl()->children.push_back(c);
    // Qt keeps a child hidden when it is added to a parent already on screen, so it is shown
    // explicitly. A form waits for Show.
    if (kind != TControlKind::Form) w->show();
    const TRect b = d->Bounds();
    d->notifiedPos = QPoint(b.Left, b.Top);
    d->notifiedSize = QSize(b.Width(), b.Height());
    // Read after the show() above: false for a child, even under a hidden parent, and true for a
    // form not yet shown.
    d->notifiedHidden = w->isHidden();
    return c;
}

PControl* PControl::CreateEdit(PControl* parent, bool readOnly) {
    PControl* c = Impl::Create(TControlKind::Edit, parent, "Edit");
    c->SetReadOnly(readOnly);
    return c;
}

void PControl::SetReadOnly(bool readOnly) {
    if (auto* edit = qobject_cast<QLineEdit*>(impl()->widget)) edit->setReadOnly(readOnly);
}

// The window after the rest of the tree is down: while a dispatch is
// running the memory is released later by the event loop, so that the
// running code stays valid.
void PControl::Impl::DestroyNative() {
    if (widget && QWidget::mouseGrabber() == widget) widget->releaseMouse();
    // In the deferred case the link is cut first, so late events go to the widget alone, and the
    // null pointer keeps ~Impl from deleting the widget a second time. The Tomb then frees the
    // control from the event loop.
    if (qt::DispatchScope::Active()) {
        if (widget) {
            link->control = nullptr;
            widget->hide();
            widget->deleteLater();
            widget = nullptr;
        }
        (new qt::Tomb(self))->deleteLater();
    } else {
        // Deletes this Impl along with the control, so no member may be touched afterwards.
        FreeControl(self);
    }
}

void PControl::Impl::WidgetGone() {
    // Qt is deleting the widget (its parent widget went): forget it, then
    // take the control down as Destroy would.
    if (link) link->control = nullptr;
    widget = nullptr;
    // A dead control is already being taken down; starting the teardown again would free it twice.
    if (!dead) DestroyTree();
}

// --- look ---

// The widget's palette holds both: a text colour can depend on the
// background (palette_qt.cpp).
void PControl::Impl::ApplyColor() { ApplyPalette(); }

void PControl::Impl::ApplyFont() {
    if (!widget) return;
    widget->setFont(qt::ToQFont(font, antialiased));
    ApplyPalette();
}

void PControl::Impl::Repaint() {
    if (widget) widget->update();
}

// False leaves out untouched and means that the widget is not the source of the text; only an edit
// lets the user change it there.
bool PControl::Impl::ReadText(std::string& out) const {
    if (kind != TControlKind::Edit || !widget) return false;
    out = qt::FromQString(static_cast<QLineEdit*>(widget)->text());
    return true;
}

void PControl::Impl::ShowText(const std::string& t) {
    switch (kind) {
        case TControlKind::Edit: static_cast<QLineEdit*>(widget)->setText(ToQString(t)); break;
        case TControlKind::Button:
            // An icon-only button stays without text here; SetIconOnly(false) puts the stored text
            // back.
            if (!iconOnly) static_cast<qt::PushButton*>(widget)->setText(ToQString(t));
            break;
        case TControlKind::Form: widget->setWindowTitle(ToQString(t)); break;
        case TControlKind::Label: static_cast<QLabel*>(widget)->setText(ToQString(t)); break;
        default: break;
    }
}

void PControl::Impl::ApplyTextAlign() {
    const Qt::Alignment h = textAlign == 1 ? Qt::AlignRight : textAlign == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    // The cast is unchecked, so this may be called for edits only.
    static_cast<QLineEdit*>(widget)->setAlignment(h | Qt::AlignVCenter);
}

// Keeps the style bits in step with the edge, since SetWindowStyle derives the edge from them.
// With no other edge bits set, edge 1 sets WS_BORDER, which SetWindowStyle reads as 1 again; other
// values than 0 and 1 leave both bits clear.
void PControl::SetEdge(int edge) {
    Impl* d = impl_.get();
    if (d->kind == TControlKind::Form) return;
    d->style &= ~WS_BORDER;
    d->exStyle &= ~WS_EX_CLIENTEDGE;
    if (edge == 0) d->exStyle |= WS_EX_CLIENTEDGE;
    if (edge == 1) d->style |= WS_BORDER;
    d->ApplyEdge(edge);
}

namespace {
Qt::CursorShape CursorShapeOf(int id) {
    switch (id) {
        case IDC_IBEAM: return Qt::IBeamCursor;
        case IDC_WAIT: return Qt::WaitCursor;
        case IDC_CROSS: return Qt::CrossCursor;
        case IDC_UPARROW: return Qt::UpArrowCursor;
        case IDC_SIZENWSE: return Qt::SizeFDiagCursor;
        case IDC_SIZENESW: return Qt::SizeBDiagCursor;
        case IDC_SIZEWE: return Qt::SizeHorCursor;
        case IDC_SIZENS: return Qt::SizeVerCursor;
        case IDC_SIZEALL: return Qt::SizeAllCursor;
        case IDC_NO: return Qt::ForbiddenCursor;
        case IDC_HAND: return Qt::PointingHandCursor;
        case IDC_APPSTARTING: return Qt::BusyCursor;
        case IDC_HELP: return Qt::WhatsThisCursor;
        default: return Qt::ArrowCursor;  // IDC_ARROW and unknown identifiers
    }
}
}  // namespace

void PControl::SetCursor(int cursorId) {
    // Unsetting lets the parent's cursor show through, unlike setting an arrow.
    if (cursorId == 0)
        impl_->widget->unsetCursor();
    else
        impl_->widget->setCursor(QCursor(CursorShapeOf(cursorId)));
}

// --- visibility, enabled state ---

bool PControl::Visible() const { return impl_->widget && !impl_->widget->isHidden(); }

void PControl::SetVisible(bool v) {
    Impl* d = impl_.get();
    if (d->dead) return;
    d->widget->setVisible(v);
    d->NotifyVisibility();
}

void PControl::Show() {
    Impl* d = impl_.get();
    SetVisible(true);
    // A handler run by the visibility change may have destroyed the control, and its widget
    // pointer can then be null.
    if (d->dead) return;
    Raise(d->widget);
    if (d->TopLevel())
        d->widget->activateWindow();
    else if (d->tabStop && d->focusable && d->enabled)
        SetFocus();
}

void PControl::ShowNoActivate() {
    Impl* d = impl_.get();
    // The attribute stays set, but Show still activates a window because it asks for that
    // explicitly.
    d->widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
    SetVisible(true);
    if (!d->dead) Raise(d->widget);
}

void PControl::SetTopMost(bool on) {
    Impl* d = impl_.get();
    if (!d->TopLevel()) return;
    const bool shown = d->widget->isVisible();
    d->widget->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing a window flag hides the window in Qt, so one that was visible has to be shown
    // again.
    if (shown) d->widget->show();
}

void PControl::BringToTop() { Raise(impl_->widget); }

// The control's own flag: a control inside a disabled parent still reports true, although Qt
// disables its widget too.
bool PControl::Enabled() const { return impl_->enabled; }
void PControl::SetEnabled(bool v) {
    impl_->enabled = v;
    impl_->widget->setEnabled(v);
}

// --- painting requests ---

void PControl::Invalidate() { impl_->widget->update(); }

void PControl::InvalidateTree() {
    impl_->widget->update();
    // The search is recursive, so grandchildren are repainted too.
    for (QWidget* w : impl_->widget->findChildren<QWidget*>()) w->update();
}

// --- mouse ---

void PControl::CaptureMouse() {
    if (QWidget* g = QWidget::mouseGrabber(); g && g != impl_->widget) g->releaseMouse();
    impl_->widget->grabMouse();
}
void PControl::ReleaseMouse() {
    // Releases whichever widget holds the grab, not just this control's.
    if (QWidget* g = QWidget::mouseGrabber()) g->releaseMouse();
}

}  // namespace plat
