// SPDX-License-Identifier: MIT
// ormic::AmountEdit's settings as a client sets them: places and rounding,
// grouped display in three locales, pastes in either form, limits,
// read-only, operator-first input and the keypad's opening options, driven
// by real key events.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "ormic/amountedit.h"

using ormic::AmountEdit;

namespace {

// A host window with one field and a plain edit after it to leave to.
struct Host {
    // The window owns the widgets: addRow reparents label, edit and next into it, so the raw
    // pointers below stay valid only while the window lives.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QFormLayout* form = new QFormLayout(window.get());
    AmountEdit* edit = new AmountEdit;
    QLineEdit* next = new QLineEdit;

    // The label is made a buddy of the edit as in a real form. Waiting for activation matters
    // because Qt gives keyboard focus only within the active window, and the key helpers and the
    // keypad checks depend on focus.
    Host() {
        auto* label = new QLabel("Amount");
        label->setBuddy(edit);
        form->addRow(label, edit);
        form->addRow("Next", next);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Key events go to the inner line edit, which the widget exposes as its focus proxy. The cast
    // gives null if the proxy is anything but a QLineEdit, and the helpers below use the result
    // unchecked.
    QLineEdit* Field() const { return qobject_cast<QLineEdit*>(edit->focusProxy()); }
    // The field's whole text selected, then `keys` typed over it.
    void TypeOver(const QString& keys) const {
        // The first key replaces the selection and each further key is a separate edit, so the
        // field passes through every prefix: "150" is seen as "1", "15" and "150". Tests that
        // watch valueChanged count on this.
        Field()->setFocus();
        QTest::keyClick(Field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Field(), keys);
    }
    // Return commits with the focus still in the field, while Tab commits by moving it on to the
    // next edit. The cases use both so that each path is covered.
    void Enter() const { QTest::keyClick(Field(), Qt::Key_Return); }
    void Leave() const { QTest::keyClick(Field(), Qt::Key_Tab); }
    // Goes through the application's clipboard and leaves the text there, so a test that later
    // checks a copy has to clear it first. The paste replaces the whole text and does not commit
    // it.
    void Paste(const QString& text) const {
        QApplication::clipboard()->setText(text);
        Field()->setFocus();
        QTest::keyClick(Field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
    }
};

// The first argument of each emission, in order. Comparing the whole list checks the number of
// signals as well as their values.
std::vector<double> Values(const QSignalSpy& spy) {
    std::vector<double> v;
    for (const QList<QVariant>& args : spy) v.push_back(args.at(0).toDouble());
    return v;
}

// The keypad's display once its window has the keyboard.
QLineEdit* KeypadDisplay(const QWidget* host) {
    (void)QTest::qWaitFor(
        [host] {
            const QWidget* f = QApplication::focusWidget();
            return f != nullptr && f->window() != host;
        },
        1000);
    // The outcome of the wait is ignored because the condition is tested again here. Null means
    // the focus never left the host window or landed on something other than a line edit, so
    // callers assert on it before typing.
    QWidget* f = QApplication::focusWidget();
    return f != nullptr && f->window() != host ? qobject_cast<QLineEdit*>(f) : nullptr;
}

// Turns the plain spaces of a readable literal into U+00A0, the group separator the Russian case
// expects. The two look alike in a failure message but compare unequal.
QString Nbsp(const char* text) { return QString::fromUtf8(text).replace(' ', QChar(0x00A0)); }

// ---- precision ----

// A text typed over the field's, how it is committed, and the text and
// value after the commit.
struct CommitCase {
    // Becomes the last part of the generated test's name, so it may hold only letters, digits and
    // underscores and must be unique within its suite.
    const char* name;
    QString typed;
    std::function<void(const Host&)> commit;
    QString text;
    double value;
};
// GoogleTest finds this by argument-dependent lookup and prints the name, where it would otherwise
// dump the struct's bytes.
void PrintTo(const CommitCase& c, std::ostream* os) { *os << c.name; }

class Rounding : public ::testing::TestWithParam<CommitCase> {};

// Rounding works on the exact double, not on the typed decimal. 0.125 and 0.375 are true ties and
// go to the even digit, 0.12 and 0.38. 0.135 is stored slightly above the half and gives 0.14,
// 2.675 slightly below and gives 2.67.
TEST_P(Rounding, OnCommitHalfToEven) {
    Host host;
    host.edit->setDecimals(2);
    const CommitCase& c = GetParam();
    host.TypeOver(c.typed);
    // While typing no digit is dropped.
    EXPECT_EQ(host.edit->text(), c.typed);
    c.commit(host);
    EXPECT_EQ(host.edit->text(), c.text);
    // An exact comparison: the value must become the double of the rounded text, so 0.125 may not
    // linger behind a displayed "0.12". It can't tell -0.0 from 0.0; for "-0.001" only the text
    // check shows that the sign is gone.
    EXPECT_EQ(host.edit->value(), c.value);
}

const auto kEnter = [](const Host& h) { h.Enter(); };
const auto kLeave = [](const Host& h) { h.Leave(); };

// The last case is not rounded at all: "1e" is no complete number, so the text is left without
// filled-in places and the value stays at the 1 read before the "e".
const CommitCase kRoundingCases[] = {
    {"half_to_even_down", "0.125", kEnter, "0.12", 0.12},
    {"half_to_even_up", "0.375", kEnter, "0.38", 0.38},
    {"binary_above_half", "0.135", kEnter, "0.14", 0.14},
    {"binary_below_half", "2.675", kLeave, "2.67", 2.67},
    {"small_half", "0.005", kLeave, "0.01", 0.01},
    {"negative_small_half", "-0.005", kEnter, "-0.01", -0.01},
    {"negative_zero_unsigned", "-0.001", kEnter, "0.00", 0.0},
    {"places_filled_in", "7", kLeave, "7.00", 7.0},
    {"unfinished_exponent_left", "1e", kEnter, "1e", 1.0},
};

INSTANTIATE_TEST_SUITE_P(Cases, Rounding, ::testing::ValuesIn(kRoundingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AmountEditDecimals, DefaultKeepsTheDigitsAsTyped) {
    Host host;
    EXPECT_EQ(host.edit->decimals(), -1);
    host.TypeOver("0.123");
    host.Leave();
    EXPECT_EQ(host.edit->text(), "0.123") << "no silent rounding to two places";
    EXPECT_EQ(host.edit->value(), 0.123);
}

// 1/8 is 0.125, a tie that rounds to 0.12. The single emission shows that the unrounded result is
// never signalled first.
TEST(AmountEditDecimals, KeypadResultDeliveredRounded) {
    Host host;
    host.edit->setDecimals(2);
    QSignalSpy spy(host.edit, &AmountEdit::valueChanged);
    host.edit->showKeypad();
    QLineEdit* display = KeypadDisplay(host.window.get());
    ASSERT_NE(display, nullptr);
    QTest::keyClicks(display, "1/8=");
    EXPECT_EQ(host.edit->text(), "0.12");
    EXPECT_EQ(Values(spy), std::vector<double>{0.12});
}

TEST(AmountEditDecimals, SetValueRoundsAndRangeIsClamped) {
    Host host;
    host.edit->setDecimals(3);
    // 1.0625 is exact in binary, so the third place is a true tie and the even 2 is kept.
    host.edit->setValue(1.0625);
    EXPECT_EQ(host.edit->text(), "1.062");
    // Anything below -1 becomes -1, which leaves digits as typed, and anything too large stops at
    // 323.
    host.edit->setDecimals(-7);
    EXPECT_EQ(host.edit->decimals(), -1);
    host.edit->setDecimals(100000);
    EXPECT_EQ(host.edit->decimals(), 323);
}

// ---- grouped display in three locales ----

struct LocaleCase {
    const char* name;
    QLocale locale;
    QString display;   // 1234567.5 with two places and groups
    // The mark the locale does not use: a point for Russian and German, a comma for US English.
    QString plainish;  // typed with the other decimal mark
};
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class GroupedDisplay : public ::testing::TestWithParam<LocaleCase> {};

// 1234567.5 has an exact binary form, so every route into the field can be compared for equality
// without a tolerance.
TEST_P(GroupedDisplay, SameDoubleInEveryForm) {
    const LocaleCase& c = GetParam();
    Host host;
    host.edit->setLocale(c.locale);
    host.edit->setDecimals(2);
    host.edit->setGroupSeparatorShown(true);
    host.edit->setValue(1234567.5);
    EXPECT_EQ(host.edit->text(), c.display);
    EXPECT_EQ(host.edit->value(), 1234567.5);

    // Typed: either decimal mark enters the locale's; groups come on commit.
    host.TypeOver(c.plainish);
    host.Enter();
    EXPECT_EQ(host.edit->text(), c.display);
    EXPECT_EQ(host.edit->value(), 1234567.5);

    // Pasted in the display's form and in the plain form.
    for (const QString& pasted : {c.display, QString("1234567.5"), QString("1234567.50")}) {
        // Resetting to 0 keeps a refused paste from passing on the value left by the round before.
        // In German the plain forms are the hard ones, since there the point is also the group
        // separator.
        host.edit->setValue(0);
        host.Paste(pasted);
        EXPECT_EQ(host.edit->value(), 1234567.5) << pasted.toStdString();
        // The value is right as soon as the text is pasted; the groups and the second decimal
        // place appear only on this commit.
        host.Leave();
        EXPECT_EQ(host.edit->text(), c.display) << pasted.toStdString();
    }
    // setText takes both forms too.
    host.edit->setValue(0);
    host.edit->setText(c.display);
    EXPECT_EQ(host.edit->value(), 1234567.5);
}

const LocaleCase kLocaleCases[] = {
    {"ru_RU", QLocale(QLocale::Russian, QLocale::Russia), Nbsp("1 234 567,50"), "1234567.5"},
    {"de_DE", QLocale(QLocale::German, QLocale::Germany), "1.234.567,50", "1234567.5"},
    {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), "1,234,567.50", "1234567,5"},
};

INSTANTIATE_TEST_SUITE_P(Locales, GroupedDisplay, ::testing::ValuesIn(kLocaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AmountEditLocale, ChangeRewritesTheText) {
    Host host;
    host.edit->setDecimals(1);
    host.edit->setValue(2.5);
    EXPECT_EQ(host.edit->text(), "2.5") << "no locale set: the field's own \".\"";
    // Created after setValue, so it would catch only emissions caused by the locale changes.
    QSignalSpy spy(host.edit, &AmountEdit::valueChanged);
    // Qt passes a parent's locale down to children that have none of their own. The explicit
    // setLocale on the edit afterwards overrides it.
    host.window->setLocale(QLocale(QLocale::German, QLocale::Germany));  // a parent's locale counts
    EXPECT_EQ(host.edit->text(), "2,5");
    host.edit->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(host.edit->text(), "2.5");
    EXPECT_TRUE(spy.isEmpty()) << "the value stays the same double";
}

// Regression: a decimal comma typed in a dot locale lost the fraction.
TEST(AmountEditLocale, DecimalCommaInADotLocaleKeepsTheFraction) {
    Host host;
    host.edit->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    host.edit->setGroupSeparatorShown(true);
    // The comma is this locale's group separator. Taken as one it would give 12345 instead of
    // 1234.5.
    host.TypeOver("1234,5");
    host.Enter();
    EXPECT_EQ(host.edit->text(), "1,234.5");
    EXPECT_EQ(host.edit->value(), 1234.5);
}

// Regression: the numeric pad's separator did nothing in a comma locale.
TEST(AmountEditLocale, NumericPadDecimalKeyEntersTheLocalesMark) {
    Host host;
    host.edit->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    host.edit->setDecimals(2);
    host.TypeOver("3");
    // The keypad modifier is what marks the key as the numeric pad's; without it this would be the
    // ordinary point key.
    QTest::keyClick(host.Field(), Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(host.Field(), "5");
    // Checked before any commit, so the second decimal place is not filled in yet: "3,5", not
    // "3,50".
    EXPECT_EQ(host.edit->text(), "3,5");
    EXPECT_EQ(host.edit->value(), 3.5);
}

// ---- limits ----

// The colour behind the text, between the text and the icon button.
QColor Background(const Host& host) {
    // Samples the rendered widget a little right of the middle. This works for the short texts
    // used here, which leave that spot bare.
    const QImage face = host.Field()->grab().toImage();
    return face.pixelColor(face.width() / 2 + 10, face.height() / 2);
}

TEST(AmountEditLimits, OutsideRefusedVisiblyAndNeverClamped) {
    Host host;
    host.edit->setRange(10, 100);
    EXPECT_EQ(host.edit->minimum(), 10);
    EXPECT_EQ(host.edit->maximum(), 100);
    host.edit->setValue(50);
    // Taken while 50 is accepted, as the reference for both the tinted state and the return to
    // normal.
    const QColor plain = Background(host);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(host.Field());
    ASSERT_NE(field, nullptr);

    QSignalSpy spy(host.edit, &AmountEdit::valueChanged);
    // "1" is refused, "15" is accepted and signalled, "150" is refused again. The value therefore
    // rests at 15, the last accepted one, and not at the 50 set before.
    host.TypeOver("150");
    host.Enter();
    EXPECT_EQ(host.edit->text(), "150") << "the user's text stays";
    EXPECT_EQ(host.edit->value(), 15) << "not clamped to 100";
    EXPECT_EQ(Values(spy), std::vector<double>{15}) << "\"1\" is below the minimum, \"150\" above the maximum";
    const QColor refused = Background(host);
    EXPECT_GT(refused.red() - refused.green(), 20) << "tinted red";
    EXPECT_LT(plain.red() - plain.green(), 10);
    // The description names the limit that was broken, so the refusal also reaches screen readers
    // and not only those who see the tint.
    EXPECT_TRUE(field->text(QAccessible::Description).contains("100"))
        << field->text(QAccessible::Description).toStdString();

    // Back inside: the tint and the description go.
    QTest::keyClick(host.Field(), Qt::Key_Backspace);
    EXPECT_EQ(host.edit->value(), 15);
    EXPECT_EQ(Background(host), plain);
    EXPECT_TRUE(field->text(QAccessible::Description).isEmpty());

    // setValue outside does nothing; the keypad's result outside is shown refused.
    spy.clear();
    host.edit->setValue(5);
    EXPECT_EQ(host.edit->text(), "15");
    host.edit->showKeypad();
    QLineEdit* display = KeypadDisplay(host.window.get());
    ASSERT_NE(display, nullptr);
    // 2*100 gives 200, above the maximum. The field shows it, but the value stays 15 and nothing
    // is emitted, just as for typed text.
    QTest::keyClicks(display, "2*100=");
    EXPECT_EQ(host.edit->text(), "200");
    EXPECT_EQ(host.edit->value(), 15);
    EXPECT_TRUE(spy.isEmpty());
}

// The limit set last wins and pulls the other along: minimum 8 lifts the maximum from 5 to 8, then
// maximum 2 lowers the minimum to 2. NaN is ignored.
TEST(AmountEditLimits, RangeKeepsMinimumBelowMaximum) {
    Host host;
    host.edit->setMaximum(5);
    host.edit->setMinimum(8);
    EXPECT_EQ(host.edit->maximum(), 8);
    host.edit->setMaximum(2);
    EXPECT_EQ(host.edit->minimum(), 2);
    host.edit->setMinimum(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(host.edit->minimum(), 2);
}

// ---- read-only ----

struct OpenCase {
    const char* name;
    std::function<void(const Host&)> open;
};
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class ReadOnlyKeypad : public ::testing::TestWithParam<OpenCase> {};

// Each way of opening is tried twice, first read-only and then editable. The second try proves
// that the way itself works, so the first can't pass merely because the event went astray.
TEST_P(ReadOnlyKeypad, DoesNotOpen) {
    Host host;
    host.edit->setValue(42);
    host.edit->setReadOnly(true);
    EXPECT_TRUE(host.edit->isReadOnly());
    host.Field()->setFocus();
    GetParam().open(host);
    EXPECT_FALSE(host.edit->isKeypadVisible());
    // Typing and pasting change nothing; the text is still selected and copied.
    QTest::keyClicks(host.Field(), "7");
    host.Paste("9");
    EXPECT_EQ(host.edit->text(), "42");
    // Paste left "9" on the clipboard. Clearing it makes sure that the "42" read below comes from
    // this copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(host.Field(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(host.Field(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "42");
    // Off again, the keypad opens as before.
    host.edit->setReadOnly(false);
    GetParam().open(host);
    EXPECT_TRUE(host.edit->isKeypadVisible());
}

// Finds the button among the line edit's children by its accessible name, so changing that name
// breaks the lookup. Null if there is none.
QWidget* IconButtonOf(const Host& host) {
    for (QWidget* w : host.Field()->findChildren<QWidget*>())
        if (w->accessibleName() == QString::fromUtf8("Калькулятор")) return w;
    return nullptr;
}

const OpenCase kOpenCases[] = {
    {"icon_button", [](const Host& h) { QTest::mouseClick(IconButtonOf(h), Qt::LeftButton); }},
    {"f4", [](const Host& h) { QTest::keyClick(h.Field(), Qt::Key_F4); }},
    {"alt_down", [](const Host& h) { QTest::keyClick(h.Field(), Qt::Key_Down, Qt::AltModifier); }},
    {"show_keypad", [](const Host& h) { h.edit->showKeypad(); }},
};

INSTANTIATE_TEST_SUITE_P(Ways, ReadOnlyKeypad, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- operator-first input ----

class OperatorFirst : public ::testing::TestWithParam<CommitCase> {};

TEST_P(OperatorFirst, AppliedOnCommitOnly) {
    const CommitCase& c = GetParam();
    Host host;
    host.edit->setOperatorFirst(true);
    // This is the left operand. Typing over the text does not touch it, so "+10" gives 100 + 10 =
    // 110 on commit.
    host.edit->setValue(100);
    QSignalSpy spy(host.edit, &AmountEdit::valueChanged);
    host.TypeOver(c.typed);
    EXPECT_EQ(host.edit->text(), c.typed) << "never replaced while typing";
    // Read as a number, "+10" would already have emitted 1 and then 10 while being typed.
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_EQ(host.edit->value(), 100);
    c.commit(host);
    EXPECT_EQ(host.edit->text(), c.text);
    EXPECT_EQ(host.edit->value(), c.value);
    // Exactly one emission per commit, carrying the final result.
    EXPECT_EQ(Values(spy), std::vector<double>{c.value});
}

const CommitCase kOperatorCases[] = {
    {"add", "+10", kEnter, "110", 110},
    {"halve", "/2", kLeave, "50", 50},
    {"twenty_percent", "*1.2", kEnter, "120", 120},
    {"subtract", "-30", kLeave, "70", 70},
    {"fraction", "*0.5", kEnter, "50", 50},
};

INSTANTIATE_TEST_SUITE_P(Forms, OperatorFirst, ::testing::ValuesIn(kOperatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AmountEditOperatorFirst, WrongTextReportedAsTheKeypadReportsIt) {
    Host host;
    host.edit->setOperatorFirst(true);
    host.edit->setValue(100);
    QSignalSpy errors(host.edit, &AmountEdit::expressionError);
    QSignalSpy values(host.edit, &AmountEdit::valueChanged);
    host.TypeOver("+*2");
    host.Enter();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.at(0).at(1).toInt(), 1);  // line
    // Counted from 1 in what the user typed; the 100 that stands before the operator in the
    // calculation does not shift it.
    EXPECT_EQ(errors.at(0).at(2).toInt(), 2);  // column of "*" in the field's text
    EXPECT_EQ(host.edit->text(), "+*2") << "kept for correcting";
    EXPECT_EQ(host.edit->value(), 100);
    // Leaving again without a change reports nothing more; the corrected text applies.
    host.Leave();
    EXPECT_EQ(errors.size(), 1);
    host.Field()->setFocus();
    // Deleting the character after the "+" turns "+*2" into "+2". The failed commit left the value
    // at 100, so the result is 102.
    host.Field()->setCursorPosition(1);
    QTest::keyClick(host.Field(), Qt::Key_Delete);
    host.Enter();
    EXPECT_EQ(host.edit->value(), 102);
    EXPECT_EQ(Values(values), std::vector<double>{102});
}

// The "-" belongs to the number already in the field, so the added "0" makes -50 at once, without
// a commit. Taken as an operator on the old value, it would give -5 - 50 = -55.
TEST(AmountEditOperatorFirst, SignTypedIntoASignedNumberGoesOnWithIt) {
    Host host;
    host.edit->setOperatorFirst(true);
    host.edit->setValue(-5);
    host.Field()->setFocus();
    host.Field()->end(false);
    QTest::keyClicks(host.Field(), "0");
    EXPECT_EQ(host.edit->value(), -50);
    host.Enter();
    EXPECT_EQ(host.edit->text(), "-50");
}

// With the mode off the sign is part of the number, so the result is 10 and not 110.
TEST(AmountEditOperatorFirst, OffByDefaultASignIsANumber) {
    Host host;
    host.edit->setValue(100);
    host.TypeOver("+10");
    host.Enter();
    EXPECT_EQ(host.edit->value(), 10);
}

// ---- keypad opening ----

TEST(AmountEditKeypadOpening, StartsWithTheValueInItsOwnForm) {
    Host host;
    host.edit->setLocale(QLocale(QLocale::German, QLocale::Germany));
    host.edit->setGroupSeparatorShown(true);
    host.edit->setKeypadStartsWithValue(true);
    host.edit->setValue(1234.5);
    EXPECT_EQ(host.edit->text(), "1.234,5");
    host.edit->showKeypad();
    QLineEdit* display = KeypadDisplay(host.window.get());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->text(), "1234.5") << "the keypad keeps \".\"";
    // 1234.5 * 2 = 2469. The result returns in the field's own form, where the point in "2.469"
    // separates groups and is no decimal mark.
    QTest::keyClicks(display, "*2=");
    EXPECT_EQ(host.edit->value(), 2469);
    EXPECT_EQ(host.edit->text(), "2.469");
}

// No expression has been entered in this new keypad, so its display is empty although the field
// holds 7.
TEST(AmountEditKeypadOpening, OffKeepsTheLastExpression) {
    Host host;
    host.edit->setValue(7);
    host.edit->showKeypad();
    QLineEdit* display = KeypadDisplay(host.window.get());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->text(), "");
}

TEST(AmountEditKeypadOpening, OperatorKeyOpensWithTheOperatorAfterTheValue) {
    Host host;
    host.edit->setKeypadOnOperator(true);
    host.TypeOver("5");
    // Sent as a separate step after the "5", since an operator opens the keypad only where the
    // field can't take it as part of a number.
    QTest::keyClicks(host.Field(), "*");
    ASSERT_TRUE(host.edit->isKeypadVisible());
    QLineEdit* display = KeypadDisplay(host.window.get());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->text(), "5*");
    EXPECT_EQ(host.edit->text(), "5") << "the operator went to the keypad";
    QTest::keyClicks(display, "3=");
    EXPECT_EQ(host.edit->value(), 15);
    // A sign where the field takes one stays in the field.
    host.TypeOver("-");
    EXPECT_FALSE(host.edit->isKeypadVisible());
    EXPECT_EQ(host.edit->text(), "-");
}

}  // namespace
