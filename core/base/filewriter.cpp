#include "core/base/filewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// What is gathered before it is handed to the file: encoders write in many small pieces.
constexpr qsizetype BufferSize = qsizetype(64) * 1024;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The reason a file operation failed: the file's own text, or the system's for errno when the
// file has none to give.
QString reasonOf(const QSaveFile &file, int error)
{
    // What a device says when nobody told it why ("Unknown error", in the interface language).
    const QString unknown = QFile().errorString();
    if (QString text = file.errorString(); !text.isEmpty() && text != unknown)
        return text;
    return systemReason(error != 0 ? error : EIO);
}

// Gives the open file fd the owner uid and group gid; only root may give a file away.
void giveTo(int fd, uid_t uid, gid_t gid)
{
    if (::geteuid() != 0 || (uid == ::geteuid() && gid == ::getegid()))
        return;
    [[maybe_unused]] const int ignored = ::fchown(fd, uid, gid);
}

} // namespace

FileWriter::FileWriter(const QString &path) : m_path(path)
{
}

FileWriter::~FileWriter()
{
    cancel();
}

QString FileWriter::notAFileReason()
{
    return QCoreApplication::translate("FileWriter", "it is not a file but a folder, a device or a pipe");
}

void FileWriter::fail(const QString &reason)
{
    if (!m_failed)
        setErrorString(reason);
    m_failed = true;
}

bool FileWriter::open(OpenMode mode)
{
    if ((mode & ReadWrite) != WriteOnly) {
        setErrorString(systemReason(EINVAL));
        return false;
    }
    return open();
}

bool FileWriter::open()
{
    cancel();
    m_failed = false;
    setErrorString(QString());
    const QByteArray name = QFile::encodeName(m_path);
    if (name.isEmpty()) {
        setErrorString(systemReason(ENOENT));
        return false;
    }
    // What stands at the path now, links followed: only a regular file may be replaced.
    struct stat previous = {};
    const bool replaces = ::stat(name.constData(), &previous) == 0;
    if (replaces && !S_ISREG(previous.st_mode)) {
        setErrorString(notAFileReason());
        return false;
    }
    if (!replaces && errno != ENOENT) {
        setErrorString(systemReason(errno));
        return false;
    }
    m_file = std::make_unique<QSaveFile>(m_path);
    errno = 0;
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        setErrorString(reasonOf(*m_file, errno));
        m_file.reset();
        return false;
    }
    // The new file in place of the old one gets its rights and owner: a run as another user
    // (root) must not leave the user a file they can no longer write.
    if (replaces) {
        ::fchmod(m_file->handle(), previous.st_mode & 07777);
        giveTo(m_file->handle(), previous.st_uid, previous.st_gid);
    } else if (m_ownedLikeFolder) {
        struct stat folder = {};
        if (::stat(QFile::encodeName(QFileInfo(m_path).absolutePath()).constData(), &folder) == 0)
            giveTo(m_file->handle(), folder.st_uid, folder.st_gid);
    }
    m_buffer.clear();
    m_buffer.reserve(BufferSize);
    QIODevice::open(WriteOnly | Unbuffered);
    return true;
}

bool FileWriter::writeOut()
{
    if (m_failed || !m_file)
        return false;
    const char *data = m_buffer.constData();
    qint64 left = m_buffer.size();
    while (left > 0) {
        errno = 0;
        const qint64 written = m_file->write(data, left);
        if (written <= 0) {
            fail(reasonOf(*m_file, errno));
            return false;
        }
        data += written;
        left -= written;
    }
    m_buffer.clear();
    return true;
}

qint64 FileWriter::writeData(const char *data, qint64 maxSize)
{
    if (m_failed || !m_file)
        return -1;
    if (m_buffer.size() + maxSize > BufferSize && !writeOut())
        return -1;
    if (maxSize >= BufferSize) {
        // A large piece goes straight through.
        m_buffer = QByteArray::fromRawData(data, qsizetype(maxSize));
        const bool ok = writeOut();
        m_buffer = QByteArray();
        m_buffer.reserve(BufferSize);
        return ok ? maxSize : -1;
    }
    m_buffer.append(data, qsizetype(maxSize));
    return maxSize;
}

qint64 FileWriter::readData(char *, qint64)
{
    return -1;
}

bool FileWriter::commit()
{
    if (!m_file) {
        if (errorString().isEmpty())
            setErrorString(systemReason(EBADF));
        return false;
    }
    // QSaveFile::commit() does not see a flush that failed while it closes the file (a full
    // disk): it would put a short file in place of the old one. Everything is written and
    // checked before it is asked to.
    errno = 0;
    if (!writeOut() || !m_file->flush()) {
        fail(reasonOf(*m_file, errno));
        cancel();
        return false;
    }
    errno = 0;
    const bool committed = m_file->commit();
    if (!committed)
        fail(reasonOf(*m_file, errno));
    m_file.reset();
    QIODevice::close();
    return committed;
}

void FileWriter::cancel()
{
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
    m_buffer.clear();
    if (isOpen())
        QIODevice::close();
}

bool FileWriter::createFolder(const QString &folder)
{
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The folders that are missing, the highest first.
    QStringList missing;
    QString existing = absolute;
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()) {
        missing.prepend(existing);
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            break;
        existing = parent;
    }
    for (const QString &path : std::as_const(missing)) {
        const QByteArray name = QFile::encodeName(path);
        struct stat parent = {};
        const bool parentKnown = ::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &parent) == 0;
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (parentKnown && ::geteuid() == 0 && (parent.st_uid != 0 || parent.st_gid != 0)) {
            [[maybe_unused]] const int ignored = ::chown(name.constData(), parent.st_uid, parent.st_gid);
        }
    }
    return QFileInfo(absolute).isDir();
}
