// SPDX-License-Identifier: MIT
// The icon buttons on screens of 1.5 and 2 device pixels per pixel show the
// calculator drawn at 24 and 32 pixels, not the 16-pixel one enlarged; at 1
// they show the 16-pixel one as before.
#include <QIcon>
#include <QImage>

#include "assembly_fixture.h"
#include "editfield/IconMemory.h"
#include "platform/image.h"
#include "platform/qt/access.h"
#include "platform/qt/push_button_qt.h"

namespace {

QWidget* W(const plat::PControl* c) { return plat::qt::WidgetOf(c); }

QImage Picture(const char* resource) {
    const std::optional<plat::PImage> bitmap = LoadBitmapResource(resource);
    if (!bitmap) return {};
    QImage img(bitmap->Width, bitmap->Height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap->Height; ++y)
        for (int x = 0; x < bitmap->Width; ++x) img.setPixel(x, y, bitmap->Pixels[size_t(y * bitmap->Width + x)]);
    return img;
}

// True when the opaque pixels of `picture` equal those of `img` at (left, top).
// (Translucent edge pixels take on what lies under them.)
bool OpaqueSame(const QImage& img, int left, int top, const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qAlpha(p) == 255 && (img.pixel(left + x, top + y) & 0xFFFFFF) != (p & 0xFFFFFF)) return false;
        }
    }
    return true;
}

// True when the picture appears somewhere in `img`.
bool Contains(const QImage& img, const QImage& block) {
    for (int top = 0; top + block.height() <= img.height(); ++top) {
        for (int left = 0; left + block.width() <= img.width(); ++left) {
            if (OpaqueSame(img, left, top, block)) return true;
        }
    }
    return false;
}

class IconDensity : public asmt::AssemblyFixture {};

struct TDensity {
    qreal Dpr;
    const char* Resource;
};
const TDensity Densities[] = {{1.0, "BITMAP0"}, {1.5, "CALCULATOR_24"}, {2.0, "CALCULATOR_32"}};

// The pictures the button offers for each density.
TEST_F(IconDensity, TheIconHoldsADrawingForEachDensity) {
    Start();
    for (TVexaEditEx* field : fields) {
        auto* button = static_cast<plat::qt::PushButton*>(W(field->IconButton));
        EXPECT_EQ(button->iconSize(), QSize(16, 16));
        for (const TDensity& d : Densities) {
            SCOPED_TRACE(d.Resource);
            const QImage picture = Picture(d.Resource);
            ASSERT_EQ(picture.width(), qRound(16 * d.Dpr));
            const QImage chosen =
                button->icon().pixmap(QSize(16, 16), d.Dpr).toImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(chosen.size(), picture.size());
            EXPECT_TRUE(OpaqueSame(chosen, 0, 0, picture));
        }
    }
}

// What the button shows on this screen (the suite also runs with
// QT_SCALE_FACTOR 1.5 and 2): the drawing made for its density.
TEST_F(IconDensity, TheScreenShowsTheDrawingForItsDensity) {
    Start();
    for (TVexaEditEx* field : fields) {
        QWidget* button = W(field->IconButton);
        const qreal dpr = button->devicePixelRatioF();
        const TDensity* density = nullptr;
        for (const TDensity& d : Densities) {
            if (qFuzzyCompare(d.Dpr, dpr)) density = &d;
        }
        ASSERT_NE(density, nullptr) << "no drawing for " << dpr << " device pixels per pixel";
        const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.width(), qRound(button->width() * dpr));
        EXPECT_TRUE(Contains(shown, Picture(density->Resource))) << "the button does not show " << density->Resource;
    }
}

}  // namespace
