// SPDX-License-Identifier: MIT
// The anti-aliased drawing objects over QPainter. The interface keeps its own
// conventions (arcs in degrees clockwise with y down, pixel centres on
// integer coordinates, ARGB, a row-vector colour matrix); this file is where
// they turn into Qt's.
#include "platform/gdiplus.h"

#include <QGlyphRun>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/path_geometry.h"
#include "platform/qt/canvas_qt.h"
#include "platform/qt/image_qt.h"
#include "platform/qt/text_qt.h"
#include "platform/value_cache.h"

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

// Rasterised fills and outlines, kept by everything that decides their
// pixels: the path, the brush or pen, the smoothing and where the path falls
// within a device pixel. A repaint of an unchanged face is then one copy,
// the way the toolkit's own styles keep their bevels. The result is the
// direct drawing's: coverage rendered over transparent and copied with
// source-over blends exactly as it would have blended in place.
// Bounds of each cache: images up to 128 x 128 pixels, 256 of them (16 MB at
// most); larger drawings are not kept, and a full cache starts afresh.
constexpr int kCachePixels = 128 * 128;
constexpr size_t kCacheEntries = 256;

// A cache of what was drawn, by the bytes of everything that decided it.
template <class Value>
using TDrawnCache = PValueCache<std::string, Value, std::unordered_map<std::string, Value>>;

// The device pixels a drawing's bounds cover, when a cache may keep them.
std::optional<TRect> KeptPixels(const QRectF& device) {
    const TRect r = CoveringPixels(device.left(), device.top(), device.right(), device.bottom());
    if (r.Width() <= 0 || r.Height() <= 0 || r.Width() * r.Height() > kCachePixels) return std::nullopt;
    return r;
}

class TRasterCache {
public:
    // Draws through the cache when the painter allows it (a pure
    // translation, source-over, full opacity); false when the caller must
    // draw directly.
    template <class Render>
    bool Draw(QPainter& p, const QPainterPath& path, qreal margin, std::string key, Render render) {
        const QTransform& t = p.deviceTransform();
        if (t.type() > QTransform::TxTranslate || p.compositionMode() != QPainter::CompositionMode_SourceOver ||
            p.opacity() != 1.0)
            return false;
        const qreal tx = t.dx(), ty = t.dy();
        const std::optional<TRect> box =
            KeptPixels(path.controlPointRect().adjusted(-margin, -margin, margin, margin).translated(tx, ty));
        if (!box) return false;
        const int ix = box->Left, iy = box->Top;

        const qreal fx = tx - std::floor(tx), fy = ty - std::floor(ty);
        const bool aa = p.testRenderHint(QPainter::Antialiasing);
        key.reserve(key.size() + 2 * sizeof(qreal) + 2 + size_t(path.elementCount()) * 3 * sizeof(double));
        AppendToKey(key, fx);
        AppendToKey(key, fy);
        key += aa ? 'a' : 'n';
        key += char(path.fillRule());
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const double v[3] = {double(e.type), e.x, e.y};
            AppendToKey(key, v);
        }

        const QImage* image = images_.Find(key);
        if (!image) {
            QImage made(box->Width(), box->Height(), QImage::Format_ARGB32_Premultiplied);
            made.fill(Qt::transparent);
            QPainter ip(&made);
            ip.setRenderHint(QPainter::Antialiasing, aa);
            ip.translate(tx - ix, ty - iy);
            render(ip);
            ip.end();
            image = &images_.Keep(key, made);
        }
        p.drawImage(QPointF(ix - tx, iy - ty), *image);
        return true;
    }

private:
    TDrawnCache<QImage> images_{kCacheEntries};
};

TRasterCache& RasterCache() {
    static TRasterCache cache;
    return cache;
}

// The resolved font behind a font description, kept like the toolkit keeps
// its font engines: it decides which glyphs are drawn, not how they look.
// `key` names the description (family, size, style, smoothing).
const QRawFont& RawFontOf(const QFont& font, const std::string& key) {
    static TDrawnCache<QRawFont> fonts(64);
    if (const QRawFont* kept = fonts.Find(key)) return *kept;
    return fonts.Keep(key, QRawFont::fromFont(font));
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
    // The rounded outlines consist of quarter arcs: one cubic each, without
    // the general arc code's trigonometry.
    TPointF q[4];
    if (!QuarterArcCubic(x, y, w, h, startAngle, sweepAngle, q)) {
        // Clockwise with y down is Qt's negative direction.
        const QRectF box(x, y, w, h);
        if (!impl_->FigureOpen) path.arcMoveTo(box, -startAngle);
        path.arcTo(box, -startAngle, -sweepAngle);
        impl_->FigureOpen = true;
        return;
    }
    const QPointF p0(q[0].X, q[0].Y);
    if (!impl_->FigureOpen)
        path.moveTo(p0);
    else
        path.lineTo(p0);
    path.cubicTo(QPointF(q[1].X, q[1].Y), QPointF(q[2].X, q[2].Y), QPointF(q[3].X, q[3].Y));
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
    const QPainterPath& qpath = path.impl()->Path;
    const QBrush qbrush = ToQBrush(brush);
    auto render = [&](QPainter& target) { target.fillPath(qpath, qbrush); };
    std::string key;
    AppendBrushKey(key, brush);
    if (!RasterCache().Draw(*impl_->Painter, qpath, 1.0, key, render)) render(*impl_->Painter);
}

void TGPGraphics::DrawPath(const TGPPen& pen, const TGPGraphicsPath& path) {
    QPainter* p = impl_->Painter;
    QPen qpen(ArgbColor(pen.Color()), qreal(pen.Width()));
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    const QPainterPath& qpath = path.impl()->Path;
    // drawPath, unlike strokePath, lets the raster engine take its fast
    // stroker for pens no wider than a pixel.
    auto render = [&](QPainter& target) {
        target.setPen(qpen);
        target.setBrush(Qt::NoBrush);
        target.drawPath(qpath);
    };
    std::string key("p");
    AppendToKey(key, pen.Color());
    AppendToKey(key, pen.Width());
    if (!RasterCache().Draw(*p, qpath, qreal(pen.Width()) + 1.0, key, render)) render(*p);
}

void TGPGraphics::DrawImage(const TGPBitmap& bitmap, const TGPRect& dest) {
    if (bitmap.Image().Empty()) return;
    impl_->Painter->drawImage(EdgeRect(dest.X, dest.Y, dest.Width, dest.Height), qt::ToQImage(bitmap.Image()));
}

void TGPGraphics::DrawImage(const TGPBitmap& bitmap, const TGPRect& dest, const TGPRect& source,
                            const TGPImageAttributes& attributes) {
    if (bitmap.Image().Empty()) return;
    const QImage image = qt::ToQImage(attributes.Applied(bitmap.Image()));
    impl_->Painter->drawImage(EdgeRect(dest.X, dest.Y, dest.Width, dest.Height), image,
                              QRectF(source.X, source.Y, source.Width, source.Height));
}

namespace {

// One line of glyphs, placed by the string format in the layout box, or
// nothing when the text needs the layout engine (several lines, a glyph the
// font lacks, or more width than the box has). The captions' code page holds
// only scripts that need no shaping and, like the string drawing this stands
// for, no kerning is applied.
struct TLine {
    QGlyphRun Run;
    QPointF Origin;  // baseline start
    QRectF Bounds;   // generous ink box
};

std::optional<TLine> LayOutLine(const QString& s, const QFont& qfont, const std::string& fontKey, const QRectF& box,
                                const TGPStringFormat& format) {
    if (s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'))) return std::nullopt;
    const QRawFont& raw = RawFontOf(qfont, fontKey);
    if (!raw.isValid()) return std::nullopt;
    const QList<quint32> glyphs = raw.glyphIndexesForString(s);
    if (glyphs.isEmpty() || glyphs.contains(0)) return std::nullopt;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal advance = 0;
    for (const QPointF& a : advances) {
        positions.append(QPointF(advance, 0));
        advance += a.x();
    }
    if (advance > box.width()) return std::nullopt;
    const qreal lineHeight = raw.ascent() + raw.descent();
    const qreal x = AlignedStart(box.x(), box.width(), advance, format.Alignment());
    const qreal top = AlignedStart(box.y(), box.height(), lineHeight, format.LineAlignment());
    TLine line;
    line.Run.setRawFont(raw);
    line.Run.setGlyphIndexes(glyphs);
    line.Run.setPositions(positions);
    line.Origin = QPointF(x, top + raw.ascent());
    const qreal slack = raw.pixelSize() / 2 + 2;  // overhangs of italic and wide glyphs
    line.Bounds = QRectF(x - slack, top - slack, advance + 2 * slack, lineHeight + 2 * slack);
    return line;
}

// Rendered lines of text, kept by their text, font, colour, layout and
// position within a device pixel, so that an unchanged caption is one copy.
// The text is anti-aliased in grey levels, so rendering it over transparent
// and copying it gives the pixels that direct drawing gives.
struct TTextImage {
    QImage Image;
    QPoint Offset;  // from the whole-pixel part of the device translation
};

TDrawnCache<TTextImage>& TextImages() {
    static TDrawnCache<TTextImage> images(kCacheEntries);
    return images;
}

// One caption drawn; `text` is the caption's bytes as the caller holds them
// (code page 1251 or UTF-8, told apart in the cache by `encoding`) and
// `decode` makes the Unicode text of them.
template <class Decode>
void DrawText(QPainter* p, std::string_view text, char encoding, Decode decode, const TGPFont& font,
              const TGPRectF& layout, const TGPStringFormat& format, const TGPSolidBrush& brush) {
    if (text.empty()) return;
    const bool aa = p->testRenderHint(QPainter::TextAntialiasing);
    const int pixelSize = std::max(1, int(font.EmSize() + 0.5f));
    const QColor color = ArgbColor(brush.Color());
    const QRectF box = EdgeRect(layout.X, layout.Y, layout.Width, layout.Height);

    // The font description as bytes: family, pixel size, style, smoothing.
    std::string fontKey;
    AppendToKey(fontKey, font.Family());
    const int numbers[3] = {pixelSize, font.Style(), aa ? 1 : 0};
    AppendToKey(fontKey, numbers);

    const QTransform& t = p->deviceTransform();
    const bool cacheable = t.type() <= QTransform::TxTranslate &&
                           p->compositionMode() == QPainter::CompositionMode_SourceOver && p->opacity() == 1.0;
    std::string key;
    const qreal wx = std::floor(t.dx()), wy = std::floor(t.dy());
    if (cacheable) {
        const double place[9] = {box.x(),
                                 box.y(),
                                 box.width(),
                                 box.height(),
                                 t.dx() - wx,
                                 t.dy() - wy,
                                 double(format.Alignment()),
                                 double(format.LineAlignment()),
                                 double(format.FormatFlags())};
        const QRgb rgba = color.rgba();
        key.reserve(sizeof place + sizeof rgba + fontKey.size() + text.size() + 1);
        AppendToKey(key, place);
        AppendToKey(key, rgba);
        key += fontKey;
        key += encoding;
        key += text;
        if (const TTextImage* kept = TextImages().Find(key)) {
            p->drawImage(QPointF(wx + kept->Offset.x() - t.dx(), wy + kept->Offset.y() - t.dy()), kept->Image);
            return;
        }
    }

    QFont qfont;  // a name the system lacks is substituted, as font creation does
    if (!font.Family().empty()) qfont.setFamily(qt::ToQString(font.Family()));
    qfont.setPixelSize(pixelSize);
    qfont.setBold(font.Style() & FontStyleBold);
    qfont.setItalic(font.Style() & FontStyleItalic);
    qfont.setStyleStrategy(aa ? QFont::PreferAntialias : QFont::PreferDefault);
    const QString s = decode(text);
    const std::optional<TLine> line = LayOutLine(s, qfont, fontKey, box, format);
    if (!line) {
        p->setFont(qfont);
        p->setPen(color);
        const int wrap = (format.FormatFlags() & StringFormatFlagsNoWrap) != 0 ? 0 : int(Qt::TextWordWrap);
        p->drawText(box, int(HorzFlag(format.Alignment()) | VertFlag(format.LineAlignment())) | wrap, s);
        return;
    }
    if (!cacheable) {
        p->setPen(color);
        p->drawGlyphRun(line->Origin, line->Run);
        return;
    }
    const std::optional<TRect> pixels = KeptPixels(line->Bounds.translated(t.dx(), t.dy()));
    if (!pixels) {
        p->setPen(color);
        p->drawGlyphRun(line->Origin, line->Run);
        return;
    }
    const int ix = pixels->Left, iy = pixels->Top;
    TTextImage entry;
    entry.Image = QImage(pixels->Width(), pixels->Height(), QImage::Format_ARGB32_Premultiplied);
    entry.Image.fill(Qt::transparent);
    {
        QPainter ip(&entry.Image);
        ip.setRenderHint(QPainter::TextAntialiasing, aa);
        ip.translate(t.dx() - ix, t.dy() - iy);
        ip.setPen(color);
        ip.drawGlyphRun(line->Origin, line->Run);
    }
    entry.Offset = QPoint(ix - int(wx), iy - int(wy));
    const TTextImage& kept = TextImages().Keep(key, entry);
    p->drawImage(QPointF(ix - t.dx(), iy - t.dy()), kept.Image);
}

}  // namespace

void TGPGraphics::DrawString(const std::string& text, const TGPFont& font, const TGPRectF& layout,
                             const TGPStringFormat& format, const TGPSolidBrush& brush) {
    DrawText(
        impl_->Painter, text, 'c', [](std::string_view t) { return qt::ToQString(t); }, font, layout, format, brush);
}

void TGPGraphics::DrawStringUtf8(const std::string& text, const TGPFont& font, const TGPRectF& layout,
                                 const TGPStringFormat& format, const TGPSolidBrush& brush) {
    DrawText(
        impl_->Painter, text, 'u', [](std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); },
        font, layout, format, brush);
}

}  // namespace plat
