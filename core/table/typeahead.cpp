/*
 * Turns key presses into an atomic number. For each key, feed decides whether it belongs to the
 * running burst, and lookUp judges the text so far: which element it names and whether it may go
 * on. m_typed holds only text that lookUp said may go on, so a dead end is never extended.
 */
#include "core/table/typeahead.h"

#include "core/store/elementdata.h"

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

int ElementTypeAhead::lookUp(const QString &typed, bool *continues)
{
    *continues = false;
    if (typed.isEmpty())
        return 0;
    if (isAsciiDigit(typed.front())) {
        bool ok = false;
        // A leading 0 leaves ok false, so it names nothing and starts no burst.
        const int z = typed.front() == u'0' ? 0 : typed.toInt(&ok);
        *continues = ok && isAtomicNumber(z);
        return *continues ? z : 0;
    }
    int found = 0;
    for (int z = 1; z <= ElementCount; ++z) {
        const QString symbol = ElementSymbol(z);
        if (symbol.startsWith(typed, Qt::CaseInsensitive)) {
            *continues = true;
            if (symbol.size() == typed.size())
                found = z;
        }
    }
    return found;
}

int ElementTypeAhead::feed(QChar key, qint64 milliseconds)
{
    const bool digit = isAsciiDigit(key);
    if (!digit && !isAsciiLetter(key)) {
        m_typed.clear();
        return 0;
    }
    // Digits and letters never share a burst: "f" then "2" starts afresh with 2.
    const bool sameBurst =
        !m_typed.isEmpty() && milliseconds - m_lastKey < m_burst && isAsciiDigit(m_typed.front()) == digit;
    m_lastKey = milliseconds;
    bool continues = false;
    if (sameBurst) {
        const int z = lookUp(m_typed + key, &continues);
        if (continues) {
            m_typed += key;
            return z;
        }
    }
    // A key that doesn't fit is read alone: "1", "1", "9" gives 1, 11, then 9, as 119 is no
    // element.
    const int z = lookUp(QString(key), &continues);
    if (continues)
        m_typed = key;
    else
        m_typed.clear();
    return z;
}
