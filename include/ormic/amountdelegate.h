// SPDX-License-Identifier: MIT
// ormic::AmountDelegate: edits a numeric cell of a Qt item view with an
// ormic::AmountEdit and writes the value back into the model.
#pragma once

#include <QStyledItemDelegate>

#include "ormic/widgets_export.h"

namespace ormic {

/**
 * @brief An item delegate that edits numeric cells of any QTableView or
 * QTreeView with an ormic::AmountEdit, keypad included.
 *
 * The editor starts with the cell's Qt::EditRole value (a number, or a text
 * that reads as one). Enter and Tab (Shift+Tab) in the field write the
 * field's value into the model with `setData(index, value, Qt::EditRole)` as
 * a double and close the editor, Tab moving on to the next cell and
 * Shift+Tab to the previous one; Escape closes it and leaves the model
 * unchanged. Focus leaving the editor for another widget of the host
 * commits as well, as Qt's own editors do.
 *
 * While the editor's keypad is open, its display has the keyboard: Enter,
 * Escape, F4 and Alt+Down there act on the keypad, and the edit goes on.
 * The keypad's "=" puts the result into the field and then into the cell,
 * and closes the editor.
 *
 * Cells are shown as the field writes values: "1234.5", "0.1", "-3", with
 * up to 15 significant digits and a "." as the decimal separator; a cell
 * whose data is no number is shown as the base delegate shows it.
 *
 * @code
 * auto* view = new QTableView;
 * view->setModel(model);
 * view->setItemDelegateForColumn(1, new ormic::AmountDelegate(view));
 * @endcode
 */
class ORMIC_WIDGETS_EXPORT AmountDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    /// Creates the delegate; `parent` (usually the view) owns it.
    explicit AmountDelegate(QObject* parent = nullptr);
    /// Destroys the delegate; a view must not use it afterwards.
    ~AmountDelegate() override;

    /// A new AmountEdit for the cell at `index`, a child of `parent` (the
    /// view's viewport), which the view owns and deletes.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// Puts the cell's Qt::EditRole value into the editor; an empty or
    /// non-numeric value gives an empty field.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    /// Writes the editor's value into `model` at `index` as a double in
    /// Qt::EditRole.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    /// Gives the editor the cell's rectangle.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    /// The cell's text: a number written as the field writes it; anything
    /// else as QStyledItemDelegate writes it.
    QString displayText(const QVariant& value, const QLocale& locale) const override;

protected:
    /// Commits on Enter and Tab and reverts on Escape in the editor's field,
    /// and commits when the focus leaves the editor for a widget outside it
    /// and outside its keypad; other events go to QStyledItemDelegate.
    bool eventFilter(QObject* object, QEvent* event) override;
};

}  // namespace ormic
