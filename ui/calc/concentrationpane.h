#pragma once

#include "core/store/elementdata.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QuantityField;

// Concentration of a solution: mass, amount, volume and molar concentration of a solute given by
// its formula, what is given giving the rest; and a dilution, c1 V1 = c2 V2.
class ConcentrationPane : public QWidget
{
    Q_OBJECT
public:
    explicit ConcentrationPane(const PerElement<double> &weights, QWidget *parent = nullptr);

    // Works out the empty boxes of the solution, or of the dilution, from the others.
    void calculateSolution();
    void calculateDilution();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    PerElement<double> m_weights;
    QuantityField *m_formula = nullptr;
    QLabel *m_molarMass = nullptr;
    QuantityField *m_mass = nullptr;
    QuantityField *m_amount = nullptr;
    QuantityField *m_volume = nullptr;
    QuantityField *m_concentration = nullptr;
    QPushButton *m_solutionButton = nullptr;
    QLabel *m_solutionMessage = nullptr;
    QGroupBox *m_dilutionBox = nullptr;
    QuantityField *m_concentration1 = nullptr;
    QuantityField *m_volume1 = nullptr;
    QuantityField *m_concentration2 = nullptr;
    QuantityField *m_volume2 = nullptr;
    QPushButton *m_dilutionButton = nullptr;
    QLabel *m_dilutionMessage = nullptr;
    QLabel *m_hint = nullptr;
};
