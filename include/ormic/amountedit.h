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
    /// Places after the decimal separator; -1 (the default) shows values as computed.
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    /// The smallest value the field takes; the default takes every value.
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    /// The largest value the field takes; the default takes every value.
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    /// Whether group separators are shown ("1 234 567,50"); off by default.
    Q_PROPERTY(bool groupSeparatorShown READ isGroupSeparatorShown WRITE setGroupSeparatorShown)
    /// Whether the text is only shown, selectable and copyable; off by default.
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    /// Whether a text starting with an operator applies it to the value; off by default.
    Q_PROPERTY(bool operatorFirst READ isOperatorFirst WRITE setOperatorFirst)
    /// Whether the keypad's display starts with the value; off by default.
    Q_PROPERTY(bool keypadStartsWithValue READ keypadStartsWithValue WRITE setKeypadStartsWithValue)
    /// Whether an operator typed in the field opens the keypad; off by default.
    Q_PROPERTY(bool keypadOnOperator READ keypadOnOperator WRITE setKeypadOnOperator)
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

    /**
     * @brief Places after the decimal separator, or -1 (the default) for a
     * value as computed (the keypad's 15 significant digits).
     *
     * The field never drops digits while the user types; when the field is
     * left, on Enter and when the keypad's "=" delivers, the value is
     * rounded half to even on the exact decimal digits of its double: 0.125
     * gives 0.12 and 0.375 gives 0.38; 2.675, whose double lies a little
     * below it, gives 2.67; 0.005, whose double lies a little above it,
     * gives 0.01 (and -0.005 gives -0.01). setValue() rounds the same way.
     */
    int decimals() const;
    /// Sets decimals(); values below -1 count as -1, above 323 as 323.
    void setDecimals(int decimals);
    /**
     * @brief The smallest value the field takes (the lowest double by
     * default, so that every value is taken).
     *
     * A value outside minimum()..maximum() is refused, never clamped: a
     * typed or delivered text stays in the field, tinted light red, with an
     * accessible description that gives the limits; value() keeps the last
     * value inside them and valueChanged() is not emitted. setValue() with
     * a value outside does nothing.
     */
    double minimum() const;
    /// Sets minimum(); a maximum below it moves up to it (a NaN is ignored).
    void setMinimum(double minimum);
    /// The largest value the field takes (the largest double by default).
    double maximum() const;
    /// Sets maximum(); a minimum above it moves down to it (a NaN is ignored).
    void setMaximum(double maximum);
    /// minimum() and maximum() at once.
    void setRange(double minimum, double maximum);
    /**
     * @brief Whether the integer digits are shown in groups of three, with
     * the group separator of the widget's locale (off by default).
     *
     * The separators come from QWidget::locale() once a locale is set on
     * the widget or on one of its parents (QWidget::setLocale); until then
     * the field writes "." and "," as it always has, whatever the system's
     * locale. 1234567.5 with a Russian locale and two decimals shows as
     * "1 234 567,50", with a German one as "1.234.567,50". value() is the
     * same double in every locale. Typing and pasting take the display's
     * form and the plain "." form alike: either decimal mark typed, and the
     * numeric pad's decimal key, enter the locale's one; a pasted text in
     * the display's form ("1.234" with a German locale is 1234) is read so,
     * any other as the field reads pastes ("1234.5" is 1234.5 everywhere).
     * The keypad's display keeps "." and its grammar.
     */
    bool isGroupSeparatorShown() const;
    /// Sets isGroupSeparatorShown().
    void setGroupSeparatorShown(bool shown);
    /**
     * @brief Whether the field only shows its text (off by default): the
     * text can be selected and copied but not changed, and the keypad does
     * not open (its button is greyed; F4, Alt+Down and showKeypad() do
     * nothing). setValue() and setText() still change it.
     */
    bool isReadOnly() const;
    /// Sets isReadOnly(); an open keypad folds up.
    void setReadOnly(bool readOnly);
    /**
     * @brief Whether a text that starts with an operator applies it to the
     * value (off by default): "+10" adds 10, "/2" halves, "*1.2" adds 20 %.
     *
     * It happens on Enter or when the field is left, never while typing;
     * the field then shows the result. An operator typed over the value
     * (the text selected, or the field emptied) starts such a text, while a
     * sign typed into a number that already has one goes on with the number.
     * A wrong text is reported as the keypad reports a wrong expression
     * (expressionError(), or the "String-Debug" box), its column counted in
     * the field's text, and the text stays for correcting.
     */
    bool isOperatorFirst() const;
    /// Sets isOperatorFirst().
    void setOperatorFirst(bool on);
    /// Whether the keypad's display starts with the field's value, in the
    /// keypad's "." form, when it drops down (off by default: the display
    /// keeps its last expression).
    bool keypadStartsWithValue() const;
    /// Sets keypadStartsWithValue().
    void setKeypadStartsWithValue(bool on);
    /**
     * @brief Whether an operator key ("+", "-", "*", "/") typed in the field
     * drops the keypad down with the value and that operator in its
     * display, "5" then "*" giving "5*" (off by default). An operator the
     * field takes where it is typed (a sign at the start, "1e-", or an
     * operator-first text) goes into the field instead.
     */
    bool keypadOnOperator() const;
    /// Sets keypadOnOperator().
    void setKeypadOnOperator(bool on);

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
    /// when the widget is hidden or moves to another window; follows a
    /// change of the widget's locale.
    bool event(QEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> d;
};

}  // namespace ormic
