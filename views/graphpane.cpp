#include "views/graphpane.h"

#include "app/accessiblename.h"
#include "app/guardedconnect.h"
#include "app/helpbutton.h"
#include "browser/linkcommand.h"
#include "store/programstate.h"
#include "views/barchart.h"
#include "views/barseries.h"
#include "views/designfont.h"
#include "views/radiogroup.h"

#include "elementfacts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QToolButton>

namespace {

constexpr int HelpPageGraph = 1;

} // namespace

GraphPane::GraphPane(const ProgramState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("graphPane"));

    m_chart = new BarChart(this);
    m_chart->setGeometry(0, 0, 407, 471);
    m_chart->setBottomAxisTitle(QStringLiteral("Element - Atomic Number [Symbol]"));
    m_chart->setToolTipText([this](int index) { return barToolTip(index); });
    connect(m_chart, &BarChart::barClicked, this, [this](int index) { guarded([&] { barClicked(index); }); });

    m_propertyList = new QComboBox(this);
    m_propertyList->setObjectName(QStringLiteral("cbGraphSelection"));
    setAccessibleNameTr(m_propertyList, QT_TRANSLATE_NOOP("AccessibleName", "Property"));
    m_propertyList->addItems({QStringLiteral("Melting Point"), QStringLiteral("Boiling Point"),
                              QStringLiteral("Atomic Radius"), QStringLiteral("Density"),
                              QStringLiteral("Enthalpy of Fusion"), QStringLiteral("Enthalpy of Vaporisation")});
    // The further facts of the facts tables follow the six fixed entries.
    m_propertyList->addItems({QCoreApplication::translate("GraphPane", "Electronegativity"),
                              QCoreApplication::translate("GraphPane", "Electron Affinity"),
                              QCoreApplication::translate("GraphPane", "First Ionisation Energy"),
                              QCoreApplication::translate("GraphPane", "Atomic Weight")});
    static_assert(GraphPropertyCount == LinkCommand::PropertyCount);
    static_assert(ElementFacts::GraphGroupCount == LinkCommand::GroupCount);
    m_propertyList->setGeometry(0, 480, 164, 22);

    m_groupList = new QComboBox(this);
    m_groupList->setObjectName(QStringLiteral("cbGraphRange"));
    setAccessibleNameTr(m_groupList, QT_TRANSLATE_NOOP("AccessibleName", "Elements charted"));
    // The group list comes from the facts tables under content/ (generated header); group n from 1
    // to 10 charts category n (5 the metalloids, 8 the post-transition metals), then come the
    // periods and the blocks.
    for (const char *groupName : ElementFacts::GraphGroupNames)
        m_groupList->addItem(QString::fromLatin1(groupName));
    m_groupList->setGeometry(0, 504, 164, 22);
    for (QComboBox *list : {m_propertyList, m_groupList}) {
        list->setCurrentIndex(0);
        connectGuarded(list, &QComboBox::activated, this, [this] { chartSelection(); });
    }

    m_temperatureScale =
        new RadioGroup(QStringLiteral("Temperature"), {QStringLiteral("Celsius"), QStringLiteral("Kelvin")}, this);
    m_temperatureScale->setObjectName(QStringLiteral("rgTemp"));
    m_temperatureScale->setGeometry(168, 473, 76, 56);
    m_temperatureScale->setItemIndex(1);

    m_axisLabels = new RadioGroup(QStringLiteral("X-Axis label"),
                                  {QStringLiteral("Atomic Number"), QStringLiteral("Symbol")}, this);
    m_axisLabels->setObjectName(QStringLiteral("rgDisplay"));
    m_axisLabels->setGeometry(248, 473, 124, 56);
    m_axisLabels->setItemIndex(0);
    for (RadioGroup *group : {m_temperatureScale, m_axisLabels})
        connectGuarded(group, &RadioGroup::itemClicked, this, [this] { chartSelection(); });

    QToolButton *help = createHelpButton(this, QStringLiteral("SpeedButton1"), HelpPageGraph,
                                         [this](int page) { Q_EMIT helpRequested(page); });
    help->setGeometry(378, 480, 25, 25);
    applyDesignFont(this);
}

void GraphPane::chartProperty(int property, int group)
{
    m_propertyList->setCurrentIndex(property);
    m_groupList->setCurrentIndex(group);
    chartSelection();
}

void GraphPane::selectProperty(int property)
{
    m_propertyList->setCurrentIndex(property);
}

void GraphPane::chartSelection()
{
    GraphOptions options;
    options.selection = m_propertyList->currentIndex();
    options.range = m_groupList->currentIndex();
    options.celsius = m_temperatureScale->itemIndex() == 0;
    options.symbolLabels = m_axisLabels->itemIndex() == 1;
    m_propertyGraph = true;
    chart(propertyGraph(m_state.ElementData(), m_state.IonisationEnergies(), options));
}

void GraphPane::chartIonisation(int z)
{
    m_propertyGraph = false;
    chart(ionisationGraph(m_state.IonisationEnergies(), z));
}

void GraphPane::chart(const GraphContent &content)
{
    m_chart->Series1->Clear();
    for (const GraphPoint &point : content.points)
        m_chart->Series1->Add(point.value, point.label);
    if (content.leftTitle)
        m_chart->setLeftAxisTitle(*content.leftTitle);
    m_chart->setBottomAxisTitle(content.bottomTitle);
    m_chart->setEmptyText(content.emptyText);
    m_content = content;
}

QString GraphPane::barToolTip(int index) const
{
    if (index < 0 || index >= m_content.points.size())
        return QString();
    const GraphPoint &point = m_content.points.at(index);
    const QString &name = isAtomicNumber(point.element) ? m_state.ElementNames[point.element] : QString();
    QString text = QString::number(point.element) + u' ';
    if (!name.isEmpty())
        text += name + QStringLiteral(" (") + ElementSymbol(point.element) + u')';
    else
        text += ElementSymbol(point.element);
    if (point.ionisation > 0)
        text += u' ' + point.label;
    if (!point.valueText.isEmpty())
        return text + QStringLiteral(": ") + point.valueText;
    text += QStringLiteral(": ") + QString::number(point.value, 'g', 15);
    if (!m_content.unit.isEmpty())
        text += u' ' + m_content.unit;
    if (point.estimated)
        text += QStringLiteral(" (") + QCoreApplication::translate("GraphPane", "estimated") + u')';
    return text;
}

void GraphPane::barClicked(int index)
{
    // The bars of a property graph open their element's page.
    if (!m_propertyGraph || index < 0 || index >= m_content.points.size())
        return;
    const int z = m_content.points.at(index).element;
    if (isAtomicNumber(z))
        Q_EMIT pageRequested(m_state.elementPage(z));
}
