// SPDX-License-Identifier: MIT
// PControl geometry: outer and client bounds, the client offset of bordered
// controls, screen conversion, the size limits applied to the window and the
// size and move notifications.
#include <algorithm>

#include <QFontMetrics>
#include <QWidget>

#include "platform/qt/control_impl.h"
#include "platform/qt/text_qt.h"
#include "platform/window_styles.h"

namespace plat {

// Translates between Qt's widget geometry and the outer bounds and client sizes the controls work
// with. A size or move asked for by the program is first offered to the control, then applied to
// the widget. A change arriving from outside is already applied, so it is offered afterwards and
// corrected if the handler alters the size. Both routes end in one notification step, which
// compares the current bounds with the last reported ones and dispatches only the differences.
bool PControl::Impl::TopLevel() const { return widget && widget->isWindow(); }

// Width and height the window frame adds around the widget, both sides together. It stays zero
// until Qt knows the frame, so callers must cope with it changing later.
QSize PControl::Impl::FrameExtra() const {
    if (!TopLevel()) return {0, 0};
    const QRect f = widget->frameGeometry(), g = widget->geometry();
    return {std::max(0, f.width() - g.width()), std::max(0, f.height() - g.height())};
}

// Children are positioned from the inner edge of the parent's border, while Qt counts from the
// parent widget's corner. Top-level windows use screen coordinates, so a parent's border does not
// shift them.
int PControl::Impl::ParentBorder() const { return (parent && !TopLevel()) ? parent->impl()->border : 0; }

TRect PControl::Impl::Bounds() const {
    if (!widget) return {};
    if (offeringExternal) {
        // Qt has applied the change already; the handler must still see the
        // window as it was before it, as WM_WINDOWPOSCHANGING promises.
        return {notifiedPos.x(), notifiedPos.y(), notifiedPos.x() + notifiedSize.width(),
                notifiedPos.y() + notifiedSize.height()};
    }
    if (TopLevel()) {
        const QPoint p = widget->pos();
        const QSize s = widget->size() + FrameExtra();
        return {p.x(), p.y(), p.x() + s.width(), p.y() + s.height()};
    }
    // With a parent border of 2, a child at Qt position 12 reports Left 10; its width and height
    // are unaffected.
    const QRect g = widget->geometry();
    const int b = ParentBorder();
    return {g.x() - b, g.y() - b, g.x() - b + g.width(), g.y() - b + g.height()};
}

QSize PControl::Impl::ClientSize() const {
    if (!widget) return {0, 0};
    if (offeringExternal) {
        // The old client size is rebuilt from the last reported outer size, matching what Bounds
        // returns during the offer.
        const QSize outer = notifiedSize - (TopLevel() ? knownFrame : QSize(2 * border, 2 * border));
        return outer.expandedTo(QSize(0, 0));
    }
    return {std::max(0, widget->width() - 2 * border), std::max(0, widget->height() - 2 * border)};
}

// Takes the size of the Qt widget without its window frame; the control's own border is still
// included.
void PControl::Impl::ResizeClient(QSize client) {
    client = client.expandedTo(QSize(0, 0));
    if (kind == TControlKind::Form && TopLevel() && !(style & WS_THICKFRAME)) {
        // No sizing frame: the user cannot size the window, the program can.
        widget->setFixedSize(client);
    } else {
        widget->resize(client);
    }
}

void PControl::Impl::SetBoundsNow(int left, int top, int width, int height) {
    if (dead || !widget) return;
    TWindowPos wp{left, top, std::max(0, width), std::max(0, height), 0};
    // The handler may rewrite wp, so everything below uses wp rather than the arguments. A refusal
    // leaves the widget untouched.
    if (!OfferPlace(Bounds(), wp)) return;
    settingBounds = true;
    if (TopLevel()) {
        const QSize extra = FrameExtra();
        // Remembered because the frame may not be known yet; ExternalGeometryChange uses it to
        // restore the requested outer size.
        wantedOuter = QSize(wp.Width, wp.Height);
        knownFrame = extra;
        widget->move(wp.X, wp.Y);
        ResizeClient(QSize(wp.Width, wp.Height) - extra);
    } else {
        const int b = ParentBorder();
        widget->setGeometry(wp.X + b, wp.Y + b, wp.Width, wp.Height);
    }
    settingBounds = false;
    NotifyGeometry();
}

// A geometry change that did not come through SetBoundsNow: the user or the
// window manager sized or moved the window, or it learnt its frame.
void PControl::Impl::ExternalGeometryChange() {
    if (dead || !widget) return;
    if (TopLevel()) {
        const QSize extra = FrameExtra();
        if (extra != knownFrame) {
            // The frame became known (or changed): keep the outer size asked for.
            knownFrame = extra;
            // If 300 x 200 was requested with no known frame and one adding 8 x 30 appears, the
            // widget shrinks to 292 x 170, keeping the outer size at 300 x 200.
            if (wantedOuter.isValid() && widget->size() + extra != wantedOuter) {
                settingBounds = true;
                ResizeClient(wantedOuter - extra);
                settingBounds = false;
            }
            NotifyGeometry();
            return;
        }
    }
    const TRect b = Bounds();
    const QSize size(b.Width(), b.Height());
    if (size != notifiedSize) {
        // Sized from outside: the handler may still adjust the new size.
        wantedOuter = QSize();
        TWindowPos wp{b.Left, b.Top, size.width(), size.height(), 0};
        if (QPoint(b.Left, b.Top) == notifiedPos) wp.Flags |= SWP_NOMOVE;
        {
            qt::DispatchScope scope;
            // The old bounds can be shown only once a size and position have been reported;
            // INT32_MIN marks a position not yet reported.
            offeringExternal = notifiedSize.isValid() && notifiedPos.x() != INT32_MIN;
            Dispatch(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<intptr_t>(&wp));
            offeringExternal = false;
            // The handler may have destroyed the control, so the widget must not be touched after
            // that.
            if (dead) return;
        }
        // Only the size is taken back from the handler; changes to X or Y are not applied here.
        if (wp.Width != size.width() || wp.Height != size.height()) {
            settingBounds = true;
            if (TopLevel())
                ResizeClient(QSize(wp.Width, wp.Height) - FrameExtra());
            else
                widget->resize(std::max(0, wp.Width), std::max(0, wp.Height));
            settingBounds = false;
        }
    }
    NotifyGeometry();
}

void PControl::Impl::NotifyGeometry() {
    if (dead || !widget) return;
    const TRect b = Bounds();
    const QPoint pos(b.Left, b.Top);
    const QSize size(b.Width(), b.Height());
    qt::DispatchScope scope;
    if (pos != notifiedPos) {
        // Stored before dispatching, so a nested call from the handler does not report the same
        // position again.
        notifiedPos = pos;
        // The message carries the client origin: screen coordinates for a window, the parent's
        // client coordinates for a child.
        const QPoint client = TopLevel() ? widget->geometry().topLeft() : QPoint(b.Left + border, b.Top + border);
        Dispatch(WM_MOVE, 0, PackPoint(client.x(), client.y()));
        if (dead) return;
    }
    if (size != notifiedSize) {
        notifiedSize = size;
        const QSize cs = ClientSize();
        NotifyResized(widget->isMinimized() ? 1 : widget->isMaximized() ? 2 : 0, PackPoint(cs.width(), cs.height()));
    }
}

void PControl::Impl::NotifyVisibility() {
    if (dead || !widget) return;
    // isHidden reflects the widget's own state, so a child does not count as hidden merely because
    // its parent is.
    const bool hidden = widget->isHidden();
    if (hidden == notifiedHidden) return;
    notifiedHidden = hidden;
    qt::DispatchScope scope;
    NotifyShown(!hidden);
    RedockParent();
}

void PControl::Impl::ApplyEdge(int e) {
    // Child bounds are relative to the border, so they must be read before it changes. Going from
    // border 2 to 1, a child at 10 moves from Qt position 12 to 11 and keeps its reported place.
    std::vector<std::pair<PControl*, TRect>> placed;
    for (PControl* c : children)
        if (!c->impl()->TopLevel()) placed.emplace_back(c, c->impl()->Bounds());
    edge = e;
    border = e == 0 ? 2 : e == 1 ? 1 : 0;
    if (kind == TControlKind::Edit) widget->setContentsMargins(border, border, border, border);
    for (auto& [c, r] : placed) c->impl()->widget->move(r.Left + border, r.Top + border);
    Realign();
    widget->update();
}

void PControl::Impl::ApplySizeLimits() {
    if (!TopLevel()) return;  // children: the components apply their limits themselves
    if (kind == TControlKind::Form && !(style & WS_THICKFRAME)) {
        widget->setFixedSize(widget->size());
        return;
    }
    // The limits describe the outer size but Qt's exclude the frame: a maximum of 400 with 8 of
    // frame becomes 392. Zero means no limit.
    const QSize extra = FrameExtra();
    widget->setMinimumSize(std::max(0, minWidth ? minWidth - extra.width() : 0),
                           std::max(0, minHeight ? minHeight - extra.height() : 0));
    widget->setMaximumSize(maxWidth ? std::max(0, maxWidth - extra.width()) : QWIDGETSIZE_MAX,
                           maxHeight ? std::max(0, maxHeight - extra.height()) : QWIDGETSIZE_MAX);
}

void PControl::Impl::AutoSizeNow() {
    if (!autoSize || !widget) return;
    const QFontMetrics fm(widget->font());
    const TRect b = Bounds();
    // Keeps the top-left corner and fits a single line of text plus the border on both sides,
    // going through the same offer and notification as any other resize.
    SetBoundsNow(b.Left, b.Top, fm.horizontalAdvance(qt::ToQString(text)) + 2 * border, fm.height() + 2 * border);
}

// --- public geometry ---

TRect PControl::BoundsRect() const { return impl_->Bounds(); }

void PControl::SetBounds(int left, int top, int width, int height) { impl_->SetBoundsNow(left, top, width, height); }
int PControl::ClientWidth() const { return impl_->ClientSize().width(); }
int PControl::ClientHeight() const { return impl_->ClientSize().height(); }

// Screen position of the client area's corner, just inside the control's own border.
TPoint PControl::Impl::ClientOrigin() const {
    if (!widget) return {};
    const QPoint g = widget->mapToGlobal(QPoint(border, border));
    return {g.x(), g.y()};
}

TRect PControl::ScreenRect() const {
    if (impl_->TopLevel()) {
        const QRect f = impl_->widget->frameGeometry();
        const QSize s = impl_->widget->size() + impl_->FrameExtra();
        return {f.x(), f.y(), f.x() + s.width(), f.y() + s.height()};
    }
    // Unlike ClientOrigin, this starts at the widget's outer corner, so the border is part of the
    // rectangle.
    const QPoint g = impl_->widget->mapToGlobal(QPoint(0, 0));
    return {g.x(), g.y(), g.x() + impl_->widget->width(), g.y() + impl_->widget->height()};
}

}  // namespace plat
