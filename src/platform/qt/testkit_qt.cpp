// SPDX-License-Identifier: MIT
// The test kit over Qt: QTest's window waits and input, and QWidget::grab
// for the pixels.
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPoint>
#include <QWheelEvent>
#include <QWidget>
#include <QtGlobal>
#include <QtTest/QTest>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/qt/access.h"
#include "platform/qt/input_qt.h"
#include "platform/qt/palette_qt.h"
#include "platform/qt/push_button_qt.h"
#include "platform/qt/text_qt.h"
#include "platform/testkit.h"
#include "platform/testkit_backend.h"

namespace plat::testkit {

namespace {

// Drives and inspects the Qt widgets behind the platform's controls on behalf of the GUI tests.
// Small helpers turn platform buttons, modifier bits, points and virtual keys into Qt's values,
// and the calls look a control's widget up when they need it, since a delivered event may destroy
// it. Input goes out through QTest or, where QTest cannot carry the data, as an event built here
// and sent synchronously. StartForTests comes before the rest, because widgets and event
// processing need the platform it initializes.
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
    // Qt reads this variable while the application object is being made, so it has to be set
    // before Initialize. A value already in the environment wins, which lets a run use a real
    // display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    PApplication::Initialize(argc, argv);
    // The system colours follow the application's palette; the pictures the
    // tests expect are those of the classic colours, whatever the platform's
    // default palette.
    QApplication::setPalette(qt::ClassicPalette(QApplication::palette()));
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
    // activateWindow only asks the window system, which may answer later or refuse; the result
    // therefore comes from the wait.
    return QTest::qWaitForWindowActive(w);
}

void ShowNormal(PControl* form) { Widget(form)->showNormal(); }

bool IsMinimized(const PControl* form) { return Widget(form)->isMinimized(); }

bool IsActive(const PControl* form) { return QApplication::activeWindow() == Widget(form); }

bool IsTopMost(const PControl* form) { return Widget(form)->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

int VisibleTopLevelCount() {
    int n = 0;
    // Qt's list holds hidden top-level widgets too, so each one is tested.
    for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() ? 1 : 0;
    return n;
}

bool HasWindowIcon(const PControl* form) { return !Widget(form)->windowIcon().isNull(); }

void ProcessEvents() { QApplication::processEvents(); }

void Wait(int ms) { QTest::qWait(ms); }

TImage Grab(PControl* control) {
    QApplication::processEvents();
    const QImage image = Widget(control)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // bytesPerLine counts bytes while OpaqueImage takes its stride in pixels: a row of 40 bytes is
    // a stride of 10. The pixels are copied out before `image` goes away.
    return OpaqueImage(image.width(), image.height(), reinterpret_cast<const uint32_t*>(image.constBits()),
                       size_t(image.bytesPerLine()) / sizeof(uint32_t));
}

TPoint WindowSize(const PControl* control) {
    const QWidget* w = Widget(control);
    // With no widget left the answer is an empty TPoint. A widget of 75 by 25 makes Centre aim at
    // (37, 12).
    return w ? TPoint{w->width(), w->height()} : TPoint{};
}

namespace {
Qt::MouseButtons QtButtons(uint32_t held) {
    Qt::MouseButtons b;
    if (held & MK_LBUTTON) b |= Qt::LeftButton;
    if (held & MK_RBUTTON) b |= Qt::RightButton;
    if (held & MK_MBUTTON) b |= Qt::MiddleButton;
    return b;
}
}  // namespace

void MouseMove(PControl* control, TPoint at, uint32_t shift, uint32_t held) {
    QWidget* w = Widget(control);
    if (shift == 0 && held == 0) {
        QTest::mouseMove(w, At(at));
        return;
    }
    // QTest's move carries neither modifiers nor buttons: the event is made here.
    const QPointF local(At(at));
    // A move is caused by no button, hence NoButton; the buttons held during a drag go in the
    // separate set after it.
    QMouseEvent move(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, QtButtons(held), Modifiers(shift));
    QApplication::sendEvent(w, &move);
}

void MouseWheel(PControl* control, TPoint at, int delta, uint32_t shift) {
    QWidget* w = Widget(control);
    const QPointF local(At(at));
    // Qt counts the angle in eighths of a degree, 120 for a usual notch of 15 degrees, so `delta`
    // passes through unchanged. The pixel delta stays empty.
    QWheelEvent wheel(local, w->mapToGlobal(local), QPoint(), QPoint(0, delta), QApplication::mouseButtons(),
                      Modifiers(shift), Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
}

bool SendMouseButton(PControl* control, TMouseAct act, TButton button, TPoint at, uint32_t shift) {
    // A control whose press destroyed it has no widget left to act on.
    QWidget* w = Widget(control);
    if (!w) return false;
    switch (act) {
        case TMouseAct::Press: QTest::mousePress(w, QtButton(button), Modifiers(shift), At(at)); break;
        case TMouseAct::Release: QTest::mouseRelease(w, QtButton(button), Modifiers(shift), At(at)); break;
        case TMouseAct::DoubleClick: QTest::mouseDClick(w, QtButton(button), Modifiers(shift), At(at)); break;
    }
    // The widget is looked up again because `w` may point at a deleted one by now. MouseClick
    // sends its release only when this is true.
    return Widget(control) != nullptr;
}

void MouseLeave(PControl* control) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Widget(control), &leave);
}

void ParkPointer() {
    QCursor::setPos(QPoint(3000, 3000));
    // Lets whatever the jump queued be delivered now instead of mixing with the test's next move.
    QApplication::processEvents();
}

namespace {

// A virtual key as Qt's key and the modifiers that go with it.
struct TQtKey {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

TQtKey KeyOf(int vk, uint32_t shift) {
    // KeypadEnter is VK_RETURN with bit 0x100 added (0x10D), outside the virtual key codes, so it
    // is handled before the general mapping. Qt has a key of its own for it, Key_Enter as against
    // Key_Return.
    if (vk == KeypadEnter) return {Qt::Key_Enter, Modifiers(shift) | Qt::KeypadModifier};
    bool keypad = false;
    const int key = qt::QtKeyFromVirtualKey(vk, keypad);
    // The mapping reports through `keypad` that the key belongs to the numeric pad, which Qt
    // expresses as a modifier beside the key.
    return {Qt::Key(key), keypad ? Modifiers(shift) | Qt::KeypadModifier : Modifiers(shift)};
}

}  // namespace

void SendKeyStroke(PControl* control, int vk, uint32_t shift, bool press, bool release, const std::string* typed) {
    const TQtKey k = KeyOf(vk, shift);
    // Without given text QTest derives the characters from the key; with it the events are built
    // here, as their text need not match the key.
    if (!typed) {
        if (press && release)
            QTest::keyClick(Widget(control), k.Key, k.Modifiers);
        else if (press)
            QTest::keyPress(Widget(control), k.Key, k.Modifiers);
        else if (release)
            QTest::keyRelease(Widget(control), k.Key, k.Modifiers);
        return;
    }
    const QString text = QString::fromUtf8(*typed);
    if (press) {
        QKeyEvent down(QEvent::KeyPress, k.Key, k.Modifiers, text);
        QApplication::sendEvent(Widget(control), &down);
    }
    // The press may have destroyed the control, so the widget is checked again before the release.
    if (release && Widget(control)) {
        QKeyEvent up(QEvent::KeyRelease, k.Key, k.Modifiers, text);
        QApplication::sendEvent(Widget(control), &up);
    }
}

bool TypeCharacter(PControl* control, char ch) {
    // One byte is one character in code page 1251, so bytes convert singly: 0xC0 becomes U+0410.
    // TypeText stops at the first false.
    QTest::keyClicks(Widget(control), qt::ToQString(std::string(1, ch)));
    return Widget(control) != nullptr;
}

namespace {
// Null when the widget is missing or is no line edit; callers then do nothing or return a neutral
// value.
QLineEdit* LineEdit(const PControl* edit) { return qobject_cast<QLineEdit*>(Widget(edit)); }
}  // namespace

void ReplaceSelection(PControl* edit, const std::string& text) {
    if (QLineEdit* e = LineEdit(edit)) e->insert(qt::ToQString(text));
}

std::string ShownText(const PControl* control) {
    QWidget* w = Widget(control);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return qt::FromQString(e->text());
    if (auto* b = dynamic_cast<qt::PushButton*>(w)) return qt::FromQString(b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) return qt::FromQString(l->text());
    // Whatever is neither edit, button nor label, such as a form, shows its text as the window
    // title.
    return qt::FromQString(w->windowTitle());
}

int ShownLeftMargin(const PControl* edit) {
    const QLineEdit* e = LineEdit(edit);
    return e ? e->textMargins().left() : 0;
}

bool ShowsMasked(const PControl* edit) {
    const QLineEdit* e = LineEdit(edit);
    // Every echo mode but Normal counts as masked, including the one that shows nothing at all.
    return e && e->echoMode() != QLineEdit::Normal;
}

void SetClipboardText(const std::string& utf8) { QGuiApplication::clipboard()->setText(QString::fromUtf8(utf8)); }

struct TEnterCounter::State {
    int Count = 0;
    QMetaObject::Connection Connection;
};

TEnterCounter::TEnterCounter(PControl* edit) : state_(std::make_unique<State>()) {
    if (QLineEdit* e = LineEdit(edit)) {
        // The handler captures the heap-held state, not the counter itself.
        State* s = state_.get();
        s->Connection = QObject::connect(e, &QLineEdit::returnPressed, [s] { ++s->Count; });
    }
}

// The handler must be cut off before `state_` is freed, or a later Enter would write to freed
// memory. Where no connection was made, or the edit went first, this does nothing.
TEnterCounter::~TEnterCounter() { QObject::disconnect(state_->Connection); }

int TEnterCounter::Count() const { return state_->Count; }

}  // namespace plat::testkit
