// SPDX-License-Identifier: MIT
// PaymentForm: three amounts in a form layout and a label with their total.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>

#include <ormic/amountedit.h>

class PaymentForm : public QWidget {
    Q_OBJECT
public:
    explicit PaymentForm(QWidget* parent = nullptr);

    std::array<ormic::AmountEdit*, 3> amounts{};
    QLabel* total = nullptr;

private:
    void UpdateTotal();
};
