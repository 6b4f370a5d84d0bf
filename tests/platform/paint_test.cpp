// SPDX-License-Identifier: MIT
// Painting: the default background, OnEraseBkgnd and OnPaint through the
// canvas, the sunken edge, and a transparent child over its parent's
// drawing, both in the parent's picture and through PaintParentInto.
#include <QImage>

#include "platform/canvas.h"
#include "qt_fixture.h"

namespace plat {
namespace {

constexpr uint32_t kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;

QColor Px(const QImage& img, int x, int y) { return img.pixelColor(x, y); }

class PaintTest : public QtFormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        parent = PControl::CreatePanel(form);
        parent->SetBounds(10, 10, 100, 80);
        // The parent paints a red left half over its blue background.
        parent->SetColor(kBlue);
        parent->OnPaint = [](PControl*, PCanvas& c) { c.FillRect(TRect{0, 0, 50, 80}, kRed); };
        child = PControl::CreateCustom(parent, "TVexaGDIPButton");
        child->SetBounds(40, 20, 20, 20);
        // The child draws only a green dot in its middle.
        child->OnEraseBkgnd = [](PControl*, PCanvas&) {};
        child->OnPaint = [](PControl*, PCanvas& c) { c.FillRect(TRect{9, 9, 11, 11}, kGreen); };
        form->Show();
    }
    PControl* parent = nullptr;
    PControl* child = nullptr;
};

TEST_F(PaintTest, ParentPictureShowsItsPixelsUnderATransparentChild) {
    const QImage img = W(parent)->grab().toImage();
    EXPECT_EQ(Px(img, 42, 25), QColor(Qt::red));    // under the child, left half
    EXPECT_EQ(Px(img, 58, 25), QColor(Qt::blue));   // under the child, right half
    EXPECT_EQ(Px(img, 50, 30), QColor(Qt::green));  // the child's own dot
    EXPECT_EQ(Px(img, 90, 5), QColor(Qt::blue));
}

TEST_F(PaintTest, PaintParentIntoDrawsTheParentUnderTheChild) {
    // A child that paints its parent first shows it also in its own picture,
    // and in a picture canvas.
    child->OnPaint = [](PControl* self, PCanvas& c) {
        self->PaintParentInto(c);
        c.FillRect(TRect{9, 9, 11, 11}, kGreen);
    };
    const QImage img = W(child)->grab().toImage();
    EXPECT_EQ(Px(img, 2, 5), QColor(Qt::red));
    EXPECT_EQ(Px(img, 18, 5), QColor(Qt::blue));
    EXPECT_EQ(Px(img, 10, 10), QColor(Qt::green));

    auto pic = PCanvas::CreatePicture(20, 20);
    child->PaintParentInto(*pic);
    const PImage p = pic->Picture();
    EXPECT_EQ(p.At(9, 3), 0xFFFF0000u);
    EXPECT_EQ(p.At(10, 3), 0xFF0000FFu);
    EXPECT_EQ(p.At(10, 10), 0xFF0000FFu);  // only the parent: no green
}

TEST_F(PaintTest, DefaultEraseFillsTheColourUnlessTheParentHasTransparentChildren) {
    child->OnEraseBkgnd = nullptr;
    child->SetColor(0x808080);
    QImage img = W(parent)->grab().toImage();
    EXPECT_EQ(Px(img, 42, 25), QColor(128, 128, 128));
    parent->SetTransparentChildren(true);
    EXPECT_TRUE(parent->TransparentChildren());
    img = W(parent)->grab().toImage();
    EXPECT_EQ(Px(img, 42, 25), QColor(Qt::red));
}

TEST_F(PaintTest, MessagesCarryTheCanvasAndHandlersCanTakeThemOver) {
    // A handler that answers WM_ERASEBKGND itself replaces the background.
    struct Taker {
        static bool Handle(void*, TMessage& m, intptr_t&) {
            if (m.Id != WM_ERASEBKGND || !m.WParam) return false;
            reinterpret_cast<PCanvas*>(m.WParam)->FillRect(TRect{0, 0, 100, 80}, kGreen);
            return true;
        }
    };
    parent->MessageHandler = TMessageHandlerRef{nullptr, &Taker::Handle};
    const QImage img = W(parent)->grab().toImage();
    EXPECT_EQ(Px(img, 90, 5), QColor(Qt::green));
    EXPECT_EQ(Px(img, 5, 5), QColor(Qt::red));
}

TEST_F(PaintTest, SunkenEdgeSurroundsTheClientArea) {
    parent->SetEdge(0);
    EXPECT_EQ(parent->ClientWidth(), 96);
    EXPECT_EQ(child->BoundsRect(), (TRect{40, 20, 60, 40}));  // client coordinates keep
    const QImage img = W(parent)->grab().toImage();
    EXPECT_EQ(Px(img, 0, 0), QColor(128, 128, 128));    // outer shadow
    EXPECT_EQ(Px(img, 1, 1), QColor(64, 64, 64));       // inner dark shadow
    EXPECT_EQ(Px(img, 99, 79), QColor(255, 255, 255));  // outer highlight
    EXPECT_EQ(Px(img, 2, 2), QColor(Qt::red));          // client (0, 0)
    EXPECT_EQ(Px(img, 44, 24), QColor(Qt::red));        // the child moved with the client origin
}

TEST_F(PaintTest, LabelDrawsItsTextAndSizesToIt) {
    PControl* label = PControl::CreateLabel(form, "Wide text");
    label->SetColor(0xFFFFFF);
    TFontRec f;
    f.Size = 12;
    f.Color = 0x0000FF;
    label->SetFont(f, true);
    label->SetAutoSize(true);
    EXPECT_GT(label->Width(), 40);
    EXPECT_GT(label->Height(), 12);
    const QImage img = W(label)->grab().toImage();
    int red = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (Px(img, x, y).red() > 150 && Px(img, x, y).green() < 100) ++red;
    EXPECT_GT(red, 10);
    const int before = label->Width();
    label->SetText("Wide text, wider");
    EXPECT_GT(label->Width(), before);
}

}  // namespace
}  // namespace plat
