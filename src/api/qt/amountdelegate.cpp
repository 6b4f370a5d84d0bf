// SPDX-License-Identifier: MIT
// ormic::AmountDelegate: the editor's keys and focus mapped onto Qt's
// delegate protocol (commitData, closeEditor and their end-edit hints).
#include "ormic/amountdelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <cmath>

#include "frame/Share.h"
#include "frame/cp1251.h"
#include "ormic/amountedit.h"

namespace ormic {

namespace {

// The AmountEdit whose field `object` is (the widget's focus proxy); null
// for any other object.
AmountEdit* EditorOfField(QObject* object) {
    auto* field = qobject_cast<QWidget*>(object);
    if (field == nullptr) return nullptr;
    for (QWidget* w = field->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* editor = qobject_cast<AmountEdit*>(w)) return editor->focusProxy() == field ? editor : nullptr;
    }
    return nullptr;
}

// The end-edit hint of a key in the field, or none for a key the field
// keeps. Tab with Ctrl or Alt is the host's.
bool HintOfKey(const QKeyEvent& key, QAbstractItemDelegate::EndEditHint& hint) {
    const Qt::KeyboardModifiers mods = key.modifiers();
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (mods & (Qt::ControlModifier | Qt::AltModifier)) return false;
            hint = key.key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier) ? QAbstractItemDelegate::EditPreviousItem
                                                                              : QAbstractItemDelegate::EditNextItem;
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: hint = QAbstractItemDelegate::SubmitModelCache; return true;
        case Qt::Key_Escape: hint = QAbstractItemDelegate::RevertModelCache; return true;
        default: return false;
    }
}

bool IsNumberType(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort: return true;
        default: return false;
    }
}

// A value written as the field writes it ("1234.5", "-3", "1e+20").
QString FieldText(double value) { return QString::fromStdString(Cp1251ToUtf8(RealToStr(value))); }

// Ends the edit of `editor`: writes it into the model first unless `hint`
// reverts it.
void Finish(AmountDelegate* delegate, AmountEdit* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (hint != QAbstractItemDelegate::RevertModelCache) emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, hint);
}

// Runs once the focus has settled after it left the editor's field: ends
// the edit when the focus went to a widget outside the editor, unless the
// editor's keypad is open (its window has the keyboard while it is). No
// focus widget at all (another application is active, or a window is
// being activated) keeps the edit.
void SettleFocus(const QPointer<AmountDelegate>& delegate, AmountEdit* editor) {
    if (!delegate || !editor->isVisible() || editor->isKeypadVisible()) return;
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus == editor || editor->isAncestorOf(focus)) return;
    Finish(delegate, editor, QAbstractItemDelegate::NoHint);
}

}  // namespace

AmountDelegate::AmountDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

AmountDelegate::~AmountDelegate() = default;

QWidget* AmountDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* editor = new AmountEdit(parent);
    auto* self = const_cast<AmountDelegate*>(this);
    // The field sees the keys and the focus; the widget around it does not.
    editor->focusProxy()->installEventFilter(self);
    const QPointer<AmountDelegate> guard(self);
    // The keypad's "=" delivers while the keypad is still open: the result
    // goes on into the cell once the keypad has folded up and given the
    // focus back.
    connect(editor, &AmountEdit::valueChanged, self, [guard, editor] {
        if (!editor->isKeypadVisible()) return;
        QTimer::singleShot(0, editor, [guard, editor] {
            if (guard && editor->isVisible()) Finish(guard, editor, SubmitModelCache);
        });
    });
    // A keypad folded up by a click elsewhere in the host leaves the focus
    // there, not in the field.
    connect(editor, &AmountEdit::keypadVisibleChanged, self, [guard, editor](bool shown) {
        if (!shown) QTimer::singleShot(0, editor, [guard, editor] { SettleFocus(guard, editor); });
    });
    return editor;
}

void AmountDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* amount = qobject_cast<AmountEdit*>(editor);
    if (amount == nullptr) return QStyledItemDelegate::setEditorData(editor, index);
    bool number = false;
    const double value = index.data(Qt::EditRole).toDouble(&number);
    if (!number || !std::isfinite(value)) {
        amount->setText(QString());
        return;
    }
    // The model's echo of the editor's own commit leaves the text as typed.
    if (!amount->text().isEmpty() && amount->value() == value) return;
    amount->setText(FieldText(value));
}

void AmountDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* amount = qobject_cast<AmountEdit*>(editor);
    if (amount == nullptr) return QStyledItemDelegate::setModelData(editor, model, index);
    model->setData(index, amount->value(), Qt::EditRole);
}

void AmountDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

QString AmountDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    if (IsNumberType(value)) {
        const double number = value.toDouble();
        if (std::isfinite(number)) return FieldText(number);
    }
    return QStyledItemDelegate::displayText(value, locale);
}

bool AmountDelegate::eventFilter(QObject* object, QEvent* event) {
    AmountEdit* editor = EditorOfField(object);
    if (editor == nullptr) return QStyledItemDelegate::eventFilter(object, event);
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // Enter, Tab and Escape end the edit: no shortcut of the host
            // (a dialog's default button) may take them first.
            EndEditHint hint = NoHint;
            if (!HintOfKey(*static_cast<QKeyEvent*>(event), hint)) return false;
            event->accept();
            return true;
        }
        case QEvent::KeyPress: {
            EndEditHint hint = NoHint;
            if (!HintOfKey(*static_cast<QKeyEvent*>(event), hint)) return false;
            Finish(this, editor, hint);
            return true;
        }
        case QEvent::FocusOut: {
            const QPointer<AmountDelegate> guard(this);
            QTimer::singleShot(0, editor, [guard, editor] { SettleFocus(guard, editor); });
            return false;
        }
        default: return false;
    }
}

}  // namespace ormic
