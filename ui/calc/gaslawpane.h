#pragma once

#include "core/store/elementdata.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QuantityField;

// The ideal gas law p V = n R T: three of pressure, volume, amount and temperature give the
// fourth; a formula and a mass may stand for the amount.
class GasLawPane : public QWidget
{
    Q_OBJECT
public:
    explicit GasLawPane(const PerElement<double> &weights, QWidget *parent = nullptr);

    // Works out the empty box from the others.
    void calculate();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    PerElement<double> m_weights;
    QuantityField *m_pressure = nullptr;
    QuantityField *m_volume = nullptr;
    QuantityField *m_amount = nullptr;
    QuantityField *m_temperature = nullptr;
    QuantityField *m_formula = nullptr;
    QLabel *m_molarMass = nullptr;
    QuantityField *m_mass = nullptr;
    QPushButton *m_calculateButton = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_hint = nullptr;
};
