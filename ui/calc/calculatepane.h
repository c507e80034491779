#pragma once

#include "core/store/elementdata.h"

#include <QWidget>

class BalancePane;
class ConcentrationPane;
class GasLawPane;
class MolarMassPane;
class ProgramState;
class QComboBox;
class QStackedWidget;
class QToolButton;

// The Calculate tab: a list of tools at its top (molar mass, balancing an equation, concentration,
// gas law) over the tool chosen. Every tool keeps what was typed into it while another is used.
class CalculatePane : public QWidget
{
    Q_OBJECT
public:
    enum Tool { MolarMassTool, BalanceTool, ConcentrationTool, GasLawTool, ToolCount };
    // The help page of the first tool (HelpPages); the others follow in the order of Tool.
    static constexpr int FirstHelpPage = 7;

    // The tools follow the state's element names as they change.
    explicit CalculatePane(const ProgramState &state, QWidget *parent = nullptr);

    MolarMassPane *molarMassPane() const { return m_molarMass; }
    BalancePane *balancePane() const { return m_balance; }
    ConcentrationPane *concentrationPane() const { return m_concentration; }
    GasLawPane *gasLawPane() const { return m_gasLaw; }

    void showTool(Tool tool);
    Tool tool() const;

Q_SIGNALS:
    void pageRequested(const QString &path);
    void helpRequested(int helpPage);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QComboBox *m_tools = nullptr;
    QToolButton *m_help = nullptr;
    QStackedWidget *m_stack = nullptr;
    MolarMassPane *m_molarMass = nullptr;
    BalancePane *m_balance = nullptr;
    ConcentrationPane *m_concentration = nullptr;
    GasLawPane *m_gasLaw = nullptr;
};
