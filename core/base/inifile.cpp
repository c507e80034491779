#include "core/base/inifile.h"

#include "core/base/boundedfile.h"
#include "core/base/filewriter.h"
#include "core/language/codepage.h"

#include <QFileInfo>

#include <cstring>
#include <optional>

namespace {

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";

QByteArray folded(QByteArrayView name)
{
    return CodePage::asciiLower(name.trimmed().toByteArray());
}

QByteArray bytesOf(const QString &text)
{
    return CodePage::encode(text, CodePage::Encoding::Windows1252);
}

QByteArrayView keyOf(QByteArrayView line)
{
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? line : line.first(equals);
}

// The name of a section header "[name]", which a comment may follow ("[Main] ; note"); none for
// any other line.
std::optional<QByteArrayView> headerName(QByteArrayView trimmed)
{
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    const QByteArrayView after = trimmed.sliced(close + 1).trimmed();
    if (!after.isEmpty() && !after.startsWith(';') && !after.startsWith('#'))
        return std::nullopt;
    return trimmed.sliced(1, close - 1);
}

} // namespace

bool IniFile::load(const QString &path)
{
    parse({});
    QByteArray content;
    if (!BoundedFile::read(path, ReadLimit::Settings, content))
        return false;
    parse(content);
    return true;
}

int IniFile::sectionIndex(const QByteArray &foldedName) const
{
    return int(m_sections.indexOf(foldedName));
}

void IniFile::appendLine(const QByteArray &text, int &section)
{
    Line line;
    const QByteArrayView trimmed = QByteArrayView(text).trimmed();
    if (const std::optional<QByteArrayView> header = headerName(trimmed)) {
        const QByteArray name = folded(*header);
        section = sectionIndex(name);
        if (section < 0) {
            section = int(m_sections.size());
            m_sections.append(name);
        }
        line.kind = Kind::Header;
    } else if (!trimmed.startsWith(';') && trimmed.contains('=')) {
        line.kind = Kind::Key;
    }
    line.text = text;
    line.section = section;
    m_lines.append(line);
}

void IniFile::parse(const QByteArray &content)
{
    m_lines.clear();
    m_sections.clear();
    m_lineEnding = "\r\n";
    m_byteOrderMark = content.startsWith(ByteOrderMark);
    QByteArrayView rest(content);
    if (m_byteOrderMark)
        rest = rest.sliced(ByteOrderMark.size());
    // A line ends at CR LF, LF or CR; the first ending found is the one the file is written back with.
    bool endingSeen = false;
    int section = -1;
    while (!rest.isEmpty()) {
        qsizetype stop = 0;
        while (stop < rest.size() && rest.at(stop) != '\n' && rest.at(stop) != '\r')
            ++stop;
        appendLine(rest.first(stop).toByteArray(), section);
        if (stop == rest.size())
            break;
        const qsizetype ending = rest.at(stop) == '\r' && stop + 1 < rest.size() && rest.at(stop + 1) == '\n' ? 2 : 1;
        if (!endingSeen) {
            m_lineEnding = rest.sliced(stop, ending).toByteArray();
            endingSeen = true;
        }
        rest = rest.sliced(stop + ending);
    }
}

qsizetype IniFile::find(int section, const QByteArray &key) const
{
    if (section < 0)
        return -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines.at(i);
        if (line.kind == Kind::Key && line.section == section && folded(keyOf(line.text)) == key)
            return i;
    }
    return -1;
}

QString IniFile::value(const QString &section, const QString &key, bool *found) const
{
    const qsizetype i = find(sectionIndex(folded(bytesOf(section))), folded(bytesOf(key)));
    if (found)
        *found = i >= 0;
    if (i < 0)
        return {};
    const QByteArray &text = m_lines.at(i).text;
    return CodePage::decode(text.mid(text.indexOf('=') + 1).trimmed(), CodePage::Encoding::Windows1252);
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QByteArray sectionName = folded(bytesOf(section));
    int sectionNumber = sectionIndex(sectionName);
    Line line;
    line.text = bytesOf(key) + '=' + bytesOf(value);
    line.kind = Kind::Key;
    const qsizetype existing = find(sectionNumber, folded(bytesOf(key)));
    if (existing >= 0) {
        line.section = sectionNumber;
        m_lines[existing] = line;
        return;
    }
    // After the last line of the section, or a new section at the end.
    qsizetype insertAt = -1;
    if (sectionNumber >= 0) {
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const Line &other = m_lines.at(i);
            if (other.section == sectionNumber &&
                (other.kind == Kind::Header || !QByteArrayView(other.text).trimmed().isEmpty()))
                insertAt = i + 1;
        }
    }
    if (insertAt < 0) {
        if (sectionNumber < 0) {
            sectionNumber = int(m_sections.size());
            m_sections.append(sectionName);
        }
        Line header;
        header.text = '[' + bytesOf(section) + ']';
        header.section = sectionNumber;
        header.kind = Kind::Header;
        m_lines.append(header);
        insertAt = m_lines.size();
    }
    line.section = sectionNumber;
    m_lines.insert(insertAt, line);
}

QByteArray IniFile::serialize() const
{
    qsizetype size = m_byteOrderMark ? ByteOrderMark.size() : 0;
    for (const Line &line : m_lines)
        size += line.text.size() + m_lineEnding.size();
    QByteArray out;
    out.reserve(size);
    if (m_byteOrderMark)
        out += ByteOrderMark;
    for (const Line &line : m_lines) {
        out += line.text;
        out += m_lineEnding;
    }
    return out;
}

bool IniFile::save(const QString &path) const
{
    const QByteArray content = serialize();
    // What is written must be read again at the next start: a file past the reader's limit would
    // be ignored there and never written again. The old file, which was read, stays instead.
    if (content.size() > ReadLimit::Settings)
        return false;
    // The folder and a new file get the owner of the folder above: a run as root must not leave
    // the user a folder or a file they can no longer write.
    if (!FileWriter::createFolder(QFileInfo(path).absolutePath()))
        return false;
    FileWriter file(path);
    file.setOwnedLikeFolder(true);
    if (!file.open() || file.write(content) != content.size())
        return false;
    return file.commit();
}
