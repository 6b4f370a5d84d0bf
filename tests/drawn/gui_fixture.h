// SPDX-License-Identifier: MIT
// A shown top-level form holding one coloured host panel; drawn components
// are built on the host, captured through the test kit and driven with
// mouse and key input.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "frame/Share.h"
#include "platform/control.h"
#include "platform/image.h"
#include "platform/testkit.h"
#include "windows/Win.h"

// The host's colour: a plain colour no face in the tests uses.
inline constexpr uint32_t kHostColor = 0x00808000;  // red 0, green 0x80, blue 0x80

using plat::TPoint;
using plat::testkit::Blue;
using plat::testkit::Green;
using plat::testkit::Red;
using plat::testkit::TImage;

// An opaque captured pixel, 0xFFRRGGBB.
inline uint32_t Rgb(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// 0x00BBGGRR as the pixel a capture gives for it.
inline uint32_t Bgr(uint32_t c) { return Rgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// The grey level of a pixel, weighted 11 : 16 : 5 as red, green and blue.
inline int Gray(uint32_t c) { return (Red(c) * 11 + Green(c) * 16 + Blue(c) * 5) / 32; }

inline bool Near(uint32_t a, uint32_t b, int tolerance) {
    return std::abs(Red(a) - Red(b)) <= tolerance && std::abs(Green(a) - Green(b)) <= tolerance &&
           std::abs(Blue(a) - Blue(b)) <= tolerance;
}

inline std::string Hex(uint32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", Red(c), Green(c), Blue(c));
    return buf;
}

// The w x h pixels of an image from (x, y) on.
inline TImage Crop(const TImage& image, int x, int y, int w, int h) {
    TImage out;
    out.Width = w;
    out.Height = h;
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) out.Pixels.push_back(image.Pixel(col, row));
    }
    return out;
}

#define EXPECT_PIXEL(image, x, y, expected, tolerance)                                                 \
    EXPECT_TRUE(Near((image).Pixel((x), (y)), (expected), (tolerance)))                                \
        << "pixel (" << (x) << ", " << (y) << ") is " << Hex((image).Pixel((x), (y))) << ", expected " \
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
    static void ParkCursor() { plat::testkit::ParkPointer(); }

    void TearDown() override {
        for (auto it = components_.rbegin(); it != components_.rend(); ++it) (*it)->Destroy();
        components_.clear();
        ParkCursor();
        Form->Destroy();
        plat::testkit::ProcessEvents();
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
        plat::testkit::ProcessEvents();
        return c;
    }

    TImage Grab() { return plat::testkit::Grab(Host); }

    // An encoded picture (a 24-bit bitmap file) of one opaque colour
    // (0xFFRRGGBB), kept alive by the fixture.
    plat::TMemoryStream* Picture(int w, int h, uint32_t argb) {
        const int stride = (w * 3 + 3) / 4 * 4;
        const uint32_t pixels = uint32_t(stride * h), size = 54 + pixels;
        std::vector<uint8_t> b;
        auto put = [&b](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
        };
        b.push_back('B');
        b.push_back('M');
        put(size, 4), put(0, 4), put(54, 4);                   // file header
        put(40, 4), put(uint32_t(w), 4), put(uint32_t(h), 4);  // info header
        put(1, 2), put(24, 2), put(0, 4), put(pixels, 4), put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) put(argb & 0xFFFFFFu, 3);  // blue, green, red
            for (int pad = w * 3; pad < stride; ++pad) b.push_back(0);
        }
        auto stream = std::make_unique<plat::TMemoryStream>();
        stream->Write(b.data(), b.size());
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
