/*
 * Puts four calculators in a stack, with a drop-down list and a help button on top, and keeps the
 * three in step. A Tool value serves as the index in the list, the index in the stack and the
 * offset from FirstHelpPage, so all these orders must match the enum. Choices in the list go
 * through showTool(), and page and help requests leave as signals.
 */
#include "ui/calc/calculatepane.h"

#include "core/base/tags.h"
#include "core/store/programstate.h"
#include "ui/calc/balancepane.h"
#include "ui/calc/concentrationpane.h"
#include "ui/calc/gaslawpane.h"
#include "ui/views/designfont.h"
#include "ui/views/molarmasspane.h"
#include "ui/widgets/helpbutton.h"

#include "elementfacts.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

CalculatePane::CalculatePane(const ProgramState &state, QWidget *parent) : QWidget(parent)
{
    // The standard atomic weights of the facts tables, as the molar-mass tool reads them.
    PerElement<double> weights{};
    for (int z = 1; z <= ElementCount; ++z)
        weights[z] = ElementFacts::AtomicWeight[z];
    setObjectName(QStringLiteral("calculatePane"));
    m_tools = new QComboBox(this);
    m_tools->setObjectName(QStringLiteral("cbTool"));
    m_tools->setGeometry(196, 3, 176, 22);
    // Empty items hold the places; retranslateUi() can only set the text of items that exist.
    for (int tool = 0; tool < ToolCount; ++tool)
        m_tools->addItem(QString());
    // The page is worked out at the click, not here, so it fits the tool then shown: GasLawTool,
    // 3, asks for page 10.
    m_help = createHelpButton(
        this, QStringLiteral("sbCalculateHelp"), FirstHelpPage,
        [this](int) { Q_EMIT helpRequested(FirstHelpPage + int(tool())); },
        QT_TRANSLATE_NOOP("HelpButton", "Help on this tool"));
    m_help->setGeometry(376, 2, 24, 24);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("pcCalculate"));
    m_stack->setGeometry(0, 0, 407, 546);
    m_molarMass = new MolarMassPane(state, m_stack);
    m_balance = new BalancePane(weights, state.ElementNames, m_stack);
    m_concentration = new ConcentrationPane(weights, m_stack);
    m_gasLaw = new GasLawPane(weights, m_stack);
    // The order of adding fixes the stack indexes and so must be that of Tool.
    for (QWidget *pane : {static_cast<QWidget *>(m_molarMass), static_cast<QWidget *>(m_balance),
                          static_cast<QWidget *>(m_concentration), static_cast<QWidget *>(m_gasLaw)})
        m_stack->addWidget(pane);
    connect(m_molarMass, &MolarMassPane::pageRequested, this, &CalculatePane::pageRequested);
    connect(&state, &ProgramState::elementNamesChanged, this,
            [this, &state] { m_balance->setElementNames(state.ElementNames); });
    // The list and its help button stand in the top row of every tool, right of its first caption.
    m_tools->raise();
    // Both were made before the stack, which covers the same area from y 0 and would otherwise
    // hide them.
    m_help->raise();
    // The activated signal comes only from the user's choice, so setCurrentIndex() in showTool()
    // does not call back into it.
    connect(m_tools, &QComboBox::activated, this, [this](int index) { showTool(Tool(index)); });

    retranslateUi();
    m_tools->setFont(designFont(m_tools->font()));
    setTabOrder(m_tools, m_help);
}

void CalculatePane::retranslateUi()
{
    m_tools->setItemText(MolarMassTool, tr("Molar mass"));
    m_tools->setItemText(BalanceTool, tr("Balance an equation"));
    m_tools->setItemText(ConcentrationTool, tr("Concentration"));
    m_tools->setItemText(GasLawTool, tr("Gas law"));
    m_tools->setAccessibleName(tr("Calculation tool"));
    m_tools->setToolTip(tr("Choose what to calculate; each tool keeps its entries"));
}

void CalculatePane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_tools)
        retranslateUi();
    QWidget::changeEvent(event);
}

// A value outside the enum, ToolCount included, changes nothing.
void CalculatePane::showTool(Tool tool)
{
    if (tool < 0 || tool >= ToolCount)
        return;
    m_tools->setCurrentIndex(tool);
    m_stack->setCurrentIndex(tool);
    setTag(m_help, FirstHelpPage + int(tool));
}

CalculatePane::Tool CalculatePane::tool() const
{
    return Tool(m_stack->currentIndex());
}
