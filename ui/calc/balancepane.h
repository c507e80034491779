#pragma once

#include "core/calc/equation.h"
#include "core/store/elementdata.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The equation balancer: an equation in, its smallest whole-number coefficients out, with each
// species' molar mass and a table of the atoms and the charge on both sides.
class BalancePane : public QWidget
{
    Q_OBJECT
public:
    enum SpeciesColumn { CoefficientColumn, SpeciesNameColumn, SideColumn, MolarMassColumn, SpeciesColumnCount };
    enum CheckColumn { ElementColumn, LeftColumn, RightColumn, CheckColumnCount };

    BalancePane(const PerElement<double> &weights, const PerElement<QString> &names, QWidget *parent = nullptr);

    void setElementNames(const PerElement<QString> &names);
    // Balances the equation in eEquation and shows the answer or what is wrong.
    void balance();
    const EquationBalance &result() const { return m_result; }

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslateUi();
    void showResult();
    // The columns at the design widths, grown with the lists' font.
    void fitColumns();

    QLabel *m_equationLabel = nullptr;
    QLineEdit *m_equation = nullptr;
    QPushButton *m_balanceButton = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_balanced = nullptr;
    QLabel *m_note = nullptr;
    QTreeWidget *m_species = nullptr;
    QTreeWidget *m_check = nullptr;
    QLabel *m_examples = nullptr;

    PerElement<double> m_weights;
    PerElement<QString> m_names;
    EquationBalance m_result;
    bool m_balancedOnce = false;
    QString m_balancedText; // as last balanced
};
