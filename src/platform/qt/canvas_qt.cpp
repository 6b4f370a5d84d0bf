// SPDX-License-Identifier: MIT
// PCanvas over a QPainter (a window paint) or over an off-screen QImage.
// Device coordinates are the paint's client coordinates; the viewport origin
// moves logical (0, 0) within them; the clip is kept in device coordinates.
#include "platform/qt/canvas_qt.h"

#include <optional>
#include <vector>

#include <QFontMetrics>
#include <QImage>

#include "platform/application.h"
#include "platform/canvas_core.h"
#include "platform/qt/image_qt.h"
#include "platform/qt/text_qt.h"
#include "platform/text_layout.h"

namespace plat {

// The state behind a canvas: CanvasCore holds the shared settings (st), while dev holds what only
// this painter needs. Setters change dev and then call Apply, which rebuilds the painter's clip
// and transform from scratch.
struct PCanvas::Impl : CanvasCore {
    // Not owned through this pointer: it is either ownPainter's or one the caller keeps open.
    QPainter* painter = nullptr;
    std::unique_ptr<QImage> image;
    // Declared after image so that it is destroyed first; a painter must not outlive the device it
    // paints on.
    std::unique_ptr<QPainter> ownPainter;
    bool picture = false;
    QTransform base;              // device coordinates -> the painter's coordinates
    std::optional<QRect> bounds;  // device coordinates; never drawn outside
    uint32_t textBackground = 0;  // see SetTextBackground

    // What the painter draws with beside the shared state; saved with it.
    struct Device {
        QFont qfont;
        TPoint viewport;
        std::optional<QRect> clip;  // device coordinates
    };
    Device dev;
    std::vector<Device> savedDev;

    // The clip is set under base alone because it is in device coordinates; only then does the
    // viewport join the transform. The translation stands on the left, so it acts first: with a
    // base shift of 2 and a viewport X of 10, logical 0 lands at 12.
    void Apply() {
        painter->setTransform(base);
        std::optional<QRect> eff = bounds;
        if (dev.clip) eff = eff ? (*eff & *dev.clip) : *dev.clip;
        // An empty intersection gives an invalid rectangle, which becomes an empty clip that hides
        // everything. Dropping the clip instead would let drawing through everywhere.
        if (eff)
            painter->setClipRect(eff->isValid() ? *eff : QRect(0, 0, 0, 0));
        else
            painter->setClipping(false);
        painter->setTransform(QTransform::fromTranslate(dev.viewport.X, dev.viewport.Y) * base);
    }
    // Measured for the painter's own device, so that widths agree with the resolution the text is
    // drawn at.
    QFontMetrics Metrics() const { return QFontMetrics(dev.qfont, painter->device()); }
    QColor TextColor() const { return qt::ToQColor(TextColorOver(textBackground, st.fontColor)); }

    void SelectFont() override { dev.qfont = qt::ToQFont(st.font); }
    // The painter takes the colours and the mode when it draws text.
    void SelectTextColors() override {}
    // The token is the index of the saved entry, so the first save returns 0 and the next 1.
    int SaveDevice() override {
        savedDev.push_back(dev);
        return static_cast<int>(savedDev.size()) - 1;
    }
    void RestoreDevice(int token) override {
        dev = savedDev[size_t(token)];
        // Drops the restored entry and those saved after it: restoring token 0 after two saves
        // empties the list.
        savedDev.resize(size_t(token));
        Apply();
    }
    void Fill(const TRect& r, uint32_t color) override;
};

CanvasCore& CoreOf(const PCanvas& canvas) { return *canvas.impl(); }

void PCanvas::Impl::Fill(const TRect& r, uint32_t color) {
    painter->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), qt::ToQColor(color));
}

namespace {
QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

}  // namespace

PCanvas::PCanvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// A picture's painter is ended before its image goes; a caller's painter gets back the state that
// MakeCanvas saved.
PCanvas::~PCanvas() {
    if (!impl_) return;
    if (impl_->ownPainter)
        impl_->ownPainter->end();
    else if (impl_->painter)
        impl_->painter->restore();
}

std::unique_ptr<PCanvas> PCanvas::CreatePicture(int width, int height) {
    auto d = std::make_unique<Impl>();
    d->picture = true;
    // At least 1 by 1, since a painter can't open on a null image. The bounds keep the size asked
    // for, so a width of 0 clips all drawing and Picture returns an empty image.
    d->image = std::make_unique<QImage>(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    d->image->fill(Qt::white);
    d->ownPainter = std::make_unique<QPainter>(d->image.get());
    d->painter = d->ownPainter.get();
    d->bounds = QRect(0, 0, std::max(0, width), std::max(0, height));
    d->SelectFont();
    auto canvas = std::make_unique<PCanvas>(std::move(d));
    canvas->impl()->Apply();
    return canvas;
}

// --- text ---

int PCanvas::TextMetricHeight() const { return impl_->Metrics().height(); }

TTextSize PCanvas::TextExtent(const std::string& text) const {
    const QFontMetrics fm = impl_->Metrics();
    return {fm.horizontalAdvance(qt::ToQString(text)), fm.height()};
}

void PCanvas::TextOut(int x, int y, const std::string& text) {
    Impl* d = impl_.get();
    const QString s = qt::ToQString(text);
    const QFontMetrics fm = d->Metrics();
    if (d->st.bkMode == TBkMode::Opaque)
        d->painter->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), qt::ToQColor(d->st.bkColor));
    d->painter->setFont(d->dev.qfont);
    d->painter->setPen(d->TextColor());
    // The painter places text by its baseline, whereas y is the top of the line, hence the ascent.
    d->painter->drawText(QPoint(x, y + fm.ascent()), s);
}

int PCanvas::DrawText(const std::string& text, TRect& rect, uint32_t flags) {
    Impl* d = impl_.get();
    const QFontMetrics fm = d->Metrics();
    std::vector<TTextLine> lines;
    const int height = LayOutText(
        text, rect, flags, fm.height(), [&fm](const std::string& s) { return fm.horizontalAdvance(qt::ToQString(s)); },
        lines);
    if (lines.empty()) return height;
    QPainter* p = d->painter;
    // The clip to rect lasts for this call only; restore brings back the canvas's clip without
    // another Apply.
    p->save();
    // Narrows the canvas's clip instead of replacing it. The rectangle is logical, as the viewport
    // is already in the transform.
    if (!(flags & DT_NOCLIP)) p->setClipRect(ToQRect(rect), Qt::IntersectClip);
    p->setFont(d->dev.qfont);
    p->setPen(d->TextColor());
    for (const TTextLine& l : lines) {
        if (d->st.bkMode == TBkMode::Opaque)
            p->fillRect(QRect(l.X, l.Y, l.Width, fm.height()), qt::ToQColor(d->st.bkColor));
        p->drawText(QPoint(l.X, l.Y + fm.ascent()), qt::ToQString(l.Text));
    }
    p->restore();
    return height;
}

// --- shapes ---

void PCanvas::DrawIcon(int x, int y, const PImage& icon) {
    if (icon.Empty()) return;
    impl_->painter->drawImage(QPoint(x, y), qt::ToQImage(icon));
}

// --- clipping and origins ---

void PCanvas::IntersectClip(const TRect& r) {
    Impl* d = impl_.get();
    // Stored in device coordinates, so a later viewport move leaves the clip where it is. With the
    // viewport at X 10, a left edge of 3 is kept as 13.
    const QRect dev = ToQRect(r).translated(d->dev.viewport.X, d->dev.viewport.Y);
    d->dev.clip = d->dev.clip ? (*d->dev.clip & dev) : dev;
    d->Apply();
}
bool PCanvas::GetClip(TRect& r) const {
    if (!impl_->dev.clip) return false;
    const QRect c = *impl_->dev.clip;
    // Built from the width because QRect's right() is the last pixel inside: left 2 and width 5
    // give right() 6, but Right must be 7.
    r = c.isValid() ? TRect{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()} : TRect{};
    return true;
}
// Takes device coordinates, as GetClip returns them, so a clip read there can be put back even
// after the viewport moved. Null removes the clip but not the bounds.
void PCanvas::SetClip(const TRect* r) {
    if (r)
        impl_->dev.clip = ToQRect(*r);
    else
        impl_->dev.clip.reset();
    impl_->Apply();
}
TPoint PCanvas::ViewportOrg() const { return impl_->dev.viewport; }
void PCanvas::SetViewportOrg(TPoint p) {
    impl_->dev.viewport = p;
    impl_->Apply();
}
TPoint PCanvas::WindowOrg() const { return {0, 0}; }

// Empty for a canvas over a caller's painter and for a picture without area.
PImage PCanvas::Picture() const {
    if (!impl_->picture || !impl_->bounds || impl_->bounds->isEmpty()) return PImage();
    const QImage& img = *impl_->image;
    PImage out = qt::FromQImage(img);
    // Forces the top byte, the alpha, to opaque: 0x00123456 becomes 0xFF123456.
    for (uint32_t& px : out.Pixels) px |= 0xFF000000u;
    return out;
}

}  // namespace plat

namespace plat::qt {

QPainter* PainterOf(PCanvas& canvas) { return canvas.impl()->painter; }

void SetTextBackground(PCanvas& canvas, uint32_t background) { canvas.impl()->textBackground = background; }

std::unique_ptr<PCanvas> MakeCanvas(QPainter& painter, QPoint deviceOrigin, const QRect* bounds) {
    auto d = std::make_unique<PCanvas::Impl>();
    // Paired with the restore in the canvas's destructor, so the painter must still be open then.
    painter.save();
    d->painter = &painter;
    // The origin is in the painter's current coordinates, so its shift acts before the transform
    // already set.
    d->base = QTransform::fromTranslate(deviceOrigin.x(), deviceOrigin.y()) * painter.transform();
    if (bounds) d->bounds = *bounds;
    d->SelectFont();
    auto canvas = std::make_unique<PCanvas>(std::move(d));
    canvas->impl()->Apply();
    return canvas;
}

}  // namespace plat::qt
