#include "core/browser/wordsearch.h"

#include "core/base/conversions.h"
#include "core/base/linereader.h"
#include "core/language/codepage.h"
#include "core/store/elementdata.h"
#include "core/store/programstate.h"
#include "core/store/titles.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

struct GroupEntry
{
    SearchGroup group;
    const char *folder;
    qsizetype folderSize;
    const char *caption;
    int icon;
};

constexpr std::array<GroupEntry, 5> Groups = {{
    {SearchGroup::Glossary, "glossary", 8, QT_TRANSLATE_NOOP("WordSearch", "Glossary"), 5},
    {SearchGroup::Biography, "biography", 9, QT_TRANSLATE_NOOP("WordSearch", "Biography"), 4},
    {SearchGroup::Isotope, "isotope", 7, QT_TRANSLATE_NOOP("WordSearch", "Isotopes"), 7},
    {SearchGroup::Allotrope, "allotrope", 9, QT_TRANSLATE_NOOP("WordSearch", "Allotrope"), 6},
    {SearchGroup::Elements, "elements", 8, QT_TRANSLATE_NOOP("WordSearch", "Element"), 6},
}};

inline char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

// The group of a folder name as it stands in the index, in any case; nullptr for another folder.
const GroupEntry *groupOfFolder(QByteArrayView folder)
{
    // The five folder names differ in their first letter.
    if (folder.isEmpty())
        return nullptr;
    const GroupEntry *entry = nullptr;
    switch (lowerAscii(folder.front())) {
    case 'g':
        entry = &Groups[0];
        break;
    case 'b':
        entry = &Groups[1];
        break;
    case 'i':
        entry = &Groups[2];
        break;
    case 'a':
        entry = &Groups[3];
        break;
    case 'e':
        entry = &Groups[4];
        break;
    default:
        return nullptr;
    }
    if (folder.size() != entry->folderSize)
        return nullptr;
    // As the index writes them, in lower case; other cases letter by letter.
    if (std::memcmp(folder.data(), entry->folder, size_t(folder.size())) == 0)
        return entry;
    for (qsizetype i = 1; i < folder.size(); ++i) {
        if (lowerAscii(folder[i]) != entry->folder[i])
            return nullptr;
    }
    return entry;
}

const GroupEntry &entryOf(SearchGroup group)
{
    return Groups[static_cast<size_t>(group)];
}

bool isElementGroup(SearchGroup group)
{
    return group == SearchGroup::Isotope || group == SearchGroup::Allotrope || group == SearchGroup::Elements;
}

// The atomic number 1 to 118 a page name gives when it is written plainly, in decimal digits
// without a leading zero; 0 for any other page name.
int plainAtomicNumber(QByteArrayView name)
{
    if (name.isEmpty() || name.size() > 3 || name.front() == '0')
        return 0;
    int number = 0;
    for (const char c : name) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number <= ElementCount ? number : 0;
}

// word (as it stands in the file) equals the lower-cased query word.
inline bool sameWord(QByteArrayView word, const QByteArray &query)
{
    if (word.size() != query.size())
        return false;
    const char *w = word.data();
    const char *q = query.constData();
    for (qsizetype i = 0, n = word.size(); i < n; ++i) {
        if (lowerAscii(w[i]) != q[i])
            return false;
    }
    return true;
}

// word (as it stands in the file) begins with the lower-cased text.
inline bool beginsWith(QByteArrayView word, const QByteArray &text)
{
    if (word.size() < text.size())
        return false;
    const char *w = word.data();
    const char *t = text.constData();
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        if (lowerAscii(w[i]) != t[i])
            return false;
    }
    return true;
}

// Text of the index (Windows-1252) as Unicode; the plain ASCII most of it is decodes the same in
// every code page, and quicker so.
QString decodeIndexText(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    return CodePage::decode(bytes.toByteArray(), CodePage::Encoding::Windows1252);
}

bool isLetters(const QByteArray &word)
{
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool isVowel(char c)
{
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool isConsonant(char c)
{
    return c >= 'a' && c <= 'z' && !isVowel(c);
}

constexpr qsizetype ShortestStem = 3;

// The word with one ending taken off, in every way the endings allow.
QList<QByteArray> stemsOf(const QByteArray &word)
{
    QList<QByteArray> stems;
    const auto add = [&stems](const QByteArray &stem) {
        if (stem.size() >= ShortestStem)
            stems.append(stem);
    };
    // "stopp" -> "stop" as well
    const auto addUndoubled = [&add](const QByteArray &stem) {
        add(stem);
        const qsizetype n = stem.size();
        if (n >= 2 && stem.at(n - 1) == stem.at(n - 2) && isConsonant(stem.at(n - 1)))
            add(stem.chopped(1));
    };
    if (word.endsWith("ies") || word.endsWith("ied"))
        add(word.chopped(3) + 'y');
    if (word.endsWith("ily"))
        add(word.chopped(3) + 'y');
    if (word.endsWith("es"))
        add(word.chopped(2));
    if (word.endsWith('s') && !word.endsWith("ss"))
        add(word.chopped(1));
    if (word.endsWith("ed")) {
        addUndoubled(word.chopped(2));
        add(word.chopped(1));
    }
    if (word.endsWith("ing")) {
        addUndoubled(word.chopped(3));
        add(word.chopped(3) + 'e');
    }
    if (word.endsWith("er")) {
        addUndoubled(word.chopped(2));
        add(word.chopped(1));
    }
    if (word.endsWith("ly"))
        add(word.chopped(2));
    return stems;
}

// The stem with each ending put on.
void addFormsOf(const QByteArray &stem, QList<QByteArray> &forms)
{
    forms.append(stem);
    for (const char *ending : {"s", "es", "ed", "ing", "er", "ers", "ly"})
        forms.append(stem + ending);
    const qsizetype n = stem.size();
    const char last = stem.back();
    if (last == 'y' && n >= 2 && isConsonant(stem.at(n - 2))) {
        for (const char *ending : {"ies", "ied", "ily"})
            forms.append(stem.chopped(1) + ending);
    }
    if (last == 'e') {
        for (const char *ending : {"d", "r", "rs"})
            forms.append(stem + ending);
        forms.append(stem.chopped(1) + "ing");
    }
    if (isConsonant(last) && last != 'w' && last != 'x' && last != 'y' && n >= 2 && isVowel(stem.at(n - 2)) &&
        (n < 3 || !isVowel(stem.at(n - 3)))) {
        for (const char *ending : {"ed", "ing", "er"})
            forms.append(stem + last + ending);
    }
}

} // namespace

WordSearch::WordSearch(QList<QByteArray> queryWords, CaptionLookup captions, SearchOptions options)
    : m_words(std::move(queryWords)), m_captions(std::move(captions))
{
    m_numberedPages.fill(-1);
    for (const QByteArray &word : std::as_const(m_words)) {
        Matcher matcher;
        matcher.prefix = word.size() >= 2 && word.endsWith('*');
        matcher.text = matcher.prefix ? word.chopped(1) : word;
        matcher.relatedForms = wordForms(matcher.text);
        // What the query word and all its forms begin with.
        matcher.relatedStart = matcher.text;
        for (const QByteArray &form : std::as_const(matcher.relatedForms)) {
            qsizetype common = 0;
            while (common < form.size() && common < matcher.relatedStart.size() &&
                   form.at(common) == matcher.relatedStart.at(common))
                ++common;
            matcher.relatedStart.truncate(common);
        }
        if (matcher.prefix) {
            matcher.expanded = true;
        } else if (options.wordForms) {
            matcher.expanded = true;
            matcher.forms = matcher.relatedForms;
        } else {
            matcher.forms = {matcher.text};
        }
        // A word with a star asks for its beginning only.
        if (!matcher.prefix)
            matcher.nearLimit = nearWordLimit(matcher.text.size());
        m_matchers.append(matcher);
    }
}

QList<QByteArray> WordSearch::queryWords(const QString &query)
{
    QList<QByteArray> words;
    const QByteArray bytes = CodePage::asciiLower(CodePage::encode(query, CodePage::Encoding::Windows1252));
    for (const QByteArray &piece : bytes.split(' ')) {
        if (!piece.isEmpty())
            words.append(piece);
    }
    return words;
}

int WordSearch::letterIndex(unsigned char c)
{
    return static_cast<unsigned char>(CodePage::asciiUpper(static_cast<char>(c))) - 64;
}

int WordSearch::progressBound(const QString &query)
{
    // A first character that is not a letter lets the bar run over the whole alphabet (a bound
    // of 0 would turn the bar into a busy indicator).
    const QByteArray bytes = CodePage::encode(query.left(1), CodePage::Encoding::Windows1252);
    const int letter = bytes.isEmpty() ? 0 : letterIndex(static_cast<unsigned char>(bytes.at(0)));
    return letter >= 1 && letter <= 26 ? letter : 26;
}

QString WordSearch::groupCaption(SearchGroup group)
{
    return QCoreApplication::translate("WordSearch", entryOf(group).caption);
}

int WordSearch::groupIcon(SearchGroup group)
{
    return entryOf(group).icon;
}

WordSearch::CaptionLookup WordSearch::captionsFrom(const ProgramState &state)
{
    return [&state](SearchGroup group, const QString &pageName, int atomicNumber) {
        switch (group) {
        case SearchGroup::Glossary:
            return GlossaryTitleFromSmallTitle(state, pageName);
        case SearchGroup::Biography:
            return BiographyTitleFromSmallTitle(state, pageName);
        default:
            return isAtomicNumber(atomicNumber) ? state.ElementNames[atomicNumber] : QString();
        }
    };
}

QList<QByteArray> WordSearch::wordForms(const QByteArray &word)
{
    if (!isLetters(word))
        return {word};
    // The word, its stems and the stems of those ("burners" -> "burner" -> "burn").
    QList<QByteArray> stems{word};
    for (qsizetype i = 0; i < stems.size() && i < 64; ++i) {
        if (stems.at(i).size() + 3 < word.size())
            continue; // two endings off is enough
        for (const QByteArray &stem : stemsOf(stems.at(i))) {
            if (!stems.contains(stem))
                stems.append(stem);
        }
    }
    QList<QByteArray> forms;
    for (const QByteArray &stem : std::as_const(stems))
        addFormsOf(stem, forms);
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    return forms;
}

int WordSearch::editDistance(QByteArrayView a, QByteArrayView b, int limit)
{
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (std::abs(n - m) > limit)
        return limit + 1;
    // Three rows of the distance table: two before the one being filled, for a swap.
    QVarLengthArray<int, 96> rows(3 * (m + 1));
    int *before = rows.data();
    int *previous = before + (m + 1);
    int *current = previous + (m + 1);
    for (qsizetype j = 0; j <= m; ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        current[0] = int(i);
        int rowBest = current[0];
        for (qsizetype j = 1; j <= m; ++j) {
            const int changed = a[i - 1] == b[j - 1] ? 0 : 1;
            int best = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + changed});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, before[j - 2] + 1);
            current[j] = best;
            rowBest = std::min(rowBest, best);
        }
        // Every later row is at least as far.
        if (rowBest > limit)
            return limit + 1;
        int *const oldest = before;
        before = previous;
        previous = current;
        current = oldest;
    }
    return std::min(previous[m], limit + 1);
}

int WordSearch::nearWordLimit(qsizetype length)
{
    if (length < 3)
        return 0;
    return length <= 4 ? 1 : 2;
}

QString WordSearch::suggestionText(const SearchSuggestion &suggestion)
{
    return suggestion.pageCount == 1 ? QCoreApplication::translate("WordSearch", "%1: 1 page").arg(suggestion.word)
                                     : QCoreApplication::translate("WordSearch", "%1: %2 pages")
                                           .arg(suggestion.word)
                                           .arg(suggestion.pageCount);
}

void WordSearch::run(QIODevice &index, const Progress &progress)
{
    // Most lines begin with a letter no query word begins with: they are passed over after one
    // look at their first byte. Every form of a word, every word with a prefix and every related
    // word begins with the query word's first byte.
    // The first byte of a line, as it stands in the file, says both.
    std::array<bool, 256> firstBytes{};
    for (const Matcher &matcher : std::as_const(m_matchers)) {
        const auto first = static_cast<unsigned char>(matcher.text.front());
        firstBytes[first] = true;
        if (first >= 'a' && first <= 'z')
            firstBytes[first - ('a' - 'A')] = true;
    }
    std::array<int, 256> letterIndices{};
    for (int c = 0; c < 256; ++c)
        letterIndices[size_t(c)] = letterIndex(static_cast<unsigned char>(c));

    LineReader reader(index);
    QByteArrayView line;
    QByteArray lowered;
    int shownLetter = -1;
    if (m_words.isEmpty()) {
        // Nothing to find and nothing to show: the index is still read to its end.
        while (reader.next(line)) {
        }
        gatherSuggestions();
        return;
    }
    while (reader.next(line)) {
        if (line.isEmpty())
            continue;
        const auto first = static_cast<unsigned char>(line.front());
        if (firstBytes[first]) {
            const auto *colonAt = static_cast<const char *>(std::memchr(line.data(), ':', size_t(line.size())));
            if (colonAt && colonAt != line.data()) {
                const qsizetype colon = colonAt - line.data();
                const QByteArrayView word = line.first(colon);
                // The lower-cased word, made only for the few lines that may need it.
                bool lowerMade = false;
                const auto lowerWord = [&]() -> QByteArrayView {
                    if (!lowerMade) {
                        lowered.resize(colon);
                        char *lower = lowered.data();
                        for (qsizetype i = 0; i < colon; ++i)
                            lower[i] = lowerAscii(word[i]);
                        lowerMade = true;
                    }
                    return QByteArrayView(lowered.constData(), colon);
                };
                Matcher *matchers = m_matchers.data();
                for (qsizetype i = 0, n = m_matchers.size(); i < n; ++i) {
                    Matcher &matcher = matchers[i];
                    bool matched = false;
                    if (matcher.prefix)
                        matched = beginsWith(word, matcher.text);
                    else if (!matcher.expanded)
                        matched = sameWord(word, matcher.text);
                    else if (beginsWith(word, matcher.relatedStart))
                        matched = std::binary_search(matcher.forms.cbegin(), matcher.forms.cend(), lowerWord());
                    if (matched) {
                        if (hit(line, colon, i) && ++matcher.hits == 1) {
                            matcher.related.clear();
                            matcher.near.clear();
                        }
                    } else if (matcher.hits == 0 && beginsWith(word, matcher.relatedStart)) {
                        noteRelated(matcher, lowerWord(), line, colon);
                    }
                }
            }
        }
        const int letter = letterIndices[first];
        if (letter != shownLetter) {
            shownLetter = letter;
            if (progress)
                progress(letter);
        }
    }
    findNearWords(index);
    gatherSuggestions();
}

void WordSearch::findNearWords(QIODevice &index)
{
    // Comparing every index word with a query word costs more than the search itself: only the
    // query words that found nothing, and whose related words leave room, are looked for so, in a
    // second read of the index.
    bool wanted = false;
    for (Matcher &matcher : m_matchers) {
        matcher.nearWanted = matcher.nearLimit > 0 && matcher.hits == 0 && matcher.related.size() < SuggestionLimit;
        wanted = wanted || matcher.nearWanted;
    }
    if (!wanted || !index.reset())
        return;
    m_nearWordRead = false;
    LineReader reader(index);
    QByteArrayView line;
    while (reader.next(line)) {
        if (!line.isEmpty())
            noteNear(line);
    }
}

void WordSearch::noteRelated(Matcher &matcher, QByteArrayView word, QByteArrayView line, qsizetype colon)
{
    const bool longer = word.size() > matcher.text.size() && word.startsWith(matcher.text);
    if (!longer && !std::binary_search(matcher.relatedForms.cbegin(), matcher.relatedForms.cend(), word))
        return;
    // Pages of the five groups only, each counted once.
    const QByteArray page = CodePage::asciiLower(line.sliced(colon + 1).toByteArray());
    const qsizetype backslash = page.indexOf('\\');
    if (backslash < 0 || !groupOfFolder(QByteArrayView(page).first(backslash)))
        return;
    matcher.related[word.toByteArray()].insert(page);
}

void WordSearch::noteNear(QByteArrayView line)
{
    const auto *colonAt = static_cast<const char *>(std::memchr(line.data(), ':', size_t(line.size())));
    if (!colonAt || colonAt == line.data())
        return;
    const qsizetype colon = colonAt - line.data();
    // Most words are too much longer or shorter to be near any query word.
    const bool nearInLength = std::any_of(m_matchers.cbegin(), m_matchers.cend(), [colon](const Matcher &matcher) {
        return matcher.nearWanted && std::abs(colon - matcher.text.size()) <= matcher.nearLimit;
    });
    if (!nearInLength)
        return;
    const QByteArrayView word = line.first(colon);
    // The index is sorted by word: most lines repeat the word before them.
    const bool sameAsBefore = m_nearWordRead && sameWord(word, m_nearWord);
    if (!sameAsBefore) {
        m_nearWord.resize(colon);
        for (qsizetype i = 0; i < colon; ++i)
            m_nearWord[i] = lowerAscii(word[i]);
        m_nearWordRead = true;
    }
    QByteArray page;
    for (Matcher &matcher : m_matchers) {
        if (!matcher.nearWanted)
            continue;
        if (!sameAsBefore)
            matcher.lastDistance = editDistance(m_nearWord, matcher.text, matcher.nearLimit);
        if (matcher.lastDistance == 0 || matcher.lastDistance > matcher.nearLimit)
            continue;
        // Pages of the five groups only, each counted once.
        if (page.isNull()) {
            page = CodePage::asciiLower(line.sliced(colon + 1).toByteArray());
            const qsizetype backslash = page.indexOf('\\');
            if (backslash < 0 || !groupOfFolder(QByteArrayView(page).first(backslash)))
                return;
        }
        auto &near = matcher.near[m_nearWord];
        near.first = matcher.lastDistance;
        near.second.insert(page);
    }
}

void WordSearch::gatherSuggestions()
{
    m_suggestions.clear();
    for (qsizetype i = 0; i < m_matchers.size(); ++i) {
        Matcher &matcher = m_matchers[i];
        if (matcher.hits > 0) {
            matcher.related.clear();
            matcher.near.clear();
            continue;
        }
        const QString queryWord = CodePage::decode(m_words.at(i), CodePage::Encoding::Windows1252);
        const auto suggestion = [&queryWord](const QByteArray &word, qsizetype pages) {
            return SearchSuggestion{queryWord, CodePage::decode(word, CodePage::Encoding::Windows1252),
                                    static_cast<int>(pages)};
        };
        QList<SearchSuggestion> related;
        for (auto it = matcher.related.cbegin(); it != matcher.related.cend(); ++it)
            related.append(suggestion(it.key(), it.value().size()));
        std::sort(related.begin(), related.end(), [](const SearchSuggestion &a, const SearchSuggestion &b) {
            return a.pageCount != b.pageCount ? a.pageCount > b.pageCount : a.word < b.word;
        });
        struct Near
        {
            int distance;
            SearchSuggestion suggestion;
        };
        QList<Near> near;
        for (auto it = matcher.near.cbegin(); it != matcher.near.cend(); ++it) {
            if (!matcher.related.contains(it.key()))
                near.append(Near{it.value().first, suggestion(it.key(), it.value().second.size())});
        }
        std::sort(near.begin(), near.end(), [](const Near &a, const Near &b) {
            if (a.distance != b.distance)
                return a.distance < b.distance;
            if (a.suggestion.pageCount != b.suggestion.pageCount)
                return a.suggestion.pageCount > b.suggestion.pageCount;
            return a.suggestion.word < b.suggestion.word;
        });
        QList<SearchSuggestion> found = related.mid(0, SuggestionLimit);
        for (qsizetype k = 0; k < near.size() && found.size() < SuggestionLimit; ++k)
            found.append(near.at(k).suggestion);
        m_suggestions.append(found);
        matcher.related.clear();
        matcher.near.clear();
    }
}

bool WordSearch::hit(QByteArrayView original, qsizetype colon, qsizetype wordIndex)
{
    // Most hits are on pages already listed: the page is found on the line as it stands, and only
    // its name is lowered, into a buffer kept from line to line. The whole line is lowered for a
    // new page's record alone.
    const qsizetype size = original.size();
    const char *text = original.data();
    // The group folder stands between the colon and the line's first '\'.
    const auto *backslashAt = static_cast<const char *>(std::memchr(text, '\\', size_t(size)));
    if (!backslashAt || backslashAt - text < colon)
        return false;
    const qsizetype backslash = backslashAt - text;
    const GroupEntry *entry = groupOfFolder(QByteArrayView(text + colon + 1, backslash - colon - 1));
    if (!entry)
        return false;
    // The page file name follows the last '\' (or a ':' after it); the page name is the part
    // before its first '.'.
    qsizetype fileStart = size;
    while (text[fileStart - 1] != '\\' && text[fileStart - 1] != ':')
        --fileStart;
    const auto *dotAt = static_cast<const char *>(std::memchr(text + fileStart, '.', size_t(size - fileStart)));
    if (!dotAt || dotAt == text + fileStart)
        return false;
    const qsizetype dot = dotAt - text;
    const qsizetype pageSize = dot - fileStart;
    const char *pageText = text + fileStart;
    // Most pages are element pages: those named plainly by their atomic number are found by it,
    // with no hashing.
    qsizetype *slot = nullptr;
    if (const int number = plainAtomicNumber(QByteArrayView(pageText, pageSize));
        number > 0 && isElementGroup(entry->group)) {
        slot = &m_numberedPages[static_cast<size_t>(entry->group) * (ElementCount + 1) + size_t(number)];
    } else {
        m_key.resize(1 + pageSize);
        char *key = m_key.data();
        key[0] = char('0' + static_cast<int>(entry->group));
        for (qsizetype i = 0; i < pageSize; ++i)
            key[1 + i] = lowerAscii(pageText[i]);
    }
    qsizetype listedIndex = -1;
    if (slot) {
        listedIndex = *slot;
    } else if (const auto named = m_namedPages.constFind(m_key); named != m_namedPages.cend()) {
        listedIndex = *named;
    }
    if (listedIndex >= 0) {
        ListedPage &listed = m_listedPages[listedIndex];
        if (m_matchers.at(wordIndex).expanded) {
            if (listed.wordsFound.at(wordIndex))
                return true;
            listed.wordsFound[wordIndex] = true;
        }
        ++m_groups[listed.group].pages[listed.page].rec.HitCount;
        return true;
    }

    m_line.resize(size);
    char *lower = m_line.data();
    for (qsizetype i = 0; i < size; ++i)
        lower[i] = lowerAscii(text[i]);
    lower[fileStart] = CodePage::asciiUpper(lower[fileStart]);
    const QString pageName = decodeIndexText(QByteArrayView(lower + fileStart, pageSize));
    lower[fileStart] = lowerAscii(lower[fileStart]);
    int atomicNumber = 0;
    if (isElementGroup(entry->group)) {
        atomicNumber = Conversions::strToInt(pageName);
        if (!isAtomicNumber(atomicNumber))
            return false;
    }
    auto group = std::find_if(m_groups.begin(), m_groups.end(),
                              [entry](const SearchGroupResult &g) { return g.group == entry->group; });
    if (group == m_groups.end()) {
        m_groups.append(SearchGroupResult{entry->group, {}});
        group = m_groups.end() - 1;
    }
    SearchPage page;
    page.caption = m_captions ? m_captions(entry->group, pageName, atomicNumber) : QString();
    page.pageName = pageName;
    page.atomicNumber = atomicNumber;
    page.rec.IndexLine = decodeIndexText(m_line);
    group->pages.append(std::move(page));
    ListedPage listed{group - m_groups.begin(), group->pages.size() - 1, QList<bool>(m_matchers.size(), false)};
    listed.wordsFound[wordIndex] = true;
    if (slot)
        *slot = m_listedPages.size();
    else
        m_namedPages.insert(m_key, m_listedPages.size());
    m_listedPages.append(std::move(listed));
    return true;
}

void WordSearch::finish(bool allKeywords)
{
    const int wordCount = static_cast<int>(m_words.size());
    for (SearchGroupResult &group : m_groups) {
        for (SearchPage &page : group.pages)
            page.allWords = page.rec.HitCount == wordCount;
        if (allKeywords)
            group.pages.removeIf([](const SearchPage &page) { return !page.allWords; });
    }
    if (allKeywords)
        m_groups.removeIf([](const SearchGroupResult &group) { return group.pages.isEmpty(); });
    m_listedPages.clear();
    m_namedPages.clear();
    m_numberedPages.fill(-1);
}

int WordSearch::pageCount() const
{
    int count = 0;
    for (const SearchGroupResult &group : m_groups)
        count += static_cast<int>(group.pages.size());
    return count;
}
