// The word index: its lines as the line reader hands them out, one index line as the search reads
// it, and a whole search over an index. Input: a flag byte, the query up to the first line feed,
// then the index.
#include "fuzzsupport.h"

#include "core/base/conversions.h"
#include "core/base/linereader.h"
#include "core/browser/wordsearch.h"
#include "core/language/codepage.h"
#include "core/store/elementdata.h"

#include <QBuffer>
#include <QSet>

namespace {

bool hasUpperAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c >= u'A' && c <= u'Z')
            return true;
    }
    return false;
}

// The lines of content as the format defines them: ended by LF, a CR before it dropped, the last
// line needing no ending.
QList<QByteArray> expectedLines(const QByteArray &content)
{
    QList<QByteArray> lines = content.split('\n');
    if (content.isEmpty() || content.endsWith('\n'))
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

void checkLineReader(const QByteArray &content, qsizetype blockSize)
{
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer, blockSize);
    const QList<QByteArray> expected = expectedLines(content);
    QByteArrayView line;
    qsizetype count = 0;
    while (reader.next(line)) {
        FUZZ_CHECK(count < expected.size());
        FUZZ_CHECK(line == expected.at(count));
        ++count;
    }
    FUZZ_CHECK(count == expected.size());
}

bool isElementGroup(SearchGroup group)
{
    return group == SearchGroup::Isotope || group == SearchGroup::Allotrope || group == SearchGroup::Elements;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    const QByteArray rest = fuzzBytes(data + 1, size - 1);
    const qsizetype newline = rest.indexOf('\n');
    const QByteArray queryBytes = newline < 0 ? rest : rest.left(newline);
    const QByteArray index = newline < 0 ? QByteArray() : rest.mid(newline + 1);

    checkLineReader(index, 16 + (flags >> 2));

    QString query = CodePage::decode(queryBytes, CodePage::Encoding::Windows1252);
    // Often search for the word of the first index line, so that the lines are read as hits.
    if (flags & 2) {
        const QByteArray firstLine = index.left(index.indexOf('\n'));
        query += u' ' + CodePage::decode(firstLine.left(firstLine.indexOf(':')), CodePage::Encoding::Windows1252);
    }
    const QList<QByteArray> words = WordSearch::queryWords(query);
    for (const QByteArray &word : words) {
        FUZZ_CHECK(!word.isEmpty() && !word.contains(' '));
        FUZZ_CHECK(CodePage::asciiLower(word) == word);
    }
    const int bound = WordSearch::progressBound(query);
    FUZZ_CHECK(bound >= 1 && bound <= 26);

    // Query words ending in '*' search by prefix; the top flag bit turns word forms on.
    SearchOptions options;
    options.wordForms = flags & 0x80;
    WordSearch search(
        words,
        [](SearchGroup group, const QString &pageName, int atomicNumber) {
            if (isElementGroup(group)) {
                FUZZ_CHECK(isAtomicNumber(atomicNumber));
                return QString::number(atomicNumber);
            }
            return pageName;
        },
        options);
    QBuffer buffer;
    buffer.setData(index);
    buffer.open(QIODevice::ReadOnly);
    int shown = -1000;
    try {
        search.run(buffer, [&shown](int letter) {
            FUZZ_CHECK(letter >= -64 && letter <= 191);
            FUZZ_CHECK(letter != shown);
            shown = letter;
        });
    } catch (const AppError &error) {
        FUZZ_CHECK(isDocumentedConversionError(error.message()));
    }

    const qsizetype lines = expectedLines(index).size();
    qint64 hits = 0;
    for (const SearchGroupResult &group : search.groups()) {
        FUZZ_CHECK(!group.pages.isEmpty());
        FUZZ_CHECK(WordSearch::groupIcon(group.group) >= 0 && WordSearch::groupIcon(group.group) < 9);
        QSet<QString> names;
        for (const SearchPage &page : group.pages) {
            FUZZ_CHECK(!page.pageName.isEmpty());
            FUZZ_CHECK(!names.contains(page.pageName));
            names.insert(page.pageName);
            FUZZ_CHECK(page.rec.HitCount >= 1);
            FUZZ_CHECK(page.rec.IndexLine.contains(u':') && page.rec.IndexLine.contains(u'\\'));
            FUZZ_CHECK(!hasUpperAscii(page.rec.IndexLine));
            if (isElementGroup(group.group)) {
                int32_t z = 0;
                FUZZ_CHECK(Conversions::tryStrToInt(page.pageName, z) && isAtomicNumber(z));
            }
            hits += page.rec.HitCount;
        }
    }
    FUZZ_CHECK(hits <= qint64(lines) * words.size());
    for (const SearchSuggestion &suggestion : search.suggestions()) {
        FUZZ_CHECK(suggestion.pageCount >= 1 && !suggestion.word.isEmpty());
        FUZZ_CHECK(suggestion.pageCount <= lines);
    }

    const bool allKeywords = flags & 1;
    search.finish(allKeywords);
    int count = 0;
    for (const SearchGroupResult &group : search.groups()) {
        if (allKeywords)
            FUZZ_CHECK(!group.pages.isEmpty());
        for (const SearchPage &page : group.pages) {
            FUZZ_CHECK(page.allWords == (page.rec.HitCount == words.size()));
            if (allKeywords)
                FUZZ_CHECK(page.allWords);
            ++count;
        }
    }
    FUZZ_CHECK(count == search.pageCount());
    return 0;
}
