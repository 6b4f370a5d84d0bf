// SPDX-License-Identifier: MIT
// The paint of a widget: the core's erase and content painting on a canvas
// over the widget, the faces Qt draws itself, the edge around the client
// area and the edit's cue banner.
#include <QLineEdit>
#include <QPainter>

#include "platform/application.h"
#include "platform/qt/canvas_qt.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/text_qt.h"

namespace plat {

namespace {

// The edge around the widget, painted over its face and its children's
// place as the system frames a window.
void DrawEdge(QPainter& p, const QRect& r, int edge) {
    // Most controls have no edge: no canvas is made for them, a repaint of
    // a keypad's keys would otherwise make one per key for nothing.
    if (edge == 2) return;
    auto canvas = qt::MakeCanvas(p);
    DrawClassicEdge(*canvas, r.width(), r.height(), edge);
}

// The grey hint of an empty edit that does not have the focus, where the
// text would start.
void DrawCueBanner(QPainter& p, QLineEdit* e, const std::string& cue) {
    if (cue.empty() || !e->text().isEmpty() || e->hasFocus()) return;
    QRect r = e->contentsRect();
    const QMargins m = e->textMargins();
    r.adjust(m.left() + 2, m.top(), -(m.right() + 2), -m.bottom());
    p.save();
    p.setFont(e->font());
    constexpr int kGreyText = 17;  // the system colour of disabled and hint texts
    p.setPen(qt::ToQColor(SysColor(kGreyText)));
    p.drawText(r, static_cast<int>((e->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), qt::ToQString(cue));
    p.restore();
}

}  // namespace

std::unique_ptr<PCanvas> PControl::Impl::MakePaintCanvas(QPainter& painter) {
    const QSize cs = ClientSize();
    const QRect client(0, 0, cs.width(), cs.height());
    auto canvas = qt::MakeCanvas(painter, QPoint(border, border), &client);
    canvas->SetFont(font);
    canvas->SetBrushColor(color);
    // A label's text lies on its colour (the form's, through the parent's
    // picture under it): black there follows the palette's text colour.
    if (kind == TControlKind::Label) qt::SetTextBackground(*canvas, color);
    return canvas;
}

void PControl::Impl::PaintOwnFace(PCanvas& canvas) {
    // Painted by Qt; into a foreign canvas it is rendered.
    if (rendering) return;
    rendering = true;
    widget->render(qt::PainterOf(canvas), QPoint(-border, -border), QRegion(), QWidget::DrawWindowBackground);
    rendering = false;
}

TPoint PControl::Impl::ClientOriginInParent() const {
    const TRect b = Bounds();
    return {b.Left + border, b.Top + border};
}

}  // namespace plat

namespace plat::qt {

void HandlePaint(QWidget* widget, ControlLink& link, QPaintEvent* e) {
    PControl* c = link.control;
    if (!c || c->impl()->dead) {
        link.BasePaint(e);
        return;
    }
    PControl::Impl* d = c->impl();
    DispatchScope scope;
    if (d->kind == TControlKind::Edit || d->kind == TControlKind::Button) {
        link.BasePaint(e);
        if (d->dead) return;
        QPainter p(widget);
        if (d->kind == TControlKind::Edit) {
            DrawEdge(p, widget->rect(), d->edge);
            DrawCueBanner(p, static_cast<QLineEdit*>(widget), d->cueBanner);
        }
        if (c->OnPaint) {
            auto canvas = d->MakePaintCanvas(p);
            c->OnPaint(c, *canvas);
        }
        return;
    }
    QPainter p(widget);
    d->PaintThrough(*d->MakePaintCanvas(p));
    if (d->dead) return;
    DrawEdge(p, widget->rect(), d->edge);
}

}  // namespace plat::qt
