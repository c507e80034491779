// The glossary and biography title files: entries ended by ':', a first letter a to z raised, text
// after the last ':' dropped; and the lookups of a small title in them.
#include "fuzzsupport.h"

#include "core/store/titles.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QStringList entries = Titles::parseEntries(bytes);
    FUZZ_CHECK(entries.size() <= bytes.count(':'));
    qsizetype total = 0;
    for (const QString &entry : entries) {
        FUZZ_CHECK(!entry.isEmpty());
        FUZZ_CHECK(!entry.contains(u':'));
        FUZZ_CHECK(!(entry.at(0) >= u'a' && entry.at(0) <= u'z'));
        total += entry.size();
    }
    // Every byte is one character; the colons and the tail after the last one are not kept.
    FUZZ_CHECK(total + bytes.count(':') <= bytes.size());

    // Look up the small title of every entry, and the text after the last ':' as a key of its own.
    QStringList keys;
    for (const QString &entry : entries) {
        if (entry.contains(u'/') && keys.size() < 32)
            keys.append(entry.left(entry.indexOf(u'/')));
    }
    keys.append(QString::fromLatin1(bytes.mid(bytes.lastIndexOf(':') + 1)));
    keys.append(QString());
    for (const QString &key : std::as_const(keys)) {
        const QString title = Titles::lookup(entries, key);
        // The title is the text after the first '/' of the last entry that begins with key + '/'.
        QString expected;
        bool found = false;
        for (const QString &entry : entries) {
            if (entry.startsWith(key + u'/')) {
                expected = entry.mid(entry.indexOf(u'/') + 1);
                found = true;
            }
        }
        FUZZ_CHECK(title == expected);
        FUZZ_CHECK(found || title.isEmpty());
    }
    return 0;
}
