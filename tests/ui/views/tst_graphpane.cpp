/*
 * Checks bar charts of element data on two levels: the functions propertyGraph() and
 * ionisationGraph(), fed with tables made up here, and the graph pane inside a real main window.
 * The fixture values encode the atomic number, for instance 1000 + z for the melting point, so a
 * bar of the wrong element shows as a wrong number. Each window test creates the reporter, the
 * folder and then the window as locals, so the window is destroyed first. Charts are chosen
 * through the lists and radio groups, through links followed in the browser view, or by direct
 * calls. The language test alone runs on the shipped data.
 */
#include "app/mainwindow.h"
#include "core/base/conversions.h"
#include "core/table/categories.h"
#include "core/views/barseries.h"
#include "core/views/graphcontent.h"
#include "support/factstable.h"
#include "support/testsupport.h"
#include "ui/browser/htmlview.h"
#include "ui/views/barchart.h"
#include "ui/views/graphpane.h"
#include "ui/widgets/controlbyname.h"
#include "ui/widgets/radiogroup.h"
#include "viewfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

// There is no per-test setup: each test that needs a window builds its own, so nothing chosen in
// one chart carries over to the next test.
class TestGraphPane : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void categories_data();
    void categories();
    void propertyGraphs_data();
    void propertyGraphs();
    void factGraphs_data();
    void factGraphs();
    void ionisationGraphs_data();
    void ionisationGraphs();
    void controlsAsDesigned();
    void startsWithMeltingPoints();
    void controlsRedrawTheChart();
    void ionisationChartAndTheWayBack();
    void barClickOpensElementPage();
    void barToolTipNamesElementAndValue();
    void chartReadsAsTable();
    void emptyChartTellsScreenReaders_data();
    void emptyChartTellsScreenReaders();
    void chartLook();
    void emptyChartSaysWhy_data();
    void emptyChartSaysWhy();
    void barsStandApart();
    void tallestBarStopsShortOfTheFrame_data();
    void tallestBarStopsShortOfTheFrame();
    void labelsStayLevel_data();
    void labelsStayLevel();
    void savesPointsAsCsv();
    void saveErrorsAreReported();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
};

namespace {

// Builds the table for the tests without a window. Each value tells its element: iron melts at
// 1026, boils at 2026 and has a radius of 126.
ElementDataTable viewTable()
{
    ElementDataTable table;
    for (int z = 1; z <= ElementCount; ++z) {
        // Nitrogen gets 0, the mark for an unknown value, so that the tests can follow how a gap
        // is charted.
        table.MeltingPoint[z] = z == 7 ? 0 : 1000 + z;
        table.BoilingPoint[z] = 2000 + z;
        table.Radius[AtomicRadiusKind][z] = 100 + z;
        // Integer division: elements 1 to 9 get 0, elements 10 to 19 get 1. The density row below
        // expects these steps.
        table.Density[z] = z / 10;
    }
    return table;
}

QStringList labelsOf(const QList<GraphPoint> &points)
{
    QStringList labels;
    for (const GraphPoint &p : points)
        labels.append(p.label);
    return labels;
}

QList<int> elementsOf(const QList<GraphPoint> &points)
{
    QList<int> elements;
    for (const GraphPoint &p : points)
        elements.append(p.element);
    return elements;
}

// Both ends are included, so span(57, 71) gives 15 numbers.
QList<int> span(int first, int last)
{
    QList<int> numbers;
    for (int z = first; z <= last; ++z)
        numbers.append(z);
    return numbers;
}

// Reads the labels from the series the chart draws, not from the content computed for it, so it
// also proves that the content has arrived there.
QStringList chartLabels(const BarChart *chart)
{
    QStringList labels;
    for (const BarSeries::Point &p : chart->Series1->points())
        labels.append(p.label);
    return labels;
}

// Picks item index of a drop-down list as the user does.
void pick(QComboBox *list, int index)
{
    // A change of index from code does not send activated(), the signal Qt keeps for the user's
    // own choice, so it follows by hand.
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

void clickItem(RadioGroup *group, int index)
{
    QTest::mouseClick(group->item(index), Qt::LeftButton);
}

} // namespace

void TestGraphPane::initTestCase()
{
    isolateUserConfig();
}

void TestGraphPane::categories_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QList<int>>("members");
    // 10 + 10 + 9 = 29 elements. Lutetium (71) and lawrencium (103) count as lanthanide and
    // actinide, and the elements from 104 on have a category of their own. The rows together hold
    // each of the 118 elements once.
    QTest::newRow("transition metals") << 1 << span(21, 30) + span(39, 48) + span(72, 80);
    QTest::newRow("alkali earth metals") << 2 << QList<int>{4, 12, 20, 38, 56, 88};
    QTest::newRow("halogens") << 3 << QList<int>{9, 17, 35, 53, 85};
    QTest::newRow("non-metals") << 4 << QList<int>{1, 6, 7, 8, 15, 16, 34};
    QTest::newRow("metalloids") << 5 << QList<int>{5, 14, 32, 33, 51, 52, 84};
    QTest::newRow("noble gases") << 6 << QList<int>{2, 10, 18, 36, 54, 86};
    QTest::newRow("alkali metals") << 7 << QList<int>{3, 11, 19, 37, 55, 87};
    QTest::newRow("post-transition metals") << 8 << QList<int>{13, 31, 49, 50, 81, 82, 83};
    QTest::newRow("lanthanides") << 9 << span(57, 71);
    QTest::newRow("actinides") << 10 << span(89, 103);
    QTest::newRow("from 104") << 11 << span(104, 118);
    // Category 0 is the answer for numbers that are no element, so no atomic number may be found
    // in it.
    QTest::newRow("outside the table") << 0 << QList<int>{};
}

void TestGraphPane::categories()
{
    QFETCH(int, category);
    QFETCH(QList<int>, members);
    QList<int> found;
    // Runs past both ends of the table on purpose: the category must also be answered for numbers
    // such as -1 and 120.
    for (int z = -1; z <= 120; ++z)
        if (ElementCategory(z) == category && isAtomicNumber(z))
            found.append(z);
    QCOMPARE(found, members);
    QCOMPARE(ElementCategory(0), 0);
    QCOMPARE(ElementCategory(119), 0);
}

void TestGraphPane::propertyGraphs_data()
{
    // Selection and range are the positions in the pane's two lists. For ranges 1 to 10 the
    // position is also the element category.
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<bool>("symbols");
    QTest::addColumn<QList<int>>("elements");
    QTest::addColumn<QStringList>("labels"); // empty: every label empty
    QTest::addColumn<QString>("leftTitle");  // "-": left as it was
    QTest::addColumn<QList<double>>("firstValues");

    // Over all elements the chart stops at 103 and the bars carry no labels. The seventh value is
    // nitrogen's unknown 0.
    QTest::newRow("melting, all, kelvin")
        << 0 << 0 << false << false << span(1, 103) << QStringList() << "Melting Point (K)"
        << QList<double>{1001, 1002, 1003, 1004, 1005, 1006, 0, 1008};
    // The conversion takes 273 off: 1001 K becomes 728. The unknown value must stay 0 and not turn
    // into -273.
    QTest::newRow("melting, all, celsius keeps unknown at 0")
        << 0 << 0 << true << false << span(1, 103) << QStringList() << "Melting Point ('C)"
        << QList<double>{728, 729, 730, 731, 732, 733, 0, 735};
    // A short range is labelled with number and symbol together, whatever the label choice says;
    // the next row has the other choice and expects the same labels.
    QTest::newRow("boiling, halogens") << 1 << 3 << false << true << QList<int>{9, 17, 35, 53, 85}
                                       << QStringList{"9 [F]", "17 [Cl]", "35 [Br]", "53 [I]", "85 [At]"}
                                       << "Boiling Point (K)" << QList<double>{2009, 2017, 2035, 2053, 2085};
    // 2009 - 273 = 1736. Only the values listed are compared, here the first two of five.
    QTest::newRow("boiling, halogens, celsius") << 1 << 3 << true << false << QList<int>{9, 17, 35, 53, 85}
                                                << QStringList{"9 [F]", "17 [Cl]", "35 [Br]", "53 [I]", "85 [At]"}
                                                << "Boiling Point ('C)" << QList<double>{1736, 1744};
    // With 15 bars the label choice takes effect: symbols in this row, bare numbers in the next.
    QTest::newRow("lanthanides by symbol")
        << 0 << 9 << false << true << span(57, 71)
        << QStringList{"La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu"}
        << "Melting Point (K)" << QList<double>{1057};
    QTest::newRow("lanthanides by number")
        << 0 << 9 << false << false << span(57, 71)
        << QStringList{"57", "58", "59", "60", "61", "62", "63", "64", "65", "66", "67", "68", "69", "70", "71"}
        << "Melting Point (K)" << QList<double>{1057};
    QTest::newRow("alkali metals ignore the label choice")
        << 2 << 7 << false << true << QList<int>{3, 11, 19, 37, 55, 87}
        << QStringList{"3 [Li]", "11 [Na]", "19 [K]", "37 [Rb]", "55 [Cs]", "87 [Fr]"} << "Atomic Radius (pm)"
        << QList<double>{103, 111};
    // Neither option matters here: a radius has no temperature unit, and the chart over all
    // elements has no labels.
    QTest::newRow("atomic radius, all, symbols: no labels")
        << 2 << 0 << true << true << span(1, 103) << QStringList() << "Atomic Radius (pm)" << QList<double>{101, 102};
    QTest::newRow("density, all") << 3 << 0 << false << false << span(1, 103) << QStringList() << "g/cm^3"
                                  << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    // Density has no chart over a single group. The list of points is empty, yet the axis title is
    // still set.
    QTest::newRow("density with a range charts nothing")
        << 3 << 3 << false << false << QList<int>{} << QStringList() << "g/cm^3" << QList<double>{};
    // The enthalpies give neither points nor a left title; the missing title tells the chart to
    // keep the one it has.
    QTest::newRow("enthalpy of fusion") << 4 << 0 << false << false << QList<int>{} << QStringList() << "-"
                                        << QList<double>{};
    QTest::newRow("enthalpy of vaporisation")
        << 5 << 1 << false << false << QList<int>{} << QStringList() << "-" << QList<double>{};
    // -1 is the index of a list with nothing selected. Without a range the title still follows the
    // property; without a property there is none.
    QTest::newRow("no range selected") << 0 << -1 << false << false << QList<int>{} << QStringList()
                                       << "Melting Point (K)" << QList<double>{};
    QTest::newRow("no property selected")
        << -1 << 0 << false << false << QList<int>{} << QStringList() << "-" << QList<double>{};
}

void TestGraphPane::propertyGraphs()
{
    QFETCH(int, selection);
    QFETCH(int, range);
    QFETCH(bool, celsius);
    QFETCH(bool, symbols);
    QFETCH(QList<int>, elements);
    QFETCH(QStringList, labels);
    QFETCH(QString, leftTitle);
    QFETCH(QList<double>, firstValues);

    const GraphContent content = propertyGraph(viewTable(), GraphOptions{selection, range, celsius, symbols});
    QCOMPARE(elementsOf(content.points), elements);
    // An empty list in a row stands for one empty label per expected element, so the number of
    // labels is checked as well.
    if (labels.isEmpty())
        labels = QStringList(elements.size(), QString());
    QCOMPARE(labelsOf(content.points), labels);
    // "-" stands for a missing title, which keeps it apart from a title that is an empty text.
    QCOMPARE(content.leftTitle.value_or(QStringLiteral("-")), leftTitle);
    QCOMPARE(content.bottomTitle, QStringLiteral("Element - Atomic Number [Symbol]"));
    // Compares only as many values as the row lists. The elements were compared before, so the
    // points reached here exist.
    for (int i = 0; i < firstValues.size(); ++i)
        QCOMPARE(content.points.at(i).value, firstValues.at(i));
}

void TestGraphPane::factGraphs_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("column"); // of content/elements.csv; empty: first ionisation energies
    QTest::addColumn<QList<int>>("elements");
    QTest::addColumn<QStringList>("labels"); // empty: every label empty
    QTest::addColumn<QString>("leftTitle");

    // Collects the expected elements from the facts by comparing a column as text, up to the last
    // element the charts take in.
    const auto where = [](const QString &column, const QString &value) {
        const PerElement<QString> texts = FactsTable::column(column);
        QList<int> elements;
        for (int z = 1; z <= GraphLastElement; ++z) {
            if (texts[z] == value)
                elements.append(z);
        }
        return elements;
    };
    // Range 12 is period 2: the periods follow the ten categories, so period n is at 10 + n, and
    // the blocks s, p, d and f at 18 to 21.
    QTest::newRow("electronegativity across period 2")
        << 6 << 12 << "electronegativity_pauling" << span(3, 10)
        << QStringList{"3 [Li]", "4 [Be]", "5 [B]", "6 [C]", "7 [N]", "8 [O]", "9 [F]", "10 [Ne]"}
        << "Electronegativity (Pauling scale)";
    QTest::newRow("electron affinity of the halogens")
        << 7 << 3 << "electron_affinity_kJ_mol" << QList<int>{9, 17, 35, 53, 85}
        << QStringList{"9 [F]", "17 [Cl]", "35 [Br]", "53 [I]", "85 [At]"} << "Electron Affinity (kJ/mol)";
    // The column is empty because these energies come from the ionisation table built in the test
    // and not from the facts.
    QTest::newRow("first ionisation energy, all")
        << 8 << 0 << "" << span(1, 103) << QStringList() << "First Ionisation Energy (kJ/mol)";
    QTest::newRow("atomic weight of period 6 by number")
        << 9 << 16 << "atomic_mass" << where("period", "6") << QStringList() << "Atomic Weight (u)";
    QTest::newRow("atomic weight of the f-block")
        << 9 << 21 << "atomic_mass" << where("block", "f") << QStringList() << "Atomic Weight (u)";
    QTest::newRow("melting points of the s-block")
        << 0 << 18 << "" << where("block", "s") << QStringList() << "Melting Point (K)";
}

void TestGraphPane::factGraphs()
{
    QFETCH(int, selection);
    QFETCH(int, group);
    QFETCH(QString, column);
    QFETCH(QList<int>, elements);
    QFETCH(QStringList, labels);
    QFETCH(QString, leftTitle);

    IonisationTable ionisation{};
    // Beryllium's first energy is left at 0, unknown; the others are 500 + z.
    for (int z = 1; z <= ElementCount; ++z)
        ionisation[z][0] = z == 4 ? 0 : 500 + z;
    const GraphContent content = propertyGraph(viewTable(), ionisation, GraphOptions{selection, group, false, false});
    QCOMPARE(elementsOf(content.points), elements);
    // Rows without labels check only the first one: empty over all elements, otherwise the bare
    // number, such as 55 for period 6.
    if (!labels.isEmpty())
        QCOMPARE(labelsOf(content.points), labels);
    else
        QCOMPARE(content.points.value(0).label, group == 0 ? QString() : QString::number(elements.value(0)));
    QCOMPARE(content.leftTitle.value_or(QStringLiteral("-")), leftTitle);

    // The older properties take their values from the data table, which propertyGraphs() already
    // checks; here only their choice of elements matters.
    if (selection < 6)
        return;
    const PerElement<QString> facts = column.isEmpty() ? PerElement<QString>{} : FactsTable::column(column);
    const PerElement<QString> massSources = FactsTable::column(QStringLiteral("atomic_mass_src"));
    for (const GraphPoint &point : content.points) {
        const int z = point.element;
        if (selection == 8) {
            // An unknown energy is a bar of height 0 the tooltip calls unknown.
            QCOMPARE(point.value, double(ionisation[z][0]));
            // A point carries a text of its own only where the number would not tell the truth,
            // here for beryllium alone.
            QCOMPARE(point.valueText.isEmpty(), z != 4);
        } else {
            // "<0" (no stable negative ion) and unknown values are bars of height 0 with a text;
            // a mass number in place of an atomic weight is written in brackets.
            const QString &text = facts[z];
            // An empty text also converts to 0, so unknown values need no case of their own.
            QCOMPARE(point.value, text == u"<0" ? 0.0 : text.toDouble());
            // Plain means that the number speaks for itself. For atomic weights the source column
            // decides; for the other properties a value must be present and not "<0".
            const bool plain = selection == 9 ? massSources[z] != u"neutron_isotope" : !text.isEmpty() && text != u"<0";
            QCOMPARE(point.valueText.isEmpty(), plain);
            // A mass number of 223 has to begin as "[223]"; an explanation may follow it.
            if (selection == 9 && !plain)
                QVERIFY(point.valueText.startsWith(u'[' + text + u']'));
        }
    }
}

void TestGraphPane::ionisationGraphs_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<double>>("values");
    QTest::newRow("three energies") << 5 << QStringList{"->M1+", "->M2+", "->M3+"} << QList<double>{800, 2427, 3660};
    // The second energy is 0, unknown, and gets no bar. The third keeps its own label ->M3+ and
    // does not move up to ->M2+.
    QTest::newRow("a gap closes up") << 6 << QStringList{"->M1+", "->M3+"} << QList<double>{1086, 4620};
    QTest::newRow("ten energies") << 26 << QStringList{"->M1+", "->M2+", "->M3+", "->M4+", "->M5+",
                                                       "->M6+", "->M7+", "->M8+", "->M9+", "->M10+"}
                                  << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The last element of the table, to show that the upper bound is included.
    QTest::newRow("element 118") << 118 << QStringList{"->M1+"} << QList<double>{839};
    QTest::newRow("none known") << 1 << QStringList{} << QList<double>{};
    // This row and the next two lie outside the table. They must give an empty chart and never be
    // used as an index.
    QTest::newRow("number 0") << 0 << QStringList{} << QList<double>{};
    QTest::newRow("number 119") << 119 << QStringList{} << QList<double>{};
    QTest::newRow("negative number") << -4 << QStringList{} << QList<double>{};
}

void TestGraphPane::ionisationGraphs()
{
    QFETCH(int, z);
    QFETCH(QStringList, labels);
    QFETCH(QList<double>, values);
    // Value-initialised, so each energy not set below is 0 and counts as unknown.
    IonisationTable energies{};
    energies[5] = {800, 2427, 3660};
    energies[6] = {1086, 0, 4620};
    energies[26] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    energies[118] = {839};

    const GraphContent content = ionisationGraph(energies, z);
    QCOMPARE(labelsOf(content.points), labels);
    QList<double> found;
    for (const GraphPoint &p : content.points)
        found.append(p.value);
    QCOMPARE(found, values);
    // The titles are there even when no bar is, as in the rows without energies.
    QCOMPARE(content.leftTitle.value_or(QString()), QStringLiteral("Ionisation Energy (kJ/mol)"));
    QCOMPARE(content.bottomTitle, QStringLiteral("Transition"));
}

void TestGraphPane::controlsAsDesigned()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    GraphPane *pane = window.graphPane();

    auto itemsOf = [](const QComboBox *list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->itemText(i));
        return items;
    };
    // The order matters beyond the looks: the position is the selection number used in
    // GraphOptions and in links, where graph:03-10 means density over the actinides.
    QCOMPARE(itemsOf(pane->findChild<QComboBox *>("cbGraphSelection")),
             QStringList({"Melting Point", "Boiling Point", "Atomic Radius", "Density", "Enthalpy of Fusion",
                          "Enthalpy of Vaporisation", "Electronegativity", "Electron Affinity",
                          "First Ionisation Energy", "Atomic Weight"}));
    // Item 5 (category 5: B, Si, Ge, As, Sb, Te, Po) is the metalloids, item 8 the metals.
    QCOMPARE(itemsOf(pane->findChild<QComboBox *>("cbGraphRange")),
             QStringList({"All (up to 103)", "Transition Metals", "Alkali Earth Metals",
                          "Halogens",        "Non-Metals",        "Metalloids",
                          "Noble Gases",     "Alkali Metals",     "Metals",
                          "Lanthanides",     "Actinides",         "Period 1",
                          "Period 2",        "Period 3",          "Period 4",
                          "Period 5",        "Period 6",          "Period 7",
                          "s-block",         "p-block",           "d-block",
                          "f-block"}));
    QCOMPARE(pane->findChild<QComboBox *>("cbGraphSelection")->currentIndex(), 0);
    QCOMPARE(pane->findChild<QComboBox *>("cbGraphRange")->currentIndex(), 0);
    QCOMPARE(pane->findChild<RadioGroup *>("rgTemp")->title(), QStringLiteral("Temperature"));
    QCOMPARE(pane->findChild<RadioGroup *>("rgTemp")->item(0)->text(), QStringLiteral("Celsius"));
    QCOMPARE(pane->findChild<RadioGroup *>("rgTemp")->item(1)->text(), QStringLiteral("Kelvin"));
    // Kelvin, the second item, is the choice at the start, so a test that wants Celsius clicks
    // item 0.
    QCOMPARE(pane->findChild<RadioGroup *>("rgTemp")->itemIndex(), 1);
    QCOMPARE(pane->findChild<RadioGroup *>("rgDisplay")->title(), QStringLiteral("X-Axis label"));
    QCOMPARE(pane->findChild<RadioGroup *>("rgDisplay")->item(0)->text(), QStringLiteral("Atomic Number"));
    QCOMPARE(pane->findChild<RadioGroup *>("rgDisplay")->item(1)->text(), QStringLiteral("Symbol"));
    QCOMPARE(pane->findChild<RadioGroup *>("rgDisplay")->itemIndex(), 0);
    // The size of the chart is also that of the picture it saves, which savesPointsAsCsv() checks.
    QCOMPARE(pane->findChild<BarChart *>("graphMain")->geometry(), QRect(0, 0, 407, 471));
    QCOMPARE(pane->findChild<BarChart *>("graphMain")->objectName(), QStringLiteral("graphMain"));
    QCOMPARE(pane->findChild<BarChart *>("graphMain")->Series1->objectName(), QStringLiteral("Series1"));
    QCOMPARE(pane->findChild<QComboBox *>("cbGraphSelection")->geometry().topLeft(), QPoint(0, 480));
    QCOMPARE(pane->findChild<QComboBox *>("cbGraphRange")->geometry().topLeft(), QPoint(0, 504));

    // Every fixed text fits its control.
    for (QComboBox *list :
         {pane->findChild<QComboBox *>("cbGraphSelection"), pane->findChild<QComboBox *>("cbGraphRange")}) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        // The style is asked for the part of the box that holds the text, leaving out the arrow
        // button, so the limit is the width really free.
        const QRect field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        for (const QString &item : itemsOf(list))
            QVERIFY2(list->fontMetrics().horizontalAdvance(item) <= field.width(), qPrintable(item));
    }
    // Each item must fit inside its group with 6 pixels to spare.
    for (RadioGroup *group : {pane->findChild<RadioGroup *>("rgTemp"), pane->findChild<RadioGroup *>("rgDisplay")})
        for (int i = 0; i < 2; ++i)
            QVERIFY2(group->item(i)->sizeHint().width() <= group->contentsRect().width() - 6,
                     qPrintable(group->item(i)->text()));
    QVERIFY(reporter.errors.isEmpty());
}

void TestGraphPane::startsWithMeltingPoints()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    BarChart *chart = window.graphPane()->findChild<BarChart *>("graphMain");
    // Bars start at 0 and elements at 1, so over all elements bar i is element i + 1: bar 25 is
    // iron with 1026, bar 6 is nitrogen, unknown, and bar 102 the last with 1103.
    QCOMPARE(chart->Series1->count(), 103);
    QCOMPARE(chart->Series1->points().at(25).value, 1026.0);
    QCOMPARE(chart->Series1->points().at(6).value, 0.0);
    QCOMPARE(chart->Series1->points().at(102).value, 1103.0);
    QCOMPARE(chartLabels(chart), QStringList(103, QString()));
    QCOMPARE(chart->leftAxisTitle(), QStringLiteral("Melting Point (K)"));
    QCOMPARE(chart->bottomAxisTitle(), QStringLiteral("Element - Atomic Number [Symbol]"));
    QVERIFY(reporter.errors.isEmpty());
}

void TestGraphPane::controlsRedrawTheChart()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    GraphPane *pane = window.graphPane();
    const BarChart *chart = pane->findChild<BarChart *>("graphMain");

    pick(pane->findChild<QComboBox *>("cbGraphSelection"), 1);
    pick(pane->findChild<QComboBox *>("cbGraphRange"), 3);
    QCOMPARE(chartLabels(chart), QStringList({"9 [F]", "17 [Cl]", "35 [Br]", "53 [I]", "85 [At]"}));
    // Fluorine boils at 2000 + 9 in the fixture.
    QCOMPARE(chart->Series1->points().at(0).value, 2009.0);

    clickItem(pane->findChild<RadioGroup *>("rgTemp"), 0);
    QCOMPARE(chart->leftAxisTitle(), QStringLiteral("Boiling Point ('C)"));
    // The choice of property and range survives the change of unit: the same bar goes from 2009 to
    // 2009 - 273 = 1736.
    QCOMPARE(chart->Series1->points().at(0).value, 1736.0);

    pick(pane->findChild<QComboBox *>("cbGraphRange"), 10);
    // The actinides are a range whose labels follow this group, so the symbols appear at once.
    clickItem(pane->findChild<RadioGroup *>("rgDisplay"), 1);
    QCOMPARE(chart->Series1->count(), 15);
    QCOMPARE(chart->Series1->points().first().label, QStringLiteral("Ac"));
    QCOMPARE(chart->Series1->points().last().label, QStringLiteral("Lr"));
    QVERIFY(reporter.errors.isEmpty());
}

void TestGraphPane::ionisationChartAndTheWayBack()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    // Boron gets three energies with decimals; the empty fields after them are unknown and make no
    // bars.
    writeViewData(fixture, {}, {{5, ":5:800.6:2427.1:3659.7:::::::::"}});
    MainWindow window(fixture.programFolder());
    GraphPane *pane = window.graphPane();
    const BarChart *chart = pane->findChild<BarChart *>("graphMain");
    // A property other than the first, so that the way back can be told from a reset to the
    // melting points.
    pick(pane->findChild<QComboBox *>("cbGraphSelection"), 2);

    pane->chartIonisation(5);
    QCOMPARE(chartLabels(chart), QStringList({"->M1+", "->M2+", "->M3+"}));
    // 3659.7 in the file is charted as 3660, rounded to a whole number.
    QCOMPARE(chart->Series1->points().at(2).value, 3660.0);
    QCOMPARE(chart->leftAxisTitle(), QStringLiteral("Ionisation Energy (kJ/mol)"));
    QCOMPARE(chart->bottomAxisTitle(), QStringLiteral("Transition"));
    // The controls stay as they were.
    QCOMPARE(pane->findChild<QComboBox *>("cbGraphSelection")->currentIndex(), 2);

    // A click in a radio group brings the property back, even one that changes nothing for it.
    clickItem(pane->findChild<RadioGroup *>("rgTemp"), 1);
    // The pane goes back to the property still selected in its list, the radius over all elements.
    QCOMPARE(chart->Series1->count(), 103);
    QCOMPARE(chart->leftAxisTitle(), QStringLiteral("Atomic Radius (pm)"));
    QCOMPARE(chart->bottomAxisTitle(), QStringLiteral("Element - Atomic Number [Symbol]"));

    // An element number outside the table charts nothing.
    pane->chartIonisation(119);
    QCOMPARE(chart->Series1->count(), 0);
    QVERIFY(reporter.errors.isEmpty());
}

void TestGraphPane::barClickOpensElementPage()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    // The page has to exist in the program folder before the click can lead to it.
    fixture.write("data\\elements\\26.htm", "<html><body>Element 26</body></html>");
    MainWindow window(fixture.programFolder());
    GraphPane *pane = window.graphPane();
    BarChart *chart = pane->findChild<BarChart *>("graphMain");
    // The transition metals start at scandium, element 21, so bar i is element 21 + i as far as
    // zinc.
    pick(pane->findChild<QComboBox *>("cbGraphRange"), 1);

    // Bar 5 of the transition metals is iron.
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->barRect(5).center().toPoint());
    QCOMPARE(controlByName<HtmlView>(window, "wbMain")->currentLocation(),
             fixture.programFolder() + QStringLiteral("data\\elements\\26.htm"));

    // The bars of an ionisation chart are transitions, not elements.
    pane->chartIonisation(30);
    // The browser must still stand on iron's page after this click.
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->barRect(0).center().toPoint());
    QCOMPARE(controlByName<HtmlView>(window, "wbMain")->currentLocation(),
             fixture.programFolder() + QStringLiteral("data\\elements\\26.htm"));
    QVERIFY(reporter.errors.isEmpty());
}

void TestGraphPane::barToolTipNamesElementAndValue()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    window.show();
    // Tooltips appear only over a window that is really on screen, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Page 1 holds the graph pane; on another page the chart would not be visible.
    window.showPage(1);
    GraphPane *pane = window.graphPane();
    BarChart *chart = pane->findChild<BarChart *>("graphMain");
    pick(pane->findChild<QComboBox *>("cbGraphRange"), 7);

    // Sends the help event straight to the chart, so that no hover delay has to pass. It needs the
    // position twice, within the chart and on the screen, and the answer is empty when no tooltip
    // came up.
    auto toolTipAt = [chart](const QPoint &position) {
        QHelpEvent help(QEvent::ToolTip, position, chart->mapToGlobal(position));
        QCoreApplication::sendEvent(chart, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Range 7 is the alkali metals in the order Li, Na, K, Rb, Cs, Fr, so bar 1 is sodium and bar
    // 5 francium. Only sodium has a proper name in the fixture.
    QCOMPARE(toolTipAt(chart->barRect(1).center().toPoint()), QStringLiteral("11 Sodium (Na): 1011 K"));
    // Francium's melting point in the data file is a published estimate (content/elements.csv).
    QCOMPARE(toolTipAt(chart->barRect(5).center().toPoint()), QStringLiteral("87 Element87 (Fr): 1087 K (estimated)"));
    pick(pane->findChild<QComboBox *>("cbGraphSelection"), 9);
    QCOMPARE(toolTipAt(chart->barRect(5).center().toPoint()),
             QStringLiteral("87 Element87 (Fr): [223] (mass number of the longest-lived isotope)"));
    pick(pane->findChild<QComboBox *>("cbGraphSelection"), 7);
    // The affinity comes with the program's facts, not from the fixture, which is why it is not a
    // value made from 11.
    QCOMPARE(toolTipAt(chart->barRect(1).center().toPoint()), QStringLiteral("11 Sodium (Na): 52.9 kJ/mol"));
    // Returns to the melting points before the ionisation chart is opened.
    pick(pane->findChild<QComboBox *>("cbGraphSelection"), 0);
    pane->chartIonisation(11);
    // Here a bar is a transition of one element: bar 1 is the second energy, hence ->M2+.
    QCOMPARE(toolTipAt(chart->barRect(1).center().toPoint()), QStringLiteral("11 Sodium (Na) ->M2+: 2000 kJ/mol"));
    // A point in the corner outside the plot belongs to no bar, which is reported as -1.
    QCOMPARE(chart->barAt(QPoint(2, 2)), -1);
    QVERIFY(reporter.errors.isEmpty());
}

namespace {

QString cellName(QAccessibleTableInterface *table, int row, int column)
{
    // A missing cell yields a readable text, so a comparison fails with a message and the test
    // does not crash on null.
    QAccessibleInterface *cell = table->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
}

// Lives outside the test because Qt takes the update handler as a plain function pointer, which
// cannot capture a local list.
QList<QAccessible::Event> s_chartEvents;

void recordChartEvent(QAccessibleEvent *event)
{
    // Events of other widgets are dropped, so the counts below concern the chart alone.
    if (qobject_cast<BarChart *>(event->object()))
        s_chartEvents.append(event->type());
}

} // namespace

void TestGraphPane::chartReadsAsTable()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showPage(1);
    GraphPane *pane = window.graphPane();
    BarChart *chart = pane->findChild<BarChart *>("graphMain");
    pick(pane->findChild<QComboBox *>("cbGraphRange"), 7);

    // The interface belongs to Qt's cache and must not be deleted here. The same pointer is used
    // again after the chart has been redrawn.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(chart);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Table);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Melting Point (K)"));
    QAccessibleTableInterface *table = face->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), int(chart->Series1->count()));
    QCOMPARE(table->columnCount(), 2);
    // One cell for the element and one for the value in each row; the column headings are not
    // children.
    QCOMPARE(face->childCount(), 2 * table->rowCount());
    QCOMPARE(table->columnDescription(0), chart->bottomAxisTitle());
    QCOMPARE(table->columnDescription(1), QStringLiteral("Melting Point (K)"));
    // The rows read as the tooltips do, in the chart's order.
    QCOMPARE(cellName(table, 1, 0), QStringLiteral("11 Sodium (Na)"));
    QCOMPARE(cellName(table, 1, 1), QStringLiteral("1011 K"));
    QCOMPARE(cellName(table, 5, 1), QStringLiteral("1087 K (estimated)"));
    // Rows count from 0, so rowCount() is the first one past the end and must give null.
    QCOMPARE(table->cellAt(table->rowCount(), 0), nullptr);
    QAccessibleInterface *cell = table->cellAt(1, 1);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->parent(), face);
    // Children run row by row: row 1, column 1 is 1 * 2 + 1 = 3. The index must lead back to the
    // same cell.
    QCOMPARE(face->indexOfChild(cell), 3);
    QCOMPARE(face->child(3), cell);
    QCOMPARE(cell->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), 1);
    // A cell lies over its bar, and pointing there finds it.
    const QRect bar = chart->barRect(1).toAlignedRect();
    // Accessible rectangles are in screen coordinates, so the bar's centre is mapped before the
    // comparison.
    QVERIFY(cell->rect().contains(chart->mapToGlobal(bar.center())));
    QCOMPARE(face->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);

    // Charting again renames the table and tells the reader once, not bar by bar.
    QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordChartEvent);
    QAccessible::setActive(true);
    // Drops what was recorded while the handler was being installed, so only the new chart is
    // counted.
    s_chartEvents.clear();
    pick(pane->findChild<QComboBox *>("cbGraphSelection"), 1);
    // Lets an announcement that is still waiting in the event queue arrive before the former
    // handler is put back.
    QCoreApplication::processEvents();
    QAccessible::installUpdateHandler(previous);
    // Events reach a handler only where the platform has a bridge to assistive technology
    // (tests/atspi hears them through AT-SPI).
    if (QAccessible::isActive()) {
        // One event each for the new data and the new name, though the chart has as many rows as
        // the range has elements.
        QCOMPARE(s_chartEvents.count(QAccessible::TableModelChanged), 1);
        QCOMPARE(s_chartEvents.count(QAccessible::NameChanged), 1);
    }
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Boiling Point (K)"));
    // The table interface fetched before the redraw already reads the new values: 2000 + 11 for
    // sodium.
    QCOMPARE(cellName(table, 1, 1), QStringLiteral("2011 K"));
    QVERIFY(reporter.errors.isEmpty());
}

void TestGraphPane::emptyChartTellsScreenReaders_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("text");
    // The first number of a graph link is the property and the second the range: 3 is density and
    // 3 the halogens.
    QTest::newRow("density over the halogens") << "graph:03-03"
                                               << "Density is charted over \"All (up to 103)\" only.";
    QTest::newRow("no ionisation energies") << "ion:12"
                                            << "No ionisation energies are known for element 12.";
}

void TestGraphPane::emptyChartTellsScreenReaders()
{
    QFETCH(QString, link);
    QFETCH(QString, text);
    RecordingReporter reporter;
    FixtureFolder fixture;
    // Magnesium's line holds the number and no energies, which makes its chart empty.
    writeViewData(fixture, {}, {{12, ":12:::"}});
    MainWindow window(fixture.programFolder());
    BarChart *chart = window.graphPane()->findChild<BarChart *>("graphMain");
    // Following the link in the browser view charts the data in the graph pane, the same way a
    // page would do it.
    controlByName<HtmlView>(window, "wbMain")->Navigate(link);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(chart);
    QCOMPARE(face->tableInterface()->rowCount(), 0);
    QCOMPARE(face->childCount(), 0);
    QCOMPARE(face->text(QAccessible::Description), text);
    // Even without bars the table keeps a name, so a reader does not meet an unnamed object.
    QVERIFY(!face->text(QAccessible::Name).isEmpty());
    // With bars again, the message is gone.
    controlByName<HtmlView>(window, "wbMain")->Navigate(QStringLiteral("graph:00-00"));
    // The interface obtained for the empty chart has to show the new rows without being asked for
    // again.
    QVERIFY(face->tableInterface()->rowCount() > 0);
    QCOMPARE(face->text(QAccessible::Description), QString());
    QVERIFY(reporter.errors.isEmpty());
}

void TestGraphPane::chartLook()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    BarChart *chart = window.graphPane()->findChild<BarChart *>("graphMain");

    // 103 bars: the position numbers are thinned out so that none overlaps the next.
    const double pitch = double(chart->plotRect().width()) / 103;
    // Three digits are the widest a position number gets here, as the chart ends at 103.
    const int widest = chart->fontMetrics().horizontalAdvance(QStringLiteral("100"));
    QCOMPARE(chart->labelRows(), 1);
    const int extent = widest;
    QVERIFY(chart->shownLabelStep() > 1);
    // Labels that are shown stand this many bars apart, and that distance must be at least as wide
    // as the widest number.
    QVERIFY(chart->shownLabelStep() * pitch >= extent);
    QVERIFY(chart->valueScale().highest >= 1103);
    QCOMPARE(chart->valueScale().lowest, 0.0);

    const QImage picture = chart->grab().toImage();
    // Bar 102 is element 103 with 1103, the largest value in the chart, so its centre is sure to
    // lie on painted bar colour.
    const QRectF tallest = chart->barRect(102);
    QCOMPARE(QColor(picture.pixel(tallest.center().toPoint())), QColor(0xEB, 0x99, 0x3F));
    // The background runs from white at the top to #FFECD9 at the bottom.
    QCOMPARE(QColor(picture.pixel(picture.width() - 2, 1)), QColor(Qt::white));
    const QColor bottom = picture.pixel(picture.width() - 2, picture.height() - 1);
    // A gradient may be rounded differently in its last row, so each colour channel may be off by
    // one.
    QVERIFY(std::abs(bottom.red() - 0xFF) <= 1 && std::abs(bottom.green() - 0xEC) <= 1 &&
            std::abs(bottom.blue() - 0xD9) <= 1);

    // Values below zero get an axis of their own below the zero line.
    chart->Series1->Clear();
    // The series is filled by hand because the fixture's melting points are never negative.
    chart->Series1->Add(-272, QString());
    chart->Series1->Add(1500, QString());
    QVERIFY(chart->valueScale().lowest <= -272);
    // The negative bar hangs from the zero line on which the positive one stands. One pixel of
    // slack allows for rounding.
    QVERIFY(chart->barRect(0).top() >= chart->barRect(1).bottom() - 1);
    QVERIFY(reporter.errors.isEmpty());
}

void TestGraphPane::emptyChartSaysWhy_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("text");
    QTest::newRow("density over the halogens") << "graph:03-03"
                                               << "Density is charted over \"All (up to 103)\" only.";
    // A second range, so that the message is seen not to depend on the halogens.
    QTest::newRow("density over the actinides") << "graph:03-10"
                                                << "Density is charted over \"All (up to 103)\" only.";
    QTest::newRow("enthalpy of fusion") << "graph:04-00"
                                        << "The enthalpies are not charted.";
    QTest::newRow("enthalpy of vaporisation") << "graph:05-06"
                                              << "The enthalpies are not charted.";
    QTest::newRow("no ionisation energies") << "ion:12"
                                            << "No ionisation energies are known for element 12.";
    // An empty text is the sign that the chart has bars; the test then checks only that and stops.
    QTest::newRow("density over all has bars") << "graph:03-00"
                                               << "";
    QTest::newRow("ionisation energies known") << "ion:11"
                                               << "";
}

void TestGraphPane::emptyChartSaysWhy()
{
    QFETCH(QString, link);
    QFETCH(QString, text);
    RecordingReporter reporter;
    FixtureFolder fixture;
    // Only magnesium is left without energies here; sodium keeps its own, which the last row
    // needs.
    writeViewData(fixture, {}, {{12, ":12:::"}});
    MainWindow window(fixture.programFolder());
    window.resize(800, 608);
    BarChart *chart = window.graphPane()->findChild<BarChart *>("graphMain");
    controlByName<HtmlView>(window, "wbMain")->Navigate(link);
    QCOMPARE(chart->emptyText(), text);
    // Message and bars exclude each other: there is a text exactly when there is no bar.
    QCOMPARE(chart->Series1->count() == 0, !text.isEmpty());
    if (text.isEmpty())
        return;

    // The empty frame keeps its 0 to 100 scale, and the text is written inside it.
    QCOMPARE(chart->valueScale().lowest, 0.0);
    QCOMPARE(chart->valueScale().highest, 100.0);
    const QImage picture = chart->grab().toImage();
    // Drawn in by 2 pixels on each side, so that the frame itself is not counted as text.
    const QRect plot = chart->plotRect().adjusted(2, 2, -2, -2);
    // Counts dark pixels. The background runs from white to a light orange with a grey value near
    // 239, far above the limit of 128.
    int dark = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x)
            dark += qGray(picture.pixel(x, y)) < 128;
    // A low limit, which shows that something is written without depending on the font.
    QVERIFY(dark > 20);
    QVERIFY(reporter.errors.isEmpty());
}

void TestGraphPane::barsStandApart()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    BarChart *chart = window.graphPane()->findChild<BarChart *>("graphMain");
    QCOMPARE(chart->Series1->count(), 103);
    // Makes sure that this is the tight case: less than 4 pixels for a bar and its gap, where
    // neighbours could easily run together.
    QVERIFY(double(chart->plotRect().width()) / 103 < 4);

    // On whole pixels, with at least one pixel of background between two neighbours.
    for (int i = 0; i + 1 < 103; ++i) {
        // toAlignedRect() rounds outwards, so a bar with fractional edges would grow and fail the
        // check below.
        const QRect bar = chart->barRect(i).toAlignedRect();
        const QRect next = chart->barRect(i + 1).toAlignedRect();
        // right() of a QRect is the last column inside it. With a bar ending at column 10 the next
        // may start at 12 at the earliest, which leaves column 11 free.
        QVERIFY2(bar.right() + 1 < next.left(), qPrintable(QStringLiteral("bars %1 and %2").arg(i + 1).arg(i + 2)));
    }
    // The painted row through the bars' feet: one run of bar colour per bar of a known value
    // (element 7's melting point is unknown).
    const QImage picture = chart->grab().toImage();
    // One pixel above the lower edge, where even a low bar has colour.
    const int y = chart->plotRect().bottom() - 1;
    int runs = 0;
    bool inBar = false;
    for (int x = chart->plotRect().left() + 1; x < chart->plotRect().right(); ++x) {
        // The bar colour has a grey value of about 167 and the background at least 239, so 220
        // parts the two.
        const bool bar = qGray(picture.pixel(x, y)) < 220;
        // A run is counted at its first pixel only, when the pixel before it was not part of a
        // bar.
        runs += bar && !inBar;
        inBar = bar;
    }
    // 103 bars less nitrogen's, whose height is 0.
    QCOMPARE(runs, 102);
    QVERIFY(reporter.errors.isEmpty());
}

void TestGraphPane::tallestBarStopsShortOfTheFrame_data()
{
    QTest::addColumn<QList<double>>("values");
    // A largest value that falls on a tick is the critical case: a scale ending at that tick would
    // let the bar touch the frame.
    QTest::newRow("largest on a tick") << QList<double>{4000, 2000, 1000};
    QTest::newRow("a single bar of 100") << QList<double>{100};
    QTest::newRow("largest between ticks") << QList<double>{3925, 1500};
    // The same at the lower end: the bar for -500 must not reach the bottom of the frame.
    QTest::newRow("lowest on a tick") << QList<double>{-500, 1000};
}

void TestGraphPane::tallestBarStopsShortOfTheFrame()
{
    QFETCH(QList<double>, values);
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    BarChart *chart = window.graphPane()->findChild<BarChart *>("graphMain");
    // Replaces the bars of the start chart, so the scale is worked out from the values of the row
    // alone.
    chart->Series1->Clear();
    for (double value : values)
        chart->Series1->Add(value, QString());

    const QRect plot = chart->plotRect();
    for (int i = 0; i < values.size(); ++i) {
        const QRectF bar = chart->barRect(i);
        // y grows downwards, so this asks for more than 2 pixels of air above the bar.
        QVERIFY(bar.top() > plot.top() + 2);
        if (values.at(i) < 0)
            QVERIFY(bar.bottom() < plot.bottom() - 2);
    }
    // The scale itself must end above the largest value; equal is not enough.
    QVERIFY(chart->valueScale().highest > *std::max_element(values.begin(), values.end()));
}

void TestGraphPane::labelsStayLevel_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("bars");
    // The rows differ in the number of bars and in the length of the labels, from 5 wide ones such
    // as "85 [At]" to 29 for the transition metals.
    QTest::newRow("ionisation energies") << "ion:26" << 10;
    QTest::newRow("transition metals") << "graph:00-01" << 29;
    QTest::newRow("halogens") << "graph:01-03" << 5;
    QTest::newRow("lanthanides") << "graph:02-09" << 15;
}

void TestGraphPane::labelsStayLevel()
{
    QFETCH(QString, link);
    QFETCH(int, bars);
    RecordingReporter reporter;
    FixtureFolder fixture;
    QMap<int, QByteArray> energies;
    // Ten energies for iron, one for each bar the first row expects.
    energies.insert(26, ":26:1000:2000:3000:4000:5000:6000:7000:8000:9000:10000:");
    writeViewData(fixture, {}, energies);
    MainWindow window(fixture.programFolder());
    BarChart *chart = window.graphPane()->findChild<BarChart *>("graphMain");
    controlByName<HtmlView>(window, "wbMain")->Navigate(link);
    QCOMPARE(chart->Series1->count(), bars);

    // Every label shown, level, in one row or two staggered rows whose neighbours do not touch.
    QCOMPARE(chart->shownLabelStep(), 1);
    QVERIFY(chart->labelRows() == 1 || chart->labelRows() == 2);
    // Width for one bar; with two staggered rows a label has twice as much, since its neighbour in
    // the same row is two bars away.
    const double pitch = double(chart->plotRect().width()) / bars;
    int widest = 0;
    for (const BarSeries::Point &point : chart->Series1->points())
        widest = std::max(widest, chart->fontMetrics().horizontalAdvance(point.label));
    // Holds for both layouts: one row leaves a label one pitch, two rows leave it two.
    QVERIFY(chart->labelRows() * pitch > widest);
    // The labels and the title fit below the plot.
    QVERIFY(chart->plotRect().bottom() + chart->labelRows() * chart->fontMetrics().height() < chart->height());
    QVERIFY(reporter.errors.isEmpty());
}

void TestGraphPane::savesPointsAsCsv()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    GraphPane *pane = window.graphPane();
    pick(pane->findChild<QComboBox *>("cbGraphRange"), 3);

    // The folder and the files saved in it are removed when the test ends.
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("halogens.csv"));
    pane->findChild<BarChart *>("graphMain")->saveCsv(csv);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Positions count from 1, unlike the bar indexes. The values are the melting points 1000 + z,
    // written without decimals, and lines end in a bare line feed.
    QCOMPARE(file.readAll(), QByteArray("Position,Label,Value\n1,9 [F],1009\n2,17 [Cl],1017\n3,35 [Br],1035\n"
                                        "4,53 [I],1053\n5,85 [At],1085\n"));

    const QString png = folder.filePath(QStringLiteral("halogens.png"));
    pane->findChild<BarChart *>("graphMain")->saveImage(png);
    // The picture has the size of the chart widget, and reading it back proves that the file is a
    // valid image.
    QCOMPARE(QImage(png).size(), QSize(407, 471));
    QVERIFY(reporter.errors.isEmpty());
}

void TestGraphPane::saveErrorsAreReported()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    BarChart *chart = window.graphPane()->findChild<BarChart *>("graphMain");
    // A folder that does not exist, so that opening either file has to fail.
    const QString missing = fixture.programFolder() + QStringLiteral("no/such/folder/");
    // guarded() answers false when the save fails, and the failure arrives at the reporter as a
    // message.
    QVERIFY(!guarded([&] { chart->saveCsv(missing + QStringLiteral("points.csv")); }));
    QVERIFY(!guarded([&] { chart->saveImage(missing + QStringLiteral("chart.png")); }));
    // One message for each failed save, in the order of the calls.
    QCOMPARE(reporter.errors.size(), 2);
    // Each message names the file and the reason.
    const auto names = [&](const QString &message, const QString &what, const QString &file) {
        const QString start =
            QStringLiteral("Could not save the %1 to “%2”: ").arg(what, QDir::toNativeSeparators(file));
        // The text must go on after the colon, otherwise the reason would be missing.
        return message.startsWith(start) && message.size() > start.size();
    };
    QVERIFY2(names(reporter.errors.at(0), QStringLiteral("points"), missing + QStringLiteral("points.csv")),
             qPrintable(reporter.errors.at(0)));
    QVERIFY2(names(reporter.errors.at(1), QStringLiteral("chart"), missing + QStringLiteral("chart.png")),
             qPrintable(reporter.errors.at(1)));
}

void TestGraphPane::textsFollowTheLanguage_data()
{
    // The translated languages are 1 to 8; 0 is English, to which the test returns at the end.
    QTest::addColumn<int>("language");
    for (int language = 1; language <= 8; ++language)
        QTest::addRow("language %d", language) << language;
}

// After a language change the lists, the radio groups and the axis titles are in the new
// language, each text fits its box, and English comes back as it was.
void TestGraphPane::textsFollowTheLanguage()
{
    QFETCH(int, language);
    RecordingReporter reporter;
    FixtureFolder shipped;
    shipped.copyShippedData();
    MainWindow window(shipped.programFolder());
    GraphPane *pane = window.graphPane();
    // A fixed size, so that the width checks below do not depend on the window.
    pane->resize(407, 540);
    auto *properties = pane->findChild<QComboBox *>("cbGraphSelection");
    auto *groups = pane->findChild<QComboBox *>("cbGraphRange");
    // Collects the texts in a fixed order, so that lists from before and after a language change
    // can be compared place by place.
    const auto texts = [&] {
        QStringList all{properties->itemText(0), groups->itemText(1), pane->content().leftTitle.value_or(QString()),
                        pane->content().bottomTitle};
        for (const char *name : {"rgTemp", "rgDisplay"}) {
            auto *group = pane->findChild<RadioGroup *>(name);
            all << group->title() << group->item(0)->text() << group->item(1)->text();
        }
        return all;
    };
    // Melting points over all elements, so that the left axis has a title that has to be
    // translated.
    pane->chartProperty(0, 0);
    const QStringList english = texts();
    QCOMPARE(english.first(), QStringLiteral("Melting Point"));

    window.chooseLanguage(language);
    QCoreApplication::processEvents();
    const QStringList translated = texts();
    // Each text must have changed. One without a translation would still be the English one and is
    // named in the failure.
    for (int i = 0; i < english.size(); ++i) {
        // Kelvin and Celsius are the same words everywhere; Symbol is in some languages.
        if (english.at(i) != QStringLiteral("Celsius") && english.at(i) != QStringLiteral("Kelvin") &&
            english.at(i) != QStringLiteral("Symbol"))
            QVERIFY2(translated.at(i) != english.at(i), qPrintable(english.at(i)));
    }
    for (const char *name : {"rgTemp", "rgDisplay"}) {
        auto *group = pane->findChild<RadioGroup *>(name);
        // The window is never shown, so the layout is brought up to date by hand before any width
        // is read.
        group->layout()->activate();
        // The title stands a few pixels in from the frame's left edge.
        QVERIFY2(group->fontMetrics().horizontalAdvance(group->title()) <= group->width() - 6,
                 qPrintable(group->title()));
        for (int i = 0; i < 2; ++i) {
            QAbstractButton *item = group->item(i);
            // The room that the round mark and its gap take in the current style, which the text
            // cannot use.
            const int indicator = item->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, item) +
                                  item->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, item);
            QVERIFY2(indicator + item->fontMetrics().horizontalAdvance(item->text()) <= item->width(),
                     qPrintable(item->text()));
        }
    }
    // The open lists show their entries whole.
    for (QComboBox *list : {properties, groups})
        QVERIFY(list->view()->minimumWidth() >= list->view()->sizeHintForColumn(0));
    QVERIFY(reporter.errors.isEmpty());

    // Going back must give the very texts of the start, with nothing left over from the other
    // language.
    window.chooseLanguage(0);
    QCoreApplication::processEvents();
    QCOMPARE(texts(), english);
}

QTEST_MAIN(TestGraphPane)
#include "tst_graphpane.moc"
