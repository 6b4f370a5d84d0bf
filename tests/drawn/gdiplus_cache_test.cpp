// SPDX-License-Identifier: MIT
// Faces and captions repainted from the drawing layer's raster caches must
// give the pixels of direct drawing. Direct drawing is forced by an opacity
// a hair below 1, which the caches do not serve. Blending a cached edge
// pixel rounds twice, so a few levels of difference are rounding; a cache
// entry served for the wrong colours, alpha or position differs by far more.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "drawn/GDIPHelpers.h"
#include "platform/gdiplus.h"
#include "platform/qt/canvas_qt.h"

namespace {

constexpr qreal kBypass = 1.0 - 1e-9;
constexpr int kRounding = 4;

template <class Paint>
QImage Render(QPointF origin, bool direct, Paint paint) {
    QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 128, 128));
    QPainter painter(&image);
    painter.translate(origin);
    if (direct) painter.setOpacity(kBypass);
    auto canvas = plat::qt::MakeCanvas(painter);
    paint(*canvas);
    canvas.reset();
    painter.end();
    return image;
}

int MaxDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max(
                {worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

struct TFace {
    const char* Name;
    QPointF Origin;
    TCornerSizes Corners;
    uint32_t Top, Bottom, Border;
    uint32_t TopAlpha;
};

TEST(GdiplusCache, FacesFromTheCacheMatchDirectDrawing) {
    // Pairs that share their geometry but not their colours, alphas or
    // sub-pixel position must not share cached pixels.
    const TFace faces[] = {
        {"Base", {5, 5}, {7, 7, 7, 7}, 0xFFFFFF, 0xA6CAF0, 0x404040, 255},
        {"OtherColours", {5, 5}, {7, 7, 7, 7}, 0x0000FF, 0x00FF00, 0xFF0000, 255},
        {"OtherAlpha", {5, 5}, {7, 7, 7, 7}, 0xFFFFFF, 0xA6CAF0, 0x404040, 90},
        {"HalfPixel", {5.5, 5.5}, {7, 7, 7, 7}, 0xFFFFFF, 0xA6CAF0, 0x404040, 255},
        {"Square", {3, 2}, {1, 1, 1, 1}, 0xFFFFFF, 0xA6CAF0, 0x404040, 255},
    };
    for (int pass = 0; pass < 2; ++pass) {  // the second pass is served from the cache
        for (const auto& f : faces) {
            auto paint = [&](plat::PCanvas& c) {
                PaintRoundedFace(c, 40, 24, f.Corners, f.Top, f.TopAlpha, f.Bottom, 255, f.Border, true);
            };
            EXPECT_LE(MaxDifference(Render(f.Origin, false, paint), Render(f.Origin, true, paint)), kRounding)
                << f.Name << " pass " << pass;
        }
    }
}

TEST(GdiplusCache, CaptionsFromTheCacheMatchDirectDrawing) {
    struct TCaption {
        const char* Text;
        uint32_t Argb;
        int Style;
        QPointF Origin;
    } captions[] = {
        {"=", 0xFF254264, 0, {0, 0}},      {"=", 0xFFFF0000, 0, {0, 0}},
        {"8", 0xFF254264, 0, {0, 0}},      {"8", 0xFF254264, plat::FontStyleBold, {0, 0}},
        {"8", 0xFF254264, 0, {0.5, 0.25}},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : captions) {
            auto paint = [&](plat::PCanvas& canvas) {
                plat::TGPGraphics g(canvas);
                g.SetTextRenderingHint(plat::TextRenderingHintAntiAlias);
                const plat::TGPFontFamily family("DejaVu Sans");
                const plat::TGPFont font(family, 16.0f, c.Style);
                plat::TGPStringFormat format;
                format.SetAlignment(plat::StringAlignmentCenter);
                format.SetLineAlignment(plat::StringAlignmentCenter);
                g.DrawString(c.Text, font, {0, 0, 60, 40}, format, plat::TGPSolidBrush(c.Argb));
            };
            EXPECT_LE(MaxDifference(Render(c.Origin, false, paint), Render(c.Origin, true, paint)), kRounding)
                << c.Text << " pass " << pass;
        }
    }
}

}  // namespace
