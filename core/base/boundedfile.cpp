/*
 * Opens a path read-only through POSIX calls and hands its bytes out as a QIODevice, failing once
 * more bytes than the limit have come through. open() vets the descriptor and clears the count,
 * readData() adds to that count, and fail() records a status that stops further reads until the
 * next open(). The static read() drives the same open() and readData() to gather a whole file, and
 * readOrThrow() turns its failure into an AppError.
 */
#include "core/base/boundedfile.h"

#include "core/base/errors.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Bytes asked for at a time when a file's size is unknown.
constexpr qint64 ChunkSize = qint64(64) * 1024;
// Room asked for beyond the limit, to tell a file of exactly the limit from a longer one. A whole
// page: some files of /proc only answer reads of a multiple of their record size.
constexpr qint64 Slack = 4096;

// Whole megabytes are given in MB, all else in KB rounded up: 4194304 gives "4 MB", 1572864 gives
// "1536 KB" and 1 gives "1 KB".
QString sizeText(qint64 bytes)
{
    if (bytes >= (qint64(1) << 20) && bytes % (qint64(1) << 20) == 0)
        return QStringLiteral("%1 MB").arg(bytes >> 20);
    return QStringLiteral("%1 KB").arg((bytes + 1023) >> 10);
}

} // namespace

BoundedFile::BoundedFile(const QString &path, qint64 limit) : m_path(path), m_limit(std::max<qint64>(limit, 0))
{
}

BoundedFile::~BoundedFile()
{
    close();
}

QString BoundedFile::tooLargeMessage(const QString &path, qint64 limit)
{
    return QCoreApplication::translate("ErrorTexts", "The file \"%1\" is larger than %2 and is not read.")
        .arg(path, sizeText(limit));
}

void BoundedFile::fail(Status status, const QString &message)
{
    m_status = status;
    setErrorString(message);
}

bool BoundedFile::open(OpenMode mode)
{
    if ((mode & ReadWrite) != ReadOnly) {
        fail(Status::AccessDenied, ErrorTexts::accessDenied());
        return false;
    }
    return open();
}

bool BoundedFile::open()
{
    // Opening twice would otherwise leak the earlier descriptor.
    close();
    m_status = Status::Ok;
    m_consumed = 0;
    const QByteArray name = QFile::encodeName(m_path);
    if (name.isEmpty()) {
        fail(Status::NotFound, ErrorTexts::fileNotFound());
        return false;
    }
    // O_NONBLOCK: opening a pipe does not wait for a writer, and reading a device or a file of
    // /proc that has nothing to give fails at once. Regular files ignore it.
    int fd = -1;
    // A signal can interrupt the call before it has done anything; that is no failure of the file,
    // so it is tried again.
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A path through something that is not a folder, a loop of links and an overlong name
        // count as not found; any other errno, even running out of descriptors, is reported as
        // access denied.
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == ENAMETOOLONG)
            fail(Status::NotFound, ErrorTexts::fileNotFound());
        else
            fail(Status::AccessDenied, ErrorTexts::accessDenied());
        return false;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fail(Status::NotFound, ErrorTexts::fileNotFound());
        return false;
    }
    // This size is only a first check: a file that reports 0 or grows later passes here and is
    // caught by the count in readData().
    m_declaredSize = info.st_size;
    if (m_declaredSize > m_limit) {
        ::close(fd);
        fail(Status::TooLarge, tooLargeMessage(m_path, m_limit));
        return false;
    }
    m_fd = fd;
    // Unbuffered keeps QIODevice from reading ahead, so the count and the descriptor's position
    // match what the caller has taken.
    QIODevice::open(ReadOnly | Unbuffered);
    return true;
}

void BoundedFile::close()
{
    // The descriptor and the QIODevice state are tested separately, so a second close(), or one
    // after a failed open(), does nothing.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (isOpen())
        QIODevice::close();
}

bool BoundedFile::reset()
{
    // Rewinding does not clear a failure; only open() sets the status back to Ok.
    if (m_fd < 0 || m_status != Status::Ok || ::lseek(m_fd, 0, SEEK_SET) != 0)
        return false;
    m_consumed = 0;
    return true;
}

qint64 BoundedFile::readData(char *data, qint64 maxSize)
{
    if (m_fd < 0 || m_status != Status::Ok)
        return -1;
    // While the status is Ok, m_consumed is at most m_limit, so at least Slack bytes of room
    // remain and 0 comes only from the caller's own maxSize.
    const qint64 allowed = std::min(maxSize, m_limit + Slack - m_consumed);
    if (allowed <= 0)
        return 0;
    ssize_t count = -1;
    do {
        count = ::read(m_fd, data, static_cast<size_t>(allowed));
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        const bool wouldWait = errno == EAGAIN || errno == EWOULDBLOCK;
        fail(Status::ReadFailed,
             wouldWait ? QCoreApplication::translate("ErrorTexts", "The file \"%1\" gives nothing to read.").arg(m_path)
                       : QCoreApplication::translate("ErrorTexts", "Cannot read the file \"%1\": %2")
                             .arg(m_path, QString::fromLocal8Bit(std::strerror(errno))));
        return -1;
    }
    m_consumed += count;
    // With a limit of 1000, up to 5096 bytes may be asked for: a file of 1000 goes on to end with
    // a count of 0, while one of 1001 fails here.
    if (m_consumed > m_limit) {
        fail(Status::TooLarge, tooLargeMessage(m_path, m_limit));
        return -1;
    }
    return count;
}

qint64 BoundedFile::writeData(const char *, qint64)
{
    return -1;
}

bool BoundedFile::read(const QString &path, qint64 limit, QByteArray &content, Status *status, QString *message)
{
    content.clear();
    BoundedFile file(path, limit);
    // Each return goes through here, so a failure never leaves the caller a partly filled content.
    const auto finish = [&](bool ok) {
        if (status)
            *status = file.status();
        if (message)
            *message = ok ? QString() : file.errorString();
        if (!ok)
            content.clear();
        return ok;
    };
    if (!file.open())
        return finish(false);
    // A regular file's size is a good first guess; a file of /proc says 0 and is read in chunks.
    content.resize(std::min(file.m_declaredSize, limit) + Slack);
    qint64 filled = 0;
    for (;;) {
        // A full buffer doubles or grows by ChunkSize, whichever is more: 4096 becomes 69632. The
        // cap still leaves room, since filled cannot pass limit without readData() failing first.
        if (filled == content.size())
            content.resize(
                std::min<qint64>(content.size() + std::max<qint64>(content.size(), ChunkSize), limit + Slack));
        const qint64 count = file.readData(content.data() + filled, content.size() - filled);
        if (count < 0)
            return finish(false);
        if (count == 0)
            break;
        filled += count;
    }
    content.truncate(filled);
    content.squeeze();
    return finish(true);
}

QByteArray BoundedFile::readOrThrow(const QString &path, qint64 limit)
{
    QByteArray content;
    QString message;
    if (!read(path, limit, content, nullptr, &message))
        throw AppError(message);
    return content;
}
