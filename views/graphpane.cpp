#include "views/graphpane.h"

#include "app/errors.h"
#include "app/helpbutton.h"
#include "app/main_mini.h"
#include "app/tags.h"
#include "browser/htmlview.h"
#include "views/barchart.h"
#include "views/barseries.h"
#include "views/designfont.h"
#include "views/radiogroup.h"

#include "elementfacts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QToolButton>

TGraphPane::TGraphPane(TfrmMain &main, QWidget *parent) : QWidget(parent), m_main(main)
{
    setObjectName(QStringLiteral("graphPane"));

    graphMain = new TBarChart(this);
    graphMain->setGeometry(0, 0, 407, 471);
    graphMain->setBottomAxisTitle(QStringLiteral("Element - Atomic Number [Symbol]"));
    graphMain->setToolTipText([this](int index) { return barToolTip(index); });
    connect(graphMain, &TBarChart::barClicked, this, [this](int index) { guarded([&] { barClicked(index); }); });

    cbGraphSelection = new QComboBox(this);
    cbGraphSelection->setObjectName(QStringLiteral("cbGraphSelection"));
    cbGraphSelection->addItems({QStringLiteral("Melting Point"), QStringLiteral("Boiling Point"),
                                QStringLiteral("Atomic Radius"), QStringLiteral("Density"),
                                QStringLiteral("Enthalpy of Fusion"), QStringLiteral("Enthalpy of Vaporisation")});
    cbGraphSelection->setGeometry(0, 480, 164, 22);

    cbGraphRange = new QComboBox(this);
    cbGraphRange->setObjectName(QStringLiteral("cbGraphRange"));
    // The group list comes from the facts tables under content/ (generated header); group n from 1
    // on charts category n: 5 the metalloids, 8 the post-transition metals.
    for (const char *groupName : ElementFacts::GraphGroupNames)
        cbGraphRange->addItem(QString::fromLatin1(groupName));
    cbGraphRange->setGeometry(0, 504, 164, 22);
    for (QComboBox *list : {cbGraphSelection, cbGraphRange}) {
        list->setCurrentIndex(0);
        connect(list, &QComboBox::activated, this, [this] { guarded([this] { cbGraphSelectionChange(); }); });
    }

    rgTemp =
        new TRadioGroup(QStringLiteral("Temperature"), {QStringLiteral("Celsius"), QStringLiteral("Kelvin")}, this);
    rgTemp->setObjectName(QStringLiteral("rgTemp"));
    rgTemp->setGeometry(168, 473, 76, 56);
    rgTemp->setItemIndex(1);

    rgDisplay = new TRadioGroup(QStringLiteral("X-Axis label"),
                                {QStringLiteral("Atomic Number"), QStringLiteral("Symbol")}, this);
    rgDisplay->setObjectName(QStringLiteral("rgDisplay"));
    rgDisplay->setGeometry(248, 473, 124, 56);
    rgDisplay->setItemIndex(0);
    for (TRadioGroup *group : {rgTemp, rgDisplay})
        connect(group, &TRadioGroup::itemClicked, this, [this] { guarded([this] { cbGraphSelectionChange(); }); });

    SpeedButton1 =
        createHelpButton(this, QStringLiteral("SpeedButton1"), 1, [this](int page) { m_main.openHelpPage(page); });
    SpeedButton1->setGeometry(378, 480, 25, 25);
    applyDesignFont(this);
}

void TGraphPane::cbGraphSelectionChange()
{
    GraphOptions options;
    options.selection = cbGraphSelection->currentIndex();
    options.range = cbGraphRange->currentIndex();
    options.celsius = rgTemp->ItemIndex() == 0;
    options.symbolLabels = rgDisplay->ItemIndex() == 1;
    m_propertyGraph = true;
    chart(propertyGraph(m_main.state().ElementData(), options));
}

void TGraphPane::BuildIonisationGraph(int atomicNumber)
{
    m_propertyGraph = false;
    chart(ionisationGraph(m_main.state().IonisationEnergies(), atomicNumber));
}

void TGraphPane::chart(const GraphContent &content)
{
    graphMain->Series1->Clear();
    for (const GraphPoint &point : content.points)
        graphMain->Series1->Add(point.value, point.label);
    if (content.leftTitle)
        graphMain->setLeftAxisTitle(*content.leftTitle);
    graphMain->setBottomAxisTitle(content.bottomTitle);
    m_content = content;
}

QString TGraphPane::barToolTip(int index) const
{
    if (index < 0 || index >= m_content.points.size())
        return QString();
    const GraphPoint &point = m_content.points.at(index);
    const ProgramState &state = m_main.state();
    const QString &name = isAtomicNumber(point.element) ? state.ElementNames[point.element] : QString();
    QString text = QString::number(point.element) + u' ';
    if (!name.isEmpty())
        text += name + QStringLiteral(" (") + ElementSymbol(point.element) + u')';
    else
        text += ElementSymbol(point.element);
    if (point.ionisation > 0)
        text += u' ' + point.label;
    text += QStringLiteral(": ") + QString::number(point.value, 'g', 15);
    if (!m_content.unit.isEmpty())
        text += u' ' + m_content.unit;
    return text;
}

void TGraphPane::barClicked(int index)
{
    // The bars of a property graph open their element's page.
    if (!m_propertyGraph || index < 0 || index >= m_content.points.size())
        return;
    const int z = m_content.points.at(index).element;
    if (isAtomicNumber(z))
        m_main.wbMain->Navigate(m_main.state().elementPage(z));
}
