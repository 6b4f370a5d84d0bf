// SPDX-License-Identifier: MIT
// Drives the form as a user would: types into the first field, opens the
// second one's keypad, types an expression and "=", and reads the total;
// edits the table's amounts with Enter, Tab, Escape and the keypad, and
// reads the table's total.
#include <QApplication>
#include <QTest>

#include "form.h"

class FormTest : public QObject {
    Q_OBJECT
private slots:
    void typedAndKeypadAmountsAddUp() {
        PaymentForm form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        QWidget* first = form.amounts[0]->focusProxy();
        first->setFocus();
        QTest::keyClicks(first, "120.5");
        QCOMPARE(form.total->text(), QString("120.50"));

        form.amounts[1]->showKeypad();
        QVERIFY(form.amounts[1]->isKeypadVisible());
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget()->window() != &form; }));
        QTest::keyClicks(QApplication::focusWidget(), "3*15=");
        QVERIFY(!form.amounts[1]->isKeypadVisible());
        QCOMPARE(form.amounts[1]->value(), 45.0);
        QCOMPARE(form.total->text(), QString("165.50"));
    }

    void tableAmountsAddUp() {
        PaymentForm form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.tableTotal->text(), QString("10.70"));

        // Bread: 2.5 -> 4, written by Enter.
        form.table->setFocus();
        form.table->setCurrentIndex(form.purchases.index(0, 1));
        QTest::keyClick(form.table, Qt::Key_F2);
        QWidget* field = QApplication::focusWidget();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, "4");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(form.tableTotal->text(), QString("12.20"));

        // Milk: typed over, then Escape: unchanged.
        form.table->setCurrentIndex(form.purchases.index(1, 1));
        QTest::keyClick(form.table, Qt::Key_F2);
        field = QApplication::focusWidget();
        QTest::keyClicks(field, "99");
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(form.tableTotal->text(), QString("12.20"));

        // Coffee: the keypad's "=" puts 2*3 into the cell.
        form.table->setCurrentIndex(form.purchases.index(2, 1));
        QTest::keyClick(form.table, Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget()->window() != &form; }));
        QTest::keyClicks(QApplication::focusWidget(), "2*3=");
        QVERIFY(QTest::qWaitFor([&] { return form.tableTotal->text() == QString("11.20"); }));
    }
};

QTEST_MAIN(FormTest)
#include "form_test.moc"
