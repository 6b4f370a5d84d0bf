// SPDX-License-Identifier: MIT
// Event translation: Qt events become the core's key, character and mouse
// deliveries and the other messages for the raw handler and the
// notifications; and the window closing that a WM_CLOSE nobody handled does.
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "platform/qt/control_impl.h"
#include "platform/qt/input_qt.h"
#include "platform/qt/text_qt.h"

namespace plat {

// QWidget::close() delivers its close event before it returns, so the flag has to surround the
// call. HandleEvent sees it and passes that event straight to the widget instead of dispatching
// WM_CLOSE a second time.
void PControl::Impl::CloseByDefault() {
    closingByDefault = true;
    widget->close();
    closingByDefault = false;
}

}  // namespace plat

namespace plat::qt {

namespace {

// Text a key press types, as Win32 would turn it into characters: Delete
// types nothing, Shift+Tab types a tab.
QString TypedText(const QKeyEvent* k) {
    // A release types nothing, so the WM_CHAR loop in KeyEvent runs for presses alone.
    if (k->type() != QEvent::KeyPress) return {};
    if (k->key() == Qt::Key_Delete) return {};
    if (k->key() == Qt::Key_Backtab) return QStringLiteral("\t");
    return k->text();
}

// A key event through the core's pipeline; what the core leaves goes to the
// widget, as a new event where a handler replaced the key or a character.
bool KeyEvent(ControlLink& link, PControl::Impl* d, QKeyEvent* k) {
    const bool press = k->type() == QEvent::KeyPress;
    const uint32_t shift = ShiftFromQt(QGuiApplication::mouseButtons(), k->modifiers());
    const intptr_t lParam = KeyLParam(k->nativeScanCode(), false, false, k->isAutoRepeat(), !press);
    k->accept();  // keys never travel on to the parent window

    const int before = VirtualKeyFromQt(k->key(), k->modifiers());
    const int key = d->DeliverKey(press ? WM_KEYDOWN : WM_KEYUP, press, before, lParam, shift);
    if (key == 0) return true;  // done with, characters too: the widget never sees it
    const QString typed = TypedText(k);
    QString text;
    bool charsChanged = false;
    for (QChar q : typed) {
        const std::string one = FromQString(QString(q));
        const char ch = one.empty() ? '?' : one[0];
        const char left = d->DeliverChar(ch, lParam, shift);
        if (d->dead) return true;
        if (left != ch) charsChanged = true;
        if (left != 0) text += ToQString(std::string(1, left));
    }
    if (charsChanged && text.isEmpty()) return true;
    if (key != before || charsChanged) {
        int qtKey = k->key();
        Qt::KeyboardModifiers mods = k->modifiers();
        if (key != before) {
            bool keypad = false;
            qtKey = QtKeyFromVirtualKey(key, keypad);
            mods = keypad ? (mods | Qt::KeypadModifier) : (mods & ~Qt::KeypadModifier);
        }
        QKeyEvent copy(k->type(), qtKey, mods, k->nativeScanCode(), k->nativeVirtualKey(), k->nativeModifiers(),
                       press ? text : QString(), k->isAutoRepeat(), k->count());
        link.BaseEvent(&copy);
    } else if (press && key == VK_TAB) {
        // Tab the form does not navigate by reaches the widget as any other
        // key, past the toolkit's own focus chain.
        link.BaseKeyPress(k);
    } else if (!PasteByKey(d, k)) {
        link.BaseEvent(k);
    }
    k->accept();
    return true;
}

// A widget position in the control's client coordinates (inside its border).
QPoint ClientPoint(const PControl::Impl* d, QPointF widgetPos) {
    // With a border of 2, widget position (10, 5) becomes (8, 3); a point on the top or left
    // border comes out negative.
    return widgetPos.toPoint() - QPoint(d->border, d->border);
}

// The message of a mouse event; 0 for a button the program has no message for.
uint32_t MouseMessageOf(const QMouseEvent* me) {
    uint32_t first = 0;
    switch (me->type()) {
        case QEvent::MouseButtonPress: first = WM_LBUTTONDOWN; break;
        case QEvent::MouseButtonRelease: first = WM_LBUTTONUP; break;
        case QEvent::MouseButtonDblClick: first = WM_LBUTTONDBLCLK; break;
        default: return WM_MOUSEMOVE;
    }
    const int button = ButtonFromQt(me->button());
    return button == 0 ? 0 : ButtonMessage(first, button);
}

bool MouseEvent(ControlLink& link, PControl::Impl* d, QMouseEvent* me) {
    const uint32_t id = MouseMessageOf(me);
    if (id == 0) return link.BaseEvent(me);
    const QPoint p = ClientPoint(d, me->position());
    if (d->DeliverMouse(id, ShiftFromQt(me->buttons(), me->modifiers()), p.x(), p.y())) {
        me->accept();
        return true;
    }
    if (!PasteBySelection(d, me)) link.BaseEvent(me);
    me->accept();  // clicks never travel on to the parent window
    return true;
}

bool WheelEvent(ControlLink& link, PControl::Impl* d, QWheelEvent* we) {
    const QPoint p = ClientPoint(d, we->position());
    const auto w =
        static_cast<uint32_t>(WheelWParam(we->angleDelta().y(), ShiftFromQt(we->buttons(), we->modifiers())));
    if (d->DeliverWheel(w, p.x(), p.y())) return true;
    link.BaseEvent(we);
    we->accept();
    return true;
}

}  // namespace

bool HandleEvent(QWidget* widget, ControlLink& link, QEvent* e) {
    PControl* c = link.control;
    if (!c || c->impl()->dead) return link.BaseEvent(e);
    PControl::Impl* d = c->impl();
    DispatchScope scope;
    switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return KeyEvent(link, d, static_cast<QKeyEvent*>(e));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return MouseEvent(link, d, static_cast<QMouseEvent*>(e));
        case QEvent::Wheel: return WheelEvent(link, d, static_cast<QWheelEvent*>(e));
        case QEvent::Enter: {
            const bool r = link.BaseEvent(e);
            if (!d->dead && c->OnMouseEnter) c->OnMouseEnter(c);
            return r;
        }
        case QEvent::Leave: {
            const bool r = link.BaseEvent(e);
            if (!d->dead) d->NotifyMouseLeft();
            return r;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            const bool r = link.BaseEvent(e);
            if (!d->dead) d->Dispatch(e->type() == QEvent::FocusIn ? WM_SETFOCUS : WM_KILLFOCUS);
            return r;
        }
        case QEvent::Move:
        case QEvent::Resize: {
            const bool r = link.BaseEvent(e);
            if (!d->dead && !d->settingBounds) d->ExternalGeometryChange();
            return r;
        }
        case QEvent::Show:
        case QEvent::Hide: {
            const bool r = link.BaseEvent(e);
            if (!d->dead) d->NotifyVisibility();
            if (!d->dead && e->type() == QEvent::Show && d->TopLevel() && !d->settingBounds)
                d->ExternalGeometryChange();
            return r;
        }
        case QEvent::Close:
            if (d->closingByDefault || d->AskClose() || d->dead) return link.BaseEvent(e);
            e->ignore();  // the handler keeps the window
            return true;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate: {
            const bool r = link.BaseEvent(e);
            d->NotifyActivated(e->type() == QEvent::WindowActivate);
            return r;
        }
        case QEvent::ContextMenu: return PasteByMenu(d, e) || link.BaseEvent(e);
        case QEvent::Drop: return PasteByDrop(link, d, e) || link.BaseEvent(e);
        default: (void)widget; return link.BaseEvent(e);
    }
}

}  // namespace plat::qt
