/*
 * Cuts the text of a version file into lines, takes the first two as a release and compares two
 * releases field by field.
 */
#include "core/extras/versioncompare.h"

namespace VersionCompare {

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            // The LF of a CR LF pair is skipped so that it does not end a second, empty line:
            // "a\r\nb" gives just "a" and "b".
            if (c == u'\r' && i + 1 < length && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < length)
        lines.append(text.mid(start));
    return lines;
}

std::optional<Release> parseVersionFile(const QString &text)
{
    const QStringList lines = splitLines(text);
    if (lines.size() < 2)
        return std::nullopt;
    return Release{lines.at(0), lines.at(1)};
}

bool isSameRelease(const Release &installed, const Release &latest)
{
    return installed.date == latest.date && installed.version == latest.version;
}

} // namespace VersionCompare
