// SPDX-License-Identifier: MIT
// ormic::AmountDelegate in a QTableView over a QStandardItemModel, driven by
// real key events: Enter and Tab commit, Escape reverts, the keypad works
// inside the cell editor, and cells show values as the field writes them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <memory>
#include <ostream>

#include "ormic/amountdelegate.h"
#include "ormic/amountedit.h"

using ormic::AmountDelegate;
using ormic::AmountEdit;

namespace {

// Two rows of two amounts (10.5, 20 / 30, 40) in a shown, active table
// whose cells are all edited by the delegate.
struct Table {
    QStandardItemModel model{2, 2};
    std::unique_ptr<QTableView> view = std::make_unique<QTableView>();
    AmountDelegate* delegate = new AmountDelegate(view.get());

    Table() {
        const double values[2][2] = {{10.5, 20}, {30, 40}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) model.setData(model.index(r, c), values[r][c], Qt::EditRole);
        view->setModel(&model);
        view->setItemDelegate(delegate);
        view->resize(400, 200);
        view->show();
        view->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }
    ~Table() { view->setModel(nullptr); }

    double At(int row, int column) const { return model.data(model.index(row, column), Qt::EditRole).toDouble(); }

    // Opens the editor of a cell with F2, as a user does; answers it.
    AmountEdit* Edit(int row, int column) {
        view->setCurrentIndex(model.index(row, column));
        QTest::keyClick(view.get(), Qt::Key_F2);
        return Editor();
    }
    // The open editor, once the deferred deletion of closed ones has run.
    AmountEdit* Editor() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        return view->findChild<AmountEdit*>();
    }
};

// Replaces the field's text with `keys`, typed.
void Retype(AmountEdit* editor, const char* keys) {
    QWidget* field = editor->focusProxy();
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, keys);
}

// The keypad's display, once the keypad's window has the focus.
QWidget* KeypadDisplay(AmountEdit* editor) {
    (void)QTest::qWaitFor(
        [editor] {
            const QWidget* focus = QApplication::focusWidget();
            return focus != nullptr && focus->window() != editor->window();
        },
        1000);
    return QApplication::focusWidget();
}

// A key that ends the edit of cell (0, 0) or (0, 1) after "42" was typed,
// and what the model and the view hold then.
struct EndCase {
    const char* name;
    int column;  // the cell edited, in row 0
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    double stored;      // the edited cell's value afterwards
    int currentColumn;  // the view's current cell afterwards, in row 0
    bool editing;       // an editor is open afterwards (on the current cell)
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndKeys : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndKeys, CommitOrRevert) {
    const EndCase& c = GetParam();
    Table table;
    const double before = table.At(0, 1 - c.column);
    AmountEdit* editor = table.Edit(0, c.column);
    ASSERT_NE(editor, nullptr);
    Retype(editor, "42");
    QTest::keyClick(editor->focusProxy(), c.key, c.modifiers);
    EXPECT_EQ(table.At(0, c.column), c.stored);
    EXPECT_EQ(table.At(0, 1 - c.column), before) << "the other cell is untouched";
    EXPECT_EQ(table.view->currentIndex(), table.model.index(0, c.currentColumn));
    AmountEdit* next = table.Editor();
    EXPECT_EQ(next != nullptr, c.editing);
    if (next) {
        // The next cell's editor starts with the next cell's value.
        EXPECT_EQ(next->value(), table.At(0, c.currentColumn));
        EXPECT_EQ(QApplication::focusWidget(), next->focusProxy());
    } else {
        EXPECT_EQ(QApplication::focusWidget(), table.view.get());
    }
}

const EndCase kEndCases[] = {
    {"Return", 0, Qt::Key_Return, Qt::NoModifier, 42, 0, false},
    {"KeypadEnter", 0, Qt::Key_Enter, Qt::KeypadModifier, 42, 0, false},
    {"Tab", 0, Qt::Key_Tab, Qt::NoModifier, 42, 1, true},
    {"Backtab", 1, Qt::Key_Backtab, Qt::ShiftModifier, 42, 0, true},
    {"Escape", 0, Qt::Key_Escape, Qt::NoModifier, 10.5, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, EndKeys, ::testing::ValuesIn(kEndCases),
                         [](const ::testing::TestParamInfo<EndCase>& i) { return std::string(i.param.name); });

TEST(AmountDelegateEditor, StartsWithTheCellsValue) {
    Table table;
    AmountEdit* editor = table.Edit(0, 0);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "10.5");
    EXPECT_EQ(editor->value(), 10.5);
    // The editor covers its cell.
    EXPECT_EQ(editor->geometry(), table.view->visualRect(table.model.index(0, 0)));
}

TEST(AmountDelegateEditor, TypingOnACellStartsTheEditWithTheKey) {
    Table table;
    table.view->setCurrentIndex(table.model.index(1, 0));
    QTest::keyClick(table.view.get(), Qt::Key_7, Qt::NoModifier);
    AmountEdit* editor = table.Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "7") << "the key replaces the cell's amount";
    QTest::keyClick(editor->focusProxy(), Qt::Key_Return);
    EXPECT_EQ(table.At(1, 0), 7.0);
}

TEST(AmountDelegateEditor, CellWithoutANumberGivesAnEmptyField) {
    Table table;
    table.model.setData(table.model.index(1, 1), QStringLiteral("n/a"), Qt::EditRole);
    AmountEdit* editor = table.Edit(1, 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "");
    QTest::keyClicks(editor->focusProxy(), "8");
    QTest::keyClick(editor->focusProxy(), Qt::Key_Return);
    EXPECT_EQ(table.At(1, 1), 8.0);
}

TEST(AmountDelegateKeypad, EqualsDeliversIntoTheCell) {
    Table table;
    AmountEdit* editor = table.Edit(1, 0);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor->focusProxy(), Qt::Key_F4);
    ASSERT_TRUE(editor->isKeypadVisible());
    QWidget* display = KeypadDisplay(editor);
    ASSERT_NE(display, nullptr);
    // The focus in the keypad's own window keeps the edit going.
    QApplication::processEvents();
    EXPECT_EQ(table.Editor(), editor);
    QTest::keyClicks(display, "2+3=");
    EXPECT_TRUE(QTest::qWaitFor([&] { return table.Editor() == nullptr; }, 1000));
    EXPECT_EQ(table.At(1, 0), 5.0);
    EXPECT_FALSE(table.view->findChild<AmountEdit*>());
}

TEST(AmountDelegateKeypad, EnterAndEscapeInTheDisplayStayInTheEdit) {
    Table table;
    AmountEdit* editor = table.Edit(1, 1);
    ASSERT_NE(editor, nullptr);
    // Escape in the display folds the keypad up and the edit goes on.
    QTest::keyClick(editor->focusProxy(), Qt::Key_F4);
    QTest::keyClicks(KeypadDisplay(editor), "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(editor->isKeypadVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == editor->focusProxy(); }, 1000));
    EXPECT_EQ(table.Editor(), editor);
    EXPECT_EQ(table.At(1, 1), 40.0);
    // A wrong expression's Enter keeps the keypad open and the edit with it.
    QTest::keyClick(editor->focusProxy(), Qt::Key_F4);
    QWidget* display = KeypadDisplay(editor);
    QObject::connect(editor, &AmountEdit::expressionError, [] {});  // no box
    QTest::keyClicks(display, "1+*");
    QTest::keyClick(display, Qt::Key_Return);
    EXPECT_TRUE(editor->isKeypadVisible());
    EXPECT_EQ(table.Editor(), editor);
    EXPECT_EQ(table.At(1, 1), 40.0);
    editor->hideKeypad();
}

TEST(AmountDelegateFocus, FocusElsewhereCommits) {
    Table table;
    AmountEdit* editor = table.Edit(0, 0);
    ASSERT_NE(editor, nullptr);
    Retype(editor, "7");
    table.view->setFocus();  // as a click on another widget of the host
    EXPECT_TRUE(QTest::qWaitFor([&] { return table.Editor() == nullptr; }, 1000));
    EXPECT_EQ(table.At(0, 0), 7.0);
}

// How cells show their data.
struct ShownCase {
    const char* name;
    QVariant data;
    QString shown;
};
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class Shown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(Shown, AsTheFieldWritesIt) {
    AmountDelegate delegate;
    EXPECT_EQ(delegate.displayText(GetParam().data, QLocale(QLocale::German)), GetParam().shown);
}

const ShownCase kShownCases[] = {
    {"Fraction", 1234.5, "1234.5"},
    {"Tenth", 0.1, "0.1"},
    {"Negative", -3.0, "-3"},
    {"Integer", 7, "7"},
    {"Large", 1e20, "100000000000000000000"},
    {"Text", QStringLiteral("n/a"), "n/a"},
};
INSTANTIATE_TEST_SUITE_P(Cases, Shown, ::testing::ValuesIn(kShownCases),
                         [](const ::testing::TestParamInfo<ShownCase>& i) { return std::string(i.param.name); });

}  // namespace
