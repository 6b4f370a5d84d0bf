// SPDX-License-Identifier: MIT
// A shown top-level form holding one coloured host panel; drawn components
// are built on the host, rendered with grab() and driven with real events.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

#include "frame/Share.h"
#include "platform/control.h"
#include "platform/image.h"
#include "platform/qt/access.h"
#include "windows/Win.h"

// The host's colour: a plain colour no face in the tests uses.
inline constexpr uint32_t kHostColor = 0x00808000;  // red 0, green 0x80, blue 0x80

// 0x00BBGGRR as the QRgb a grab gives for it.
inline QRgb Bgr(uint32_t c) { return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

inline bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

inline std::string Hex(QRgb c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", qRed(c), qGreen(c), qBlue(c));
    return buf;
}

#define EXPECT_PIXEL(image, x, y, expected, tolerance)                                                 \
    EXPECT_TRUE(Near((image).pixel((x), (y)), (expected), (tolerance)))                                \
        << "pixel (" << (x) << ", " << (y) << ") is " << Hex((image).pixel((x), (y))) << ", expected " \
        << Hex(expected)

class DrawnFixture : public ::testing::Test {
protected:
    plat::PControl* Form = nullptr;
    plat::PControl* Host = nullptr;

    void SetUp() override {
        static const bool started = (InitWinUnit(), true);
        (void)started;
        EnableEvents();
        Form = plat::PControl::CreateForm(nullptr, "drawn");
        Form->SetBounds(0, 0, 320, 200);
        Host = plat::PControl::CreatePanel(Form);
        Host->SetBounds(0, 0, 320, 200);
        Host->SetColor(kHostColor);
        Form->Show();
        ParkCursor();
    }

    // Puts the pointer far from every window, so that a test's first move
    // over a control is an entry.
    static void ParkCursor() {
        QCursor::setPos(QPoint(3000, 3000));
        QApplication::processEvents();
    }

    void TearDown() override {
        for (auto it = components_.rbegin(); it != components_.rend(); ++it) (*it)->Destroy();
        components_.clear();
        ParkCursor();
        Form->Destroy();
        QApplication::processEvents();
        DisableEvents();
    }

    // Creates a component on parent (the host by default), lets setup write
    // its properties and runs Init. The fixture destroys it.
    template <class T, class Setup>
    T* Make(Setup setup, plat::PControl* parent = nullptr) {
        T* c = new T(parent ? parent : Host);
        setup(*c);
        c->Init();
        components_.push_back(c);
        QApplication::processEvents();
        return c;
    }

    static QWidget* W(plat::PControl* c) { return plat::qt::WidgetOf(c); }

    QImage Grab() {
        QApplication::processEvents();
        return W(Host)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // An encoded (PNG) picture of one colour, kept alive by the fixture.
    plat::TMemoryStream* Picture(int w, int h, QRgb argb) {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(QColor::fromRgba(argb));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        auto stream = std::make_unique<plat::TMemoryStream>();
        stream->Write(bytes.constData(), size_t(bytes.size()));
        pictures_.push_back(std::move(stream));
        return pictures_.back().get();
    }

private:
    std::vector<TVexaWin*> components_;
    std::vector<std::unique_ptr<plat::TMemoryStream>> pictures_;
};

// Records what the event points of a component deliver.
struct TRecorder {
    std::vector<std::pair<uint16_t, int32_t>> Checks;  // (point index, value)
    std::vector<int32_t> Clicks;                       // IntValue of each onClick
    int Enters = 0, Leaves = 0;
    void OnCheck(TData& d, uint16_t index) { Checks.emplace_back(index, d.IntValue); }
    void OnClick(TData& d, uint16_t) { Clicks.push_back(d.IntValue); }
    void OnEnter(TData&, uint16_t) { ++Enters; }
    void OnLeave(TData&, uint16_t) { ++Leaves; }
};
