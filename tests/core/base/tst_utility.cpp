/*
 * Checks the small helpers of Utility: language codes, radius text, sine and cosine tables, path
 * separators and the handing of a file to the desktop. Qt Test runs a slot that has a _data
 * partner once for each row of the partner's table. The last slot puts a FileCatcher in the
 * desktop's place, so the URL is recorded and no program starts.
 */
#include "core/base/utility.h"

#include "elementfacts.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include <cmath>

class FileCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    // Qt looks this slot up by the name given to setUrlHandler, so the name and the QUrl parameter
    // must stay as they are.
    void open(const QUrl &url) { urls.append(url); }
};

class TestUtility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void languageCodes_data();
    void languageCodes();
    void radiusText_data();
    void radiusText();
    void trigTables();
    void nativePaths();
    void executeFileHandsOverTheFile();
};

void TestUtility::languageCodes_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("code");
    // content/languages.csv numbers the languages; any other number is English's.
    for (int n = 0; n < ElementFacts::LanguageCount; ++n)
        QTest::addRow("%d", n) << n << QString::fromLatin1(ElementFacts::LanguageCodes[n]);
    QTest::newRow("English") << 0 << "uk";
    QTest::newRow("negative") << -1 << "uk";
    // The count is one past the last valid number, since the loop above ends at LanguageCount - 1.
    QTest::newRow("too large") << ElementFacts::LanguageCount << "uk";
}

void TestUtility::languageCodes()
{
    QFETCH(int, number);
    QFETCH(QString, code);
    QCOMPARE(Utility::LanguageCode(number), code);
}

void TestUtility::radiusText_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown") << 0 << "unknown";
    QTest::newRow("iron") << 140 << "140 pm";
    QTest::newRow("negative") << -5 << "-5 pm";
}

void TestUtility::radiusText()
{
    QFETCH(int, radius);
    QFETCH(QString, text);
    QCOMPARE(Utility::RadiusText(radius), text);
}

void TestUtility::trigTables()
{
    const auto &sine = Utility::SineTable();
    const auto &cosine = Utility::CosineTable();
    QCOMPARE(sine[0], 0.0);
    QCOMPARE(cosine[0], 1.0);
    // The index is in whole degrees: entry 30 holds sin 30° = 0.5. Pi is rounded, so these
    // comparisons allow a tiny difference.
    QVERIFY(std::abs(sine[90] - 1.0) < 1e-15);
    QVERIFY(std::abs(cosine[180] + 1.0) < 1e-15);
    QVERIFY(std::abs(sine[30] - 0.5) < 1e-15);
    QVERIFY(std::abs(cosine[359] - std::cos(359 * 2 * M_PI / 360)) < 1e-15);
}

void TestUtility::nativePaths()
{
    QCOMPARE(Utility::nativePath("/opt/pt/data\\elements\\26.htm"), QStringLiteral("/opt/pt/data/elements/26.htm"));
}

void TestUtility::executeFileHandsOverTheFile()
{
    FileCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    Utility::ExecuteFile("/opt/pt/data\\idx_tableview.htm");
    // Unregistered before the comparison, because a failed QCOMPARE leaves the function and
    // catcher is destroyed with it.
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile("/opt/pt/data/idx_tableview.htm")});
}

QTEST_MAIN(TestUtility)
#include "tst_utility.moc"
