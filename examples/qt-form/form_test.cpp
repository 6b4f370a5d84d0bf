// SPDX-License-Identifier: MIT
// Drives the form as a user would: types into the first field, opens the
// second one's keypad, types an expression and "=", and reads the total.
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
};

QTEST_MAIN(FormTest)
#include "form_test.moc"
