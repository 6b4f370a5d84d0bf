// SPDX-License-Identifier: MIT
// Pastes and drops into an edit that has an OnPaste handler: the program
// takes the text from the clipboard, the X selection or the drop, lets the
// handler rewrite it and inserts the result at the caret, as the edit's own
// paste would (replacing a selection, within the length limit, with one
// change notification).
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "platform/pasted_chars.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/text_qt.h"

namespace plat::qt {
namespace {

QLineEdit* PasteTarget(PControl::Impl* d) {
    if (d->dead || d->kind != TControlKind::Edit || !d->self->OnPaste) return nullptr;
    auto* e = static_cast<QLineEdit*>(d->widget);
    return e->isReadOnly() ? nullptr : e;
}

// The pasted text in the program's code page, rewritten by the handler.
// Characters the code page has no place for are folded first
// (FoldPastedChar) rather than becoming "?".
std::string HandledText(PControl::Impl* d, QString text) {
    for (QChar& ch : text) ch = QChar(FoldPastedChar(ch.unicode()));
    std::string cp = FromQString(text);
    d->self->OnPaste(d->self, cp);
    return cp;
}

void Insert(PControl::Impl* d, QLineEdit* e, QClipboard::Mode mode) {
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (clip.isEmpty()) return;
    DispatchScope scope;
    const std::string text = HandledText(d, clip);
    // An emptied text is a refused paste: the selection stays as it is.
    if (d->dead || text.empty()) return;
    e->insert(ToQString(text));
}

// The menu's paste entry: by its name where the toolkit gives it one, else
// by the paste shortcut written after its text.
QAction* PasteAction(QMenu* menu) {
    if (auto* named = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) return named;
    const QString accel = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* a : menu->actions()) {
        if (a->text().endsWith(accel)) return a;
    }
    return nullptr;
}

}  // namespace

bool PasteByKey(PControl::Impl* d, QKeyEvent* k) {
    QLineEdit* e = PasteTarget(d);
    if (!e || k->type() != QEvent::KeyPress || !k->matches(QKeySequence::Paste)) return false;
    Insert(d, e, QClipboard::Clipboard);
    return true;
}

bool PasteBySelection(PControl::Impl* d, QMouseEvent* me) {
    QLineEdit* e = PasteTarget(d);
    if (!e || me->type() != QEvent::MouseButtonRelease || me->button() != Qt::MiddleButton ||
        !QGuiApplication::clipboard()->supportsSelection())
        return false;
    e->deselect();
    e->setCursorPosition(e->cursorPositionAt(me->position().toPoint()));
    Insert(d, e, QClipboard::Selection);
    return true;
}

bool PasteByMenu(PControl::Impl* d, QEvent* event) {
    QLineEdit* e = PasteTarget(d);
    if (!e || event->type() != QEvent::ContextMenu) return false;
    QMenu* menu = e->createStandardContextMenu();
    if (!menu) return false;
    QAction* paste = PasteAction(menu);
    if (paste) {
        QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
        QPointer<QLineEdit> guard(e);
        QObject::connect(paste, &QAction::triggered, e, [d, guard]() {
            if (guard && !d->dead) Insert(d, guard, QClipboard::Clipboard);
        });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    event->accept();
    return true;
}

bool PasteByDrop(ControlLink& link, PControl::Impl* d, QEvent* event) {
    QLineEdit* e = PasteTarget(d);
    if (!e || event->type() != QEvent::Drop) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->mimeData() || !drop->mimeData()->hasText()) return false;
    DispatchScope scope;
    const std::string text = HandledText(d, drop->mimeData()->text());
    if (d->dead) return true;
    if (text.empty()) {  // refused: nothing goes in
        drop->setDropAction(Qt::IgnoreAction);
        drop->ignore();
        return true;
    }
    QMimeData rewritten;
    rewritten.setText(ToQString(text));
    QDropEvent copy(drop->position(), drop->possibleActions(), &rewritten, drop->buttons(), drop->modifiers());
    copy.setDropAction(drop->proposedAction());
    link.BaseEvent(&copy);
    drop->setDropAction(copy.dropAction());
    drop->setAccepted(copy.isAccepted());
    return true;
}

}  // namespace plat::qt
