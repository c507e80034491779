/*
 * Runs the pane that shows element data either as bars or as a plot of one property against
 * another, both in the same rectangle. A choice in the controls leads to chartSelection(), which
 * collects the options, has the graph content worked out and hands it to chart(). That fills the
 * bar series and keeps the content in m_content, where tooltips and clicks later look bars up by
 * index, so the two have to change together. chartIonisation() sends its own content down the same
 * path, and m_propertyGraph records which kind is showing. Clicks that lead to an element end in
 * pageRequested.
 */
#include "ui/views/graphpane.h"

#include "core/assets/iconset.h"
#include "core/base/guardedconnect.h"
#include "core/browser/linkcommand.h"
#include "core/store/programstate.h"
#include "core/views/barseries.h"
#include "ui/views/barchart.h"
#include "ui/views/designfont.h"
#include "ui/views/propertyplotchart.h"
#include "ui/widgets/accessiblename.h"
#include "ui/widgets/helpbutton.h"
#include "ui/widgets/radiogroup.h"
#include "ui/widgets/wrappingcombobox.h"

#include "elementfacts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int HelpPageGraph = 1;

// The plot button's picture: two axes and a line through four points.
QImage plotGlyph(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture is laid out on a grid of 16 units and scaled: at size 32 a unit is 2 pixels and
    // the axis pen 2.4 pixels wide.
    const double unit = size / 16.0;
    // A mid grey that shows on light and dark buttons alike.
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.2 * unit));
    p.drawLine(QPointF(2 * unit, 1.5 * unit), QPointF(2 * unit, 14 * unit));
    p.drawLine(QPointF(2 * unit, 14 * unit), QPointF(14.5 * unit, 14 * unit));
    const QPointF points[] = {
        {4.5 * unit, 10 * unit}, {7.5 * unit, 5 * unit}, {10.5 * unit, 9 * unit}, {13 * unit, 3.5 * unit}};
    p.setPen(QPen(QColor(0xEB, 0x99, 0x3F), 1.2 * unit));
    p.drawPolyline(points, 4);
    // Without this the dots would get an outline in the line's colour. They are drawn last, to lie
    // over the line's corners.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC0, 0x5A, 0x0C));
    for (const QPointF &point : points)
        p.drawEllipse(point, 1.6 * unit, 1.6 * unit);
    return image;
}

} // namespace

// Builds the controls with empty texts and leaves the wording to retranslate() at the end. Nothing
// is charted here; the chart stays empty until a choice is made or a charting method is called.
GraphPane::GraphPane(const ProgramState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("graphPane"));

    m_chart = new BarChart(this);
    m_chart->setGeometry(0, 0, 407, 471);
    m_chart->setBottomAxisTitle(QCoreApplication::translate("GraphPane", "Element - Atomic Number [Symbol]"));
    // The chart asks for a bar's text by index when it needs it, so barText() answers from the
    // content charted last.
    m_chart->setPointText([this](int index) { return barText(index); });
    connect(m_chart, &BarChart::barClicked, this, [this](int index) { guarded([&] { barClicked(index); }); });

    m_plot = new PropertyPlotChart(this);
    m_plot->setGeometry(m_chart->geometry());
    m_plot->setPointName([this](int z) { return elementLabel(z); });
    // Matches the plot button, which starts unchecked; showPlot() swaps the two charts from then
    // on.
    m_plot->hide();
    connect(m_plot, &PropertyPlotChart::pointClicked, this,
            [this](int index) { guarded([&] { plotPointClicked(index); }); });

    m_propertyList = new QComboBox(this);
    m_propertyList->setObjectName(QStringLiteral("cbGraphSelection"));
    setAccessibleLabelTr(m_propertyList, QT_TRANSLATE_NOOP("AccessibleName", "Property"));
    // Makes that many empty entries. retranslate() just rewrites texts by position, so the number
    // of entries is settled here.
    m_propertyList->addItems(QStringList(GraphPropertyCount));
    // The lists and the link command each have their own counts; the build stops if they drift
    // apart.
    static_assert(GraphPropertyCount == LinkCommand::PropertyCount);
    static_assert(ElementFacts::GraphGroupCount == LinkCommand::GroupCount);
    m_propertyList->setGeometry(0, 480, 164, 22);

    m_groupList = new QComboBox(this);
    m_groupList->setObjectName(QStringLiteral("cbGraphRange"));
    setAccessibleLabelTr(m_groupList, QT_TRANSLATE_NOOP("AccessibleName", "Elements charted"));
    // The group list comes from the facts tables under content/ (generated header); group n from 1
    // to 10 charts category n (5 the metalloids, 8 the post-transition metals), then come the
    // periods and the blocks.
    m_groupList->addItems(QStringList(ElementFacts::GraphGroupCount));
    m_groupList->setGeometry(0, 504, 164, 22);
    for (QComboBox *list : {m_propertyList, m_groupList}) {
        list->setCurrentIndex(0);
        // activated comes from the user's choice alone, not from setCurrentIndex(), so code can
        // move the lists without charting at each step.
        connectGuarded(list, &QComboBox::activated, this, [this] { chartSelection(); });
    }

    m_temperatureScale = new RadioGroup(QString(), {QString(), QString()}, this);
    m_temperatureScale->setObjectName(QStringLiteral("rgTemp"));
    m_temperatureScale->setGeometry(168, 473, 76, 56);
    // Item 1 is Kelvin. chartSelection() and plotSelection() read item 0 as Celsius, so the order
    // of the items matters.
    m_temperatureScale->setItemIndex(1);

    m_axisLabels = new RadioGroup(QString(), {QString(), QString()}, this);
    m_axisLabels->setObjectName(QStringLiteral("rgDisplay"));
    m_axisLabels->setGeometry(248, 473, 124, 56);
    m_axisLabels->setItemIndex(0);
    for (RadioGroup *group : {m_temperatureScale, m_axisLabels})
        connectGuarded(group, &RadioGroup::itemClicked, this, [this] { chartSelection(); });

    // The plot of the property (y) against the x list's choice, in place of the bar chart; the x
    // list takes the place of the bar labels' choice, which a plot does not use.
    m_plotButton = new QToolButton(this);
    m_plotButton->setObjectName(QStringLiteral("sbPlot"));
    m_plotButton->setCheckable(true);
    m_plotButton->setAutoRaise(true);
    m_plotButton->setIcon(iconSet(plotGlyph, {16, 24, 32, 48}));
    m_plotButton->setGeometry(378, 505, 25, 25);
    // By the time clicked arrives the button has already toggled, so isChecked() is the new state.
    // setChecked() in showPlot() does not emit clicked and so cannot lead back here.
    connectGuarded(m_plotButton, &QAbstractButton::clicked, this, [this] { showPlot(m_plotButton->isChecked()); });
    m_plotAxisBox = new QGroupBox(this);
    m_plotAxisBox->setObjectName(QStringLiteral("gbPlotX"));
    // The box stands exactly where the bar label choice does; showPlot() shows one of them at a
    // time.
    m_plotAxisBox->setGeometry(m_axisLabels->geometry());
    m_plotAxisBox->hide();
    // Long entries take two lines in the closed list.
    m_plotXList = new WrappingComboBox(m_plotAxisBox);
    m_plotXList->setObjectName(QStringLiteral("cbPlotX"));
    setAccessibleLabelTr(m_plotXList, QT_TRANSLATE_NOOP("AccessibleName", "Plotted against"));
    m_plotXList->addItems(QStringList(int(plotAxes().size())));
    m_plotXList->setCurrentIndex(0);
    // Leaves 4 pixels free on either side: a box 124 wide gives a list 116 wide.
    m_plotXList->setGeometry(4, 19, m_plotAxisBox->width() - 8, 33);
    connectGuarded(m_plotXList, &QComboBox::activated, this, [this] { plotSelection(); });

    QToolButton *help = createHelpButton(this, QStringLiteral("SpeedButton1"), HelpPageGraph,
                                         [this](int page) { Q_EMIT helpRequested(page); });
    help->setGeometry(378, 480, 25, 25);
    // Has to come after the last control is made, since it walks the existing children, and before
    // retranslate(), which measures the list entries in their final font.
    applyDesignFont(this);
    retranslate();
}

// Writes the pane's texts in the current language, at the start and again after each language
// change. Entries are changed in place, so the current choices survive.
void GraphPane::retranslate()
{
    // The position in this list is the property's number: chartSelection() passes the list index
    // on as it is, and the x axis entries below look their names up by it. A new entry must keep
    // the order and fit GraphPropertyCount.
    const QStringList properties = {
        QCoreApplication::translate("GraphPane", "Melting Point"),
        QCoreApplication::translate("GraphPane", "Boiling Point"),
        QCoreApplication::translate("GraphPane", "Atomic Radius"),
        QCoreApplication::translate("GraphPane", "Density"),
        QCoreApplication::translate("GraphPane", "Enthalpy of Fusion"),
        QCoreApplication::translate("GraphPane", "Enthalpy of Vaporisation"),
        // The further facts of the facts tables follow the six fixed entries.
        QCoreApplication::translate("GraphPane", "Electronegativity"),
        QCoreApplication::translate("GraphPane", "Electron Affinity"),
        QCoreApplication::translate("GraphPane", "First Ionisation Energy"),
        QCoreApplication::translate("GraphPane", "Atomic Weight"),
    };
    for (int i = 0; i < properties.size(); ++i)
        m_propertyList->setItemText(i, properties.at(i));
    // The translation tools read the group names from the facts tables (generated source).
    const QList<int> axes = plotAxes();
    for (int i = 0; i < axes.size(); ++i) {
        // An axis is either the atomic number or a property's number; value() gives an empty text
        // for a number beyond the list.
        const QString axis = axes.at(i) == PlotAtomicNumber ? QCoreApplication::translate("GraphPane", "Atomic Number")
                                                            : properties.value(axes.at(i));
        m_plotXList->setItemText(i, axis);
    }
    m_plotAxisBox->setTitle(QCoreApplication::translate("GraphPane", "X axis"));
    m_plotButton->setToolTip(QCoreApplication::translate("GraphPane", "Plot the property against another"));
    m_plotButton->setAccessibleName(QCoreApplication::translate("GraphPane", "Plot"));
    for (int i = 0; i < ElementFacts::GraphGroupCount; ++i)
        m_groupList->setItemText(i, QCoreApplication::translate("GraphPane", ElementFacts::GraphGroupNames[i]));
    // The open lists show their entries whole, wider than the boxes if need be.
    for (QComboBox *list : {m_propertyList, m_groupList, m_plotXList})
        list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 8);

    m_temperatureScale->setTitle(QCoreApplication::translate("GraphPane", "Temperature"));
    m_temperatureScale->item(0)->setText(QCoreApplication::translate("GraphPane", "Celsius"));
    m_temperatureScale->item(1)->setText(QCoreApplication::translate("GraphPane", "Kelvin"));
    m_axisLabels->setTitle(QCoreApplication::translate("GraphPane", "X-Axis label"));
    m_axisLabels->item(0)->setText(QCoreApplication::translate("GraphPane", "Atomic Number"));
    m_axisLabels->item(1)->setText(QCoreApplication::translate("GraphPane", "Symbol"));
}

void GraphPane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Has to run before charting again, though the chart's own titles come with the new
        // content and not from here.
        retranslate();
        // The chart's titles and texts are worked out with the bars: chart them again.
        if (m_charted) {
            // A property graph can be rebuilt from the controls. An ionisation graph cannot, so
            // its element was remembered.
            if (m_propertyGraph)
                chartSelection();
            else
                chartIonisation(m_ionisationElement);
        }
    }
    QWidget::changeEvent(event);
}

// Takes positions in the two lists, counted from 0. Setting them does not chart by itself, so the
// graph is worked out once, with both in place.
void GraphPane::chartProperty(int property, int group)
{
    m_propertyList->setCurrentIndex(property);
    m_groupList->setCurrentIndex(group);
    chartSelection();
}

// Moves the list only; the chart keeps its bars until the next chartSelection().
void GraphPane::selectProperty(int property)
{
    m_propertyList->setCurrentIndex(property);
}

// Reads the controls afresh each time, so callers set them first and then call this. The bars are
// charted even while the plot covers for them, because showPlot(false) merely makes them visible
// again and relies on their being up to date.
void GraphPane::chartSelection()
{
    GraphOptions options;
    options.selection = m_propertyList->currentIndex();
    options.range = m_groupList->currentIndex();
    options.celsius = m_temperatureScale->itemIndex() == 0;
    options.symbolLabels = m_axisLabels->itemIndex() == 1;
    m_propertyGraph = true;
    chart(propertyGraph(m_state.ElementData(), m_state.IonisationEnergies(), options));
    if (isShowingPlot())
        plotSelection();
}

void GraphPane::plotSelection()
{
    PlotOptions options;
    // The list gives a position, which plotAxes() turns into an axis; with no current entry (-1)
    // the atomic number is used.
    options.x = plotAxes().value(m_plotXList->currentIndex(), PlotAtomicNumber);
    options.y = m_propertyList->currentIndex();
    options.range = m_groupList->currentIndex();
    options.celsius = m_temperatureScale->itemIndex() == 0;
    m_plot->setContent(propertyPlot(m_state.ElementData(), m_state.IonisationEnergies(), options));
}

// Keeps the button, the two charts and the two controls that share a place in step. The button is
// set here as well because code calls this too, not just a click.
void GraphPane::showPlot(bool plot)
{
    m_plotButton->setChecked(plot);
    m_plot->setVisible(plot);
    m_chart->setVisible(!plot);
    m_plotAxisBox->setVisible(plot);
    m_axisLabels->setVisible(!plot);
    // chartSelection() skips a plot that is not showing, so its content may be behind the controls
    // and is worked out on opening.
    if (plot)
        plotSelection();
}

bool GraphPane::isShowingPlot() const
{
    // The button holds the state. Asking the plot's visibility would give false whenever the whole
    // pane is hidden.
    return m_plotButton->isChecked();
}

// x is an axis as listed by plotAxes(), not a position in the list; an unknown one changes
// nothing. The content is refreshed even while the plot is hidden, and the plot is not brought up.
void GraphPane::setPlotX(int x)
{
    const auto index = plotAxes().indexOf(x);
    if (index < 0)
        return;
    m_plotXList->setCurrentIndex(int(index));
    plotSelection();
}

const PlotContent &GraphPane::plotContent() const
{
    return m_plot->content();
}

void GraphPane::plotPointClicked(int index)
{
    const PlotContent &content = m_plot->content();
    if (index < 0 || index >= content.points.size())
        return;
    const int z = content.points.at(index).element;
    if (isAtomicNumber(z))
        Q_EMIT pageRequested(m_state.elementPage(z));
}

// Gives "26 Iron (Fe)" for 26, or "26 Fe" when the state has no name for it.
QString GraphPane::elementLabel(int z) const
{
    // The names are indexed only after the number is checked. The reference binds to a temporary,
    // which lives until the end of the method.
    const QString &name = isAtomicNumber(z) ? m_state.ElementNames[z] : QString();
    if (name.isEmpty())
        return QString::number(z) + u' ' + ElementSymbol(z);
    return QString::number(z) + u' ' + name + QStringLiteral(" (") + ElementSymbol(z) + u')';
}

void GraphPane::chartIonisation(int z)
{
    // The ionisation energies are bars only.
    if (isShowingPlot())
        showPlot(false);
    // Turns off opening pages by clicking bars, and with the element below tells changeEvent()
    // what to chart again.
    m_propertyGraph = false;
    m_ionisationElement = z;
    chart(ionisationGraph(m_state.IonisationEnergies(), z));
}

// Adds the bars in the order of content.points, so a bar's index is also its point's index in
// m_content. barText() and barClicked() depend on that.
void GraphPane::chart(const GraphContent &content)
{
    m_chart->Series1->Clear();
    for (const GraphPoint &point : content.points)
        m_chart->Series1->Add(point.value, point.label);
    // Content without a left title leaves the previous one standing.
    if (content.leftTitle)
        m_chart->setLeftAxisTitle(*content.leftTitle);
    m_chart->setBottomAxisTitle(content.bottomTitle);
    m_chart->setEmptyText(content.emptyText);
    m_content = content;
    m_charted = true;
}

BarChart::PointText GraphPane::barText(int index) const
{
    if (index < 0 || index >= m_content.points.size())
        return {};
    const GraphPoint &point = m_content.points.at(index);
    BarChart::PointText text;
    text.label = elementLabel(point.element);
    // The bars of an ionisation graph may share one element, so the bar's own label is added to
    // tell them apart.
    if (point.ionisation > 0)
        text.label += u' ' + point.label;
    // A ready-made text is used whole: neither the unit nor the estimated mark is added to it.
    if (!point.valueText.isEmpty()) {
        text.value = point.valueText;
        return text;
    }
    // Fifteen significant digits keep a decimal value as it was written, without binary rounding
    // noise. A value of 1234.5 with unit K, marked as estimated, reads "1234.5 K (estimated)".
    text.value = QString::number(point.value, 'g', 15);
    if (!m_content.unit.isEmpty())
        text.value += u' ' + m_content.unit;
    if (point.estimated)
        text.value += QStringLiteral(" (") + QCoreApplication::translate("GraphPane", "estimated") + u')';
    return text;
}

void GraphPane::barClicked(int index)
{
    // The bars of a property graph open their element's page.
    if (!m_propertyGraph || index < 0 || index >= m_content.points.size())
        return;
    // The bar's index is a position within the charted group, so the atomic number has to come
    // from the point.
    const int z = m_content.points.at(index).element;
    if (isAtomicNumber(z))
        Q_EMIT pageRequested(m_state.elementPage(z));
}
