#include "core/browser/pagemarkup.h"

#include <QList>

#include <algorithm>
#include <optional>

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

// Elements that never hold anything: they nest nothing.
bool isVoidElement(QStringView name)
{
    static const char *const names[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                        "input", "link", "meta", "param", "source", "track", "wbr"};
    for (const char *known : names) {
        if (name == QLatin1StringView(known))
            return true;
    }
    return false;
}

// Elements the layout makes a block (a paragraph, a frame or a cell) of.
bool isBlockElement(QStringView name)
{
    static const char *const names[] = {"address", "blockquote", "center", "dd",    "div", "dl",    "dt", "h1", "h2",
                                        "h3",      "h4",         "h5",     "h6",    "hr",  "li",    "ol", "p",  "pre",
                                        "table",   "tbody",      "td",     "tfoot", "th",  "thead", "tr", "ul"};
    for (const char *known : names) {
        if (name == QLatin1StringView(known))
            return true;
    }
    return false;
}

bool isList(QStringView name)
{
    return name == QLatin1StringView("ul") || name == QLatin1StringView("ol");
}

// The lower-case name of the tag whose name starts at html[from].
QString tagName(const QString &html, qsizetype from)
{
    qsizetype end = from;
    while (end < html.size() && end - from < 16 && !isNameEnd(html.at(end)))
        ++end;
    return html.mid(from, end - from).toLower();
}

// The value of attribute name of tag (the whole tag text), outside quotes, with its quotes
// removed; none when the tag has no such attribute.
std::optional<QString> attributeValue(const QString &tag, QLatin1StringView name)
{
    QChar quote;
    for (qsizetype i = 1; i < tag.size(); ++i) {
        const QChar c = tag.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            continue;
        }
        if (isWordCharacter(tag.at(i - 1)) ||
            QStringView(tag).mid(i, name.size()).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        qsizetype k = i + name.size();
        if (k < tag.size() && isWordCharacter(tag.at(k)))
            continue;
        while (k < tag.size() && tag.at(k).isSpace())
            ++k;
        if (k >= tag.size() || tag.at(k) != u'=')
            continue;
        ++k;
        while (k < tag.size() && tag.at(k).isSpace())
            ++k;
        if (k < tag.size() && (tag.at(k) == u'"' || tag.at(k) == u'\'')) {
            const qsizetype close = tag.indexOf(tag.at(k), k + 1);
            return tag.mid(k + 1, close < 0 ? -1 : close - k - 1);
        }
        qsizetype end = k;
        while (end < tag.size() && !tag.at(end).isSpace() && tag.at(end) != u'>')
            ++end;
        return tag.mid(k, end - k);
    }
    return std::nullopt;
}

// A picture's side in pixels as the page gives it; 0 for none or a share ("50%").
int pixelSide(const std::optional<QString> &value)
{
    if (!value)
        return 0;
    const QString text = value->trimmed();
    qsizetype digits = 0;
    while (digits < text.size() && digits < 6 && text.at(digits).unicode() >= '0' && text.at(digits).unicode() <= '9')
        ++digits;
    if (digits == 0 || (digits < text.size() && text.at(digits) == u'%'))
        return 0;
    return text.first(digits).toInt();
}

// Notes the size the picture tag shows its picture at.
void notePictureSize(const QString &tag, QHash<QString, QSize> &sizes)
{
    const std::optional<QString> source = attributeValue(tag, QLatin1StringView("src"));
    if (!source)
        return;
    const QSize shown(pixelSide(attributeValue(tag, QLatin1StringView("width"))),
                      pixelSide(attributeValue(tag, QLatin1StringView("height"))));
    const auto known = sizes.constFind(*source);
    // Shown twice: the larger serves both; one without a size is shown at its own.
    if (known == sizes.constEnd())
        sizes.insert(*source, shown);
    else if (known->isEmpty() || shown.isEmpty())
        sizes.insert(*source, QSize());
    else
        sizes.insert(*source, known->expandedTo(shown));
}

// How deep closing tags look for the element they close.
constexpr qsizetype CloseSearch = 64;

// The elements open at a point of the page, as the layout will nest them, with the bounds of
// PageMarkup applied: an element opened past MaximumDepth is dropped (its closing tag with it),
// and an element past one of the counts cuts the page.
class Nesting
{
    struct Open
    {
        QString name;
        bool kept = true;
        int items = 0; // for a list: its items so far
    };

public:
    enum class Verdict { Keep, Drop, Cut };

    explicit Nesting(bool bounded) : m_bounded(bounded) {}

    Verdict open(const QString &name)
    {
        ++m_measure.elements;
        if (m_bounded && m_measure.elements > MaximumElements)
            return Verdict::Cut;
        if (isBlockElement(name)) {
            ++m_measure.blocks;
            if (m_bounded && m_measure.blocks > MaximumBlocks)
                return Verdict::Cut;
        }
        if (name == QLatin1StringView("li")) {
            int &items = listItems();
            ++items;
            m_measure.listItems = std::max(m_measure.listItems, items);
            if (m_bounded && items > MaximumListItems)
                return Verdict::Cut;
        }
        if (isVoidElement(name))
            return Verdict::Keep;
        closeImplied(name);
        const bool kept = !m_bounded || m_kept < MaximumDepth;
        m_open.append({name, kept, 0});
        if (kept)
            ++m_kept;
        m_measure.depth = std::max(m_measure.depth, m_kept);
        return kept ? Verdict::Keep : Verdict::Drop;
    }

    // Whether the closing tag of name stays: the one of a dropped element goes with it. The
    // dropped elements (always the innermost) are looked through only near the top, the kept
    // ones as far as the layout would: a kept element is closed here exactly where it is closed
    // in the page handed on, which holds no dropped ones.
    bool close(const QString &name)
    {
        for (qsizetype i = m_open.size() - 1; i >= m_kept && i >= m_open.size() - CloseSearch; --i) {
            if (m_open.at(i).name == name) {
                popTo(i);
                return false;
            }
        }
        for (qsizetype i = m_kept - 1; i >= 0 && i >= m_kept - CloseSearch; --i) {
            if (m_open.at(i).name == name) {
                popTo(i);
                return true;
            }
        }
        // A closing tag of nothing open: the layout finds nothing to close either.
        return true;
    }

    // The closing tags of the elements still open, the innermost first; the page's frame
    // (html, body) stays open for what follows.
    QString closingTags() const
    {
        QString tags;
        for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
            const Open &element = m_open.at(i);
            if (element.kept && element.name != QLatin1StringView("html") && element.name != QLatin1StringView("body"))
                tags += QStringLiteral("</") + element.name + u'>';
        }
        return tags;
    }

    const Measure &measured() const { return m_measure; }

private:
    void popTo(qsizetype index)
    {
        while (m_open.size() > index) {
            if (m_open.constLast().kept)
                --m_kept;
            m_open.removeLast();
        }
    }

    bool topIs(QLatin1StringView name) const { return !m_open.isEmpty() && m_open.constLast().name == name; }

    // What the layout closes by itself before name opens: a paragraph, list item, term or cell
    // directly around one of its own kind, a paragraph around a block, a cell or row around a row.
    void closeImplied(const QString &name)
    {
        if ((name == QLatin1StringView("p") || name == QLatin1StringView("li") || name == QLatin1StringView("dt") ||
             name == QLatin1StringView("dd")) &&
            !m_open.isEmpty() && m_open.constLast().name == name)
            popTo(m_open.size() - 1);
        if (isBlockElement(name) && topIs(QLatin1StringView("p")))
            popTo(m_open.size() - 1);
        if (name == QLatin1StringView("td") || name == QLatin1StringView("th") || name == QLatin1StringView("tr")) {
            while (topIs(QLatin1StringView("td")) || topIs(QLatin1StringView("th")))
                popTo(m_open.size() - 1);
        }
        if (name == QLatin1StringView("tr") && topIs(QLatin1StringView("tr")))
            popTo(m_open.size() - 1);
    }

    // The item count of the list the next item belongs to.
    int &listItems()
    {
        for (qsizetype i = m_open.size() - 1; i >= 0 && i >= m_open.size() - CloseSearch; --i) {
            if (isList(m_open.at(i).name))
                return m_open[i].items;
        }
        return m_looseItems;
    }

    bool m_bounded;
    QList<Open> m_open;
    int m_kept = 0;
    int m_looseItems = 0;
    Measure m_measure;
};

} // namespace

// Reads the tags of html in order: a comment and the table tags by the table rules, every other
// tag by nesting. With result, writes the tamed page there; without, only measures.
static void scan(const QString &html, Nesting &nesting, Result *result)
{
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
    const auto copyTo = [&](qsizetype to) {
        if (result)
            result->html += QStringView(html).mid(copied, to - copied);
    };
    // Leaves out the tag at i: a '<' standing before it must not open a tag with what follows.
    const auto drop = [&](qsizetype end) {
        copyTo(i);
        copied = end;
        if (!result)
            return;
        if (result->html.endsWith(u'<'))
            result->html += u' ';
        result->flattened = true;
    };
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
            const QChar first = html.at(i + 1);
            const bool element = closing || (first != u'!' && first != u'?');
            if (fits && element) {
                const QString name = tagName(html, i + (closing ? 2 : 1));
                if (closing) {
                    if (!nesting.close(name))
                        drop(end);
                } else {
                    switch (nesting.open(name)) {
                    case Nesting::Verdict::Cut:
                        if (result) {
                            copyTo(i);
                            result->html += nesting.closingTags();
                            result->cut = true;
                        }
                        return;
                    case Nesting::Verdict::Drop:
                        drop(end);
                        break;
                    case Nesting::Verdict::Keep:
                        if (result && name == QLatin1StringView("img"))
                            notePictureSize(html.mid(i, end - i), result->pictureSizes);
                        if (table) {
                            copyTo(i);
                            if (result)
                                result->html += tameTableTag(html.mid(i, end - i));
                            copied = end;
                        }
                        break;
                    }
                }
            }
        } else {
            end = i + 1;
        }
        if (!fits) {
            if (result) {
                result->html.clear();
                result->accepted = false;
                result->flattened = false;
                result->cut = false;
            }
            return;
        }
        i = end;
    }
    copyTo(html.size());
}

Result tame(const QString &html)
{
    Result result;
    result.html.reserve(html.size());
    Nesting nesting(true);
    scan(html, nesting, &result);
    return result;
}

Measure measure(const QString &html)
{
    Nesting nesting(false);
    scan(html, nesting, nullptr);
    return nesting.measured();
}

} // namespace PageMarkup
