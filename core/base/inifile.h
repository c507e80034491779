#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A small INI file: sections of key=value lines. Keeps every line it does not change -- other
// sections, unknown keys, comments -- in its place and order, and the file's line endings and
// byte-order mark. Section and key names compare without regard to the case of A to Z.
class IniFile
{
public:
    // Reads path (at most the settings file's size limit); false (and an empty file) when it is
    // missing, not a regular file, too large or unreadable.
    bool load(const QString &path);
    void parse(const QByteArray &content);

    // The value of key in section with blanks around it removed; found tells whether it exists.
    QString value(const QString &section, const QString &key, bool *found = nullptr) const;
    // Replaces the value in place, or appends the key to its section (the section to the file).
    void setValue(const QString &section, const QString &key, const QString &value);

    QByteArray serialize() const;
    // Writes the whole file atomically: a new file is written and then replaces the old one, so
    // a failed write leaves the previous file as it was. The new file keeps the old one's owner
    // and permissions; a missing folder and a new file get the owner of the folder above. Content
    // larger than load() reads is not written. Returns false on failure.
    bool save(const QString &path) const;

private:
    enum class Kind : quint8 { Other, Header, Key };
    struct Line
    {
        QByteArray text;
        int section = -1; // index into m_sections of the section the line belongs to; -1 before any
        Kind kind = Kind::Other;
    };
    qsizetype find(int section, const QByteArray &key) const;
    int sectionIndex(const QByteArray &foldedName) const;
    void appendLine(const QByteArray &text, int &section);

    QList<Line> m_lines;
    QList<QByteArray> m_sections; // folded names, in the order they first appear
    QByteArray m_lineEnding = "\r\n";
    bool m_byteOrderMark = false;
};
