#pragma once

#include <QString>

// Finds an element from what the user types on the table: an atomic number ("2", "6" gives 26)
// or a symbol ("f", "e" gives Fe), the keys of one quick burst read together.
class ElementTypeAhead
{
public:
    // Keys closer together than burstMilliseconds belong to one burst.
    explicit ElementTypeAhead(int burstMilliseconds = 1000) : m_burst(burstMilliseconds) {}

    // One typed character at time milliseconds (any monotonic clock). Returns the element the
    // burst now names, or 0 while it names none (an "M" that may become "Mg"); a key that does not
    // continue the burst starts a new one. Characters other than digits and the letters A to Z end
    // the burst.
    int feed(QChar key, qint64 milliseconds);

    void reset() { m_typed.clear(); }

private:
    // The element typed names exactly (0 if none); continues tells whether typed is the start of
    // an atomic number or a symbol, so that the burst may go on.
    static int lookUp(const QString &typed, bool *continues);

    int m_burst;
    QString m_typed;
    qint64 m_lastKey = 0;
};
