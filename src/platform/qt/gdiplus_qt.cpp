// The anti-aliased drawing objects over QPainter. The interface keeps its own
// conventions (arcs in degrees clockwise with y down, pixel centres on
// integer coordinates, ARGB, a row-vector colour matrix); this file is where
// they turn into Qt's.
#include "platform/gdiplus.h"

#include <QTextLayout>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "platform/qt/canvas_qt.h"
#include "platform/qt/image_qt.h"
#include "platform/qt/text_qt.h"

namespace plat {

namespace {

QColor ArgbColor(uint32_t argb) { return QColor::fromRgba(QRgb(argb)); }

// Outlines and fills address pixel centres at integer coordinates (a pixel
// covers x - 0.5 .. x + 0.5); Qt's pixel x covers x .. x + 1. Paths and
// gradient brushes are therefore drawn half a pixel to the right and down,
// so that an outline on 0 .. W - 1 lights exactly pixels 0 .. W - 1.
constexpr qreal kPixelCentre = 0.5;

Qt::Alignment HorzFlag(TStringAlignment a) {
    return a == StringAlignmentCenter ? Qt::AlignHCenter : a == StringAlignmentFar ? Qt::AlignRight : Qt::AlignLeft;
}
Qt::Alignment VertFlag(TStringAlignment a) {
    return a == StringAlignmentCenter ? Qt::AlignVCenter : a == StringAlignmentFar ? Qt::AlignBottom : Qt::AlignTop;
}

QBrush ToQBrush(const TGPBrush& brush) {
    if (auto* solid = dynamic_cast<const TGPSolidBrush*>(&brush)) return QBrush(ArgbColor(solid->Color()));
    if (auto* linear = dynamic_cast<const TGPLinearGradientBrush*>(&brush)) {
        const TGPRect& r = linear->Rect();
        const bool vertical = linear->Mode() == LinearGradientModeVertical;
        QLinearGradient gradient(QPointF(r.X, r.Y),
                                 vertical ? QPointF(r.X, r.Y + r.Height) : QPointF(r.X + r.Width, r.Y));
        gradient.setColorAt(0.0, ArgbColor(linear->Color1()));
        gradient.setColorAt(1.0, ArgbColor(linear->Color2()));
        gradient.setSpread(QGradient::RepeatSpread);  // tile wrap
        return QBrush(gradient);
    }
    return QBrush();
}

// A copy of the image with the row-vector matrix applied to each
// non-premultiplied pixel [r g b a 1], channels in 0..1, results clamped.
QImage ApplyColorMatrix(const PImage& image, const float (&m)[5][5]) {
    QImage out(image.Width, image.Height, QImage::Format_ARGB32);
    for (int y = 0; y < image.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.Width; ++x) {
            const uint32_t p = image.At(x, y);
            const float in[5] = {float((p >> 16) & 0xFF) / 255.0f, float((p >> 8) & 0xFF) / 255.0f,
                                 float(p & 0xFF) / 255.0f, float(p >> 24) / 255.0f, 1.0f};
            int c[4];
            for (int col = 0; col < 4; ++col) {
                float v = 0;
                for (int row = 0; row < 5; ++row) v += in[row] * m[row][col];
                c[col] = int(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
            line[x] = qRgba(c[0], c[1], c[2], c[3]);
        }
    }
    return out;
}

}  // namespace

// ---- path

struct TGPGraphicsPath::Impl {
    QPainterPath Path;
    bool FigureOpen = false;
};

TGPGraphicsPath::TGPGraphicsPath(TFillMode) : impl_(std::make_unique<Impl>()) {
    impl_->Path.setFillRule(Qt::OddEvenFill);  // alternate
}

TGPGraphicsPath::~TGPGraphicsPath() = default;

void TGPGraphicsPath::AddArc(int x, int y, int w, int h, float startAngle, float sweepAngle) {
    QPainterPath& path = impl_->Path;
    const bool quarter = (sweepAngle == 90.0f || sweepAngle == -90.0f) && std::fmod(startAngle, 90.0f) == 0.0f;
    if (!quarter) {
        // Clockwise with y down is Qt's negative direction.
        const QRectF box(x, y, w, h);
        if (!impl_->FigureOpen) path.arcMoveTo(box, -startAngle);
        path.arcTo(box, -startAngle, -sweepAngle);
        impl_->FigureOpen = true;
        return;
    }
    // The rounded outlines consist of quarter arcs: one cubic each, with the
    // same circle constant the general arc code uses, without its trigonometry.
    constexpr qreal kappa = 0.5522847498;
    const qreal rx = w / 2.0, ry = h / 2.0, cx = x + rx, cy = y + ry;
    const int q0 = ((int(startAngle) / 90) % 4 + 4) % 4;
    const int q1 = ((q0 + (sweepAngle > 0 ? 1 : -1)) % 4 + 4) % 4;
    static const int kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
    const QPointF p0(cx + rx * kCos[q0], cy + ry * kSin[q0]);
    const QPointF p3(cx + rx * kCos[q1], cy + ry * kSin[q1]);
    const qreal dir = sweepAngle > 0 ? 1 : -1;
    // Tangents (d/dθ, y down) at both ends.
    const QPointF t0(-rx * kSin[q0] * dir, ry * kCos[q0] * dir);
    const QPointF t1(-rx * kSin[q1] * dir, ry * kCos[q1] * dir);
    if (!impl_->FigureOpen)
        path.moveTo(p0);
    else
        path.lineTo(p0);
    path.cubicTo(p0 + kappa * t0, p3 - kappa * t1, p3);
    impl_->FigureOpen = true;
}

void TGPGraphicsPath::CloseFigure() {
    impl_->Path.closeSubpath();
    impl_->FigureOpen = false;
}

void TGPGraphicsPath::GetBounds(float& left, float& top, float& right, float& bottom) const {
    const QRectF r = impl_->Path.boundingRect();
    left = float(r.left());
    top = float(r.top());
    right = float(r.left() + r.width());
    bottom = float(r.top() + r.height());
}

// ---- pen, bitmap, attributes

TGPPen::TGPPen(uint32_t argb, float width, TUnit) : argb_(argb), width_(width) {}
TGPPen::~TGPPen() = default;

TGPBitmap::TGPBitmap(const uint8_t* data, size_t size) {
    if (data && size > 0) {
        if (auto decoded = DecodeImage(data, size)) image_ = std::move(*decoded);
    }
}

void TGPImageAttributes::SetColorMatrix(const float matrix[5][5]) {
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) matrix_[r][c] = matrix[r][c];
    hasMatrix_ = true;
}

// ---- graphics

// The painter is saved once and shifted by the half pixel for the whole
// life of the graphics object; images and text, which address pixel edges,
// take the shift back out of their rectangles.
struct TGPGraphics::Impl {
    QPainter* Painter = nullptr;
};

namespace {
QRectF EdgeRect(qreal x, qreal y, qreal w, qreal h) { return QRectF(x - kPixelCentre, y - kPixelCentre, w, h); }
}  // namespace

TGPGraphics::TGPGraphics(PCanvas& canvas) : impl_(std::make_unique<Impl>()) {
    impl_->Painter = qt::PainterOf(canvas);
    impl_->Painter->save();
    impl_->Painter->setRenderHint(QPainter::Antialiasing, false);
    impl_->Painter->translate(kPixelCentre, kPixelCentre);
}

TGPGraphics::~TGPGraphics() { impl_->Painter->restore(); }

void TGPGraphics::SetSmoothingMode(TSmoothingMode mode) {
    impl_->Painter->setRenderHint(QPainter::Antialiasing, mode == SmoothingModeAntiAlias);
}

void TGPGraphics::SetTextRenderingHint(TTextRenderingHint hint) {
    impl_->Painter->setRenderHint(QPainter::TextAntialiasing, hint == TextRenderingHintAntiAlias);
}

void TGPGraphics::FillPath(const TGPBrush& brush, const TGPGraphicsPath& path) {
    impl_->Painter->fillPath(path.impl()->Path, ToQBrush(brush));
}

void TGPGraphics::DrawPath(const TGPPen& pen, const TGPGraphicsPath& path) {
    QPainter* p = impl_->Painter;
    QPen qpen(ArgbColor(pen.Color()), qreal(pen.Width()));
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    // drawPath, unlike strokePath, lets the raster engine take its fast
    // stroker for pens no wider than a pixel.
    p->setPen(qpen);
    p->setBrush(Qt::NoBrush);
    p->drawPath(path.impl()->Path);
}

void TGPGraphics::DrawImage(const TGPBitmap& bitmap, const TGPRect& dest) {
    if (bitmap.Image().Empty()) return;
    impl_->Painter->drawImage(EdgeRect(dest.X, dest.Y, dest.Width, dest.Height), qt::ToQImage(bitmap.Image()));
}

void TGPGraphics::DrawImage(const TGPBitmap& bitmap, const TGPRect& dest, const TGPRect& source,
                            const TGPImageAttributes& attributes) {
    if (bitmap.Image().Empty()) return;
    const QImage image =
        attributes.HasMatrix() ? ApplyColorMatrix(bitmap.Image(), attributes.Matrix()) : qt::ToQImage(bitmap.Image());
    impl_->Painter->drawImage(EdgeRect(dest.X, dest.Y, dest.Width, dest.Height), image,
                              QRectF(source.X, source.Y, source.Width, source.Height));
}

void TGPGraphics::DrawString(const std::string& text, const TGPFont& font, const TGPRectF& layout,
                             const TGPStringFormat& format, const TGPSolidBrush& brush) {
    if (text.empty()) return;
    QPainter* p = impl_->Painter;
    QFont qfont;  // a name the system lacks is substituted, as font creation does
    if (!font.Family().empty()) qfont.setFamily(qt::ToQString(font.Family()));
    qfont.setPixelSize(std::max(1, int(font.EmSize() + 0.5f)));
    qfont.setBold(font.Style() & FontStyleBold);
    qfont.setItalic(font.Style() & FontStyleItalic);
    qfont.setStyleStrategy(p->testRenderHint(QPainter::TextAntialiasing) ? QFont::PreferAntialias
                                                                          : QFont::PreferDefault);
    p->setFont(qfont);
    p->setPen(ArgbColor(brush.Color()));
    const QString s = qt::ToQString(text);
    const QRectF box = EdgeRect(layout.X, layout.Y, layout.Width, layout.Height);
    if (!s.contains(QLatin1Char('\n')) && !s.contains(QLatin1Char('\r'))) {
        // One line, shaped once: placed directly when it fits the width.
        QTextLayout line(s, qfont);
        line.setCacheEnabled(true);
        line.beginLayout();
        QTextLine l = line.createLine();
        l.setLineWidth(1e6);
        line.endLayout();
        const qreal advance = l.naturalTextWidth();
        if (advance <= box.width()) {
            const TStringAlignment h = format.Alignment(), v = format.LineAlignment();
            const qreal x = h == StringAlignmentCenter ? box.x() + (box.width() - advance) / 2
                            : h == StringAlignmentFar  ? box.right() - advance
                                                       : box.x();
            const qreal y = v == StringAlignmentCenter ? box.y() + (box.height() - l.height()) / 2
                            : v == StringAlignmentFar  ? box.bottom() - l.height()
                                                       : box.y();
            line.draw(p, QPointF(x, y));
            return;
        }
    }
    p->drawText(box, int(HorzFlag(format.Alignment()) | VertFlag(format.LineAlignment())) | Qt::TextWordWrap, s);
}

}  // namespace plat
