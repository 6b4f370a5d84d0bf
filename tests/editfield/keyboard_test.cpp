// SPDX-License-Identifier: MIT
// The keyboard on the assembled program, off-screen: F4 and Alt+Down drop a
// field's keypad down and fold it up, the display takes the focus, Enter
// evaluates and Escape folds up, the focus comes back to the field; the
// decimal comma typed and from the numeric pad; pasted amounts; a keypad
// kept inside a short or narrow window.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include "assembly_fixture.h"
#include "assembly_geometry.h"

namespace {

using asmt::Settle;
using asmt::W;

class Keyboard : public asmt::AssemblyFixture {
protected:
    static void Key(const plat::PControl* c, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(W(c), key, mods);
        Settle();
    }
    // A key with the text it types, as a keyboard layout gives it.
    static void KeyText(const plat::PControl* c, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(W(c), &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(W(c), &release);
        Settle();
    }
    static void Type(const plat::PControl* c, const char* text) {
        QTest::keyClicks(W(c), QString::fromLatin1(text));
        Settle();
    }
    static bool HasFocus(const plat::PControl* c) { return QApplication::focusWidget() == W(c); }
    static int CaretOf(const plat::PControl* c) { return static_cast<QLineEdit*>(W(c))->cursorPosition(); }
    // Focus into field i's edit, as a click into it gives it.
    void FocusField(int i) {
        fields[size_t(i)]->EditControl->SetFocus();
        Settle();
    }
    void Paste(const plat::PControl* c, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Key(c, Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_F(Keyboard, F4AndAltDownDropTheKeypadWithTheFocusInTheDisplay) {
    Start();
    struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
    } const keys[] = {{Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.Key);
        FocusField(0);
        TVexaOrmic& pad = *keypads[0];
        Key(fields[0]->EditControl, k.Key, k.Mods);
        ASSERT_TRUE(pad.Control->Visible());
        EXPECT_EQ(pad.Control->Top(), geo::Keypad(0).Top);
        EXPECT_TRUE(HasFocus(pad.Display));
        EXPECT_EQ(CaretOf(pad.Display), int(pad.Display->Text().size()));
        // The same key in the display folds it up; the focus goes home.
        Key(pad.Display, k.Key, k.Mods);
        EXPECT_FALSE(pad.Control->Visible());
        EXPECT_TRUE(HasFocus(fields[0]->EditControl));
    }
    // Down alone and Shift+F4 are the edit's own.
    Key(fields[0]->EditControl, Qt::Key_Down);
    Key(fields[0]->EditControl, Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_FALSE(keypads[0]->Control->Visible());
}

TEST_F(Keyboard, ClickOnTheIconGivesTheDisplayTheFocus) {
    Start();
    Click(fields[1]->IconButton);
    TVexaOrmic& pad = *keypads[1];
    ASSERT_TRUE(pad.Control->Visible());
    EXPECT_TRUE(HasFocus(pad.Display));
    Type(pad.Display, "7*6");
    EXPECT_EQ(pad.Display->Text(), "7*6");
}

TEST_F(Keyboard, EnterEvaluatesAndTheFocusComesBackWithTheCaretAtTheEnd) {
    Start();
    for (Qt::KeyboardModifiers enter :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        SCOPED_TRACE(int(enter));
        FocusField(2);
        Key(fields[2]->EditControl, Qt::Key_Down, Qt::AltModifier);
        TVexaOrmic& pad = *keypads[2];
        ASSERT_TRUE(HasFocus(pad.Display));
        pad.Display->SetText("");
        Type(pad.Display, "12+3");
        Key(pad.Display, enter == Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return, enter);
        EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", "15"}));
        EXPECT_FALSE(pad.Control->Visible());
        EXPECT_TRUE(HasFocus(fields[2]->EditControl));
        EXPECT_EQ(CaretOf(fields[2]->EditControl), 2);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Keyboard, WrongExpressionByEnterShowsTheBoxAndGivesTheFocusBack) {
    Start();
    FocusField(0);
    Key(fields[0]->EditControl, Qt::Key_F4);
    Type(keypads[0]->Display, "1+*");
    Key(keypads[0]->Display, Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(keypads[0]->Display->Text(), "1+*");
    EXPECT_EQ(Texts()[0], "");
    EXPECT_TRUE(HasFocus(fields[0]->EditControl));
}

TEST_F(Keyboard, EscapeFoldsUpAndLeavesTheField) {
    Start();
    FocusField(0);
    Type(fields[0]->EditControl, "15");
    Key(fields[0]->EditControl, Qt::Key_Down, Qt::AltModifier);
    Type(keypads[0]->Display, "9");
    Key(keypads[0]->Display, Qt::Key_Escape);
    EXPECT_FALSE(keypads[0]->Control->Visible());
    EXPECT_EQ(Texts()[0], "15");
    EXPECT_TRUE(HasFocus(fields[0]->EditControl));
    EXPECT_EQ(keypads[0]->Display->Text(), "9");
}

TEST_F(Keyboard, MouseEqualsKeepsTheFocusWhereTheClickLeftIt) {
    Start();
    Click(fields[0]->IconButton);
    ClickKeys(*keypads[0], "2*3=");
    EXPECT_EQ(Texts()[0], "6");
    EXPECT_FALSE(keypads[0]->Control->Visible());
    EXPECT_FALSE(HasFocus(fields[0]->EditControl));
}

TEST_F(Keyboard, DecimalCommaInTheFieldAndTheDisplay) {
    Start();
    FocusField(0);
    Type(fields[0]->EditControl, "1,5");
    EXPECT_EQ(Texts()[0], "1.5");
    // The numeric pad's decimal key as a Russian layout gives it (",") and
    // as a layout that gives it a character of its own.
    FocusField(1);
    Type(fields[1]->EditControl, "2");
    KeyText(fields[1]->EditControl, Qt::Key_Comma, ",", Qt::KeypadModifier);
    Type(fields[1]->EditControl, "5");
    EXPECT_EQ(Texts()[1], "2.5");

    Key(fields[1]->EditControl, Qt::Key_F4);
    TVexaOrmic& pad = *keypads[1];
    pad.Display->SetText("");
    Type(pad.Display, "1");
    KeyText(pad.Display, Qt::Key_Comma, ",", Qt::KeypadModifier);
    Type(pad.Display, "5+max(1,2");
    KeyText(pad.Display, Qt::Key_Period, QString(QChar(0x066B)), Qt::KeypadModifier);
    Type(pad.Display, "5)");
    EXPECT_EQ(pad.Display->Text(), "1.5+max(1,2.5)");
    Key(pad.Display, Qt::Key_Return);
    EXPECT_EQ(Texts()[1], "4");
    EXPECT_TRUE(boxes.empty());
}

struct PasteCase {
    const char* Name;
    const char* Before;
    QString Pasted;
    std::string After;
};
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.Name; }

class Pasting : public Keyboard, public testing::WithParamInterface<PasteCase> {};

TEST_P(Pasting, NormalisedBeforeTheFilterJudges) {
    const PasteCase& c = GetParam();
    Start();
    FocusField(2);
    Type(fields[2]->EditControl, c.Before);
    Paste(fields[2]->EditControl, c.Pasted);
    EXPECT_EQ(Texts()[2], c.After);
}

const PasteCase PasteCases[] = {
    {"blank_groups_and_comma", "", "1 234,50", "1234.50"},
    {"no_break_space_groups", "", QString::fromUtf8("1\u00a0234\u00a0567,5"), "1234567.5"},
    {"narrow_no_break_space_groups", "", QString::fromUtf8("12\u202f345,25"), "12345.25"},
    {"thin_space_and_tab", "", QString::fromUtf8("1\u2009000\t000"), "1000000"},
    {"at_the_caret", "7", "0,5", "70.5"},
    // still not a number: refused as any other text, the field keeps its own
    {"two_commas", "3", "1,2,3", "3"},
    {"words", "3", "abc", "3"},
    {"grouped_with_comma_and_point", "3", "1,234.50", "3"},
};

INSTANTIATE_TEST_SUITE_P(Field, Pasting, testing::ValuesIn(PasteCases),
                         [](const testing::TestParamInfo<PasteCase>& info) { return info.param.Name; });

TEST_F(Keyboard, DroppedAndMenuPastedAmountsAreNormalisedToo) {
    Start();
    QWidget* edit = W(fields[0]->EditControl);
    // A drag comes in before it drops.
    QMimeData data;
    data.setText("1 234,50");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    Settle();
    EXPECT_EQ(Texts()[0], "1234.50");

    QGuiApplication::clipboard()->setText("2 500,75");
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(W(fields[1]->EditControl), &menuAsked);
    Settle();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->text().startsWith("&Paste")) paste = a;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    Settle();
    EXPECT_EQ(Texts()[1], "2500.75");
}

TEST_F(Keyboard, PasteIntoTheDisplayIsLeftAsItIs) {
    Start();
    Click(fields[0]->IconButton);
    Paste(keypads[0]->Display, "max(1, 2)");
    EXPECT_EQ(keypads[0]->Display->Text(), "max(1, 2)");
}

// The main window's client area made `width` x `height`; where each keypad
// goes when its icon is clicked.
class Fitting : public Keyboard {
protected:
    plat::TRect PopUp(int i) {
        Click(fields[size_t(i)]->IconButton);
        const plat::TRect r = keypads[size_t(i)]->Control->BoundsRect();
        Click(fields[size_t(i)]->IconButton);
        return r;
    }
};

TEST_F(Fitting, InTheFirstSizeEveryKeypadDropsDownUnderItsField) {
    Start();
    for (int i = 0; i < 3; ++i) {
        const geo::TBox b = geo::Keypad(i);
        EXPECT_EQ(PopUp(i), (plat::TRect{b.Left, b.Top, b.Left + b.Width, b.Top + b.Height})) << i;
    }
}

TEST_F(Fitting, ShortWindowOpensAboveTheFieldOrMovesUpAsFarAsNeeded) {
    Start();
    assembly->MainForm->Control->SetClientSize(435, 240);
    Settle();
    // Above the third field: its bottom on the field's top.
    EXPECT_EQ(PopUp(2), (plat::TRect{130, 80, 240, 170}));
    // The first field has no room above it: up just far enough.
    assembly->MainForm->Control->SetClientSize(435, 120);
    Settle();
    EXPECT_EQ(PopUp(0), (plat::TRect{30, 30, 170, 120}));
    // A window lower than the keypad keeps the keypad's top (its display) in view.
    assembly->MainForm->Control->SetClientSize(435, 60);
    Settle();
    EXPECT_EQ(PopUp(0).Top, 0);
}

TEST_F(Fitting, NarrowWindowMovesTheKeypadLeftAsFarAsNeeded) {
    Start();
    assembly->MainForm->Control->SetClientSize(350, 403);
    Settle();
    EXPECT_EQ(PopUp(1), (plat::TRect{240, 52, 350, 142}));
    EXPECT_EQ(PopUp(0).Left, 30);  // fits: unchanged
}

}  // namespace
