#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// How much of each kind of outside file is read at most. The shipped files are far below these;
// anything larger is not one of them.
namespace ReadLimit {
constexpr qint64 Page = qint64(4) << 20;
constexpr qint64 Picture = qint64(16) << 20;
constexpr qint64 Settings = qint64(256) << 10;
// Element data, ionisation energies, language, caption and title files.
constexpr qint64 DataFile = qint64(1) << 20;
constexpr qint64 WordIndex = qint64(64) << 20;
} // namespace ReadLimit

// Reads a file that comes from outside the program without trusting what stands at its path. Only
// a regular file is read: a folder, a device, a pipe or a socket is refused at once, judged on what
// was opened (no race between a look and the open). No read waits: a file of /proc that has
// nothing to give fails instead of blocking. No more than limit bytes are taken, counted as they
// are read, since files of /proc report a size of 0 and some never end.
class BoundedFile : public QIODevice
{
    Q_OBJECT
public:
    enum class Status { Ok, NotFound, AccessDenied, TooLarge, ReadFailed };

    BoundedFile(const QString &path, qint64 limit);
    ~BoundedFile() override;

    // Opens the file for reading; false with status() and errorString() telling why.
    bool open();
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return true; }
    // Starts reading from the file's beginning again, with the whole limit.
    bool reset() override;

    Status status() const { return m_status; }
    QString path() const { return m_path; }

    // The whole file, at most limit bytes; false with status (and message when given) on failure.
    static bool read(const QString &path, qint64 limit, QByteArray &content, Status *status = nullptr,
                     QString *message = nullptr);
    // The whole file; a failure raises AppError: "File not found" for a missing file or one that is
    // not a regular file, "Access denied" for one that cannot be opened, and a message naming the
    // file and the limit for one that is too large or cannot be read.
    static QByteArray readOrThrow(const QString &path, qint64 limit);

    // The message for a file past its limit.
    static QString tooLargeMessage(const QString &path, qint64 limit);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    void fail(Status status, const QString &message);

    QString m_path;
    qint64 m_limit;
    qint64 m_consumed = 0;
    qint64 m_declaredSize = 0;
    int m_fd = -1;
    Status m_status = Status::Ok;
};
