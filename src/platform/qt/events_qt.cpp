// SPDX-License-Identifier: MIT
// Event translation: Qt events become {id, wParam, lParam} messages for the
// raw message handler and then the per-control notifications; Send and the
// window closing that a WM_CLOSE nobody handled does.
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

// Runs the raw message handler first; its result is final when it handles the message. Otherwise
// DefaultProcessing gets the same m. The handler may destroy the control, so dead is read again in
// between, and a dead control answers 0.
intptr_t PControl::Send(uint32_t id, uintptr_t wParam, intptr_t lParam) {
    if (impl_->dead) return 0;
    qt::DispatchScope scope;
    TMessage m{id, wParam, lParam};
    intptr_t result = 0;
    if (impl_->Dispatch(m, result)) return result;
    if (impl_->dead) return 0;
    return impl_->DefaultProcessing(m);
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

// Takes a key through the raw message, OnKeyDown or OnKeyUp, one WM_CHAR and OnChar per character,
// Tab navigation and at last the widget. A stage can change or swallow what the next one sees, and
// dead is checked after each call into the program.
bool KeyEvent(ControlLink& link, PControl::Impl* d, QKeyEvent* k) {
    PControl* c = d->self;
    const bool press = k->type() == QEvent::KeyPress;
    const int vk = VirtualKeyFromQt(k->key(), k->modifiers());
    const uint32_t shift = ShiftFromQt(QGuiApplication::mouseButtons(), k->modifiers());
    // Win32 key layout: repeat count 1 in the low word, scan code in bits 16 to 23, previous state
    // in bit 30, release in bit 31. Scan code 0x1C gives 0x001C0001 for a press, 0x401C0001 for an
    // auto-repeat and 0xC01C0001 for a release.
    uint32_t lp = 1u | ((k->nativeScanCode() & 0xFFu) << 16);
    if (k->isAutoRepeat()) lp |= 1u << 30;
    if (!press) lp |= 3u << 30;
    const intptr_t lParam = static_cast<intptr_t>(lp);
    k->accept();

    TMessage m{press ? WM_KEYDOWN : WM_KEYUP, static_cast<uintptr_t>(vk), lParam};
    intptr_t result = 0;
    if (d->Dispatch(m, result) || d->dead) return true;
    int key = static_cast<int>(m.WParam);
    if (key == 0) return true;  // replaced by 0 at the message: gone, characters too
    const int before = key;
    TKeyNotify& notify = press ? c->OnKeyDown : c->OnKeyUp;
    if (notify) notify(c, key, shift);
    if (d->dead) return true;

    // The characters of the key. Win32 queues them before the key-down is
    // handled, so a swallowed key-down still reports its characters.
    const QString typed = TypedText(k);
    QString text;
    bool charsChanged = false;
    for (QChar q : typed) {
        const std::string one = FromQString(QString(q));
        const char ch = one.empty() ? '?' : one[0];
        // The cast through uint8_t keeps a byte such as 0xE9 at 0xE9; where char is signed, a
        // direct conversion would fill the upper bits with ones.
        TMessage cm{WM_CHAR, static_cast<uint8_t>(ch), lParam};
        if (d->Dispatch(cm, result)) {
            charsChanged = true;
            if (d->dead) return true;
            continue;
        }
        if (d->dead) return true;
        char ch2 = static_cast<char>(cm.WParam);
        if (c->OnChar) c->OnChar(c, ch2, shift);
        if (d->dead) return true;
        if (ch2 != ch) charsChanged = true;
        // Text is rebuilt from the characters that survive: one handled at WM_CHAR, or set to 0 by
        // then or in OnChar, is left out.
        if (ch2 != 0) text += ToQString(std::string(1, ch2));
    }
    if (key == 0) return true;  // swallowed: the widget never sees it
    // The key typed something and all of it was swallowed, so the widget gets no event that could
    // insert it.
    if (charsChanged && text.isEmpty() && !typed.isEmpty()) return true;

    if (press && key == VK_TAB && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        PControl* form = d->FormOf();
        if (form && form->impl()->tabNavigation) {
            const bool back = (k->modifiers() & Qt::ShiftModifier) || k->key() == Qt::Key_Backtab;
            d->MoveTabFocus(!back);
            return true;
        }
        // No navigation: the widget gets the key itself, as any other key.
        if (key == before && !charsChanged) {
            // QWidget::event uses a plain Tab to move the focus before keyPressEvent sees it, so
            // the key press is passed on directly here.
            link.BaseKeyPress(k);
            k->accept();
            return true;
        }
    }

    // Qt events are not edited in place; the widget gets a copy with the new key or text. If
    // OnChar turns "a" into "A", the key stays the same and the text becomes "A".
    if (key != before || charsChanged) {
        int qtKey = k->key();
        Qt::KeyboardModifiers mods = k->modifiers();
        if (key != before) {
            bool keypad = false;
            qtKey = QtKeyFromVirtualKey(key, keypad);
            // The keypad flag must match the replacement key, not the one that was pressed.
            mods = keypad ? (mods | Qt::KeypadModifier) : (mods & ~Qt::KeypadModifier);
        }
        QKeyEvent copy(k->type(), qtKey, mods, k->nativeScanCode(), k->nativeVirtualKey(), k->nativeModifiers(),
                       press ? text : QString(), k->isAutoRepeat(), k->count());
        link.BaseEvent(&copy);
    } else if (!PasteByKey(d, k)) {
        link.BaseEvent(k);
    }
    k->accept();  // keys never travel on to the parent window
    return true;
}

// Every mouse message first asks the control's mouse-over hook; answers false
// when the hook destroyed the control.
bool AskMouseOver(PControl::Impl* d) {
    PControl* c = d->self;
    if (c->OnMouseOver) c->OnMouseOver(c);
    return !d->dead;
}

// A widget position in the control's client coordinates (inside its border).
QPoint ClientPoint(const PControl::Impl* d, QPointF widgetPos) {
    // With a border of 2, widget position (10, 5) becomes (8, 3); a point on the top or left
    // border comes out negative.
    return widgetPos.toPoint() - QPoint(d->border, d->border);
}

bool MouseEvent(ControlLink& link, PControl::Impl* d, QMouseEvent* me) {
    PControl* c = d->self;
    if (!AskMouseOver(d)) return true;
    const QPoint p = ClientPoint(d, me->position());
    const uint32_t flags = ShiftFromQt(me->buttons(), me->modifiers());
    int button = ButtonFromQt(me->button());
    uint32_t id = WM_MOUSEMOVE;
    TMouseNotify* notify = &c->OnMouseMove;
    switch (me->type()) {
        case QEvent::MouseButtonPress:
            id = WM_LBUTTONDOWN;
            notify = &c->OnMouseDown;
            break;
        case QEvent::MouseButtonRelease:
            id = WM_LBUTTONUP;
            notify = &c->OnMouseUp;
            break;
        case QEvent::MouseButtonDblClick:
            id = WM_LBUTTONDBLCLK;
            notify = &c->OnMouseDblClk;
            break;
        default: button = 0; break;
    }
    if (id != WM_MOUSEMOVE) {
        // The mouse-over hook has already run, but no message or notification follows.
        if (button == 0) return link.BaseEvent(me);    // a button the program has no message for
        // A right press, button 2, becomes 0x201 + 3 = 0x204, WM_RBUTTONDOWN; a middle press
        // becomes 0x207.
        id += 3u * static_cast<uint32_t>(button - 1);  // left, right, middle messages are 3 apart
    }
    TMessage m{id, flags, PackPoint(p.x(), p.y())};
    intptr_t result = 0;
    if (d->Dispatch(m, result) || d->dead) {
        me->accept();
        return true;
    }
    if (*notify) {
        // Built from the Qt event, not from m, so changes a handler makes to the message do not
        // show here.
        TMouseData md{button, flags, p.x(), p.y()};
        (*notify)(c, md);
        if (d->dead) return true;
    }
    if (!PasteBySelection(d, me)) link.BaseEvent(me);
    me->accept();  // clicks never travel on to the parent window
    return true;
}

bool WheelEvent(ControlLink& link, PControl::Impl* d, QWheelEvent* we) {
    PControl* c = d->self;
    if (!AskMouseOver(d)) return true;
    const QPoint p = ClientPoint(d, we->position());
    // The delta must fit the signed 16-bit high word of wParam. A delta of -120 becomes 0xFF88, so
    // w is 0xFF880000 with no flags set.
    const int delta = std::clamp(we->angleDelta().y(), -32768, 32767);
    const uint32_t flags = ShiftFromQt(we->buttons(), we->modifiers());
    const uint32_t w =
        (static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(delta))) << 16) | (flags & 0xFFFFu);
    TMessage m{WM_MOUSEWHEEL, w, PackPoint(p.x(), p.y())};
    intptr_t result = 0;
    if (d->Dispatch(m, result) || d->dead) return true;
    if (c->OnMouseWheel) {
        // The second field holds the whole packed word here, with the delta in its upper half,
        // whereas MouseEvent puts bare flags there.
        TMouseData md{0, w, p.x(), p.y()};
        c->OnMouseWheel(c, md);
        if (d->dead) return true;
    }
    link.BaseEvent(we);
    we->accept();
    return true;
}

}  // namespace

// Input and close events go to the program before the widget. Enter, leave, focus, geometry,
// visibility and activation events reach the widget first, so handlers see the finished state.
// That first step may destroy the control, hence the dead checks after it.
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
            // A handled WM_MOUSELEAVE suppresses OnMouseLeave; dead is tested on both sides of the
            // dispatch because the handler may destroy the control.
            if (!d->dead && !d->Dispatch(WM_MOUSELEAVE) && !d->dead && c->OnMouseLeave) c->OnMouseLeave(c);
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
        case QEvent::Close: {
            if (d->closingByDefault) return link.BaseEvent(e);
            TMessage m{WM_CLOSE, 0, 0};
            intptr_t result = 0;
            // Handling WM_CLOSE keeps the window open: the event is ignored. If the handler
            // destroyed the control, or did not handle the message, the widget closes as usual.
            if (d->Dispatch(m, result)) {
                if (!d->dead) {
                    e->ignore();
                    return true;
                }
            }
            return link.BaseEvent(e);
        }
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate: {
            const bool r = link.BaseEvent(e);
            if (!d->dead && d->TopLevel()) d->Dispatch(WM_ACTIVATE, e->type() == QEvent::WindowActivate ? 1u : 0u, 0);
            return r;
        }
        // The widget sees the event only when the paste helper returns false.
        case QEvent::ContextMenu: return PasteByMenu(d, e) || link.BaseEvent(e);
        case QEvent::Drop: return PasteByDrop(link, d, e) || link.BaseEvent(e);
        default: (void)widget; return link.BaseEvent(e);
    }
}

}  // namespace plat::qt
