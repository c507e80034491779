#include "browser/pagemarkup.h"

#include <QRegularExpression>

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

// The table tag with its spacing attributes clamped. An unquoted value ends before a quote, so the
// quotes of the rest of the tag stay as they were.
QString tameTableTag(QString tag)
{
    static const QRegularExpression spacing(
        QStringLiteral("\\b(cellpadding|cellspacing|border)(\\s*=\\s*)(\"[^\"]*\"|'[^']*'|[^\\s>\"']*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype last = 0;
    for (auto it = spacing.globalMatch(tag); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString value = match.captured(3);
        if (value.startsWith(u'"') || value.startsWith(u'\''))
            value = value.mid(1, value.size() - 2);
        // The leading digits, as the layout reads them; anything else counts as 0.
        value = value.trimmed();
        qsizetype digits = 0;
        while (digits < value.size() && value.at(digits).isDigit() && value.at(digits).unicode() < 128)
            ++digits;
        const qsizetype kept = std::min<qsizetype>(digits, 4);
        const int number = digits == 0 ? 0 : (digits > kept ? MaximumSpacing : value.left(kept).toInt());
        out += QStringView(tag).mid(last, match.capturedStart(0) - last);
        out += match.captured(1) + match.captured(2) + u'"' + QString::number(std::clamp(number, 0, MaximumSpacing)) +
               u'"';
        last = match.capturedEnd(0);
    }
    out += QStringView(tag).mid(last);
    return out;
}

} // namespace

Result tame(const QString &html)
{
    Result result;
    result.html.reserve(html.size());
    // Every "<table" counts, wherever it stands (in a comment, in a quoted value): a tag that never
    // ends where this scan thinks it does must not hide tables from the count.
    int depth = 0;
    qsizetype copied = 0;
    for (qsizetype i = html.indexOf(u'<'); i >= 0; i = html.indexOf(u'<', i + 1)) {
        const bool closing = i + 1 < html.size() && html.at(i + 1) == u'/';
        if (!tagNamed(html, i + (closing ? 2 : 1), QLatin1StringView("table")))
            continue;
        if (closing) {
            depth = std::max(depth - 1, 0);
            continue;
        }
        if (++depth > MaximumTableDepth) {
            result.html.clear();
            result.accepted = false;
            return result;
        }
        if (i < copied)
            continue; // inside a tag already tamed
        const qsizetype end = tagEnd(html, i);
        result.html += QStringView(html).mid(copied, i - copied);
        result.html += tameTableTag(html.mid(i, end - i));
        copied = end;
    }
    result.html += QStringView(html).mid(copied);
    return result;
}

} // namespace PageMarkup
