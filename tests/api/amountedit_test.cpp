// SPDX-License-Identifier: MIT
// ormic::AmountEdit as a client program sees it: linked against the shared
// library alone, inside the test's own QApplication, driven by real key
// and mouse events on the off-screen platform.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "ormic/amountedit.h"

using ormic::AmountEdit;

namespace {

// A host window with a form layout, shown and active.
struct Host {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QFormLayout* form = new QFormLayout(window.get());

    AmountEdit* Add(const QString& caption) {
        auto* edit = new AmountEdit;
        auto* label = new QLabel(caption);
        label->setBuddy(edit);
        form->addRow(label, edit);
        return edit;
    }
    void Show() {
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

QWidget* FieldOf(AmountEdit* e) { return e->focusProxy(); }

void Type(AmountEdit* e, const QString& keys) {
    FieldOf(e)->setFocus();
    QTest::keyClicks(FieldOf(e), keys);
}

// The visible top-level windows other than `except`: the open keypads.
std::vector<QWidget*> OpenWindows(const QWidget* except) {
    std::vector<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != except && w->isVisible() && (w->windowFlags() & Qt::Tool) == Qt::Tool) open.push_back(w);
    return open;
}

// Waits until the keypad window has the keyboard; answers its display, the
// widget with the focus then.
// `before`: the window that had the keyboard before the keypad opened.
QWidget* KeypadDisplay(const QWidget* before) {
    const auto inKeypad = [before] {
        for (QWidget* w : OpenWindows(before))
            if (w->isAncestorOf(QApplication::focusWidget())) return true;
        return false;
    };
    (void)QTest::qWaitFor(inKeypad, 1000);
    return QApplication::focusWidget();
}

QWidget* OpenKeypad(AmountEdit* e) {
    const QWidget* before = QApplication::activeWindow();
    e->showKeypad();
    return KeypadDisplay(before);
}

std::vector<double> Values(const QSignalSpy& spy) {
    std::vector<double> v;
    for (const QList<QVariant>& args : spy) v.push_back(args.at(0).toDouble());
    return v;
}

// One action on a field holding "5", and the valueChanged emissions it must
// give: one per real change, none for an equal value or a refused keystroke.
struct ValueCase {
    const char* name;
    std::function<void(AmountEdit*)> act;
    std::vector<double> emitted;
    QString text;  // the field's text afterwards
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class ValueSignals : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueSignals, OneEmissionPerRealChange) {
    Host host;
    AmountEdit* e = host.Add("Amount");
    host.Show();
    e->setText("5");
    ASSERT_EQ(e->value(), 5.0);
    QSignalSpy spy(e, &AmountEdit::valueChanged);
    GetParam().act(e);
    EXPECT_EQ(Values(spy), GetParam().emitted);
    EXPECT_EQ(e->text(), GetParam().text);
    EXPECT_EQ(e->property("value").toDouble(), e->value());
}

const ValueCase kValueCases[] = {
    {"typed_digit", [](AmountEdit* e) { Type(e, "2"); }, {52}, "52"},
    {"typed_digits_one_each", [](AmountEdit* e) { Type(e, "25"); }, {52, 525}, "525"},
    {"refused_letter", [](AmountEdit* e) { Type(e, "x"); }, {}, "5"},
    {"refused_second_point", [](AmountEdit* e) { Type(e, ".1."); }, {5.1}, "5.1"},
    {"unfinished_exponent_keeps_value", [](AmountEdit* e) { Type(e, "e"); }, {}, "5e"},
    {"set_equal_value", [](AmountEdit* e) { e->setValue(5); }, {}, "5"},
    {"set_other_value", [](AmountEdit* e) { e->setValue(7.25); }, {7.25}, "7.25"},
    {"set_text_same_value", [](AmountEdit* e) { e->setText("5.0"); }, {}, "5.0"},
    {"set_text_not_a_number", [](AmountEdit* e) { e->setText("abc"); }, {}, "5"},
    {"set_infinity_ignored", [](AmountEdit* e) { e->setValue(1.0 / 0.0); }, {}, "5"},
    {"user_property", [](AmountEdit* e) { e->metaObject()->userProperty().write(e, 3.0); }, {3}, "3"},
    {"paste",
     [](AmountEdit* e) {
         QApplication::clipboard()->setText("42");
         FieldOf(e)->setFocus();
         QTest::keyClick(FieldOf(e), Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(FieldOf(e), Qt::Key_V, Qt::ControlModifier);
     },
     {42},
     "42"},
    {"keypad_equals",
     [](AmountEdit* e) {
         QWidget* display = OpenKeypad(e);
         ASSERT_NE(display, nullptr);
         QTest::keyClicks(display, "2*3=");
     },
     {6},
     "6"},
    {"keypad_equals_same_value",
     [](AmountEdit* e) {
         QWidget* display = OpenKeypad(e);
         ASSERT_NE(display, nullptr);
         QTest::keyClicks(display, "10/2");
         QTest::keyClick(display, Qt::Key_Return);
     },
     {},
     "5"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ValueSignals, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A slot connected to valueChanged that calls setValue: with the value it
// was given (no further emission), or with a value of its own (one more).
struct SlotCase {
    const char* name;
    std::function<void(AmountEdit*, double)> slot;
    std::vector<double> emitted;
    QString text;
};
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

class SlotSetsValue : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotSetsValue, NoFeedbackLoop) {
    Host host;
    AmountEdit* e = host.Add("Amount");
    host.Show();
    QSignalSpy spy(e, &AmountEdit::valueChanged);
    QObject::connect(e, &AmountEdit::valueChanged, e, [e](double v) { GetParam().slot(e, v); });
    Type(e, "150");
    EXPECT_EQ(Values(spy), GetParam().emitted);
    EXPECT_EQ(e->text(), GetParam().text);
}

const SlotCase kSlotCases[] = {
    {"echo", [](AmountEdit* e, double v) { e->setValue(v); }, {1, 15, 150}, "150"},
    {"clamp",
     [](AmountEdit* e, double v) {
         if (v > 100) e->setValue(100);
     },
     {1, 15, 150, 100},
     "100"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SlotSetsValue, ::testing::ValuesIn(kSlotCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Regression: after the keypad's result the field went back to the text
// before it on the next refused keystroke, losing the result.
TEST(AmountEditSignals, RefusedKeyAfterKeypadResultKeepsTheResult) {
    Host host;
    AmountEdit* e = host.Add("Amount");
    host.Show();
    Type(e, "12");
    QTest::keyClicks(OpenKeypad(e), "40+2=");
    ASSERT_EQ(e->text(), "42");
    QSignalSpy spy(e, &AmountEdit::valueChanged);
    Type(e, "x");
    EXPECT_EQ(e->text(), "42");
    EXPECT_TRUE(spy.isEmpty());
}

TEST(AmountEditKeypad, VisibleStateAndItsSignal) {
    Host host;
    AmountEdit* e = host.Add("Amount");
    host.Show();
    QSignalSpy spy(e, &AmountEdit::keypadVisibleChanged);
    // F4 in the field opens it, Escape in its display folds it up and gives
    // the focus back to the field.
    Type(e, "");
    QTest::keyClick(FieldOf(e), Qt::Key_F4);
    EXPECT_TRUE(e->isKeypadVisible());
    QWidget* display = KeypadDisplay(host.window.get());
    ASSERT_NE(display, nullptr);
    EXPECT_NE(display->window(), host.window.get());
    QTest::keyClick(display, Qt::Key_Escape);
    EXPECT_FALSE(e->isKeypadVisible());
    e->setKeypadVisible(true);
    e->setProperty("keypadVisible", false);
    ASSERT_EQ(spy.size(), 4);
    EXPECT_EQ(spy.at(0).at(0).toBool(), true);
    EXPECT_EQ(spy.at(1).at(0).toBool(), false);
    EXPECT_EQ(spy.at(3).at(0).toBool(), false);
    EXPECT_TRUE(OpenWindows(host.window.get()).empty());
}

TEST(AmountEditKeypad, TwoInstancesOpenedInTurn) {
    Host host;
    AmountEdit* a = host.Add("First");
    AmountEdit* b = host.Add("Second");
    host.Show();
    QTest::keyClicks(OpenKeypad(a), "1+1\r");
    EXPECT_EQ(a->value(), 2.0);
    EXPECT_FALSE(a->isKeypadVisible());
    QTest::keyClicks(OpenKeypad(b), "3*3\r");
    EXPECT_EQ(b->value(), 9.0);
    EXPECT_EQ(a->value(), 2.0);
    // Both open at once: each keeps its own.
    QWidget* da = OpenKeypad(a);
    QWidget* db = OpenKeypad(b);
    ASSERT_NE(da, db);
    // Each display still holds its own last result, which the key follows.
    QTest::keyClicks(db, "+7=");
    QTest::keyClicks(da, "+8=");
    EXPECT_EQ(a->value(), 10.0);
    EXPECT_EQ(b->value(), 16.0);
}

TEST(AmountEditKeypad, WidgetDestroyedWhileOpen) {
    Host host;
    QPointer<AmountEdit> e = host.Add("Amount");
    host.Show();
    OpenKeypad(e);
    ASSERT_EQ(OpenWindows(host.window.get()).size(), 1u);
    delete e.data();
    QApplication::processEvents();
    EXPECT_TRUE(OpenWindows(host.window.get()).empty());
}

TEST(AmountEditKeypad, HostWindowDestroyedWhileOpen) {
    auto host = std::make_unique<Host>();
    QPointer<AmountEdit> e = host->Add("Amount");
    host->Add("Other");
    host->Show();
    OpenKeypad(e);
    host.reset();
    QApplication::processEvents();
    EXPECT_TRUE(e.isNull());
    EXPECT_TRUE(OpenWindows(nullptr).empty());
}

TEST(AmountEditKeypad, ReparentedAndHiddenFoldsItUp) {
    Host first, second;
    AmountEdit* e = first.Add("Amount");
    first.Show();
    second.Show();
    OpenKeypad(e);
    second.form->addRow("Moved", e);
    EXPECT_FALSE(e->isKeypadVisible());
    e->show();
    QTest::keyClicks(OpenKeypad(e), "4*4=");
    EXPECT_EQ(e->value(), 16.0);
    OpenKeypad(e);
    second.window->hide();
    EXPECT_FALSE(e->isKeypadVisible());
}

TEST(AmountEditKeypad, FollowsTheFieldWhenTheWindowMoves) {
    Host host;
    AmountEdit* e = host.Add("Amount");
    host.window->move(100, 100);
    host.Show();
    OpenKeypad(e);
    const std::vector<QWidget*> open = OpenWindows(host.window.get());
    ASSERT_EQ(open.size(), 1u);
    const QPoint before = open.front()->pos();
    host.window->move(160, 130);
    QApplication::processEvents();
    EXPECT_EQ(open.front()->pos(), before + QPoint(60, 30));
    EXPECT_TRUE(e->isKeypadVisible());
}

// The host window at each corner of the screen: the keypad opens under or
// above its field, and always inside the screen's free area.
struct EdgeCase {
    const char* name;
    Qt::Alignment corner;
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class KeypadAtEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(KeypadAtEdges, StaysOnTheScreen) {
    Host host;
    AmountEdit* e = host.Add("Amount");
    host.window->resize(300, 60);
    host.Show();
    const QRect screen = host.window->screen()->availableGeometry();
    QRect frame = host.window->frameGeometry();
    const Qt::Alignment c = GetParam().corner;
    // Partly beyond the edge, as a window the user dragged there.
    const int x = (c & Qt::AlignLeft) ? screen.left() - 40 : screen.right() - frame.width() + 40;
    const int y = (c & Qt::AlignTop) ? screen.top() : screen.bottom() - frame.height() + 1;
    host.window->move(x, y);
    QApplication::processEvents();
    OpenKeypad(e);
    const std::vector<QWidget*> open = OpenWindows(host.window.get());
    ASSERT_EQ(open.size(), 1u);
    const QRect keypad = open.front()->frameGeometry();
    EXPECT_TRUE(screen.contains(keypad)) << keypad.x() << "," << keypad.y() << " " << keypad.width() << "x"
                                         << keypad.height();
    const QRect field(FieldOf(e)->mapToGlobal(QPoint(0, 0)), FieldOf(e)->size());
    if (c & Qt::AlignTop)
        EXPECT_EQ(keypad.top(), field.bottom() + 1) << "under the field";
    else
        EXPECT_EQ(keypad.bottom(), field.top() - 1) << "above the field";
}

INSTANTIATE_TEST_SUITE_P(Corners, KeypadAtEdges,
                         ::testing::Values(EdgeCase{"top_left", Qt::AlignTop | Qt::AlignLeft},
                                           EdgeCase{"top_right", Qt::AlignTop | Qt::AlignRight},
                                           EdgeCase{"bottom_left", Qt::AlignBottom | Qt::AlignLeft},
                                           EdgeCase{"bottom_right", Qt::AlignBottom | Qt::AlignRight}),
                         [](const auto& info) { return std::string(info.param.name); });

// The widget with a caption beside it in each of the usual layouts.
struct LayoutCase {
    const char* name;
    std::function<void(QWidget* window, QWidget* caption, AmountEdit* edit)> build;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class InLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(InLayout, FieldFollowsTheWidget) {
    QWidget window;
    auto* e = new AmountEdit;
    GetParam().build(&window, new QLabel("Sum"), e);
    window.resize(400, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_GT(e->minimumSizeHint().width(), 0);
    EXPECT_LE(e->minimumSizeHint().width(), e->sizeHint().width());
    // Fixed in height, as a line edit is: the hint's height whatever the window's.
    EXPECT_EQ(e->height(), e->sizeHint().height());
    for (int width : {250, 600, 150}) {
        window.resize(width, 80);
        QApplication::processEvents();
        EXPECT_EQ(FieldOf(e)->size(), e->size()) << width;
        EXPECT_EQ(FieldOf(e)->mapTo(e, QPoint(0, 0)), QPoint(0, 0)) << width;
    }
    EXPECT_GT(e->width(), e->minimumSizeHint().width()) << "the widget grows with its row";
}

const LayoutCase kLayouts[] = {
    {"hbox",
     [](QWidget* w, QWidget* caption, AmountEdit* e) {
         auto* l = new QHBoxLayout(w);
         l->addWidget(caption);
         l->addWidget(e);
     }},
    {"grid",
     [](QWidget* w, QWidget* caption, AmountEdit* e) {
         auto* l = new QGridLayout(w);
         l->addWidget(caption, 0, 0);
         l->addWidget(e, 0, 1);
     }},
    {"form",
     [](QWidget* w, QWidget* caption, AmountEdit* e) {
         auto* l = new QFormLayout(w);
         l->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
         l->addRow(caption, e);
     }},
};

INSTANTIATE_TEST_SUITE_P(Layouts, InLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// The field's icon button: the child of its edit that screen readers call
// "Калькулятор".
QWidget* IconButtonOf(AmountEdit* e) {
    for (QWidget* w : FieldOf(e)->findChildren<QWidget*>())
        if (w->accessibleName() == QString::fromUtf8("Калькулятор")) return w;
    return nullptr;
}

// Regression: a widget made before its layout sized it (a parentless
// widget starts at 640 x 480) gave its icon button that height as its
// width, and the icon lay out of sight.
TEST(AmountEditLayout, IconButtonSitsInTheFieldsRightEnd) {
    Host host;
    AmountEdit* e = host.Add("Amount");
    host.Show();
    QWidget* button = IconButtonOf(e);
    ASSERT_NE(button, nullptr);
    const QRect field = FieldOf(e)->rect();
    const QRect b = button->geometry();
    EXPECT_TRUE(field.contains(b)) << b.x() << "," << b.y() << " " << b.width() << "x" << b.height();
    // As wide as the edit is high outside its border: about square.
    EXPECT_GE(b.width(), b.height());
    EXPECT_LE(b.width(), b.height() + 4);
    EXPECT_LE(field.right() - b.right(), 4);
    // It shows its picture: more than one colour.
    const QImage face = button->grab().toImage();
    const QRgb first = face.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < face.height() && !varied; ++y)
        for (int x = 0; x < face.width() && !varied; ++x) varied = face.pixel(x, y) != first;
    EXPECT_TRUE(varied);
    // A click on it drops the keypad down, a second folds it up.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(e->isKeypadVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(e->isKeypadVisible());
}

TEST(AmountEditAccess, NameFollowsTheBuddyLabel) {
    Host host;
    AmountEdit* e = host.Add("&Total due");
    host.Show();
    FieldOf(e)->setFocus();
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(FieldOf(e));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), "Total due");
    // The label's mnemonic reaches the field.
    FieldOf(e)->clearFocus();
    QTest::keyClick(host.window.get(), Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(FieldOf(e)->hasFocus());
    // A name of the widget's own wins.
    e->setAccessibleName("Net");
    FieldOf(e)->clearFocus();
    FieldOf(e)->setFocus();
    EXPECT_EQ(field->text(QAccessible::Name), "Net");
}

TEST(AmountEditFocus, TabGoesThroughHostWidgetsAndFields) {
    Host host;
    auto* before = new QLineEdit;
    host.form->addRow("Before", before);
    AmountEdit* x = host.Add("X");
    auto* middle = new QLineEdit;
    host.form->addRow("Middle", middle);
    AmountEdit* y = host.Add("Y");
    host.Show();
    before->setFocus();
    const std::vector<QWidget*> forward = {FieldOf(x), middle, FieldOf(y), before};
    for (QWidget* next : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    const std::vector<QWidget*> backward = {FieldOf(y), middle, FieldOf(x), before};
    for (QWidget* next : backward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    // Focus given to the widget lands in its field.
    y->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), FieldOf(y));
}

TEST(AmountEditFocus, TabInTheKeypadStaysInTheKeypad) {
    Host host;
    AmountEdit* e = host.Add("Amount");
    host.form->addRow("Next", new QLineEdit);
    host.Show();
    QWidget* display = OpenKeypad(e);
    ASSERT_NE(display, nullptr);
    // The display is the keypad's one tab stop: Tab leaves the expression
    // where it is and typing goes on into it.
    QTest::keyClicks(display, "1+");
    QTest::keyClick(display, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), display);
    EXPECT_TRUE(e->isKeypadVisible());
    QTest::keyClicks(display, "2=");
    EXPECT_EQ(e->value(), 3.0);
}

TEST(AmountEditErrors, ConnectedHostTakesTheReport) {
    Host host;
    AmountEdit* e = host.Add("Amount");
    host.Show();
    QSignalSpy spy(e, &AmountEdit::expressionError);
    QPointer<QWidget> box;
    QTimer::singleShot(0, [&box] { box = QApplication::activeModalWidget(); });
    QWidget* display = OpenKeypad(e);
    QTest::keyClicks(display, "1+*2=");
    QApplication::processEvents();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_FALSE(spy.at(0).at(0).toString().isEmpty());
    EXPECT_EQ(spy.at(0).at(1).toInt(), 1);  // line
    EXPECT_EQ(spy.at(0).at(2).toInt(), 3);  // column of "*"
    EXPECT_TRUE(box.isNull()) << "no box of its own";
    // The expression stays for correcting; the field keeps its amount.
    EXPECT_TRUE(e->isKeypadVisible());
    EXPECT_EQ(e->text(), "");
}

TEST(AmountEditErrors, UnconnectedShowsTheDefaultBox) {
    Host host;
    AmountEdit* e = host.Add("Amount");
    host.Show();
    QString caption;
    // Answers the box once it is up.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&caption] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            caption = box->windowTitle();
            box->accept();
        }
    });
    closer.start(20);
    QTest::keyClicks(OpenKeypad(e), "2/=");
    EXPECT_EQ(caption, "String-Debug");
}

}  // namespace
