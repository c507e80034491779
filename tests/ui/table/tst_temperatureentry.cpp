/*
 * Drives the temperature view of a real main window by typing, keys and buttons, then compares the
 * slider, the labels, the tile colours and the grouped list of states with expected values. The
 * expected states are worked out from the facts table by factsPoints() and expectedGroups(), while
 * the window reads its own data files, so the two sources check each other. A new window is built
 * before each test row and destroyed after it, so element data edited by one test is gone for the
 * next. Slots ending in _data supply the rows that the slot of the same name fetches. Many checks
 * turn on one distinction: the slider holds whole kelvin, while a typed temperature keeps its
 * fraction for colours and list.
 */
#include "app/mainwindow.h"
#include "core/base/conversions.h"
#include "core/table/categories.h"
#include "core/table/physicalstate.h"
#include "core/table/temperaturetext.h"
#include "elementfacts.h"
#include "support/factstable.h"
#include "support/testsupport.h"
#include "ui/browser/htmlview.h"
#include "ui/table/tablepane.h"
#include "ui/widgets/controlbyname.h"
#include "ui/widgets/shapewidget.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

// Melting and boiling points in whole kelvin as the facts table gives them to the data file:
// measured, or for 1 to 96 the published estimate; 0 where there is neither.
struct Points
{
    int melting = 0;
    int boiling = 0;
};

// The table is built on the first call and kept in a function-local static, so the tests can ask
// for it inside their loops over the elements without reading the columns again. It is indexed by
// atomic number.
const PerElement<Points> &factsPoints()
{
    static const PerElement<Points> points = [] {
        const auto kelvin = [](const QString &measured, const QString &estimate) {
            const QString text = measured.isEmpty() ? estimate : measured;
            // int() cuts the fraction off, so the value has to be rounded first: a plain cast
            // would turn 933.6 into 933 instead of 934.
            return text.isEmpty() ? 0 : int(Conversions::roundHalfEven(text.toDouble()));
        };
        const PerElement<QString> melting = FactsTable::column(QStringLiteral("melting_point_K"));
        const PerElement<QString> boiling = FactsTable::column(QStringLiteral("boiling_point_K"));
        const PerElement<QString> meltingEstimate = FactsTable::column(QStringLiteral("melting_point_estimate_K"));
        const PerElement<QString> boilingEstimate = FactsTable::column(QStringLiteral("boiling_point_estimate_K"));
        // The empty braces set every entry to 0 and 0, so index 0, which is no element, stays
        // unknown after the loop from 1.
        PerElement<Points> table{};
        for (int z = 1; z <= LastElementWithState; ++z)
            table[z] = {kelvin(melting[z], meltingEstimate[z]), kelvin(boiling[z], boilingEstimate[z])};
        return table;
    }();
    return points;
}

// The symbols of the list's groups, by heading, as the facts table says they must be at kelvin.
QMap<QString, QStringList> expectedGroups(double kelvin, const QString &nearHeading, const QString &liquidHeading,
                                          const QString &gasHeading)
{
    // operator[] creates a group with its first symbol, so a heading without elements is absent
    // from the map. listedGroups() builds its map the same way and the loop runs in order of
    // atomic number, which lets the two be compared directly.
    QMap<QString, QStringList> groups;
    for (int z = 1; z <= LastElementWithState; ++z) {
        const auto [melting, boiling] = factsPoints()[z];
        if (melting == 0 && boiling == 0)
            continue;
        // The limit counts on both sides: a melting point of 600 K is near from 550 K to 650 K.
        // The tests for 0 keep an unknown point from looking near at low temperatures. There is no
        // continue here, so one element can stand both in this group and in the group of its
        // state.
        if ((melting != 0 && std::abs(melting - kelvin) <= 50) || (boiling != 0 && std::abs(boiling - kelvin) <= 50))
            groups[nearHeading].append(ElementSymbol(z));
        // At standard pressure: arsenic sublimes (boiling below melting), helium never freezes,
        // and nothing is claimed above a melting point when the boiling point is unknown.
        const bool sublimes = boiling != 0 && boiling < melting;
        const bool freezes = ElementFacts::FreezesAtStandardPressure[z];
        // Both comparisons are strict, so a substance exactly at a point is still in the lower
        // state. With melting at 300 K and boiling at 500 K, 300 K gives no group, 301 K and 500 K
        // give liquid, and 501 K gives gas. Solids get no group of their own and simply fall
        // through.
        if (boiling != 0 && kelvin > boiling)
            groups[gasHeading].append(ElementSymbol(z));
        else if (boiling != 0 && !sublimes && (kelvin > melting || !freezes))
            groups[liquidHeading].append(ElementSymbol(z));
    }
    return groups;
}

} // namespace

// The exact temperature of the temperature view, its entry and the list of states, in the real
// main window on the shipped element data.
class TestTemperatureEntry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void entryDrivesSliderAndView_data();
    void entryDrivesSliderAndView();
    void typedTemperatureIsShownExactly();
    void entryFollowsTheSlider();
    void badTextChangesNothing_data();
    void badTextChangesNothing();
    void arrowKeys_data();
    void arrowKeys();
    void keyboardReachesAndAppliesTheEntry();
    void leavingTheEntryAppliesItOnlyInTheView();
    void listAtTemperatures_data();
    void listAtTemperatures();
    void listStandsClearOfTheScale_data();
    void listStandsClearOfTheScale();
    void listFollowsALanguageChange();
    void listOpensElementPages();

private:
    TablePane *pane() const { return m_window->tablePane(); }
    // Looks a control up by object name and type at any depth of the window. A missing name or a
    // wrong type ends the whole run through qFatal, so callers can use the result without testing
    // for null.
    template <typename T> T *control(const char *name) const
    {
        T *found = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QSlider *slider() const { return control<QSlider>("tbTemperature"); }
    QLineEdit *entry() const { return control<QLineEdit>("eTemperature"); }
    QLabel *message() const { return control<QLabel>("lTempMessage"); }
    QListView *list() const { return control<QListView>("lbStates"); }
    QModelIndex chip(int row) const { return list()->model()->index(row, 0); }
    // The first chip of the symbol.
    QModelIndex chipOf(const QString &symbol) const
    {
        // The search starts at the first row and stops after one hit. That is enough for a symbol
        // listed under two headings, as the callers want data of the element, not of the group.
        // With no hit the index is invalid, and its data() is an empty value.
        const QModelIndexList found = list()->model()->match(chip(0), Qt::DisplayRole, symbol, 1, Qt::MatchExactly);
        return found.isEmpty() ? QModelIndex() : found.first();
    }
    QColor tileColour(int z) const
    {
        // Tiles are found by an object name made of "s" and the atomic number, such as "s26".
        return control<ShapeWidget>(qPrintable(QStringLiteral("s%1").arg(z)))->brushColor();
    }
    // Clearing first makes the new text replace the old one, and Return applies it. With an empty
    // text only Return is sent, which is how the empty entry is tested. The events go straight to
    // the widget, so the window need not be shown.
    void type(const QString &text) const
    {
        entry()->clear();
        QTest::keyClicks(entry(), text);
        QTest::keyClick(entry(), Qt::Key_Return);
    }
    // The list's symbols under each heading.
    QMap<QString, QStringList> listedGroups() const
    {
        // Headings and chips share one column and differ by Qt::UserRole, which is 0 for a heading
        // and the atomic number for a chip. Reading from top to bottom, each chip belongs to the
        // last heading passed.
        QMap<QString, QStringList> groups;
        QString heading;
        for (int row = 0; row < list()->model()->rowCount(); ++row) {
            if (chip(row).data(Qt::UserRole).toInt() == 0)
                heading = chip(row).data().toString();
            else
                groups[heading].append(chip(row).data().toString());
        }
        return groups;
    }
    // A snapshot in order of atomic number, so that two of them can be compared to show that no
    // tile changed.
    QList<QColor> allTileColours() const
    {
        QList<QColor> colours;
        for (int z = 1; z <= ElementCount; ++z)
            colours.append(tileColour(z));
        return colours;
    }

    // The window is declared last, so it is also destroyed first if cleanup() has not done so,
    // while its folder and the reporter still exist.
    std::unique_ptr<RecordingReporter> m_reporter;
    std::unique_ptr<FixtureFolder> m_fixture;
    std::unique_ptr<MainWindow> m_window;
};

void TestTemperatureEntry::initTestCase()
{
    isolateUserConfig();
}

void TestTemperatureEntry::init()
{
    // The order matters: the reporter has to exist before the window starts so that messages from
    // the start are recorded, and the files have to be in the folder before the window is built on
    // it.
    m_reporter = std::make_unique<RecordingReporter>();
    m_fixture = std::make_unique<FixtureFolder>();
    m_fixture->copyShippedData(QStringLiteral("system"));
    m_fixture->copyShippedData(QStringLiteral("language"));
    m_fixture->write("data\\idx_main_mini.htm", "<html><body><p>Welcome</p></body></html>");
    m_window = std::make_unique<MainWindow>(m_fixture->programFolder());
}

void TestTemperatureEntry::cleanup()
{
    // The window goes before the checks, so that whatever it reports while closing is counted too.
    // A test therefore fails on any recorded error or warning, even if its own comparisons passed.
    m_window.reset();
    QVERIFY2(m_reporter->errors.isEmpty(), qPrintable(m_reporter->errors.join(u'\n')));
    QVERIFY2(m_reporter->warnings.isEmpty(), qPrintable(m_reporter->warnings.join(u'\n')));
    m_fixture.reset();
    m_reporter.reset();
}

void TestTemperatureEntry::entryDrivesSliderAndView_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("celsius");
    // 273 K is -0.15 °C, which has to be shown as "0 C" without a minus sign.
    QTest::newRow("between the steps of the arrow keys") << "273" << 273.0 << 273 << "0 C";
    QTest::newRow("kelvin") << "310 K" << 310.0 << 310 << "37 C";
    QTest::newRow("Celsius") << QString::fromUtf8("37 °C") << 310.15 << 310 << "37 C";
    // (98.6 - 32) × 5 / 9 is 37 °C, or 310.15 K. The slider takes 310, and 310 K is 36.85 °C,
    // shown rounded as 37.
    QTest::newRow("Fahrenheit") << "98.6 F" << 310.15 << 310 << "37 C";
    QTest::newRow("below freezing") << QString::fromUtf8("-40 °C") << 233.15 << 233 << "-40 C";
    QTest::newRow("absolute zero") << "0K" << 0.0 << 0 << "-273 C";
    QTest::newRow("top of the scale") << "6000" << 6000.0 << 6000 << "5727 C";
}

void TestTemperatureEntry::entryDrivesSliderAndView()
{
    QFETCH(QString, text);
    QFETCH(double, kelvin);
    QFETCH(int, position);
    QFETCH(QString, celsius);
    // None of the rows types 1800, so each has to move the slider away from this start before its
    // checks can pass.
    pane()->setTemperature(1800);
    type(text);
    QCOMPARE(slider()->value(), position);
    QCOMPARE(control<QLabel>("lTemp")->text(), kelvinText(position));
    QCOMPARE(control<QLabel>("lTempC")->text(), celsius);
    // The entry keeps the text as it was typed, with its unit, and is not rewritten to the
    // slider's kelvin.
    QCOMPARE(entry()->text(), text);
    // isHidden() is asked and not isVisible(), because isVisible() is false for every child of a
    // window that has not been shown.
    QVERIFY(message()->isHidden());
    // The tiles are compared at the exact kelvin, not at the slider's position: at 310.15 K an
    // element melting at 310 K must already be liquid, though the slider reads 310.
    for (int z = 1; z <= LastElementWithState; ++z) {
        const auto [melting, boiling] = factsPoints()[z];
        QCOMPARE(tileColour(z),
                 phaseColour(phaseAt(kelvin, melting, boiling, ElementFacts::FreezesAtStandardPressure[z])));
    }
    // The remaining elements have no state in this view, so their tiles keep one colour at every
    // temperature.
    for (int z = LastElementWithState + 1; z <= ElementCount; ++z)
        QCOMPARE(tileColour(z), UnknownStateColour());
}

void TestTemperatureEntry::typedTemperatureIsShownExactly()
{
    // Lithium made to melt at 310 K and beryllium at 260 K: 37 °C (310.15 K) melts lithium, while
    // the slider stands at 310 K, and puts beryllium just outside the 50 K of the list.
    ElementDataTable &data = m_window->state().Elements.ElementData;
    // The edits come before setTemperature(), so that the colours and the list it brings up
    // already reflect them.
    data.MeltingPoint[3] = 310;
    data.MeltingPoint[4] = 260;
    const QString nearHeading = QStringLiteral("within 50 K of melting or boiling");
    pane()->setTemperature(310);
    // At exactly its melting point of 310 K lithium still counts as solid.
    QCOMPARE(tileColour(3), SolidColour());
    // Beryllium is 310 - 260 = 50 K away, and the limit itself counts. At 310.15 K the distance is
    // 50.15 K and it has to leave the group.
    QVERIFY(listedGroups()[nearHeading].contains(QStringLiteral("Be")));

    type(QString::fromUtf8("37 °C"));
    // The slider already stood at 310, so its value does not change and Qt sends no valueChanged
    // signal. The new colours and groups below must therefore come from the typed value and not
    // from a slider move.
    QCOMPARE(slider()->value(), 310);
    QCOMPARE(tileColour(3), LiquidColour());
    QVERIFY(listedGroups()[QStringLiteral("liquid")].contains(QStringLiteral("Li")));
    QVERIFY(!listedGroups()[nearHeading].contains(QStringLiteral("Be")));

    // A link to the slider's own position shows that position again, exactly.
    pane()->setTemperature(310);
    // Here too the slider does not move, yet the typed 310.15 K has to give way to 310 K in the
    // entry and in the colours.
    QCOMPARE(entry()->text(), QStringLiteral("310 K"));
    QCOMPARE(tileColour(3), SolidColour());

    // The typed temperature stays while the view is left and entered again.
    type(QStringLiteral("310.15"));
    QTest::mouseClick(control<QToolButton>("sbBack"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>("sbDynamic"), Qt::LeftButton);
    // Liquid lithium shows that 310.15 K was kept: a return to the slider's 310 K would make it
    // solid again.
    QCOMPARE(tileColour(3), LiquidColour());
    QCOMPARE(entry()->text(), QStringLiteral("310.15"));

    // From the typed temperature the arrow keys go on from the slider's position.
    QTest::keyClick(slider(), Qt::Key_Left, Qt::ShiftModifier);
    // The step is counted from the slider's 310, not from 310.15, so the result is 309 and the
    // typed fraction is dropped.
    QCOMPARE(slider()->value(), 309);
    QCOMPARE(tileColour(3), SolidColour());
    QCOMPARE(entry()->text(), QStringLiteral("309 K"));
}

void TestTemperatureEntry::entryFollowsTheSlider()
{
    pane()->setTemperature(1800);
    QCOMPARE(entry()->text(), QStringLiteral("1800 K"));
    slider()->setValue(2500);
    QCOMPARE(entry()->text(), QStringLiteral("2500 K"));
    // Page Up moves by 100, from 2500 to 2600, and the entry has to follow keys as it follows
    // setValue().
    QTest::keyClick(slider(), Qt::Key_PageUp);
    QCOMPARE(entry()->text(), QStringLiteral("2600 K"));
    // A "temp:" link beyond the scale.
    pane()->setTemperature(7000);
    QCOMPARE(entry()->text(), QStringLiteral("6000 K"));
    // A bad text and its message go when the slider moves.
    type(QStringLiteral("hot"));
    QVERIFY(!message()->isHidden());
    slider()->setValue(100);
    QCOMPARE(entry()->text(), QStringLiteral("100 K"));
    QVERIFY(message()->isHidden());
}

void TestTemperatureEntry::badTextChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("word") << "warm";
    // An empty entry is an error like the others; it does not mean 0 K or a return to the last
    // temperature.
    QTest::newRow("empty") << "";
    QTest::newRow("two separators") << "1.2.3";
    QTest::newRow("unknown unit") << "300 R";
    // -274 + 273.15 is -0.85 K. In the next row -460 °F is about -273.33 °C, or -0.18 K, so both
    // lie less than one kelvin below the limit.
    QTest::newRow("below absolute zero") << QString::fromUtf8("-274 °C");
    QTest::newRow("below absolute zero in Fahrenheit") << "-460 F";
    QTest::newRow("negative kelvin") << "-0.5";
    // Half a kelvin too much is refused, so the limit is tested on the typed value and not on a
    // rounded one. This differs from setTemperature(), where 7000 is brought down to 6000.
    QTest::newRow("above the scale") << "6000.5 K";
}

void TestTemperatureEntry::badTextChangesNothing()
{
    QFETCH(QString, text);
    pane()->setTemperature(1800);
    // Colours and list are recorded before the bad text is typed, because the test asks that
    // nothing changes, whatever the state at 1800 K is.
    const QList<QColor> before = allTileColours();
    const QMap<QString, QStringList> listBefore = listedGroups();
    type(text);
    QCOMPARE(slider()->value(), 1800);
    QCOMPARE(control<QLabel>("lTemp")->text(), QStringLiteral("1800 K"));
    QCOMPARE(allTileColours(), before);
    QCOMPARE(listedGroups(), listBefore);
    // The text stays to be corrected; the message says what is wrong.
    QCOMPARE(entry()->text(), text);
    QVERIFY(!message()->isHidden());
    QVERIFY(!control<QWidget>("pStates")->isHidden());
    // The expected message is taken from the parser, so this checks that the pane shows it and not
    // how it is worded. The next check is needed because two empty texts would be equal as well.
    QCOMPARE(message()->text(), TemperatureText::parse(text).error);
    QVERIFY(!message()->text().isEmpty());
    // Corrected, it applies and the message goes.
    type(QStringLiteral("300 K"));
    QCOMPARE(slider()->value(), 300);
    QVERIFY(message()->isHidden());
}

void TestTemperatureEntry::arrowKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("end");
    // With Shift every arrow key moves by one kelvin, Right and Up upwards, Left and Down
    // downwards.
    QTest::newRow("Shift+Right") << 1000 << int(Qt::Key_Right) << true << 1001;
    QTest::newRow("Shift+Left") << 1000 << int(Qt::Key_Left) << true << 999;
    QTest::newRow("Shift+Up") << 1000 << int(Qt::Key_Up) << true << 1001;
    QTest::newRow("Shift+Down") << 1000 << int(Qt::Key_Down) << true << 999;
    // At the ends the value stays where it is, since -1 and 6001 are outside the scale.
    QTest::newRow("Shift+Left at 0 K") << 0 << int(Qt::Key_Left) << true << 0;
    QTest::newRow("Shift+Right at 6000 K") << 6000 << int(Qt::Key_Right) << true << 6000;
    // Without Shift the larger steps remain: 10 for an arrow key and 100 for a page key.
    QTest::newRow("Right keeps its step") << 1000 << int(Qt::Key_Right) << false << 1010;
    QTest::newRow("Page Down keeps its step") << 1000 << int(Qt::Key_PageDown) << false << 900;
}

void TestTemperatureEntry::arrowKeys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(int, end);
    pane()->setTemperature(start);
    QTest::keyClick(slider(), Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(slider()->value(), end);
    QCOMPARE(control<QLabel>("lTemp")->text(), kelvinText(end));
    QCOMPARE(entry()->text(), kelvinText(end));
}

void TestTemperatureEntry::keyboardReachesAndAppliesTheEntry()
{
    m_window->show();
    // Keyboard focus exists only in an active window; before that, QApplication::focusWidget()
    // would not give the slider or the entry.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    pane()->setTemperature(1800);
    slider()->setFocus(Qt::TabFocusReason);
    // Starting on the slider and pressing Tab once checks the tab order itself: the entry has to
    // come directly after the slider.
    QTest::keyClick(slider(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), entry());
    // Reached with Tab, the text is chosen whole: typing replaces it.
    QTest::keyClicks(entry(), QStringLiteral("98.6 F"));
    // This is the Enter key of the number pad, while type() uses Return; both have to apply the
    // text.
    QTest::keyClick(entry(), Qt::Key_Enter);
    QCOMPARE(slider()->value(), 310);
    QCOMPARE(entry()->text(), QStringLiteral("98.6 F"));
    // The casts give both pointers the same type, which the braced list needs.
    for (QWidget *widget : {static_cast<QWidget *>(entry()), static_cast<QWidget *>(list())}) {
        QVERIFY(!widget->accessibleName().isEmpty());
        QVERIFY(widget->focusPolicy() & Qt::TabFocus);
    }
    QVERIFY(!entry()->toolTip().isEmpty());
}

void TestTemperatureEntry::leavingTheEntryAppliesItOnlyInTheView()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    pane()->setTemperature(1800);
    entry()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(entry(), QStringLiteral("500"));
    // Tab away: the text applies.
    QTest::keyClick(entry(), Qt::Key_Tab);
    QCOMPARE(slider()->value(), 500);
    // "back" with a text not yet applied: the focus leaves the hidden entry, and the category
    // colours stay.
    entry()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(entry(), QStringLiteral("700"));
    QTest::mouseClick(control<QToolButton>("sbBack"), Qt::LeftButton);
    QVERIFY(control<QWidget>("pTemp2")->isHidden());
    QVERIFY(control<QWidget>("pStates")->isHidden());
    // If 700 were applied as the entry lost its focus, the tiles would be coloured by state again
    // instead of by category.
    for (int z = 1; z <= ElementCount; ++z)
        QCOMPARE(tileColour(z), CategoryColour(ElementCategory(z)));
}

void TestTemperatureEntry::listAtTemperatures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("kelvin");
    QTest::newRow("absolute zero") << "0" << 0.0;
    QTest::newRow("freezing point of water") << "273" << 273.0;
    QTest::newRow("body temperature, exactly") << QString::fromUtf8("37 °C") << 310.15;
    QTest::newRow("1800 K") << "1800" << 1800.0;
    QTest::newRow("top of the scale") << "6000" << 6000.0;
}

void TestTemperatureEntry::listAtTemperatures()
{
    QFETCH(QString, text);
    QFETCH(double, kelvin);
    // In the row that types 1800 the position is already reached, so the list has to be right
    // without a slider move.
    pane()->setTemperature(1800);
    type(text);
    QVERIFY(!control<QWidget>("pStates")->isHidden());
    // Headed by the legend's own words for the states.
    const QMap<QString, QStringList> expected =
        expectedGroups(kelvin, QStringLiteral("within 50 K of melting or boiling"), control<QLabel>("lLegend2")->text(),
                       control<QLabel>("lLegend1")->text());
    QCOMPARE(listedGroups(), expected);
    // Guards the comparison above, which two empty maps would also pass.
    QVERIFY(!expected.isEmpty());
    for (int row = 0; row < list()->model()->rowCount(); ++row) {
        const int z = chip(row).data(Qt::UserRole).toInt();
        if (z == 0)
            continue;
        QVERIFY(chip(row).data(Qt::ToolTipRole).toString().startsWith(m_window->state().ElementNames[z]));
        // The role after Qt::UserRole carries the chip's colour, which has to match the state at
        // the exact typed temperature, as the tile's does.
        QCOMPARE(chip(row).data(Qt::UserRole + 1).value<QColor>(),
                 phaseColour(phaseAt(kelvin, factsPoints()[z].melting, factsPoints()[z].boiling,
                                     ElementFacts::FreezesAtStandardPressure[z])));
    }
}

void TestTemperatureEntry::listStandsClearOfTheScale_data()
{
    QTest::addColumn<QString>("modeButton");
    QTest::addColumn<int>("zoom");
    QTest::newRow("entered from the category colours") << "sbDMDefault" << 100;
    QTest::newRow("entered from the melting-point colours") << "sbDMMP" << 100;
    QTest::newRow("from the melting-point colours at 200 %") << "sbDMMP" << 200;
}

void TestTemperatureEntry::listStandsClearOfTheScale()
{
    QFETCH(QString, modeButton);
    QFETCH(int, zoom);
    m_window->show();
    // Exposed is enough here, as the test measures positions and clicks buttons but does not
    // depend on keyboard focus.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->setZoom(zoom);
    auto *states = control<QWidget>("pStates");
    QVERIFY(states->isHidden());
    QTest::mouseClick(control<QToolButton>(qPrintable(modeButton)), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>("sbDynamic"), Qt::LeftButton);
    const bool scaleShown = !control<QLabel>("iScale")->isHidden();
    // Confirms what the row stands for: the scale is in sight when the view is entered from the
    // melting-point colours and absent from the category colours. Without it the checks for
    // overlap could pass with no scale to keep clear of.
    QCOMPARE(scaleShown, modeButton != QLatin1String("sbDMDefault"));
    // What the list and the message must leave in sight: the scale and its texts, the tiles,
    // the table's captions and boxes, the display modes and the temperature panel.
    const auto coveredByTheList = [&]() -> QString {
        // Both rectangles are mapped to the pane, because widgets with different parents have
        // positions that cannot be compared directly.
        const QRect list(states->mapTo(pane(), QPoint()), states->size());
        // The search goes through all levels, so the list's box and its own children have to be
        // left out, or the box would be found to cover itself. isVisibleTo() also leaves out
        // widgets whose parent is hidden, and the name tests skip unnamed widgets and Qt's inner
        // ones.
        for (QWidget *shown : pane()->findChildren<QWidget *>()) {
            if (shown == states || states->isAncestorOf(shown) || shown->isHidden() || !shown->isVisibleTo(pane()) ||
                shown->objectName().isEmpty() || shown->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Whole containers are checked through their controls.
            if (shown->objectName() == QLatin1String("displayModeBar") ||
                shown->objectName() == QLatin1String("tileGrid"))
                continue;
            const QRect box(shown->mapTo(pane(), QPoint()), shown->size());
            // Returning the name makes a failed comparison print which control is covered; an
            // empty string means none.
            if (box.intersects(list))
                return shown->objectName();
        }
        return QString();
    };
    QVERIFY(!states->isHidden());
    QCOMPARE(coveredByTheList(), QString());
    // A temperature typed wrong: its message stands in the list's box too.
    type(QStringLiteral("9999"));
    // 9999 is above the scale, so the message appears and the box has to hold it without growing
    // over a neighbour.
    QVERIFY(!message()->isHidden());
    QVERIFY(states->rect().contains(QRect(message()->mapTo(states, QPoint()), message()->size())));
    QCOMPARE(coveredByTheList(), QString());
    // A display mode colours the tiles: the list is put away, and comes back clear of the
    // scale with the next temperature.
    QTest::mouseClick(control<QToolButton>("sbDMBP"), Qt::LeftButton);
    QVERIFY(states->isHidden());
    QVERIFY(!control<QLabel>("iScale")->isHidden());
    slider()->setValue(300);
    QVERIFY(!states->isHidden());
    QCOMPARE(coveredByTheList(), QString());
    QTest::mouseClick(control<QToolButton>("sbBack"), Qt::LeftButton);
    QVERIFY(states->isHidden());
    m_window->setZoom(100);
}

void TestTemperatureEntry::listFollowsALanguageChange()
{
    // The headings are the legend's words of the language file, which arrive after the
    // translation; the hints carry the language's element names.
    pane()->setTemperature(300);
    m_window->chooseLanguage(3);
    const QString liquid = control<QLabel>("lLegend2")->text();
    // Makes sure the language really changed, as the following checks would prove little with the
    // English word.
    QCOMPARE_NE(liquid, QStringLiteral("liquid"));
    // The headings arrive through the event loop, so this check is repeated until it holds or
    // times out. Those after it can then read the list at once.
    QTRY_VERIFY(listedGroups().contains(liquid));
    QVERIFY(listedGroups().contains(control<QLabel>("lLegend1")->text()));
    QVERIFY(!listedGroups().contains(QStringLiteral("within 50 K of melting or boiling")));
    const QString hint = chipOf(QStringLiteral("Hg")).data(Qt::ToolTipRole).toString();
    QCOMPARE(hint.section(u'\n', 0, 0), m_window->state().ElementNames[80]);
    QVERIFY(hint.contains(QStringLiteral("Schmelzpunkt")));

    // A language chosen while the list is put away reaches it when it comes back at the same
    // temperature.
    QTest::mouseClick(control<QToolButton>("sbBack"), Qt::LeftButton);
    m_window->chooseLanguage(0);
    // Lets the pending heading changes arrive while the list is still put away, which is the case
    // under test.
    QCoreApplication::processEvents();
    QTest::mouseClick(control<QToolButton>("sbDynamic"), Qt::LeftButton);
    // No waiting here: the list has to be up to date as soon as the view is entered again.
    QVERIFY(listedGroups().contains(QStringLiteral("within 50 K of melting or boiling")));
    QVERIFY(listedGroups().contains(QStringLiteral("liquid")));
}

void TestTemperatureEntry::listOpensElementPages()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    pane()->setTemperature(300);
    // Gives posted events their turn before visualRect() is asked where the chip lies.
    QTest::qWait(0);
    const QModelIndex mercury = chipOf(QStringLiteral("Hg"));
    QVERIFY(mercury.isValid());
    QCOMPARE(mercury.data(Qt::ToolTipRole).toString().section(u'\n', 0, 0), m_window->state().ElementNames[80]);
    // An item view takes mouse events on its viewport, and visualRect() is given in the viewport's
    // coordinates.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(mercury).center());
    QCOMPARE(controlByName<HtmlView>(*m_window, "wbMain")->currentLocation(), m_window->state().elementPage(80));
    // With the keyboard: the chosen symbol opens with Enter.
    list()->setCurrentIndex(chipOf(QStringLiteral("Br")));
    QTest::keyClick(list(), Qt::Key_Return);
    QCOMPARE(controlByName<HtmlView>(*m_window, "wbMain")->currentLocation(), m_window->state().elementPage(35));
}

QTEST_MAIN(TestTemperatureEntry)
#include "tst_temperatureentry.moc"
