#include "core/base/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(Settings::Key)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

using Key = Settings::Key;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void integerKeys_data();
    void integerKeys();
    void updateServerHost_data();
    void updateServerHost();
    void missingFileGivesDefaults();
    void savingAppendsInOrderAndKeepsTheRest();
    void keysWrittenOnceChanged_data();
    void keysWrittenOnceChanged();
    void somethingUnreadableIsLeftAlone();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path() const { return m_dir->filePath(QStringLiteral("vexa_mini.ini")); }
};

void TestSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSettings::integerKeys_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<Key>("key");
    QTest::addColumn<std::optional<int>>("stored");
    QTest::addColumn<int>("read");

    QTest::newRow("language") << QByteArray("Language=3") << Key::Language << std::optional<int>(3) << 3;
    QTest::newRow("language not a number") << QByteArray("Language=de") << Key::Language << std::optional<int>() << 0;
    QTest::newRow("language past int") << QByteArray("Language=99999999999") << Key::Language << std::optional<int>()
                                       << 0;
    QTest::newRow("negative left") << QByteArray("Left=-3000") << Key::Left << std::optional<int>(-3000) << -3000;
    QTest::newRow("blanks around") << QByteArray("Top =  42 ") << Key::Top << std::optional<int>(42) << 42;
    QTest::newRow("zoom in range") << QByteArray("Zoom=150") << Key::Zoom << std::optional<int>(150) << 150;
    QTest::newRow("zoom lowest") << QByteArray("Zoom=80") << Key::Zoom << std::optional<int>(80) << 80;
    QTest::newRow("zoom below range") << QByteArray("Zoom=79") << Key::Zoom << std::optional<int>() << 100;
    QTest::newRow("zoom above range") << QByteArray("Zoom=201") << Key::Zoom << std::optional<int>() << 100;
    QTest::newRow("word forms any number") << QByteArray("WordForms=7") << Key::WordForms << std::optional<int>(7) << 7;
    QTest::newRow("key case ignored") << QByteArray("wordforms=1") << Key::WordForms << std::optional<int>(1) << 1;
}

void TestSettings::integerKeys()
{
    QFETCH(QByteArray, line);
    QFETCH(Key, key);
    QFETCH(std::optional<int>, stored);
    QFETCH(int, read);
    writeAll(path(), "[Main]\r\n" + line + "\r\n");
    Settings settings(path());
    QVERIFY(settings.load());
    QCOMPARE(settings.integer(key), stored);
    QCOMPARE(settings.integerOr(key), read);
}

void TestSettings::updateServerHost_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("host");
    QTest::newRow("given") << QByteArray("UpdateServerHost= 127.0.0.1:9 ") << QStringLiteral("127.0.0.1:9");
    QTest::newRow("blank") << QByteArray("UpdateServerHost=  ") << QStringLiteral(PT_UPDATE_SERVER_HOST);
    QTest::newRow("missing") << QByteArray("Zoom=100") << QStringLiteral(PT_UPDATE_SERVER_HOST);
}

void TestSettings::updateServerHost()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, host);
    writeAll(path(), "[Main]\n" + line + "\n");
    Settings settings(path());
    settings.load();
    QCOMPARE(settings.text(Key::UpdateServerHost), host);
}

void TestSettings::missingFileGivesDefaults()
{
    Settings settings(path());
    QVERIFY(!settings.load());
    QCOMPARE(settings.integer(Key::Language), std::optional<int>());
    QCOMPARE(settings.integerOr(Key::Language), 0);
    QCOMPARE(settings.integerOr(Key::Zoom), 100);
    QVERIFY(!settings.boolean(Key::WordForms));
}

void TestSettings::savingAppendsInOrderAndKeepsTheRest()
{
    writeAll(path(), "; mine\r\n[Window]\r\nx=y\r\n[Main]\r\nWidth=900\r\nUpdateServerHost=h:1\r\n");
    Settings settings(path());
    // Set in another order than the file takes them; the host is never written.
    settings.setInteger(Key::Zoom, 120);
    settings.setInteger(Key::Width, 1000);
    settings.setInteger(Key::Left, 5);
    settings.setInteger(Key::Top, 6);
    settings.setInteger(Key::Language, 2);
    settings.setBoolean(Key::WordForms, true);
    QVERIFY(settings.save());
    QCOMPARE(readAll(path()), QByteArray("; mine\r\n[Window]\r\nx=y\r\n[Main]\r\nWidth=1000\r\nUpdateServerHost=h:1\r\n"
                                         "Language=2\r\nTop=6\r\nLeft=5\r\nWordForms=1\r\nZoom=120\r\n"));
}

void TestSettings::keysWrittenOnceChanged_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("wordForms");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("defaults, not in the file")
        << QByteArray("[Main]\nLanguage=0\n") << false << 100 << QByteArray("[Main]\nLanguage=0\n");
    QTest::newRow("changed") << QByteArray("[Main]\nLanguage=0\n") << true << 90
                             << QByteArray("[Main]\nLanguage=0\nWordForms=1\nZoom=90\n");
    QTest::newRow("back to the defaults") << QByteArray("[Main]\nWordForms=1\nZoom=90\nLanguage=0\n") << false << 100
                                          << QByteArray("[Main]\nWordForms=0\nZoom=100\nLanguage=0\n");
}

void TestSettings::keysWrittenOnceChanged()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, wordForms);
    QFETCH(int, zoom);
    QFETCH(QByteArray, after);
    writeAll(path(), before);
    Settings settings(path());
    settings.setInteger(Key::Language, 0);
    settings.setBoolean(Key::WordForms, wordForms);
    settings.setInteger(Key::Zoom, zoom);
    QVERIFY(settings.save());
    QCOMPARE(readAll(path()), after);
}

void TestSettings::somethingUnreadableIsLeftAlone()
{
    QVERIFY(QDir().mkpath(path()));
    Settings settings(path());
    QVERIFY(!settings.load());
    settings.setInteger(Key::Language, 3);
    QVERIFY(!settings.save());
    QVERIFY(QFileInfo(path()).isDir());
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
