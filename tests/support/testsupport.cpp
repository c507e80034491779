/*
 * Builds throwaway program folders on disk for tests and finds the real source and generated data
 * through environment variables. A fixture owns a temporary directory, and its reads, writes and
 * removals go through one path mapping, so a test can use backslashes or slashes. Shipped files
 * are copied out of the generated folder, so tests change only their own copy.
 */
#include "testsupport.h"

#include "core/base/utility.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

FixtureFolder::FixtureFolder()
{
    // The title lists are read first at start-up and a missing one stops the set-up: a fixture
    // starts with both, empty, so that each test only writes what it is about.
    write(QStringLiteral("data\\language\\glossarytext.txt"), QByteArray());
    // Both writes also create data/language, because write() makes missing parent folders.
    write(QStringLiteral("data\\language\\biographytext.txt"), QByteArray());
}

QString FixtureFolder::programFolder() const
{
    // QTemporaryDir gives its path without a trailing separator, and path() relies on the one
    // added here.
    return m_dir.path() + u'/';
}

QString FixtureFolder::path(const QString &relativePath) const
{
    return programFolder() + Utility::nativePath(relativePath);
}

void FixtureFolder::write(const QString &relativePath, const QByteArray &bytes) const
{
    const QString target = path(relativePath);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture file %s", qPrintable(target));
    // Truncation lets a test replace a file it wrote or copied earlier; the data reaches the disk
    // when the QFile closes at the end of the scope.
    file.write(bytes);
}

void FixtureFolder::remove(const QString &relativePath) const
{
    const QString target = path(relativePath);
    if (QFileInfo(target).isDir())
        QDir(target).removeRecursively();
    else
        QFile::remove(target);
}

void FixtureFolder::copyShippedData(const QString &subFolder) const
{
    const QString from = generatedDataFolder() + subFolder;
    if (!QFileInfo(from).isDir())
        qFatal("no generated data folder %s: build the pt-data target", qPrintable(from));
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Taken relative to the generated folder, not to the sub folder, so "language" plus a.txt
        // lands in data/language/a.txt.
        const QString relative = QStringLiteral("data/") + QDir(generatedDataFolder()).relativeFilePath(file);
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        // QFile::copy refuses to overwrite, so a file already there, such as an empty title list,
        // has to go first.
        QFile::remove(path(relative));
        QFile::copy(file, path(relative));
    }
}

QString sourceRoot()
{
    QString root = qEnvironmentVariable("PT_SOURCE_DIR");
    if (root.isEmpty())
        root = QStringLiteral(".");
    if (!root.endsWith(u'/'))
        root += u'/';
    return root;
}

QString generatedDataFolder()
{
    QString folder = qEnvironmentVariable("PT_DATA_DIR");
    if (folder.isEmpty())
        folder = QStringLiteral("data");
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

void isolateUserConfig()
{
    // Static, so the folder lasts until the process ends and repeated calls keep pointing at the
    // same one.
    static QTemporaryDir configDir;
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
}
