// SPDX-License-Identifier: MIT
// ormic::AmountEdit: the amount field with its calculator keypad as a Qt
// widget, for any Qt Widgets application.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "ormic/widgets_export.h"

namespace ormic {

/**
 * @brief An amount field with an icon button that drops down a drawn
 * calculator keypad.
 *
 * The field accepts numbers only ("12", "-0.5", "1e3"); a keystroke or a
 * paste that would make the text something else is refused and the text
 * stays as it was. The keypad opens from the icon button, from F4 or from
 * Alt+Down; its "=" (or Enter in its display) evaluates the expression and
 * puts the result into the field. Escape, F4 or Alt+Down in the display fold
 * it up again.
 *
 * The widget lives in any QApplication; create it after the application
 * object. Like every Qt widget, it must not be deleted from one of its own
 * signals: use deleteLater() there.
 *
 * A QLabel whose buddy is the widget names it for screen readers: the
 * field's accessible name follows the label's text (without its "&"), unless
 * the widget has an accessible name of its own.
 */
class ORMIC_WIDGETS_EXPORT AmountEdit : public QWidget {
    Q_OBJECT
    /// The number the field holds: the value of its text, 0 for an empty one.
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged USER true)
    /// The field's text as the user sees it.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// Whether the keypad is dropped down.
    Q_PROPERTY(bool keypadVisible READ isKeypadVisible WRITE setKeypadVisible NOTIFY keypadVisibleChanged)
    /**
     * Whether the keypad has its extended keys (false by default): "←"
     * beside "C" erases the display's last character, "±" changes the sign
     * of its last number and "%" makes that number a percentage ("200+10"
     * becomes "200+20"); MC, MR, M+ and M− work on a calculator memory that
     * all the fields of one window share. The keypad is one row of keys
     * taller with them.
     */
    Q_PROPERTY(bool extendedKeys READ hasExtendedKeys WRITE setExtendedKeys NOTIFY extendedKeysChanged)

public:
    /// Creates an empty field (value 0) with its keypad folded up.
    explicit AmountEdit(QWidget* parent = nullptr);
    /// Destroys the field and its keypad, also while the keypad is open.
    ~AmountEdit() override;

    /// The value of the text the field last accepted; 0 while it is empty.
    double value() const;
    /// The field's text.
    QString text() const;
    /// True while the keypad is dropped down.
    bool isKeypadVisible() const;
    /// True while the keypad has its extended keys.
    bool hasExtendedKeys() const;

    /// The size of the demo's field: 110 pixels wide, as high as its edit.
    QSize sizeHint() const override;
    /// Room for a few digits beside the icon button.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /**
     * @brief Shows `value` in the field, written as the keypad writes its
     * results. A value equal to the current one changes nothing and emits
     * nothing; an infinity or a NaN is ignored.
     */
    void setValue(double value);
    /**
     * @brief Sets the field's text when the field accepts it: a number, or
     * an empty text. Any other text is ignored and the field keeps its own.
     */
    void setText(const QString& text);
    /// Drops the keypad down under the field (nothing when it is shown).
    void showKeypad();
    /// Folds the keypad up (nothing when it is hidden).
    void hideKeypad();
    /// showKeypad() for true, hideKeypad() for false.
    void setKeypadVisible(bool visible);
    /**
     * @brief Gives the keypad its extended keys (true) or takes them away.
     * An open keypad folds up first; the expression in its display stays.
     */
    void setExtendedKeys(bool on);

Q_SIGNALS:
    /**
     * @brief The value changed: once for each real change, by typing, a
     * paste, the keypad's "=" or setValue()/setText(). Not for a refused
     * keystroke, nor for a text of the same value ("5" to "5.0").
     */
    void valueChanged(double value);
    /// The text changed and the field accepted it (also a change of writing only).
    void textChanged(const QString& text);
    /// The keypad dropped down (true) or folded up (false).
    void keypadVisibleChanged(bool visible);
    /**
     * @brief The keypad's "=" met a wrong expression; the expression stays
     * in the keypad's display for correcting.
     *
     * `message` says what is wrong (a syntax or a computation error),
     * `line` and `column` (1-based; column 0 for an empty expression) where.
     *
     * The rule for the default report: while at least one receiver is
     * connected to this signal, the widget leaves the report to the host and
     * shows no box; while none is, the field shows its own "String-Debug"
     * message box, as the demo program does, and this signal is still
     * emitted.
     */
    void expressionError(const QString& message, int line, int column);
    /// The keypad got its extended keys (true) or lost them (false).
    void extendedKeysChanged(bool on);

protected:
    /// Keeps the field's size with the widget's, an open keypad under the
    /// field when the widget or its window moves, and folds the keypad up
    /// when the widget is hidden or moves to another window.
    bool event(QEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> d;
};

}  // namespace ormic
