// The anti-aliased drawing objects over QPainter. The interface keeps its own
// conventions (arcs in degrees clockwise with y down, pixel centres on
// integer coordinates, ARGB, a row-vector colour matrix); this file is where
// they turn into Qt's.
#include "platform/gdiplus.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>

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
    // Clockwise with y down is Qt's negative direction.
    const QRectF box(x, y, w, h);
    if (!impl_->FigureOpen) {
        impl_->Path.arcMoveTo(box, -startAngle);
        impl_->FigureOpen = true;
    }
    impl_->Path.arcTo(box, -startAngle, -sweepAngle);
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

struct TGPGraphics::Impl {
    QPainter* Painter = nullptr;
};

TGPGraphics::TGPGraphics(PCanvas& canvas) : impl_(std::make_unique<Impl>()) {
    impl_->Painter = qt::PainterOf(canvas);
    impl_->Painter->save();
    impl_->Painter->setRenderHint(QPainter::Antialiasing, false);
}

TGPGraphics::~TGPGraphics() { impl_->Painter->restore(); }

void TGPGraphics::SetSmoothingMode(TSmoothingMode mode) {
    impl_->Painter->setRenderHint(QPainter::Antialiasing, mode == SmoothingModeAntiAlias);
}

void TGPGraphics::SetTextRenderingHint(TTextRenderingHint hint) {
    impl_->Painter->setRenderHint(QPainter::TextAntialiasing, hint == TextRenderingHintAntiAlias);
}

void TGPGraphics::FillPath(const TGPBrush& brush, const TGPGraphicsPath& path) {
    QPainter* p = impl_->Painter;
    p->save();
    p->translate(kPixelCentre, kPixelCentre);
    p->fillPath(path.impl()->Path, ToQBrush(brush));
    p->restore();
}

void TGPGraphics::DrawPath(const TGPPen& pen, const TGPGraphicsPath& path) {
    QPainter* p = impl_->Painter;
    QPen qpen(ArgbColor(pen.Color()), qreal(pen.Width()));
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    p->save();
    p->translate(kPixelCentre, kPixelCentre);
    p->strokePath(path.impl()->Path, qpen);
    p->restore();
}

void TGPGraphics::DrawImage(const TGPBitmap& bitmap, const TGPRect& dest) {
    if (bitmap.Image().Empty()) return;
    impl_->Painter->drawImage(QRect(dest.X, dest.Y, dest.Width, dest.Height), qt::ToQImage(bitmap.Image()));
}

void TGPGraphics::DrawImage(const TGPBitmap& bitmap, const TGPRect& dest, const TGPRect& source,
                            const TGPImageAttributes& attributes) {
    if (bitmap.Image().Empty()) return;
    const QImage image =
        attributes.HasMatrix() ? ApplyColorMatrix(bitmap.Image(), attributes.Matrix()) : qt::ToQImage(bitmap.Image());
    impl_->Painter->drawImage(QRect(dest.X, dest.Y, dest.Width, dest.Height), image,
                              QRect(source.X, source.Y, source.Width, source.Height));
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
    p->drawText(QRectF(layout.X, layout.Y, layout.Width, layout.Height),
                int(HorzFlag(format.Alignment()) | VertFlag(format.LineAlignment())) | Qt::TextWordWrap,
                qt::ToQString(text));
}

}  // namespace plat
