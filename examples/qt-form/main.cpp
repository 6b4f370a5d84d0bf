// SPDX-License-Identifier: MIT
#include <QApplication>

#include "form.h"

// Shows one payment form and runs until its window closes.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PaymentForm form;
    form.show();
    return app.exec();
}
