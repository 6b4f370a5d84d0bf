// SPDX-License-Identifier: MIT
// PaymentForm: three amounts in a form layout and a label with their total,
// and a table of amounts edited in place, with the table's total.
#pragma once

#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>
#include <array>

#include <ormic/amountdelegate.h>
#include <ormic/amountedit.h>

class PaymentForm : public QWidget {
    Q_OBJECT
public:
    explicit PaymentForm(QWidget* parent = nullptr);

    std::array<ormic::AmountEdit*, 3> amounts{};
    QLabel* total = nullptr;

    // Column 0 names a purchase, column 1 holds its amount (a double).
    QStandardItemModel purchases{0, 2};
    QTableView* table = nullptr;
    QLabel* tableTotal = nullptr;

private:
    void UpdateTotal();
    void UpdateTableTotal();
};
