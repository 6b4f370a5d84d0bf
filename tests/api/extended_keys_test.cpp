// SPDX-License-Identifier: MIT
// The extendedKeys property of ormic::AmountEdit as a client sees it: the
// keypad's keys and size read through the accessibility interfaces, keys
// pressed through their press actions, the memory shared by the fields of
// one window and not by another window's.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "ormic/amountedit.h"

using ormic::AmountEdit;

namespace {

// Drives the widget as a user would and reads back what can be seen from outside. A test builds a
// Window, adds fields to it and shows it; OpenKeypad then returns the keypad's line edit, and that
// edit's window() is the handle through which Buttons and Press reach the keys by their accessible
// names. Plain digits and operators are typed, the extended keys are pressed. Typing "=" or Enter
// delivers the result into the field.
struct Window {
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    // Initialised after widget, which it needs as its parent; the layout and the fields added to
    // it are destroyed with that widget.
    QFormLayout* form = new QFormLayout(widget.get());

    AmountEdit* Add(bool extended = true) {
        auto* edit = new AmountEdit;
        edit->setExtendedKeys(extended);
        form->addRow("Amount", edit);
        return edit;
    }
    void Show() {
        widget->show();
        widget->activateWindow();
        // Keyboard focus needs an active window, and OpenKeypad finds the keypad by the focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(widget.get()));
    }
};

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The keypad's display once it has the keyboard.
QLineEdit* OpenKeypad(AmountEdit* e) {
    e->showKeypad();
    QLineEdit* display = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            // The cast gives null when nothing, or something other than a line edit, has the
            // focus. A line edit in the field's own window does not count either, which leaves the
            // one in the keypad's window. The wait gives up after a second.
            display = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return display != nullptr && display->window() != e->window();
        },
        1000);
    return display;
}

// Every interface under `root`, depth first.
std::vector<QAccessibleInterface*> All(QAccessibleInterface* root) {
    std::vector<QAccessibleInterface*> out;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* i) {
        out.push_back(i);
        for (int k = 0; k < i->childCount(); ++k)
            if (QAccessibleInterface* child = i->child(k)) walk(child);
    };
    walk(root);
    return out;
}

// Returns all matches rather than the first, so a test can tell a missing key (0) and a duplicated
// name (2) from the expected 1.
std::vector<QAccessibleInterface*> Buttons(QWidget* keypadWindow, const QString& name) {
    std::vector<QAccessibleInterface*> out;
    for (QAccessibleInterface* i : All(QAccessible::queryAccessibleInterface(keypadWindow)))
        if (i->role() == QAccessible::Button && i->text(QAccessible::Name) == name) out.push_back(i);
    return out;
}

void Press(QWidget* keypadWindow, const char* name) {
    const auto found = Buttons(keypadWindow, U(name));
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_EQ(found.size(), 1u) << name;
    QAccessibleActionInterface* actions = found[0]->actionInterface();
    ASSERT_NE(actions, nullptr) << name;
    actions->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
}

const char* const kExtendedNames[] = {"Стереть последний символ", "Сменить знак",      "Процент",
                                      "Очистить память",          "Вызвать из памяти", "Добавить в память",
                                      "Вычесть из памяти"};

TEST(AmountEditExtendedKeys, OffByDefaultWithTheDemosKeypad) {
    Window w;
    AmountEdit* e = w.Add(false);
    w.Show();
    EXPECT_FALSE(e->hasExtendedKeys());
    EXPECT_FALSE(AmountEdit().property("extendedKeys").toBool());
    QLineEdit* display = OpenKeypad(e);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->window()->size(), QSize(140, 90));
    for (const char* name : kExtendedNames) EXPECT_TRUE(Buttons(display->window(), U(name)).empty()) << name;
    EXPECT_EQ(Buttons(display->window(), "7").size(), 1u);
}

TEST(AmountEditExtendedKeys, EveryKeyNamedAndTheKeypadOneRowTaller) {
    Window w;
    AmountEdit* e = w.Add(false);
    w.Show();
    QSignalSpy spy(e, &AmountEdit::extendedKeysChanged);
    EXPECT_TRUE(e->setProperty("extendedKeys", true));
    // The keys are already on through the property, so this call changes nothing and the spy still
    // counts one signal.
    e->setExtendedKeys(true);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_TRUE(e->hasExtendedKeys());
    QLineEdit* display = OpenKeypad(e);
    ASSERT_NE(display, nullptr);
    // The added row takes 21 pixels: 111 against the 90 of the plain keypad.
    EXPECT_EQ(display->window()->size(), QSize(140, 111));
    for (const char* name : kExtendedNames) EXPECT_EQ(Buttons(display->window(), U(name)).size(), 1u) << name;
    for (const char* name : {"7", "=", "+"}) EXPECT_EQ(Buttons(display->window(), name).size(), 1u) << name;
    EXPECT_EQ(Buttons(display->window(), U("Очистить")).size(), 1u);
    // The press action does what a click does.
    QTest::keyClicks(display, "12+3");
    // Changing the sign wraps the last number in brackets, "12+3" becoming "12+(-3)". Deleting the
    // last character then takes off just the bracket, and typing it back with "=" gives 12-3,
    // which is 9.
    Press(display->window(), "Сменить знак");
    EXPECT_EQ(display->text(), "12+(-3)");
    Press(display->window(), "Стереть последний символ");
    EXPECT_EQ(display->text(), "12+(-3");
    QTest::keyClicks(display, ")=");
    EXPECT_EQ(e->value(), 9.0);
}

TEST(AmountEditExtendedKeys, OneMemoryPerWindow) {
    Window w, other;
    AmountEdit* a = w.Add();
    AmountEdit* b = w.Add();
    AmountEdit* c = other.Add();
    w.Show();
    QLineEdit* display = OpenKeypad(a);
    ASSERT_NE(display, nullptr);
    QTest::keyClicks(display, "6*7");
    // The key evaluates the expression first: 6*7 shows as 42, and 42 goes into the memory.
    Press(display->window(), "Добавить в память");
    EXPECT_EQ(display->text(), "42");
    a->hideKeypad();
    // A field of the same window recalls it, the value stays in the memory.
    display = OpenKeypad(b);
    ASSERT_NE(display, nullptr);
    QTest::keyClicks(display, "1+");
    Press(display->window(), "Вызвать из памяти");
    EXPECT_EQ(display->text(), "1+42");
    QTest::keyClicks(display, "\r");
    EXPECT_EQ(b->value(), 43.0);
    EXPECT_EQ(a->value(), 0.0) << "M+ delivers nothing into the field";
    // Another window's field has a memory of its own, empty.
    other.Show();
    display = OpenKeypad(c);
    ASSERT_NE(display, nullptr);
    QTest::keyClicks(display, "5");
    Press(display->window(), "Вызвать из памяти");
    EXPECT_EQ(display->text(), "5");
    // Takes 5 from the other window's memory; were the two shared, the recall below would give 37
    // instead of 42.
    Press(display->window(), "Вычесть из памяти");
    c->hideKeypad();
    // ... and the first window's memory is as it was.
    w.Show();
    display = OpenKeypad(a);
    ASSERT_NE(display, nullptr);
    // Recall adds to the text already there, as in "1+42" above, so the display is emptied to show
    // the memory alone.
    display->clear();
    Press(display->window(), "Вызвать из памяти");
    EXPECT_EQ(display->text(), "42");
    Press(display->window(), "Очистить память");
    display->clear();
    Press(display->window(), "Вызвать из памяти");
    // Recalling a cleared memory inserts nothing, not even a 0.
    EXPECT_EQ(display->text(), "");
}

TEST(AmountEditExtendedKeys, SwitchedWhileOpenFoldsUpAndKeepsTheExpression) {
    Window w;
    AmountEdit* e = w.Add(false);
    w.Show();
    QLineEdit* display = OpenKeypad(e);
    ASSERT_NE(display, nullptr);
    QTest::keyClicks(display, "2*8");
    // Attached with the keypad already open, so the one signal counted is its folding up.
    QSignalSpy folded(e, &AmountEdit::keypadVisibleChanged);
    e->setExtendedKeys(true);
    EXPECT_FALSE(e->isKeypadVisible());
    ASSERT_EQ(folded.size(), 1);
    display = OpenKeypad(e);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->text(), "2*8");
    EXPECT_EQ(display->window()->size(), QSize(140, 111));
    // This switch back also happens with the keypad open, and "2*8" survives it too: "=" gives 16.
    e->setExtendedKeys(false);
    display = OpenKeypad(e);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->window()->size(), QSize(140, 90));
    QTest::keyClicks(display, "=");
    EXPECT_EQ(e->value(), 16.0);
}

// Regression guard: a slot of the keypad's own result switching the keys
// runs while that keypad's "=" is still on the stack.
TEST(AmountEditExtendedKeys, SwitchedFromASlotOfTheResult) {
    Window w;
    AmountEdit* e = w.Add(false);
    w.Show();
    // Toggles once per delivered value: 1+1 changes the value to 2 and turns the keys on, then
    // "+1" continues from that 2, giving 3 and turning them off. A second signal for the same
    // result would undo the toggle and fail the checks.
    QObject::connect(e, &AmountEdit::valueChanged, e, [e] { e->setExtendedKeys(!e->hasExtendedKeys()); });
    QTest::keyClicks(OpenKeypad(e), "1+1\r");
    EXPECT_EQ(e->value(), 2.0);
    EXPECT_TRUE(e->hasExtendedKeys());
    QTest::keyClicks(OpenKeypad(e), "+1\r");
    EXPECT_EQ(e->value(), 3.0);
    EXPECT_FALSE(e->hasExtendedKeys());
}

}  // namespace
