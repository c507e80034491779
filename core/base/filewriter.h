#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

class QSaveFile;

// Writes every file the program saves. What is written goes to a new file beside the old one,
// which it replaces only when every write and the last flush succeeded; on any failure the old
// file stays as it was, no half-written copy is left, and errorString() says why (a full disk,
// no rights, ...). Only a regular file or a new name is written: a folder, a pipe, a device or a
// socket at the path is refused before anything is written. The new file takes the rights and,
// for a run as root, the owner of the file it replaces.
class FileWriter : public QIODevice
{
    Q_OBJECT
public:
    explicit FileWriter(const QString &path);
    ~FileWriter() override;

    // A file that replaces none gets the owner of its folder (for a run as root in a user's
    // folder, like the settings file). Set before open().
    void setOwnedLikeFolder(bool on) { m_ownedLikeFolder = on; }

    // Opens the new file for writing; false with errorString() telling why.
    bool open();
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }

    // Writes out what is left, checks it and replaces the file; false with errorString() when
    // anything failed, and then the old file is untouched.
    bool commit();
    // Gives up: the new file is removed, the old one stays.
    void cancel();
    // Whether a write failed; errorString() says why.
    bool failed() const { return m_failed; }

    // Makes folder and the folders above it that are missing; each new folder gets the owner of
    // the folder it is made in, so that a run as root leaves the user a folder they can write.
    static bool createFolder(const QString &folder);

    // The reason given for a path that names something other than a regular file.
    static QString notAFileReason();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    bool writeOut();
    void fail(const QString &reason);

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    QByteArray m_buffer;
    bool m_failed = false;
    bool m_ownedLikeFolder = false;
};
