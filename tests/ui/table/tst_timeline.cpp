/*
 * Drives a year slider that fades the tiles of elements not yet discovered, rewrites their
 * tooltips and, when left, gives the table back its earlier look. Before each test row init()
 * builds a new main window over a small fixture folder; cleanup() destroys it and fails the row if
 * an error was reported. The tests find widgets by object name through control(), operate them as
 * a user would, and compare snapshots from looks() taken before and after. Expected years are read
 * from the facts table, and timelineSpansTheDiscoveries() holds DiscoveryTimeline to the same
 * figures. The two language tests swap the window for one over the shipped data.
 */
#include "app/mainwindow.h"
#include "core/base/palettes.h"

#include "core/language/interfacetranslator.h"
#include "core/table/categories.h"
#include "core/table/discoverytimeline.h"
#include "core/table/physicalstate.h"
#include "support/factstable.h"
#include "support/testsupport.h"
#include "ui/table/elementtile.h"
#include "ui/table/tablepane.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <memory>

// The discovery timeline of the table pane, driven through the real main window. The years and
// discoverers expected come from content/elements.csv.
class TestTimeline : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void timelineSpansTheDiscoveries();
    void chosenFromTheListOfModes_data();
    void chosenFromTheListOfModes();
    void yearDecidesWhichTilesFade_data();
    void yearDecidesWhichTilesFade();
    void sliderKeys_data();
    void sliderKeys();
    void toolTipsNameTheDiscoverers_data();
    void toolTipsNameTheDiscoverers();
    void backRestoresTheModeShownBefore_data();
    void backRestoresTheModeShownBefore();
    void modeChosenOnTheTimelineShowsThrough();
    void temperatureViewAndTimelineTakeTurns();
    void readableInLightAndDarkPalettes_data();
    void readableInLightAndDarkPalettes();
    void languageChangeRetranslatesThePanel();
    void toolTipsAgreeWithTheGenderOfTheName_data();
    void toolTipsAgreeWithTheGenderOfTheName();

private:
    TablePane *pane() const { return m_window->tablePane(); }
    // Looks a widget up by object name and type. A wrong name or a wrong type ends the whole run
    // through qFatal(), so callers may use the result without a null check.
    template <typename T> T *control(const QString &name) const
    {
        T *found = m_window->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    // Tiles are named by atomic number, so iron is "s26". A number without a tile ends the run in
    // control().
    ElementTile *tile(int z) const { return control<ElementTile>(QStringLiteral("s%1").arg(z)); }
    QWidget *timelinePanel() const { return control<QWidget>(QStringLiteral("pTimeline")); }
    QSlider *yearSlider() const { return control<QSlider>(QStringLiteral("tbYear")); }
    QComboBox *moreModes() const { return control<QComboBox>(QStringLiteral("cbDMMore")); }
    // Chooses the last entry of the list of further modes, as a click in the open list does.
    void chooseTimeline() const
    {
        QComboBox *list = moreModes();
        // setCurrentIndex() alone does not send activated(), which Qt keeps for a choice made by
        // the user, so the signal is emitted by hand below.
        list->setCurrentIndex(list->count() - 1);
        Q_EMIT list->activated(list->count() - 1);
    }
    // Entries count from 0 (electronegativity). As in chooseTimeline(), both the index and the
    // signal are needed to match a real click.
    void chooseFactMode(int entry) const
    {
        moreModes()->setCurrentIndex(entry);
        Q_EMIT moreModes()->activated(entry);
    }
    // Snapshot of what a tile shows. The defaulted comparison covers every field, so a field added
    // here is checked at once by the tests that compare whole looks.
    struct TileLook
    {
        QColor colour;
        QColor text;
        QString toolTip;
        bool labelsShown = true;
        bool operator==(const TileLook &) const = default;
    };
    TileLook look(int z) const
    {
        const ElementTile *shown = tile(z);
        // The values fill the fields in the order of their declaration. Both colours have the same
        // type, so swapping them would still compile.
        return {shown->brushColor(), shown->textColour(), shown->toolTip(), shown->labelsVisible()};
    }
    PerElement<TileLook> looks() const
    {
        // Indexed by atomic number: slot 0 belongs to no element and keeps its default value.
        PerElement<TileLook> all{};
        for (int z = 1; z <= ElementCount; ++z)
            all[z] = look(z);
        return all;
    }
    // The colour that tiles are expected to fade towards. It is read anew at each call, so after a
    // palette change it gives the new background.
    QColor background() const { return pane()->palette().color(QPalette::Window); }

    // Declared so that destruction in reverse order takes the window first, then the folder it was
    // loaded from, then the reporter. cleanup() follows the same order.
    std::unique_ptr<RecordingReporter> m_reporter;
    std::unique_ptr<FixtureFolder> m_fixture;
    std::unique_ptr<MainWindow> m_window;
};

namespace {

// A few elements with values, enough for the property modes to differ from the category colours.
const char FixtureElementData[] = ":1:1:0:14K:20K:25:53:31:120:0:n/a:n/a:\r\n"
                                  ":6:2,4:6:3800K:5865K:70:67:76:170:2:n/a:n/a:\r\n"
                                  ":10:2,8:10:25K:27K:38:51:69:154:1:n/a:n/a:\r\n"
                                  ":26:2,8,14,2:30:1811K:3134K:140:156:125:0:8:n/a:n/a:\r\n"
                                  ":74:2,8,18,32,12,2:110:3695K:5828K:135:193:162:0:19:n/a:n/a:\r\n";

// The discovery year of each element from the facts table: 0 for "ancient".
const PerElement<int> &discoveryYears()
{
    // The facts are parsed once, at the first call, and shared by all later tests.
    static const PerElement<int> years = [] {
        const PerElement<QString> texts = FactsTable::column(QStringLiteral("discovery_year"));
        PerElement<int> table{};
        for (int z = 1; z <= ElementCount; ++z) {
            // ok stays false for "ancient", which is never parsed, so the check below has to look
            // at the text again before it calls a year unreadable.
            bool ok = false;
            table[z] = texts[z] == QLatin1String("ancient") ? 0 : texts[z].toInt(&ok);
            if (texts[z] != QLatin1String("ancient") && !ok)
                qFatal("discovery year of %d is '%s'", z, qPrintable(texts[z]));
        }
        return table;
    }();
    return years;
}

int latestDiscovery()
{
    // Starts after slot 0, which stands for no element.
    return *std::max_element(discoveryYears().begin() + 1, discoveryYears().end());
}

// Counts the elements discovered in or before the year. knownIn(0) gives those known since
// antiquity, and the latest discovery year gives ElementCount.
int knownIn(int year)
{
    // Slot 0 holds 0, the same value as an ancient element. Counting from begin() would make each
    // result one too high.
    return int(std::count_if(discoveryYears().begin() + 1, discoveryYears().end(),
                             [year](int discovered) { return discovered <= year; }));
}

} // namespace

void TestTimeline::initTestCase()
{
    isolateUserConfig();
}

void TestTimeline::init()
{
    // The reporter stands before the window is built, so that errors reported while the window
    // loads its data can reach the list cleanup() checks.
    m_reporter = std::make_unique<RecordingReporter>();
    m_fixture = std::make_unique<FixtureFolder>();
    // The data files have to be in place before the window is constructed from this folder.
    m_fixture->write("data\\system\\elementdata.data", FixtureElementData);
    m_fixture->write("data\\system\\ionenergies.data", ":1:1312.0::\r\n");
    m_fixture->write("data\\idx_main_mini.htm", "<html><body><p>Welcome</p></body></html>");
    m_window = std::make_unique<MainWindow>(m_fixture->programFolder());
    // Only neon and iron get names here. The other tiles keep what they show without one, which
    // the einsteinium row of the tooltip test relies on.
    m_window->state().ElementNames[10] = QStringLiteral("Neon");
    m_window->state().ElementNames[26] = QStringLiteral("Iron");
    pane()->refreshElementNames();
}

void TestTimeline::cleanup()
{
    m_window.reset();
    // Palette and interface language belong to the whole process, not to the window, so a change
    // made by one test would otherwise carry over into the next.
    QApplication::setPalette(QPalette());
    InterfaceTranslator::use(QStringLiteral("uk"));
    QVERIFY2(m_reporter->errors.isEmpty(), qPrintable(m_reporter->errors.join(u'\n')));
    m_fixture.reset();
    m_reporter.reset();
}

void TestTimeline::timelineSpansTheDiscoveries()
{
    // The slider runs from a year in which only the elements known since antiquity were known to
    // the latest discovery, after which all are.
    QSlider *slider = yearSlider();
    QCOMPARE(slider->maximum(), latestDiscovery());
    QCOMPARE(knownIn(slider->maximum()), ElementCount);
    // The minimum is a real year above 0, yet no more elements are known in it than in antiquity:
    // it lies before the first dated discovery.
    QCOMPARE(DiscoveryTimeline::knownCount(slider->minimum()), knownIn(0));
    QVERIFY(knownIn(0) > 0);
    QVERIFY(slider->minimum() > 0);
    // One year before the end exactly one element is missing, so this holds only while a single
    // element carries the latest discovery year in the facts.
    QCOMPARE(DiscoveryTimeline::knownCount(slider->maximum() - 1), ElementCount - 1);
    for (int z = 1; z <= ElementCount; ++z)
        QCOMPARE(DiscoveryTimeline::discoveryYear(z), discoveryYears()[z]);
}

void TestTimeline::chosenFromTheListOfModes_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("click in the open list") << false;
    QTest::newRow("End key on the closed list") << true;
}

void TestTimeline::chosenFromTheListOfModes()
{
    QFETCH(bool, byKeyboard);
    m_window->show();
    // Keyboard focus is given only in an active window; without this wait the focusWidget() checks
    // below could fail.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QComboBox *list = moreModes();
    // After the four modes and a separator; the list keeps showing the mode it held.
    QCOMPARE(list->itemText(list->count() - 1), QStringLiteral("Discovery timeline"));
    QVERIFY(!list->itemData(list->count() - 1, Qt::ToolTipRole).toString().isEmpty());
    // Puts the list on a known entry first, so that the later checks for index 1 prove the
    // timeline entry is not kept as the current one.
    chooseFactMode(1);
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents.
    // The tests that never show the window depend on that.
    QVERIFY(timelinePanel()->isHidden());
    if (byKeyboard) {
        list->setFocus();
        // On a closed list the End key jumps to the last entry and counts as a user's choice, so
        // no signal is emitted by hand here.
        QTest::keyClick(list, Qt::Key_End);
    } else {
        chooseTimeline();
    }
    QVERIFY(!timelinePanel()->isHidden());
    QCOMPARE(list->currentIndex(), 1);
    QVERIFY(control<QWidget>("pTemp2")->isHidden());
    // The keyboard goes on to the slider, and with back to the list.
    QCOMPARE(QApplication::focusWidget(), yearSlider());
    QCOMPARE(yearSlider()->accessibleName(), QStringLiteral("discovery year"));
    auto *back = control<QToolButton>("sbTimelineBack");
    QVERIFY(!back->toolTip().isEmpty());
    // Both back buttons must read alike, that of the timeline and that of the temperature view.
    QCOMPARE(back->text(), control<QToolButton>("sbBack")->text());
    QTest::keyClick(yearSlider(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), back);
    // Space presses the focused button, so the way back works without a mouse.
    QTest::keyClick(back, Qt::Key_Space);
    QVERIFY(timelinePanel()->isHidden());
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentIndex(), 1);
}

void TestTimeline::yearDecidesWhichTilesFade_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("shown");
    const int oxygen = discoveryYears()[8];
    // Year 0 stands for the slider's minimum, where the panel shows a word in place of a number.
    QTest::newRow("antiquity") << 0 << "Antiquity";
    // This row and the next enclose the boundary: in its own year oxygen counts as known, one year
    // earlier it must still be faded.
    QTest::newRow("the year oxygen was found") << oxygen << QString::number(oxygen);
    QTest::newRow("the year before") << oxygen - 1 << QString::number(oxygen - 1);
    QTest::newRow("the latest discovery") << latestDiscovery() << QString::number(latestDiscovery());
}

void TestTimeline::yearDecidesWhichTilesFade()
{
    QFETCH(int, year);
    QFETCH(QString, shown);
    // Taken before the timeline opens, since the faded colours are computed from the colours the
    // tiles had until then.
    const PerElement<TileLook> before = looks();
    pane()->showTimeline();
    // 0 lies below the slider's range and is translated to the minimum; other rows use the year
    // itself.
    yearSlider()->setValue(year == 0 ? yearSlider()->minimum() : year);
    const QColor window = background();
    int faded = 0;
    for (int z = 1; z <= ElementCount; ++z) {
        const bool known = discoveryYears()[z] <= year;
        const QColor expected = known ? before[z].colour : DiscoveryTimeline::fadedColour(before[z].colour, window);
        QVERIFY2(tile(z)->brushColor() == expected, qPrintable(QStringLiteral("element %1").arg(z)));
        // Adds 1 for an element not yet known and 0 otherwise.
        faded += !known;
    }
    QCOMPARE(faded, ElementCount - knownIn(year));
    QCOMPARE(control<QLabel>("lYear")->text(), shown);
    // The space after the number keeps a count of 11 from matching a text that begins with 118.
    QVERIFY(control<QLabel>("lKnownCount")->text().startsWith(QString::number(knownIn(year)) + u' '));
    // The legend shows a tile as it is and as it fades.
    QCOMPARE(control<ShapeWidget>("stKnown")->brushColor(), before[26].colour);
    // Both samples of the legend are expected in the colour iron had before the timeline opened,
    // one plain and one faded.
    QCOMPARE(control<ShapeWidget>("stNotYetKnown")->brushColor(),
             DiscoveryTimeline::fadedColour(before[26].colour, window));
}

void TestTimeline::sliderKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("step");
    QTest::newRow("right arrow") << int(Qt::Key_Right) << 1;
    QTest::newRow("left arrow") << int(Qt::Key_Left) << -1;
    // Arrows move by one year, the page keys by ten.
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 10;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << -10;
}

void TestTimeline::sliderKeys()
{
    QFETCH(int, key);
    QFETCH(int, step);
    pane()->showTimeline();
    QSlider *slider = yearSlider();
    // Far enough from both ends for a whole page step: the rows lead to 1870, 1868, 1879 and 1859.
    slider->setValue(1869);
    QTest::keyClick(slider, Qt::Key(key));
    QCOMPARE(slider->value(), 1869 + step);
    QCOMPARE(control<QLabel>("lYear")->text(), QString::number(1869 + step));
    QTest::keyClick(slider, Qt::Key_End);
    QCOMPARE(slider->value(), latestDiscovery());
    // Home leads to the minimum, whose label is the word and not the year.
    QTest::keyClick(slider, Qt::Key_Home);
    QCOMPARE(control<QLabel>("lYear")->text(), QStringLiteral("Antiquity"));
}

void TestTimeline::toolTipsNameTheDiscoverers_data()
{
    // Not const, because replace() below alters the text for neon in place: names parted by "; "
    // in the facts are parted by ", " in the tooltip.
    PerElement<QString> discoverers = FactsTable::column(QStringLiteral("discoverers"));
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("known since antiquity") << 26 << "Iron — known since antiquity";
    QTest::newRow("two discoverers") << 10
                                     << QStringLiteral("Neon — discovered %1 by %2")
                                            .arg(discoveryYears()[10])
                                            .arg(discoverers[10].replace(QStringLiteral("; "), QStringLiteral(", ")));
    // The facts name nobody for einsteinium.
    QVERIFY(discoverers[99].isEmpty());
    // Without a loaded name the tooltip falls back to the symbol, and without discoverers it ends
    // after the year.
    QTest::newRow("nobody named, no name loaded")
        << 99 << QStringLiteral("Es — discovered %1").arg(discoveryYears()[99]);
}

void TestTimeline::toolTipsNameTheDiscoverers()
{
    QFETCH(int, z);
    QFETCH(QString, toolTip);
    pane()->showTimeline();
    QCOMPARE(tile(z)->toolTip(), toolTip);
    // A language loaded meanwhile brings its names to the hints of the timeline.
    m_window->state().ElementNames[z] = QStringLiteral("Xyz");
    // The tiles take over a changed name only when the pane is told to refresh, here while the
    // timeline is open.
    pane()->refreshElementNames();
    QVERIFY(tile(z)->toolTip().startsWith(QStringLiteral("Xyz — ")));
    QTest::mouseClick(control<QToolButton>("sbTimelineBack"), Qt::LeftButton);
    // Back: the name with the value of the display mode.
    QCOMPARE(tile(z)->toolTip().section(QStringLiteral(" — "), 0, 0), m_window->state().ElementNames[z]);
    QVERIFY(!tile(z)->toolTip().contains(QStringLiteral("discovered")));
}

void TestTimeline::backRestoresTheModeShownBefore_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("factEntry");
    QTest::addColumn<bool>("temperatureViewBefore");
    // An entry of -1 means that the list of further modes has nothing selected, which is also what
    // the list must show again after the way back.
    QTest::newRow("default colours") << "sbDMDefault" << -1 << false;
    QTest::newRow("melting point") << "sbDMMP" << -1 << false;
    QTest::newRow("electronegativity from the list") << QString() << 0 << false;
    // Its back leaves the category colours under the strip of the mode.
    QTest::newRow("melting point, then the temperature view") << "sbDMMP" << -1 << true;
}

void TestTimeline::backRestoresTheModeShownBefore()
{
    QFETCH(QString, button);
    QFETCH(int, factEntry);
    QFETCH(bool, temperatureViewBefore);
    // A row with a button name clicks that button; an empty name picks the mode from the list.
    if (!button.isEmpty())
        QTest::mouseClick(control<QToolButton>(button), Qt::LeftButton);
    else
        chooseFactMode(factEntry);
    if (temperatureViewBefore) {
        QTest::mouseClick(control<QToolButton>("sbDynamic"), Qt::LeftButton);
        QTest::mouseClick(control<QToolButton>("sbBack"), Qt::LeftButton);
    }
    // Taken before the state filter is set, so the comparison at the end also demands that leaving
    // the timeline does not bring the filter back.
    const PerElement<TileLook> before = looks();
    const bool stripShown = !control<QLabel>("iScale")->isHidden();
    // A state filter hides labels; the timeline covers its buttons and shows them all.
    QTest::mouseClick(control<QToolButton>("sbStateGas"), Qt::LeftButton);
    // Iron is not a gas here, so the filter hides its labels. This proves that the filter was
    // active before the timeline lifted it.
    QVERIFY(!tile(26)->labelsVisible());
    chooseTimeline();
    QVERIFY(tile(26)->labelsVisible());
    yearSlider()->setValue(1800);
    // Element 118 was still unknown in 1800, so both its colour and its tooltip have to differ
    // from the snapshot.
    QVERIFY(tile(118)->brushColor() != before[118].colour);
    QVERIFY(tile(118)->toolTip() != before[118].toolTip);

    QTest::mouseClick(control<QToolButton>("sbTimelineBack"), Qt::LeftButton);
    QVERIFY(timelinePanel()->isHidden());
    for (int z = 1; z <= ElementCount; ++z)
        QVERIFY2(look(z) == before[z], qPrintable(QStringLiteral("element %1").arg(z)));
    QVERIFY(control<QToolButton>("sbDisplayAll")->isChecked());
    QCOMPARE(!control<QLabel>("iScale")->isHidden(), stripShown);
    QCOMPARE(moreModes()->currentIndex(), factEntry);
    if (!button.isEmpty())
        QVERIFY(control<QToolButton>(button)->isChecked());
}

void TestTimeline::modeChosenOnTheTimelineShowsThrough()
{
    QTest::mouseClick(control<QToolButton>("sbDMMP"), Qt::LeftButton);
    const PerElement<TileLook> meltingPoint = looks();
    // Goes back to the default colours, so the melting point colours expected later can only come
    // from the mode chosen while the timeline is open.
    QTest::mouseClick(control<QToolButton>("sbDMDefault"), Qt::LeftButton);
    pane()->showTimeline();
    yearSlider()->setValue(1800);
    QTest::mouseClick(control<QToolButton>("sbDMMP"), Qt::LeftButton);
    QVERIFY(!timelinePanel()->isHidden());
    // These elements have melting points in the fixture. Iron, known since antiquity, keeps its
    // plain mode colour; neon, found after 1800, is expected faded.
    for (int z : {6, 10, 26, 74}) {
        const bool known = discoveryYears()[z] <= 1800;
        QCOMPARE(tile(z)->brushColor(),
                 known ? meltingPoint[z].colour : DiscoveryTimeline::fadedColour(meltingPoint[z].colour, background()));
    }
    // A link's mode too; back keeps the mode chosen last.
    pane()->setDisplayMode(3);
    // The mode passes through 3, the default colours, and ends at 0, the melting points, so the
    // last call decides what the back button shows.
    pane()->setDisplayMode(0);
    QTest::mouseClick(control<QToolButton>("sbTimelineBack"), Qt::LeftButton);
    for (int z = 1; z <= ElementCount; ++z)
        QCOMPARE(look(z), meltingPoint[z]);
}

void TestTimeline::temperatureViewAndTimelineTakeTurns()
{
    QTest::mouseClick(control<QToolButton>("sbDMMP"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>("sbDynamic"), Qt::LeftButton);
    // The temperature view's hints name the melting and boiling points.
    const QString usualToolTip = tile(10)->toolTip();
    QVERIFY2(usualToolTip.contains(QStringLiteral("boiling point")), qPrintable(usualToolTip));
    // The timeline takes the temperature view's place and leaves it as its back button does: the
    // category colours, faded where not yet discovered.
    chooseTimeline();
    QVERIFY(control<QWidget>("pTemp2")->isHidden());
    // In the last year nothing is faded, so the tiles must show the pure category colours, not
    // those of the temperature view or the melting points.
    yearSlider()->setValue(yearSlider()->maximum());
    for (int z = 1; z <= ElementCount; ++z)
        QCOMPARE(tile(z)->brushColor(), CategoryColour(ElementCategory(z)));
    // The temperature view, from its button or a link, closes the timeline and its hints.
    pane()->setTemperature(0);
    QVERIFY(timelinePanel()->isHidden());
    QVERIFY(!control<QWidget>("pTemp2")->isHidden());
    QCOMPARE(tile(10)->toolTip(), usualToolTip);
    // Iron melts at 1811 K in the fixture, so at 0 it takes the colour for solids.
    QCOMPARE(tile(26)->brushColor(), SolidColour());
}

void TestTimeline::readableInLightAndDarkPalettes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("mode");
    // Mode 3 is the default colours and mode 0 the melting points.
    QTest::newRow("light, default colours") << false << 3;
    QTest::newRow("light, melting point") << false << 0;
    QTest::newRow("dark, default colours") << true << 3;
    QTest::newRow("dark, melting point") << true << 0;
}

void TestTimeline::readableInLightAndDarkPalettes()
{
    QFETCH(bool, dark);
    QFETCH(int, mode);
    pane()->setDisplayMode(mode);
    // Taken in the palette the test starts with and reused after the switch, so the test also
    // demands that unfaded colours do not depend on the palette.
    const PerElement<TileLook> base = looks();
    pane()->showTimeline();
    // The palette changes while the timeline is shown: the faded tiles follow the background.
    if (dark)
        QApplication::setPalette(darkFusionPalette());
    // The new palette may reach the pane only through the event loop, hence the waiting form. In
    // the light rows both sides are false and it passes at once.
    QTRY_COMPARE(background() == darkFusionPalette().color(QPalette::Window), dark);
    for (int z = 1; z <= ElementCount; ++z) {
        const TileLook now = look(z);
        // No year is set in this test, so it relies on the timeline opening at its minimum, where
        // only the ancient elements keep their colour.
        if (discoveryYears()[z] == 0) {
            QCOMPARE(now.colour, base[z].colour);
            continue;
        }
        QCOMPARE(now.colour, DiscoveryTimeline::fadedColour(base[z].colour, background()));
        // A faded tile must stand out less from the background than before. A tile already in the
        // background colour has nothing to lose and is let through.
        QVERIFY2(contrastRatio(now.colour, background()) < contrastRatio(base[z].colour, background()) ||
                     base[z].colour == background(),
                 qPrintable(QStringLiteral("element %1 does not fade").arg(z)));
        // 4.5 to 1 is the contrast WCAG asks for normal text at level AA.
        QVERIFY2(contrastRatio(now.text, now.colour) >= 4.5,
                 qPrintable(QStringLiteral("element %1: %2 on %3").arg(z).arg(now.text.name(), now.colour.name())));
    }
    // The dimmed texts of the panel too.
    for (const char *name : {"lKnownCount", "lYearMark1800"}) {
        const QLabel *label = control<QLabel>(QString::fromLatin1(name));
        QVERIFY2(contrastRatio(label->palette().color(label->foregroundRole()), background()) >= 4.5, name);
    }
}

void TestTimeline::languageChangeRetranslatesThePanel()
{
    // The shipped data folder, for its language files.
    m_window.reset();
    FixtureFolder shipped;
    shipped.copyShippedData();
    m_window = std::make_unique<MainWindow>(shipped.programFolder());
    pane()->showTimeline();
    // Kept from before the language change, to prove below that the texts really became different
    // ones.
    const QString englishBack = control<QToolButton>("sbTimelineBack")->text();
    const QString englishHint = yearSlider()->toolTip();
    QCOMPARE(control<QLabel>("lYear")->text(), QStringLiteral("Antiquity"));
    m_window->chooseLanguage(3); // Deutsch
    // Looked up after the language change, so it is the translation. A missing one would return
    // the English source text, which the next check catches before it is used as the expectation.
    const QString antiquity = QCoreApplication::translate("TimelinePanel", "Antiquity");
    QVERIFY(antiquity != QStringLiteral("Antiquity"));
    QTRY_COMPARE(control<QLabel>("lYear")->text(), antiquity);
    QVERIFY(yearSlider()->toolTip() != englishHint);
    QCOMPARE(control<QLabel>("lLegendNotYetKnown")->text(),
             QCoreApplication::translate("TimelinePanel", "not yet discovered"));
    // The back button says what the language file has the temperature view's say.
    QCOMPARE(control<QToolButton>("sbTimelineBack")->text(), control<QToolButton>("sbBack")->text());
    QVERIFY(control<QToolButton>("sbTimelineBack")->text() != englishBack);
    // The expected hint is put together from the translated pattern and the name loaded with the
    // language.
    QCOMPARE(tile(26)->toolTip(), QCoreApplication::translate("TimelinePanel", "%1 — known since antiquity")
                                      .arg(m_window->state().ElementNames[26]));
    QVERIFY(!tile(26)->toolTip().startsWith(QStringLiteral("Iron")));
    QCOMPARE(moreModes()->itemText(moreModes()->count() - 1),
             QCoreApplication::translate("TablePane", "Discovery timeline"));
    // The folder is a local of this function, so the window loaded from it is destroyed here while
    // the folder still exists.
    m_window.reset();
}

void TestTimeline::toolTipsAgreeWithTheGenderOfTheName_data()
{
    // Languages by number: 5 Português, 6 Español, 8 Čeština.
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("hint");
    // Years come from the facts, so that only the wording is fixed in the rows.
    const auto year = [](int z) {
        return QString::number(discoveryYears()[z]);
    };
    QTest::newRow("cz masculine, antiquity") << 8 << 6 << QStringLiteral("Uhlík — znám od starověku");
    QTest::newRow("cz masculine, dated") << 8 << 8 << QStringLiteral("Kyslík — objeven v roce %1").arg(year(8));
    // The verb takes the gender of the name: znám or objeven for masculine, známa or objevena for
    // feminine, známo or objeveno for neuter.
    QTest::newRow("cz feminine, antiquity") << 8 << 16 << QStringLiteral("Síra — známa od starověku");
    // Měď is feminine without ending in -a, so a rule that looks at that letter alone would fail
    // here.
    QTest::newRow("cz feminine, soft ending") << 8 << 29 << QStringLiteral("Měď — známa od starověku");
    QTest::newRow("cz feminine, dated") << 8 << 78 << QStringLiteral("Platina — objevena v roce %1").arg(year(78));
    QTest::newRow("cz neuter, antiquity") << 8 << 26 << QStringLiteral("Železo — známo od starověku");
    // Names in -ium are neuter although they end in a consonant, as the masculine Uhlík does.
    QTest::newRow("cz neuter, -ium") << 8 << 2 << QStringLiteral("Helium — objeveno v roce %1").arg(year(2));
    QTest::newRow("es feminine") << 6 << 47 << QStringLiteral("Plata — conocida desde la Antigüedad");
    QTest::newRow("es masculine") << 6 << 26 << QStringLiteral("Hierro — conocido desde la Antigüedad");
    QTest::newRow("pt feminine") << 5 << 47 << QStringLiteral("Prata — conhecida desde a Antiguidade");
    // Cobre ends in -e and still takes the masculine conhecido.
    QTest::newRow("pt masculine") << 5 << 29 << QStringLiteral("Cobre — conhecido desde a Antiguidade");
}

void TestTimeline::toolTipsAgreeWithTheGenderOfTheName()
{
    QFETCH(int, language);
    QFETCH(int, z);
    QFETCH(QString, hint);
    // The window built by init() makes way for one over the shipped data, whose language files the
    // test needs.
    m_window.reset();
    FixtureFolder shipped;
    shipped.copyShippedData();
    m_window = std::make_unique<MainWindow>(shipped.programFolder());
    m_window->chooseLanguage(language);
    pane()->showTimeline();
    // The hint begins with the name and its verb; the discoverers, where named, follow.
    QVERIFY2(tile(z)->toolTip().startsWith(hint), qPrintable(tile(z)->toolTip()));
    m_window.reset();
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestTimeline)
#include "tst_timeline.moc"
