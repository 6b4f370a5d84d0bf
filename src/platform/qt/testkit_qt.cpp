// SPDX-License-Identifier: MIT
// The test kit over Qt: QTest's window waits and input, and QWidget::grab
// for the pixels.
#include <QApplication>
#include <QByteArray>
#include <QCursor>
#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <QtGlobal>
#include <QtTest/QTest>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/qt/access.h"
#include "platform/qt/input_qt.h"
#include "platform/qt/text_qt.h"
#include "platform/testkit.h"

namespace plat::testkit {

namespace {

Qt::MouseButton QtButton(TButton button) {
    switch (button) {
        case MB_RIGHT: return Qt::RightButton;
        case MB_MIDDLE: return Qt::MiddleButton;
        default: return Qt::LeftButton;
    }
}

Qt::KeyboardModifiers Modifiers(uint32_t shift) {
    Qt::KeyboardModifiers m;
    if (shift & MK_SHIFT) m |= Qt::ShiftModifier;
    if (shift & MK_CONTROL) m |= Qt::ControlModifier;
    if (shift & MK_ALT) m |= Qt::AltModifier;
    return m;
}

QPoint At(TPoint p) { return QPoint(p.X, p.Y); }

QWidget* Widget(const PControl* c) { return qt::WidgetOf(c); }

}  // namespace

void StartForTests(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    PApplication::Initialize(argc, argv);
}

bool UnderWine() { return false; }

bool ShowAndWait(PControl* form) {
    form->Show();
    return QTest::qWaitForWindowExposed(Widget(form));
}

bool ShowAndActivate(PControl* form) {
    form->Show();
    QWidget* w = Widget(form);
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

void ProcessEvents() { QApplication::processEvents(); }

void Wait(int ms) { QTest::qWait(ms); }

TImage Grab(PControl* control) {
    QApplication::processEvents();
    const QImage image = Widget(control)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    TImage out;
    out.Width = image.width();
    out.Height = image.height();
    out.Pixels.reserve(size_t(out.Width) * size_t(out.Height));
    for (int y = 0; y < out.Height; ++y) {
        for (int x = 0; x < out.Width; ++x) out.Pixels.push_back(uint32_t(image.pixel(x, y)));
    }
    return out;
}

void MouseMove(PControl* control, TPoint at) { QTest::mouseMove(Widget(control), At(at)); }

void MousePress(PControl* control, TButton button, TPoint at, uint32_t shift) {
    QTest::mousePress(Widget(control), QtButton(button), Modifiers(shift), At(at));
}

void MouseRelease(PControl* control, TButton button, TPoint at, uint32_t shift) {
    QTest::mouseRelease(Widget(control), QtButton(button), Modifiers(shift), At(at));
}

void MouseClick(PControl* control, TButton button, TPoint at, uint32_t shift) {
    QTest::mouseClick(Widget(control), QtButton(button), Modifiers(shift), At(at));
}

void MouseDoubleClick(PControl* control, TButton button, TPoint at, uint32_t shift) {
    QTest::mouseDClick(Widget(control), QtButton(button), Modifiers(shift), At(at));
}

TPoint Centre(const PControl* control) {
    const QRect r = Widget(control)->rect();
    return {r.center().x(), r.center().y()};
}

void MouseLeave(PControl* control) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Widget(control), &leave);
}

void ParkPointer() {
    QCursor::setPos(QPoint(3000, 3000));
    QApplication::processEvents();
}

namespace {

Qt::Key KeyOf(int vk, uint32_t shift, Qt::KeyboardModifiers& m) {
    bool keypad = false;
    const int key = qt::QtKeyFromVirtualKey(vk, keypad);
    m = Modifiers(shift);
    if (keypad) m |= Qt::KeypadModifier;
    return Qt::Key(key);
}

}  // namespace

void KeyClick(PControl* control, int vk, uint32_t shift) {
    Qt::KeyboardModifiers m;
    const Qt::Key key = KeyOf(vk, shift, m);
    QTest::keyClick(Widget(control), key, m);
}

void KeyPress(PControl* control, int vk, uint32_t shift) {
    Qt::KeyboardModifiers m;
    const Qt::Key key = KeyOf(vk, shift, m);
    QTest::keyPress(Widget(control), key, m);
}

void KeyRelease(PControl* control, int vk, uint32_t shift) {
    Qt::KeyboardModifiers m;
    const Qt::Key key = KeyOf(vk, shift, m);
    QTest::keyRelease(Widget(control), key, m);
}

void TypeText(PControl* control, const std::string& text) { QTest::keyClicks(Widget(control), qt::ToQString(text)); }

}  // namespace plat::testkit
