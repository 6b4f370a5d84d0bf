// SPDX-License-Identifier: MIT
#include "form.h"

#include <QFormLayout>

// Builds a form whose two totals follow their amounts by signals: each field's valueChanged leads
// to UpdateTotal, the model's dataChanged to UpdateTableTotal. Both slots sum everything afresh
// and write into a label, so that label must exist before its slot first runs. The widgets made
// here without a parent pass to the form when the layout takes them.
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

    // The table's amounts are edited with the same field and keypad; Enter
    // and Tab write a cell, Escape leaves it as it was.
    purchases.setHorizontalHeaderLabels({tr("Purchase"), tr("Amount")});
    const std::pair<const char*, double> rows[] = {{"Bread", 2.5}, {"Milk", 1.2}, {"Coffee", 7}};
    for (const auto& [name, amount] : rows) {
        auto* item = new QStandardItem(tr(name));
        item->setEditable(false);
        auto* value = new QStandardItem;
        // Stored as a double, not as text, so that UpdateTableTotal can read it back through the
        // same role.
        value->setData(amount, Qt::EditRole);
        purchases.appendRow({item, value});
    }
    table = new QTableView;
    table->setModel(&purchases);
    table->setItemDelegateForColumn(1, new ormic::AmountDelegate(table));
    layout->addRow(table);
    tableTotal = new QLabel;
    layout->addRow(tr("Purchases:"), tableTotal);
    // Appending rows does not emit dataChanged, so the first total, 2.5 + 1.2 + 7 = 10.70, needs
    // the direct call below.
    connect(&purchases, &QAbstractItemModel::dataChanged, this, &PaymentForm::UpdateTableTotal);
    UpdateTableTotal();
    setWindowTitle(tr("Payments"));
}

void PaymentForm::UpdateTableTotal() {
    double sum = 0;
    for (int row = 0; row < purchases.rowCount(); ++row) sum += purchases.index(row, 1).data(Qt::EditRole).toDouble();
    tableTotal->setText(QString::number(sum, 'f', 2));
}

void PaymentForm::UpdateTotal() {
    double sum = 0;
    for (const ormic::AmountEdit* a : amounts) sum += a->value();
    total->setText(QString::number(sum, 'f', 2));
}
