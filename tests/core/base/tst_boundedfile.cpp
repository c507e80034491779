#include "core/base/boundedfile.h"

#include "core/base/errors.h"
#include "core/base/linereader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Status = BoundedFile::Status;

class TestBoundedFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void wholeFile_data();
    void wholeFile();
    void missingIsFileNotFound();
    void streamStopsAtTheLimit();
    void resetReadsAgainFromTheStart();

private:
    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
};

namespace {

constexpr qint64 Limit = 64LL * 1024;

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

void TestBoundedFile::initTestCase()
{
    writeFile(path("small"), "hello\r\n");
    writeFile(path("empty"), {});
    writeFile(path("at the limit"), QByteArray(Limit, 'a'));
    writeFile(path("one past the limit"), QByteArray(Limit + 1, 'a'));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    QCOMPARE(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("/proc/self/pagemap"), path("link to proc")));
    QVERIFY(QFile::link(path("small"), path("link to small")));
    QVERIFY(QFile::link(path("nothing"), path("dangling link")));
}

void TestBoundedFile::wholeFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("small") << path("small") << Status::Ok << QByteArray("hello\r\n");
    QTest::newRow("empty") << path("empty") << Status::Ok << QByteArray();
    QTest::newRow("at the limit") << path("at the limit") << Status::Ok << QByteArray(Limit, 'a');
    QTest::newRow("one past the limit") << path("one past the limit") << Status::TooLarge << QByteArray();
    QTest::newRow("link to a file") << path("link to small") << Status::Ok << QByteArray("hello\r\n");
    QTest::newRow("dangling link") << path("dangling link") << Status::NotFound << QByteArray();
    QTest::newRow("folder") << path("folder") << Status::NotFound << QByteArray();
    // Opening a pipe for reading would wait for a writer; a device would be read for ever.
    QTest::newRow("pipe") << path("pipe") << Status::NotFound << QByteArray();
    QTest::newRow("endless device") << QStringLiteral("/dev/zero") << Status::NotFound << QByteArray();
    // A file of /proc says it is empty and never ends.
    QTest::newRow("endless file of /proc") << QStringLiteral("/proc/self/pagemap") << Status::TooLarge << QByteArray();
    QTest::newRow("link to an endless file of /proc") << path("link to proc") << Status::TooLarge << QByteArray();
}

void TestBoundedFile::wholeFile()
{
    QFETCH(QString, file);
    QFETCH(Status, status);
    QFETCH(QByteArray, content);
    QByteArray read = "left over";
    Status got = Status::Ok;
    QString message;
    QCOMPARE(BoundedFile::read(file, Limit, read, &got, &message), status == Status::Ok);
    QCOMPARE(got, status);
    QCOMPARE(read, content);
    QCOMPARE(message.isEmpty(), status == Status::Ok);
    if (status == Status::TooLarge)
        QCOMPARE(message, BoundedFile::tooLargeMessage(file, Limit));
}

void TestBoundedFile::missingIsFileNotFound()
{
    try {
        BoundedFile::readOrThrow(path("nothing"), Limit);
        QFAIL("no error");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), ErrorTexts::fileNotFound());
    }
    try {
        BoundedFile::readOrThrow(path("one past the limit"), Limit);
        QFAIL("no error");
    } catch (const AppError &error) {
        QCOMPARE(
            error.message(),
            QStringLiteral("The file \"%1\" is larger than 64 KB and is not read.").arg(path("one past the limit")));
    }
}

void TestBoundedFile::streamStopsAtTheLimit()
{
    // Read line by line, as the word index is: the lines up to the limit come, then the error.
    writeFile(path("lines"), QByteArray("line\n").repeated(Limit / 5 + 10));
    BoundedFile file(path("lines"), Limit);
    QVERIFY(!file.open());
    QCOMPARE(file.status(), Status::TooLarge);

    BoundedFile endless(QStringLiteral("/proc/self/pagemap"), Limit);
    QVERIFY(endless.open());
    LineReader reader(endless, 4096);
    QByteArrayView line;
    try {
        while (reader.next(line)) {
        }
        QFAIL("no error");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), BoundedFile::tooLargeMessage(endless.path(), Limit));
    }
    QCOMPARE(endless.status(), Status::TooLarge);
}

void TestBoundedFile::resetReadsAgainFromTheStart()
{
    // Each read from the start may take the whole limit again; a file that failed stays failed.
    writeFile(path("half the limit"), QByteArray(Limit / 2 + 1, 'b'));
    BoundedFile file(path("half the limit"), Limit);
    QVERIFY(!file.reset());
    QVERIFY(file.open());
    for (int round = 0; round < 3; ++round) {
        QCOMPARE(file.readAll().size(), Limit / 2 + 1);
        QVERIFY(file.reset());
    }
    BoundedFile endless(QStringLiteral("/proc/self/pagemap"), Limit);
    QVERIFY(endless.open());
    static_cast<QIODevice &>(endless).readAll();
    QCOMPARE(endless.status(), Status::TooLarge);
    QVERIFY(!endless.reset());
}

QTEST_GUILESS_MAIN(TestBoundedFile)
#include "tst_boundedfile.moc"
