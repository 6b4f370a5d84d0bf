// SPDX-License-Identifier: MIT
// The desktop's icons, as the build draws them for installing: every theme
// size is there at its size, and the 32-pixel one is the window's own icon,
// pixel for pixel, so the menu, the dock and the window show one picture.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>

#include <optional>

#include "embedded/vexa_ico.h"
#include "platform/iconfile.h"

namespace {

QString ThemeIcon(const QString& folder, const QString& extension) {
    return QStringLiteral(ORMIC_THEME_DIR "/") + folder + QStringLiteral("/apps/org.ormic.ormic.") + extension;
}

TEST(ThemeIcons, EverySizeIsDrawnAtItsSize) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString path = ThemeIcon(QStringLiteral("%1x%1").arg(size), QStringLiteral("png"));
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_EQ(image.size(), QSize(size, size)) << path.toStdString();
        EXPECT_TRUE(image.hasAlphaChannel()) << path.toStdString();
        // Transparent corners, an opaque middle.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
    }
    QFile svg(ThemeIcon(QStringLiteral("scalable"), QStringLiteral("svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("viewBox=\"0 0 32 32\""));
}

TEST(ThemeIcons, ThirtyTwoPixelsAreTheWindowIcon) {
    const std::optional<plat::PImage> window = plat::ReadIconFile(vexa_ico, vexa_ico_size, 32);
    ASSERT_TRUE(window.has_value());
    ASSERT_EQ(window->Width, 32);
    const QImage theme =
        QImage(ThemeIcon(QStringLiteral("32x32"), QStringLiteral("png"))).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(theme.size(), QSize(32, 32));
    int differing = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const uint32_t a = window->At(x, y);
            const uint32_t b = theme.pixel(x, y);
            // Fully transparent pixels may differ in their colour bytes.
            if (a != b && !((a >> 24) == 0 && (b >> 24) == 0)) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
