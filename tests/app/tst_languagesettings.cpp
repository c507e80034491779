/*
 * Drives a real MainWindow through language changes, start-up with stored settings and saving on
 * close, and checks what the user would see and what ends up in the ini file. A test first adds
 * the files it needs to a throwaway program folder and a throwaway configuration folder, then
 * builds the window on them, because the window reads both while it starts. Warnings and errors
 * are collected by a RecordingReporter created ahead of the window. Tests about saving close the
 * window and then read the ini back, either as raw bytes or through IniFile.
 */
#include "app/mainwindow.h"
#include "core/base/inifile.h"

#include "core/base/settings.h"
#include "core/base/tags.h"
#include "support/testsupport.h"
#include "ui/views/radiuspane.h"
#include "ui/views/structurepane.h"
#include "ui/widgets/controlbyname.h"
#include "ui/widgets/listbox.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>

// Qt Test calls the private slots as tests, except that init() runs before each test and again
// before each data row, and a slot ending in _data supplies the rows for the test of the same
// name. No test therefore sees files or settings left by another.
class TestLanguageSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void switchingRefillsListsAndCaptions();
    void labelCaptionsMarkTheirAccelerator_data();
    void labelCaptionsMarkTheirAccelerator();
    void missingNamesFileWarnsAndKeepsNames();
    void menuItemsInOrder();
    void menuOpensAtItsButton_data();
    void menuOpensAtItsButton();
    void shippedLanguagesLoad();
    void firstRunCreatesSettings();
    void storedSettings_data();
    void storedSettings();
    void windowLeftOffTheScreenIsSavedOnIt();
    void unknownContentIsKept();
    void unwritableFolderLosesNothing();

private:
    // Both folders are replaced by init(), so paths taken from them hold for one test run only.
    // QTemporaryDir deletes its directory when it is destroyed.
    std::unique_ptr<FixtureFolder> m_fixture;
    std::unique_ptr<QTemporaryDir> m_config;
    QString iniPath() const { return m_config->path() + QStringLiteral("/vexa_mini.ini"); }
    // A failed QVERIFY returns from this helper only: the failure is recorded, but the calling
    // test carries on. Leaving the function destroys the QFile, which flushes and closes it before
    // a window can read the content.
    void writeIni(const QByteArray &content) const
    {
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A file that cannot be opened reads as empty, so a missing ini shows up as a failed
    // comparison in the caller. QVERIFY is no option here because it returns without a value.
    QByteArray readIni() const
    {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

namespace {

// Builds a names file for elements 1 to 118, each name ended by a colon: "name" gives
// "name1:name2:" and so on up to "name118:". The atomic number in the name shows at once whether
// an entry landed at the wrong index.
QByteArray names(const QByteArray &prefix)
{
    QByteArray content;
    for (int z = 1; z <= 118; ++z)
        content += prefix + QByteArray::number(z) + ':';
    return content;
}

} // namespace

// Lays down the small data set the window starts from. Only English (uk) and German (de) get
// language files, so a test that needs another language must add it before building its window.
void TestLanguageSettings::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    // Redirects the settings to the temporary folder. It has to happen before a window or a
    // Settings call looks for the ini, or the test would work on the real user's configuration.
    qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
    m_fixture = std::make_unique<FixtureFolder>();
    m_fixture->write("data\\system\\elementdata.data", ":26:2,8,14,2:30:1811K:3134K:140:156:125:0:8:n/a:n/a:\r\n");
    m_fixture->write("data\\system\\ionenergies.data", ":26:762.5:\r\n");
    m_fixture->write("data\\idx_main_mini.htm", "<html><body>start</body></html>");
    m_fixture->write("data\\language\\glossarytext.txt", "stp/Standard temperature and pressure:");
    m_fixture->write("data\\language\\biographytext.txt", "curie/Marie Curie:");
    m_fixture->write("data\\language\\language_uk.txt", names("name"));
    m_fixture->write("data\\language\\text_uk.txt", "by name\r\nby atomic number\r\n");
    // The byte C4 is "Ä" in Latin-1 and is not valid UTF-8 in front of an "n", so the expected
    // "Äname26" also proves that language files are decoded as single-byte text.
    m_fixture->write("data\\language\\language_de.txt", names("\xC4name"));
    m_fixture->write("data\\language\\text_de.txt",
                     "nach Name\r\nnach Ordnungszahl\r\nDatum\r\nEntdecker\r\nGlossar\r\n"
                     "Biografie\r\nunused\r\n&Info\r\nunused\r\nSuche\r\n");
}

void TestLanguageSettings::switchingRefillsListsAndCaptions()
{
    RecordingReporter reporter;
    MainWindow window(m_fixture->programFolder());
    QCOMPARE(window.state().ElementNames[26], QStringLiteral("Name26"));
    // Selects a row first, so that the -1 expected below shows that refilling the list drops the
    // selection.
    window.structurePane()->findChild<QListWidget *>("lbElectronShell")->setCurrentRow(5);
    window.chooseLanguage(3);
    QVERIFY(reporter.warnings.isEmpty());
    QCOMPARE(window.state().CurrentLanguage, 3);
    QCOMPARE(controlByName<QToolButton>(window, "sbLanguage")->text(), QStringLiteral("Deutsch"));
    QCOMPARE(window.state().CurrentLanguage, 3);
    QCOMPARE(window.state().ElementNames[26], QString::fromUtf8("Äname26"));
    for (QListWidget *list : {window.structurePane()->findChild<QListWidget *>("lbElectronShell"),
                              window.radiusPane()->findChild<QListWidget *>("lbAtomicRadiusA"),
                              window.radiusPane()->findChild<QListWidget *>("lbAtomicRadiusB")}) {
        QCOMPARE(list->count(), 118);
        // List rows count from 0 and ElementNames from 1, so element 26 stands in row 25.
        QCOMPARE(list->item(25)->text(), QString::fromUtf8("Äname26"));
        QCOMPARE(list->currentRow(), -1);
    }
    QCOMPARE(controlByName<QPushButton>(window, "bByName")->text(), QStringLiteral("nach Name"));
    QCOMPARE(controlByName<QPushButton>(window, "bAbout")->text(), QStringLiteral("&Info"));
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->tabText(2), QStringLiteral("Suche"));
    // A window the main window owns keeps its own captions.
    QDialog owned(&window);
    auto *ownLabel = new QLabel(QStringLiteral("web:"), &owned);
    ownLabel->setObjectName(QStringLiteral("Label1"));
    m_fixture->write("data\\language\\text_de.txt", QByteArray("\r\n").repeated(12) + "Zustand\r\n");
    window.chooseLanguage(3);
    QCOMPARE(ownLabel->text(), QStringLiteral("web:"));
    // Lines beyond the file keep their captions.
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->tabText(0), QStringLiteral(".."));
}

void TestLanguageSettings::labelCaptionsMarkTheirAccelerator_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("control");
    // The caption is raw file content and has to be wrapped in QByteArray in each row: Qt Test
    // turns a bare literal into a QString, which would not match the column type.
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QString>("text");
    // An '&' marks the accelerator letter: labels, like buttons and tabs, do not draw it.
    QTest::newRow("state label") << 13 << "Label1" << QByteArray("&Zustand") << "Zustand";
    QTest::newRow("legend") << 16 << "lLegend1" << QByteArray("G&as") << "Gas";
    QTest::newRow("search label") << 22 << "lSearchFor" << QByteArray("&Suche nach") << "Suche nach";
    QTest::newRow("doubled ampersand") << 14 << "lLegend3" << QByteArray("fest && hart") << "fest & hart";
    QTest::newRow("no accelerator") << 15 << "lLegend2" << QByteArray("fl\xFCssig") << QString::fromUtf8("flüssig");
    // Buttons and tabs keep the mark in their text and draw the letter underlined.
    QTest::newRow("button") << 8 << "bAbout" << QByteArray("&Info") << "&Info";
}

void TestLanguageSettings::labelCaptionsMarkTheirAccelerator()
{
    QFETCH(int, line);
    QFETCH(QString, control);
    QFETCH(QByteArray, caption);
    QFETCH(QString, text);
    QByteArrayList lines(29, "unchanged");
    lines[line - 1] = caption;
    m_fixture->write("data\\language\\text_de.txt", lines.join("\r\n"));
    RecordingReporter reporter;
    MainWindow window(m_fixture->programFolder());
    window.chooseLanguage(3);
    // The search pane is built after the language change: it takes the captions in force.
    window.searchPane();
    QWidget *widget = window.findChild<QWidget *>(control);
    QVERIFY(widget);
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<QAbstractButton *>(widget)->text(), text);
    QCOMPARE(reporter.errors, QStringList());
}

void TestLanguageSettings::missingNamesFileWarnsAndKeepsNames()
{
    RecordingReporter reporter;
    // Supplies the captions but no names file for French. The two are loaded independently:
    // bByName turns French while the element names stay those loaded at start-up.
    m_fixture->write("data\\language\\text_fr.txt", "par nom\r\n");
    MainWindow window(m_fixture->programFolder());
    window.chooseLanguage(2);
    // Said in the language being loaded: the interface translation is in force before the files are read.
    QCOMPARE(reporter.warnings, QStringList{QStringLiteral("Fichier de langue introuvable !")});
    QCOMPARE(controlByName<QToolButton>(window, "sbLanguage")->text(), QStringLiteral("Francais"));
    QCOMPARE(window.state().ElementNames[26], QStringLiteral("Name26"));
    QCOMPARE(window.structurePane()->findChild<QListWidget *>("lbElectronShell")->count(), 118);
    QCOMPARE(controlByName<QPushButton>(window, "bByName")->text(), QStringLiteral("par nom"));
}

void TestLanguageSettings::menuItemsInOrder()
{
    RecordingReporter reporter;
    MainWindow window(m_fixture->programFolder());
    const QList<QAction *> actions = controlByName<QMenu>(window, "puLanguage")->actions();
    QStringList captions;
    QList<int> tags;
    for (QAction *action : actions) {
        captions << action->text();
        tags << Tag(action);
        QVERIFY(!action->icon().isNull());
    }
    QCOMPARE(captions, (QStringList{"English", "Francais", "Deutsch", "Italiano", "Espanol", "Svenska", "Nederlands",
                                    "Portuguese", "Czech"}));
    // The tag is the number chooseLanguage() takes and the ini stores, and it differs from the
    // menu position: Svenska is the sixth item but language 7. A new item must keep the existing
    // numbers, or stored settings would select another language.
    QCOMPARE(tags, (QList<int>{0, 2, 3, 4, 6, 7, 1, 5, 8}));
    // Position 2 carries tag 3, so ending up with "Deutsch" shows that the tag is used and not the
    // position, which would have given Francais.
    actions.at(2)->trigger();
    QCOMPARE(controlByName<QToolButton>(window, "sbLanguage")->text(), QStringLiteral("Deutsch"));
}

void TestLanguageSettings::menuOpensAtItsButton_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("as designed") << 100;
    QTest::newRow("at 200 %") << 200;
}

void TestLanguageSettings::menuOpensAtItsButton()
{
    QFETCH(int, zoom);
    RecordingReporter reporter;
    MainWindow window(m_fixture->programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setZoom(zoom);
    auto *button = controlByName<QToolButton>(window, "sbLanguage");
    auto *menu = controlByName<QMenu>(window, "puLanguage");
    // The flag grows with the button (20 pixels high as designed), drawn at the size shown.
    const QSize flag = button->iconSize();
    // Compares two conditions: the flag exceeds 16 pixels exactly when the button exceeds 20,
    // which holds for both zoom rows without fixing the scaled sizes.
    QCOMPARE(flag.height() > 16, button->height() > 20);
    // QIcon does not enlarge a pixmap beyond its source, so a smaller result here would mean the
    // icon was not redrawn for the zoomed size.
    QCOMPARE(button->icon().pixmap(flag).size(), flag);
    // The click is delivered synchronously, so the handler has to open the menu without waiting
    // for it to close; a blocking menu would keep this call from returning.
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(menu->isVisible());
    const QRect buttonBox(button->mapToGlobal(QPoint()), button->size());
    const QRect menuBox = menu->geometry();
    const QRect screen = button->screen()->availableGeometry();
    QVERIFY2(screen.contains(menuBox), qPrintable(QStringLiteral("menu at %1,%2").arg(menuBox.x()).arg(menuBox.y())));
    // Under the button, or over it where the screen ends below.
    QVERIFY(menuBox.top() == buttonBox.bottom() + 1 || menuBox.bottom() == buttonBox.top() - 1);
    // Beside it, where the button itself is on the screen.
    if (screen.contains(buttonBox))
        QVERIFY(menuBox.left() <= buttonBox.right() && menuBox.right() >= buttonBox.left());
    menu->close();
}

void TestLanguageSettings::shippedLanguagesLoad()
{
    m_fixture->copyShippedData("language");
    RecordingReporter reporter;
    MainWindow window(m_fixture->programFolder());
    for (int n = 0; n < 9; ++n) {
        window.chooseLanguage(n);
        for (int z = 1; z <= 118; ++z)
            QVERIFY2(!window.state().ElementNames[z].isEmpty(), qPrintable(QStringLiteral("%1 %2").arg(n).arg(z)));
        QVERIFY(controlByName<QTabWidget>(window, "pcMain")->tabText(0) != QLatin1String(".."));
        if (n == 3)
            QCOMPARE(window.state().ElementNames[26], QStringLiteral("Eisen"));
        // "Železo" starts with a letter that Latin-1 lacks, so Czech needs a decoding of its own
        // to pass.
        if (n == 8)
            QCOMPARE(window.state().ElementNames[26], QString::fromUtf8("Železo"));
    }
    QVERIFY(reporter.warnings.isEmpty());
    QCOMPARE(window.state().ElementNames[118].size() <= 15, true);
}

void TestLanguageSettings::firstRunCreatesSettings()
{
    RecordingReporter reporter;
    {
        MainWindow window(m_fixture->programFolder());
        QCOMPARE(controlByName<QToolButton>(window, "sbLanguage")->text(), QStringLiteral("English"));
        QCOMPARE(window.width(), 798);
        window.close();
    }
    const QByteArray ini = readIni();
    // The whole file must match, including key order and CRLF line ends. Top and Left depend on
    // the screen and may be negative, so only their form is checked.
    QVERIFY2(QRegularExpression("^\\[Main\\]\r\nLanguage=0\r\nTop=-?\\d+\r\nLeft=-?\\d+\r\nWidth=798\r\n$")
                 .match(QString::fromLatin1(ini))
                 .hasMatch(),
             ini.constData());
    QVERIFY(reporter.errors.isEmpty());
}

void TestLanguageSettings::storedSettings_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width"); // as stored; the window keeps it where it fits the screen
    QTest::newRow("Svenska") << QByteArray("[Main]\r\nLanguage=7\r\n") << "Svenska" << 798;
    QTest::newRow("wide window") << QByteArray("[Main]\r\nWidth=1200\r\n") << "English" << 1200;
    // Both hexadecimal notations count: 0x3 is 3, and $4B0 is 4*256 + 11*16 = 1200.
    QTest::newRow("hexadecimal") << QByteArray("[Main]\r\nLanguage=0x3\r\nWidth=$4B0\r\n") << "Deutsch" << 1200;
    QTest::newRow("blanks and sign") << QByteArray("[Main]\r\nLanguage= +3\r\n") << "Deutsch" << 798;
    QTest::newRow("not a number") << QByteArray("[Main]\r\nLanguage=abc\r\nWidth=wide\r\n") << "English" << 798;
    // Language numbers run from 0 to 8, so 12 falls back to English.
    QTest::newRow("language out of range") << QByteArray("[Main]\r\nLanguage=12\r\n") << "English" << 798;
    QTest::newRow("comment after the section header")
        << QByteArray("[Main] ; written by hand\r\nLanguage=7\r\n") << "Svenska" << 798;
    QTest::newRow("narrow width raised") << QByteArray("[Main]\r\nWidth=300\r\n") << "English" << 798;
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    QTest::newRow("as wide as the screen")
        << QByteArray("[Main]\r\nWidth=" + QByteArray::number(screenWidth) + "\r\n") << "English" << screenWidth;
    QTest::newRow("wider than the screen")
        << QByteArray("[Main]\r\nWidth=" + QByteArray::number(screenWidth + 200) + "\r\n") << "English"
        << screenWidth + 200;
}

void TestLanguageSettings::storedSettings()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, language);
    QFETCH(int, width);
    // Top and Left are appended to the row's text, so each row has to end with a line break inside
    // [Main]. Both values lie far off an ordinary screen, which makes the centring check below
    // meaningful.
    writeIni(ini + "Top=5000\r\nLeft=-3000\r\n");
    m_fixture->write("data\\language\\language_sw.txt", names("sw"));
    RecordingReporter reporter;
    MainWindow window(m_fixture->programFolder());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A stored 1200 stays 1200 on a screen 1920 wide and becomes 1024 on one 1024 wide. The inner
    // max keeps the upper bound from dropping below 798, since std::clamp requires ordered bounds;
    // on a narrower screen the minimum width wins.
    const int fitted = std::clamp(width, 798, std::max(798, screen.width()));
    QCOMPARE(controlByName<QToolButton>(window, "sbLanguage")->text(), language);
    QCOMPARE(window.width(), fitted);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Centred whatever the stored position (the window frame may shift it by a few pixels).
    const QPoint centre = window.screen()->availableGeometry().center();
    QVERIFY(qAbs(window.geometry().center().x() - centre.x()) <= 4);
    QVERIFY(qAbs(window.geometry().center().y() - centre.y()) <= 4);
    QVERIFY(reporter.errors.isEmpty());
    // What is written back fits the screen too.
    window.close();
    // Read while the window object still exists, so close() itself must write the settings and not
    // the destructor.
    QVERIFY(readIni().contains(QByteArray("\r\nWidth=" + QByteArray::number(fitted) + "\r\n")));
}

void TestLanguageSettings::windowLeftOffTheScreenIsSavedOnIt()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        MainWindow window(m_fixture->programFolder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Dragged past the right and bottom edges and made wider than the screen.
        window.resize(screen.width() + 300, window.height());
        window.move(screen.right() - 20, screen.bottom() - 20);
        window.close();
    }
    IniFile ini;
    QVERIFY(ini.load(iniPath()));
    const auto setting = [&](const char *key) {
        return ini.value(QStringLiteral("Main"), QString::fromLatin1(key)).toInt();
    };
    const int width = setting("Width");
    QCOMPARE(width, std::max(798, screen.width()));
    // A window as wide as the screen fits only when it starts at the left edge, so Left is known
    // exactly, whereas Top merely has to lie on the screen.
    QCOMPARE(setting("Left"), screen.left());
    QVERIFY(setting("Top") >= screen.top());
    QVERIFY(setting("Top") <= screen.bottom());
}

void TestLanguageSettings::unknownContentIsKept()
{
    writeIni("[Main]\r\nLanguage=3\r\nUpdateServerHost=127.0.0.1:9\r\n[Window]\r\nx=y\r\n");
    RecordingReporter reporter;
    QCOMPARE(Settings::updateServerHost(), QStringLiteral("127.0.0.1:9"));
    {
        MainWindow window(m_fixture->programFolder());
        window.close();
    }
    const QByteArray ini = readIni();
    QVERIFY(ini.contains("UpdateServerHost=127.0.0.1:9\r\n"));
    QVERIFY(ini.contains("[Window]\r\nx=y\r\n"));
    // Language keeps its place directly under the section header: saving updates the known keys
    // where they stand instead of rebuilding the file.
    QVERIFY(ini.startsWith("[Main]\r\nLanguage=3\r\n"));
}

void TestLanguageSettings::unwritableFolderLosesNothing()
{
    // Root may write regardless of permission bits, so the save would succeed and the test would
    // prove nothing.
    if (geteuid() == 0)
        QSKIP("permissions do not bind root");
    writeIni("[Main]\r\nLanguage=3\r\n");
    // Without write permission on the folder no file can be created or renamed in it, though the
    // existing ini could still be overwritten in place. The test expects the old content to
    // survive whole, with nothing reported to the user.
    QFile::setPermissions(m_config->path(), QFile::ReadOwner | QFile::ExeOwner);
    RecordingReporter reporter;
    {
        MainWindow window(m_fixture->programFolder());
        // Changes the language from the stored 3, so that there is a difference to save and the
        // unchanged file below means something.
        window.chooseLanguage(0);
        window.close();
    }
    // Write permission has to come back before the next init() or the end of the run, or
    // QTemporaryDir could not delete the folder's content.
    QFile::setPermissions(m_config->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(readIni(), QByteArray("[Main]\r\nLanguage=3\r\n"));
    QVERIFY(reporter.errors.isEmpty());
    QVERIFY(reporter.warnings.isEmpty());
}

QTEST_MAIN(TestLanguageSettings)
#include "tst_languagesettings.moc"
