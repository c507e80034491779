// The main window on a damaged data folder: every file it reads missing, empty, cut in the middle
// of a line or overwritten with noise, and every page folder missing. The window always opens,
// says what the failing step says (and nothing else), and every handler keeps working afterwards.
#include "app/mainwindow.h"

#include "robustness.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <sys/stat.h>

using namespace Robustness;

class TestDamagedData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void windowOpensAndStaysUsable_data();
    void windowOpensAndStaysUsable();
};

namespace {

enum class Damage { None, Missing, Empty, Truncated, Noise, Pipe, Extremes, Endless, Oversized };

// What the set-up sequence shows.
enum class Shown {
    Nothing,
    // The set-up sequence's error box with "File not found".
    FileNotFound,
    // The warning "Cannot find language file!".
    LanguageWarning,
    // Either nothing or one documented error, depending on what the noise happens to hold.
    AtMostOneError,
    // The set-up sequence's error box saying the file is too large to be read.
    TooLarge,
};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Cuts content in the middle of its middle line (a file of one line in the middle of that line).
QByteArray truncatedInLine(const QByteArray &content)
{
    if (content.size() < 2)
        return {};
    const qsizetype middle = content.size() / 2;
    qsizetype start = middle;
    while (start > 0 && content.at(start - 1) != '\n')
        --start;
    qsizetype end = middle;
    while (end < content.size() && content.at(end) != '\r' && content.at(end) != '\n')
        ++end;
    return content.left(std::max<qsizetype>(start + (end - start) / 2, start + 1));
}

QByteArray noise(qsizetype size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(std::clamp<qsizetype>(size, 256, qsizetype(64) * 1024), Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// Every element with the largest (seed odd) or the lowest values the columns of the file can hold,
// and as many electrons as a shell text holds.
QByteArray extremes(const QString &relative, quint32 seed)
{
    const bool ionisation = relative == QLatin1String(IonisationFile);
    const bool largest = seed % 2 == 1;
    const QByteArray whole = largest ? "2147483647" : "-2147483648";
    const QByteArray decimal = largest ? "2147483647.4" : "-2147483648.4";
    QByteArray content;
    for (int z = 1; z <= 118; ++z) {
        content += ':' + QByteArray::number(z) + ':';
        if (ionisation) {
            for (int n = 0; n < 10; ++n)
                content += decimal + ':';
        } else {
            content += "99,99,99,99,99,99:" + whole + ':' + decimal + "K:" + decimal + "K:" + whole + ':' + whole +
                       ':' + whole + ':' + whole + ':' + decimal + ':' + decimal + " kJ:" + decimal + ':';
        }
        content += "\r\n";
    }
    return content;
}

void damage(const FixtureFolder &fixture, const QString &relative, Damage kind, quint32 seed)
{
    const QString path = fixture.path(relative);
    switch (kind) {
    case Damage::None:
        break;
    case Damage::Missing:
        fixture.remove(relative);
        QVERIFY(!QFileInfo::exists(path));
        break;
    case Damage::Empty:
        fixture.write(relative, {});
        break;
    case Damage::Truncated: {
        const QByteArray content = readFile(path);
        QVERIFY(content.size() > 2);
        fixture.write(relative, truncatedInLine(content));
        break;
    }
    case Damage::Noise:
        fixture.write(relative, noise(QFileInfo(path).size(), seed));
        break;
    case Damage::Extremes:
        fixture.write(relative, extremes(relative, seed));
        break;
    case Damage::Endless:
        // A file of /proc: it says it is empty and never ends.
        fixture.remove(relative);
        QVERIFY(QFile::link(QStringLiteral("/proc/self/pagemap"), path));
        break;
    case Damage::Oversized: {
        // Far beyond any file of its kind (a sparse file: it costs no disk space).
        fixture.remove(relative);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(80) << 20));
        break;
    }
    case Damage::Pipe:
        // Opening a pipe for reading would wait for a writer for ever.
        fixture.remove(relative);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    }
}

} // namespace

void TestDamagedData::initTestCase()
{
    isolateUserConfig();
}

void TestDamagedData::init()
{
    // Every window starts from the defaults: a window that closes saves its settings.
    QFile::remove(configFolder() + QStringLiteral("/vexa_mini.ini"));
}

void TestDamagedData::windowOpensAndStaysUsable_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<Damage>("kind");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<quint32>("seed");

    // Two halves, built as two programs that run side by side: what is missing, then what is
    // there but damaged.
#if PT_DAMAGE_HALF == 1
    const bool missingHalf = true;
#else
    const bool missingHalf = false;
#endif
    if (missingHalf)
        QTest::newRow("complete folder") << QString() << Damage::None << Shown::Nothing << 0u;

    struct File
    {
        const char *name;
        const char *path;
        // What a missing file shows; an empty or cut file shows nothing.
        Shown whenMissing;
        // Whether noise can hold a number that does not convert.
        bool converts;
    };
    const File files[] = {
        {"glossary titles", GlossaryTitlesFile, Shown::FileNotFound, false},
        {"biography titles", BiographyTitlesFile, Shown::FileNotFound, false},
        {"names", NamesFile, Shown::LanguageWarning, false},
        {"captions", CaptionsFile, Shown::Nothing, false},
        {"element data", ElementDataFile, Shown::FileNotFound, true},
        {"ionisation energies", IonisationFile, Shown::FileNotFound, true},
        {"start page", StartPage, Shown::Nothing, false},
        {"word index", WordIndexFile, Shown::Nothing, false},
    };
    quint32 seed = 11;
    for (const File &file : files) {
        const QString path = QString::fromLatin1(file.path);
        if (missingHalf) {
            QTest::addRow("%s missing", file.name) << path << Damage::Missing << file.whenMissing << 0u;
            continue;
        }
        QTest::addRow("%s empty", file.name) << path << Damage::Empty << Shown::Nothing << 0u;
        QTest::addRow("%s cut in a line", file.name) << path << Damage::Truncated << Shown::Nothing << 0u;
        QTest::addRow("%s noise", file.name)
            << path << Damage::Noise << (file.converts ? Shown::AtMostOneError : Shown::Nothing) << seed++;
    }
    if (!missingHalf) {
        QTest::newRow("element data a pipe")
            << QString::fromLatin1(ElementDataFile) << Damage::Pipe << Shown::FileNotFound << 0u;
        const std::pair<const char *, const char *> dataFiles[] = {{"element data", ElementDataFile},
                                                                   {"ionisation energies", IonisationFile}};
        for (const auto &[name, file] : dataFiles) {
            for (const quint32 largest : {1u, 0u}) {
                QTest::addRow("%s with the %s values", name, largest ? "largest" : "lowest")
                    << QString::fromLatin1(file) << Damage::Extremes << Shown::Nothing << largest;
            }
        }
        QTest::newRow("word index a pipe")
            << QString::fromLatin1(WordIndexFile) << Damage::Pipe << Shown::Nothing << 0u;
        // Files that never end or are far too large: the set-up says so and stops; a page or the
        // word index says so when it is opened.
        const std::pair<const char *, const char *> everyFile[] = {
            {"glossary titles", GlossaryTitlesFile}, {"names", NamesFile},      {"captions", CaptionsFile},
            {"element data", ElementDataFile},       {"start page", StartPage}, {"word index", WordIndexFile},
        };
        for (const auto &[name, file] : everyFile) {
            const QString path = QString::fromLatin1(file);
            const bool readLater = path == QLatin1String(StartPage) || path == QLatin1String(WordIndexFile);
            const Shown shown = readLater ? Shown::Nothing : Shown::TooLarge;
            QTest::addRow("%s endless", name) << path << Damage::Endless << shown << 0u;
            QTest::addRow("%s oversized", name) << path << Damage::Oversized << shown << 0u;
        }
        return;
    }
    const QStringList folders = {QStringLiteral("elements"),  QStringLiteral("isotope"),   QStringLiteral("glossary"),
                                 QStringLiteral("biography"), QStringLiteral("allotrope"), QStringLiteral("help"),
                                 QStringLiteral("index"),     QStringLiteral("language"),  QStringLiteral("system")};
    for (const QString &folder : folders) {
        // Without its language folder the window has no titles; without system no element data.
        const bool setUpFails = folder == QLatin1String("language") || folder == QLatin1String("system");
        QTest::addRow("folder %s missing", qPrintable(folder))
            << QStringLiteral("data\\") + folder << Damage::Missing
            << (setUpFails ? Shown::FileNotFound : Shown::Nothing) << 0u;
    }
}

void TestDamagedData::windowOpensAndStaysUsable()
{
    QFETCH(QString, relative);
    QFETCH(Damage, kind);
    QFETCH(Shown, shown);
    QFETCH(quint32, seed);

    RecordingReporter reporter;
    FixtureFolder fixture;
    writeCompleteData(fixture);
    // The folder as shipped for the complete row; small element pages for the others, which
    // click every tile all the same.
    if (kind != Damage::None && !relative.endsWith(QLatin1String("elements")))
        writeSmallElementPages(fixture);
    if (kind != Damage::None)
        damage(fixture, relative, kind, seed);
    if (QTest::currentTestFailed())
        return;

    MainWindow window(fixture.programFolder());
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("Quillon Periodic Table (mini) - ")));
    switch (shown) {
    case Shown::Nothing:
        QCOMPARE(reporter.errors, QStringList());
        QCOMPARE(reporter.warnings, QStringList());
        break;
    case Shown::FileNotFound:
        QCOMPARE(reporter.errors, QStringList{QStringLiteral("File not found")});
        QCOMPARE(reporter.warnings, QStringList());
        break;
    case Shown::LanguageWarning:
        QCOMPARE(reporter.errors, QStringList());
        QCOMPARE(reporter.warnings, QStringList{QStringLiteral("Cannot find language file!")});
        break;
    case Shown::TooLarge:
        QCOMPARE(reporter.errors.size(), 1);
        QVERIFY2(reporter.errors.constFirst().contains(QLatin1String(" is larger than ")),
                 qPrintable(reporter.errors.constFirst()));
        QCOMPARE(reporter.warnings, QStringList());
        break;
    case Shown::AtMostOneError:
        QVERIFY2(reporter.errors.size() <= 1, qPrintable(reporter.errors.join(u'\n')));
        QCOMPARE(undocumentedError(reporter.errors), QString());
        QCOMPARE(reporter.warnings, QStringList());
        break;
    }

    // Whatever the set-up left, every handler still works: what goes wrong on the way is one of
    // the program's own messages.
    reporter.clear();
    exerciseWindow(window);
    QCOMPARE(undocumentedError(reporter.errors), QString());
    QCOMPARE(reporter.warnings, QStringList());
    QVERIFY(window.isVisible());
    window.close();
}

QTEST_MAIN(TestDamagedData)
#include "tst_damageddata.moc"
