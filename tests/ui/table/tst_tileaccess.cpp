/*
 * Starts the main window on a tiny set of element data and reads the tiles as a screen reader
 * would: role, name, description and press action. The expected texts are written out in full, so
 * a change of wording fails here. Further tests switch the language or the temperature and read
 * the same tiles again, and the last one measures label colours against the background under a
 * light and a dark palette. Each row gets a new window from init(), while the translator and the
 * application palette outlive it and have to be put back.
 */
#include "app/mainwindow.h"
#include "core/base/palettes.h"
#include "core/language/interfacetranslator.h"

#include "support/testsupport.h"
#include "ui/browser/htmlview.h"
#include "ui/table/tablepane.h"
#include "ui/widgets/controlbyname.h"
#include "ui/widgets/shapewidget.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>

// What assistive technology sees of the tiles, through Qt's accessibility interfaces, and the
// tile grid's texts in a dark palette.
class TestTileAccess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void tilesAreButtonsNamedAfterTheirElement_data();
    void tilesAreButtonsNamedAfterTheirElement();
    void pressActionOpensTheElement();
    void descriptionFollowsTheTemperatureView_data();
    void descriptionFollowsTheTemperatureView();
    void textsFollowTheLanguage();
    void gridTextsReadableInBothPalettes_data();
    void gridTextsReadableInBothPalettes();

private:
    // Finds a widget of any class by its object name and ends the run if there is none, so callers
    // need no test for null. Where a certain class is needed, the caller casts the result.
    QWidget *control(const QString &name) const
    {
        QWidget *found = m_window->findChild<QWidget *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QAccessibleInterface *tileInterface(int z) const
    {
        // Qt keeps and owns the interface, so it must not be deleted here, and it can be used only
        // while the tile's window exists.
        return QAccessible::queryAccessibleInterface(control(QStringLiteral("s%1").arg(z)));
    }

    std::unique_ptr<RecordingReporter> m_reporter;
    std::unique_ptr<FixtureFolder> m_fixture;
    std::unique_ptr<MainWindow> m_window;
};

namespace {

// 3 melts at 300 K and boils at 500 K; 10 has no values; the other elements have none either.
const char FixtureElementData[] = ":3:2,1:4:300K:500K:145:167:128:182:1:n/a:n/a:\r\n"
                                  ":10:2,8:10:unknown:unknown:0:0:0:0:0:n/a:n/a:\r\n"
                                  ":26:2,8,14,2:30:1811K:3134K:140:156:125:0:8:n/a:n/a:\r\n";

} // namespace

void TestTileAccess::initTestCase()
{
    isolateUserConfig();
}

void TestTileAccess::init()
{
    m_reporter = std::make_unique<RecordingReporter>();
    m_fixture = std::make_unique<FixtureFolder>();
    // The files have to be written before the window is built on the folder. No language files are
    // copied, so the window starts without them and only the test that needs them adds them.
    m_fixture->write("data\\system\\elementdata.data", FixtureElementData);
    m_fixture->write("data\\system\\ionenergies.data", ":1:1312.0::\r\n");
    m_fixture->write("data\\idx_main_mini.htm", "<html><body><p>Welcome</p></body></html>");
    m_window = std::make_unique<MainWindow>(m_fixture->programFolder());
}

void TestTileAccess::cleanup()
{
    m_window.reset();
    // The translation is set for the whole program and not for one window, so a test that stopped
    // in German would otherwise pass that language on to the next.
    InterfaceTranslator::use(QStringLiteral("uk"));
    // Only errors are checked here, not warnings: the start without language files is expected to
    // leave messages.
    QVERIFY2(m_reporter->errors.isEmpty(), qPrintable(m_reporter->errors.join(u'\n')));
    m_fixture.reset();
    m_reporter.reset();
}

void TestTileAccess::tilesAreButtonsNamedAfterTheirElement_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("elementName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // The name joins the element's name and its symbol, and the description joins category and
    // state. Of these elements only 26 is in the fixture's data, so the states of 80, 1 and 53
    // cannot come from melting points there.
    QTest::newRow("solid") << 26 << "Iron"
                           << "Iron (Fe)"
                           << "transition metal, solid";
    QTest::newRow("liquid") << 80 << "Mercury"
                            << "Mercury (Hg)"
                            << "transition metal, liquid";
    QTest::newRow("gas") << 1 << "Hydrogen"
                         << "Hydrogen (H)"
                         << "non-metal, gas";
    // For 118 the word synthetic takes the place of a state.
    QTest::newRow("synthetic") << 118 << "Oganesson"
                               << "Oganesson (Og)"
                               << "transactinide, synthetic";
    // A language file without the name: the symbol alone.
    QTest::newRow("no name") << 53 << ""
                             << "I"
                             << "halogen, solid";
}

void TestTileAccess::tilesAreButtonsNamedAfterTheirElement()
{
    QFETCH(int, z);
    QFETCH(QString, elementName);
    QFETCH(QString, name);
    QFETCH(QString, description);
    m_window->state().ElementNames[z] = elementName;
    // Changing the stored name does not reach the tile by itself in this test; the refresh has to
    // follow before the texts are read.
    m_window->tablePane()->refreshElementNames();
    QAccessibleInterface *tile = tileInterface(z);
    QVERIFY(tile);
    QCOMPARE(tile->role(), QAccessible::Button);
    QCOMPARE(tile->text(QAccessible::Name), name);
    QCOMPARE(tile->text(QAccessible::Description), description);
    // Tested on its own first, because the next line calls through this pointer and would crash on
    // null.
    QVERIFY(tile->actionInterface());
    QVERIFY(tile->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void TestTileAccess::pressActionOpensTheElement()
{
    QAccessibleInterface *tile = tileInterface(26);
    QVERIFY(tile && tile->actionInterface());
    tile->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(controlByName<HtmlView>(*m_window, "wbMain")->currentLocation(),
             m_fixture->programFolder() + QStringLiteral("data\\elements\\26.htm"));
    // The markers of the separated rows are no tiles.
    QAccessibleInterface *marker = QAccessible::queryAccessibleInterface(control(QStringLiteral("Shape64")));
    QVERIFY(marker);
    // The marker may have an interface, but it must not be announced as something that can be
    // pressed.
    QVERIFY(marker->role() != QAccessible::Button);
}

void TestTileAccess::descriptionFollowsTheTemperatureView_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("description");
    // Element 3 melts at 300 K and boils at 500 K in the fixture, so 400 K is liquid and 501 K is
    // just gas, while exactly 300 K is still solid.
    QTest::newRow("melted") << 400 << 3 << "alkali metal, liquid";
    QTest::newRow("boiled") << 501 << 3 << "alkali metal, gas";
    QTest::newRow("at the melting point") << 300 << 3 << "alkali metal, solid";
    // No melting or boiling point: the view claims no state, nor on the tiles it leaves silver.
    QTest::newRow("no data") << 400 << 10 << "noble gas";
    QTest::newRow("beyond the view") << 400 << 100 << "actinide";
}

void TestTileAccess::descriptionFollowsTheTemperatureView()
{
    QFETCH(int, kelvin);
    QFETCH(int, z);
    QFETCH(QString, description);
    m_window->tablePane()->setTemperature(kelvin);
    QCOMPARE(tileInterface(z)->text(QAccessible::Description), description);
    QTest::mouseClick(qobject_cast<QToolButton *>(control(QStringLiteral("sbBack"))), Qt::LeftButton);
    // Back in the table: the state under standard conditions again.
    const QString standard = z == 3 ? "alkali metal, solid" : z == 10 ? "noble gas, gas" : "actinide, synthetic";
    QCOMPARE(tileInterface(z)->text(QAccessible::Description), standard);
}

void TestTileAccess::textsFollowTheLanguage()
{
    m_fixture->copyShippedData(QStringLiteral("language"));
    m_reporter->clear(); // the start without language files
    m_window->chooseLanguage(3);
    QVERIFY2(m_reporter->warnings.isEmpty(), qPrintable(m_reporter->warnings.join(u'\n')));
    QCOMPARE(tileInterface(26)->text(QAccessible::Name), QStringLiteral("Eisen (Fe)"));
    QCOMPARE(tileInterface(26)->text(QAccessible::Description), QString::fromUtf8("Übergangsmetall, fest"));
    QCOMPARE(tileInterface(43)->text(QAccessible::Description), QStringLiteral("Übergangsmetall, synthetisch"));
    // Going back to English shows that names and descriptions are replaced on each change and that
    // no German text is left over.
    m_window->chooseLanguage(0);
    QCOMPARE(tileInterface(26)->text(QAccessible::Name), QStringLiteral("Iron (Fe)"));
    QCOMPARE(tileInterface(26)->text(QAccessible::Description), QStringLiteral("transition metal, solid"));
}

void TestTileAccess::gridTextsReadableInBothPalettes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestTileAccess::gridTextsReadableInBothPalettes()
{
    QFETCH(bool, dark);
    // A desktop with a dark palette starts the program.
    const QPalette original = QApplication::palette();
    // The palette belongs to the application, and a failed check returns from the function early.
    // The guard restores the palette on every way out.
    const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
    if (dark) {
        // The old window is removed before the palette changes and a new one built after it, so
        // that the window meets the dark palette at its start and not as a later change.
        m_window.reset();
        QApplication::setPalette(darkFusionPalette());
        m_window = std::make_unique<MainWindow>(m_fixture->programFolder());
    }
    const QColor background = m_window->tablePane()->palette().color(QPalette::Window);
    // Confirms that the row has the palette it names, with lightness running from 0 to 255. The
    // light row sets nothing, so it needs the application to have started with a light palette.
    QCOMPARE(background.lightness() < 128, dark);
    for (const char *name : {"lPeriod1", "lGroup18", "lLanthanideSeries", "lActinidePeriod"}) {
        auto *caption = qobject_cast<QLabel *>(control(QString::fromLatin1(name)));
        // The label's own foreground role names the palette entry its text is drawn with, so this
        // is the colour seen even if the label does not use the usual one.
        const QColor ink = caption->palette().color(caption->foregroundRole());
        QVERIFY2(contrastRatio(ink, background) >= 4.5, name);
        // The light look keeps its dark red.
        if (!dark)
            QCOMPARE(ink, QColor(0x80, 0x40, 0x40));
    }
    // The name box and the legend link keep their light boxes and black text on them.
    for (const char *name : {"lElementNameCaption", "lElementName", "Label8"}) {
        auto *label = qobject_cast<QLabel *>(control(QString::fromLatin1(name)));
        // Checked in both rows: these labels must not take the light text of a dark palette, which
        // would be hard to read on their light boxes.
        QCOMPARE(label->palette().color(label->foregroundRole()), QColor(Qt::black));
    }
}

QTEST_MAIN(TestTileAccess)
#include "tst_tileaccess.moc"
