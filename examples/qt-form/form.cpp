// SPDX-License-Identifier: MIT
#include "form.h"

#include <QFormLayout>

PaymentForm::PaymentForm(QWidget* parent) : QWidget(parent) {
    auto* layout = new QFormLayout(this);
    const char* captions[] = {"&Rent:", "&Power:", "&Water:"};
    for (int i = 0; i < 3; ++i) {
        amounts[i] = new ormic::AmountEdit;
        auto* label = new QLabel(tr(captions[i]));
        label->setBuddy(amounts[i]);  // names the field for screen readers too
        layout->addRow(label, amounts[i]);
        connect(amounts[i], &ormic::AmountEdit::valueChanged, this, &PaymentForm::UpdateTotal);
    }
    total = new QLabel;
    layout->addRow(tr("Total:"), total);
    UpdateTotal();
    setWindowTitle(tr("Payments"));
}

void PaymentForm::UpdateTotal() {
    double sum = 0;
    for (const ormic::AmountEdit* a : amounts) sum += a->value();
    total->setText(QString::number(sum, 'f', 2));
}
