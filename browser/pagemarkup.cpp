#include "browser/pagemarkup.h"

#include <algorithm>

namespace PageMarkup {

namespace {

bool isNameEnd(QChar c)
{
    return c.isSpace() || c == u'>' || c == u'/';
}

// Whether the tag at html[from] (just after '<' or "</") is named name.
bool tagNamed(const QString &html, qsizetype from, QLatin1StringView name)
{
    if (QStringView(html).mid(from, name.size()).compare(name, Qt::CaseInsensitive) != 0)
        return false;
    const qsizetype end = from + name.size();
    return end >= html.size() || isNameEnd(html.at(end));
}

// The end of the tag that starts at html[start] == '<' (the index after its '>'), with quoted
// attribute values skipped; html.size() for a tag that never closes.
qsizetype tagEnd(const QString &html, qsizetype start)
{
    QChar quote;
    for (qsizetype i = start + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return html.size();
}

// Whether c after '<' begins a tag (a name, a closing tag, a declaration): "a < b" in a text is none.
bool startsTag(QChar c)
{
    return (c.unicode() < 128 && c.isLetter()) || c == u'/' || c == u'!' || c == u'?';
}

// The table tags in html[from, to), which stand inside another tag or a comment.
int hiddenTables(const QString &html, qsizetype from, qsizetype to)
{
    int count = 0;
    for (qsizetype i = html.indexOf(u'<', from); i >= 0 && i < to; i = html.indexOf(u'<', i + 1)) {
        if (tagNamed(html, i + 1, QLatin1StringView("table")))
            ++count;
    }
    return count;
}

// The number a spacing value gives, clamped: its leading digits, as the layout reads them; 0 when
// it has none.
int clampedSpacing(QStringView value)
{
    value = value.trimmed();
    qsizetype digits = 0;
    while (digits < value.size() && value.at(digits).unicode() >= '0' && value.at(digits).unicode() <= '9')
        ++digits;
    if (digits == 0)
        return 0;
    if (digits > 4)
        return MaximumSpacing;
    return std::min(value.first(digits).toInt(), MaximumSpacing);
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'-';
}

// The table tag with its spacing attributes clamped. The tag is read as tagEnd() reads it: a
// quote opens a quoted stretch wherever it stands. Only an attribute outside quotes is rewritten,
// and its value is replaced by a quoted number only when the value is whole (an unquoted run, or a
// quoted one that closes), so the quotes of the rest of the tag stay as they were.
QString tameTableTag(const QString &tag)
{
    static const QLatin1StringView names[] = {QLatin1StringView("cellpadding"), QLatin1StringView("cellspacing"),
                                              QLatin1StringView("border")};
    QString out;
    out.reserve(tag.size());
    QChar quote;
    qsizetype i = 0;
    while (i < tag.size()) {
        const QChar c = tag.at(i);
        if (!quote.isNull() || c == u'"' || c == u'\'') {
            if (quote.isNull())
                quote = c;
            else if (c == quote)
                quote = QChar();
            out += c;
            ++i;
            continue;
        }
        qsizetype valueEnd = -1;
        qsizetype valueStart = 0;
        QStringView value;
        if (i > 0 && !isWordCharacter(tag.at(i - 1))) {
            for (const QLatin1StringView name : names) {
                const qsizetype nameEnd = i + name.size();
                if (QStringView(tag).mid(i, name.size()).compare(name, Qt::CaseInsensitive) != 0 ||
                    (nameEnd < tag.size() && isWordCharacter(tag.at(nameEnd))))
                    continue;
                qsizetype k = nameEnd;
                while (k < tag.size() && tag.at(k).isSpace())
                    ++k;
                if (k >= tag.size() || tag.at(k) != u'=')
                    break;
                ++k;
                while (k < tag.size() && tag.at(k).isSpace())
                    ++k;
                valueStart = k;
                if (k < tag.size() && (tag.at(k) == u'"' || tag.at(k) == u'\'')) {
                    const qsizetype close = tag.indexOf(tag.at(k), k + 1);
                    if (close >= 0) {
                        value = QStringView(tag).mid(k + 1, close - k - 1);
                        valueEnd = close + 1;
                    }
                } else {
                    qsizetype end = k;
                    while (end < tag.size() && !tag.at(end).isSpace() && tag.at(end) != u'>' && tag.at(end) != u'"' &&
                           tag.at(end) != u'\'')
                        ++end;
                    value = QStringView(tag).mid(k, end - k);
                    valueEnd = end;
                }
                break;
            }
        }
        if (valueEnd < 0) {
            out += c;
            ++i;
            continue;
        }
        out += QStringView(tag).mid(i, valueStart - i);
        out += u'"' + QString::number(clampedSpacing(value)) + u'"';
        i = valueEnd;
    }
    return out;
}

} // namespace

Result tame(const QString &html)
{
    Result result;
    result.html.reserve(html.size());
    // The depth counted is never below what the layout will see: a table tag that stands where it
    // is not one (in a comment, in a quoted value) counts as opened all the same, but a closing tag
    // there never counts as closed.
    int depth = 0;
    const auto open = [&depth](int count) {
        depth += count;
        return depth <= MaximumTableDepth;
    };
    qsizetype copied = 0;
    qsizetype i = 0;
    while ((i = html.indexOf(u'<', i)) >= 0) {
        qsizetype end = 0;
        bool fits = true;
        if (QStringView(html).sliced(i).startsWith(QLatin1String("<!--"))) {
            const qsizetype close = html.indexOf(QLatin1String("-->"), i + 4);
            end = close < 0 ? html.size() : close + 3;
            fits = open(hiddenTables(html, i + 1, end));
        } else if (i + 1 < html.size() && startsTag(html.at(i + 1))) {
            const bool closing = html.at(i + 1) == u'/';
            const bool table = tagNamed(html, i + (closing ? 2 : 1), QLatin1StringView("table"));
            end = tagEnd(html, i);
            if (table && closing)
                depth = std::max(depth - 1, 0);
            fits = open((table && !closing ? 1 : 0) + hiddenTables(html, i + 1, end));
            if (fits && table && !closing) {
                result.html += QStringView(html).mid(copied, i - copied);
                result.html += tameTableTag(html.mid(i, end - i));
                copied = end;
            }
        } else {
            end = i + 1;
        }
        if (!fits) {
            result.html.clear();
            result.accepted = false;
            return result;
        }
        i = end;
    }
    result.html += QStringView(html).mid(copied);
    return result;
}

} // namespace PageMarkup
