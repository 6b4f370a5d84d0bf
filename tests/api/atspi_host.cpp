// SPDX-License-Identifier: MIT
// A host window with one AmountEdit named by its label, whose keypad opens
// once the window is up: what atspi_names.py reads over AT-SPI. Runs until
// it is killed.
#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QTimer>

#include "ormic/amountedit.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ormic-atspi-host"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("AmountEdit host"));
    auto* form = new QFormLayout(&window);
    auto* amount = new ormic::AmountEdit;
    auto* label = new QLabel(QStringLiteral("&Amount"));
    label->setBuddy(amount);
    form->addRow(label, amount);
    window.show();
    QTimer::singleShot(300, amount, &ormic::AmountEdit::showKeypad);
    return app.exec();
}
