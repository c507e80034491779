#include "browser/wordsearch.h"

#include "app/conversions.h"
#include "browser/linereader.h"
#include "store/codepage.h"
#include "store/elementdata.h"
#include "store/programstate.h"
#include "store/titles.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

struct GroupEntry
{
    SearchGroup group;
    const char *folder;
    const char *caption;
    int icon;
};

constexpr std::array<GroupEntry, 5> Groups = {{
    {SearchGroup::Glossary, "glossary", "Glossary", 5},
    {SearchGroup::Biography, "biography", "Biography", 4},
    {SearchGroup::Isotope, "isotope", "Isotopes", 7},
    {SearchGroup::Allotrope, "allotrope", "Allotrope", 6},
    {SearchGroup::Elements, "elements", "Element", 6},
}};

const GroupEntry *groupOfFolder(QByteArrayView folder)
{
    // The five folder names differ in length or in their first letter.
    if (folder.size() < 7 || folder.size() > 9)
        return nullptr;
    for (const GroupEntry &entry : Groups) {
        if (entry.folder[0] == folder.front() && folder == QByteArrayView(entry.folder))
            return &entry;
    }
    return nullptr;
}

const GroupEntry &entryOf(SearchGroup group)
{
    return Groups[static_cast<size_t>(group)];
}

bool isElementGroup(SearchGroup group)
{
    return group == SearchGroup::Isotope || group == SearchGroup::Allotrope || group == SearchGroup::Elements;
}

inline char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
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
    return QString::fromLatin1(entryOf(group).caption);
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

QString WordSearch::suggestionText(const SearchSuggestion &suggestion)
{
    return suggestion.pageCount == 1 ? QStringLiteral("%1: 1 page").arg(suggestion.word)
                                     : QStringLiteral("%1: %2 pages").arg(suggestion.word).arg(suggestion.pageCount);
}

void WordSearch::run(QIODevice &index, const Progress &progress)
{
    // Most lines begin with a letter no query word begins with: they are passed over after one
    // look at their first byte. Every form of a word, every word with a prefix and every related
    // word begins with the query word's first byte.
    std::array<bool, 256> firstBytes{};
    for (const Matcher &matcher : std::as_const(m_matchers))
        firstBytes[static_cast<unsigned char>(matcher.text.front())] = true;

    LineReader reader(index);
    QByteArrayView line;
    QByteArray lowered;
    int shownLetter = -1;
    while (reader.next(line)) {
        if (m_words.isEmpty() || line.isEmpty())
            continue;
        const char first = line.front();
        if (firstBytes[static_cast<unsigned char>(lowerAscii(first))]) {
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
                        if (hit(line, colon, i) && ++matcher.hits == 1)
                            matcher.related.clear();
                    } else if (matcher.hits == 0 && beginsWith(word, matcher.relatedStart)) {
                        noteRelated(matcher, lowerWord(), line, colon);
                    }
                }
            }
        }
        const int letter = letterIndex(static_cast<unsigned char>(first));
        if (letter != shownLetter) {
            shownLetter = letter;
            if (progress)
                progress(letter);
        }
    }
    gatherSuggestions();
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

void WordSearch::gatherSuggestions()
{
    m_suggestions.clear();
    for (qsizetype i = 0; i < m_matchers.size(); ++i) {
        Matcher &matcher = m_matchers[i];
        if (matcher.hits > 0 || matcher.related.isEmpty())
            continue;
        QList<SearchSuggestion> found;
        for (auto it = matcher.related.cbegin(); it != matcher.related.cend(); ++it) {
            found.append(SearchSuggestion{CodePage::decode(m_words.at(i), CodePage::Encoding::Windows1252),
                                          CodePage::decode(it.key(), CodePage::Encoding::Windows1252),
                                          static_cast<int>(it.value().size())});
        }
        std::sort(found.begin(), found.end(), [](const SearchSuggestion &a, const SearchSuggestion &b) {
            return a.pageCount != b.pageCount ? a.pageCount > b.pageCount : a.word < b.word;
        });
        m_suggestions.append(found.mid(0, SuggestionLimit));
        matcher.related.clear();
    }
}

bool WordSearch::hit(QByteArrayView original, qsizetype colon, qsizetype wordIndex)
{
    // The buffers are kept from line to line: a page found again costs no allocation.
    const qsizetype size = original.size();
    m_line.resize(size);
    char *lower = m_line.data();
    const char *text = original.data();
    // The first '\' of the line must follow the colon. Only the part after the colon is needed
    // to know the page; the word is lowered for a new page's record.
    if (std::memchr(text, '\\', size_t(colon)))
        return false;
    for (qsizetype i = colon; i < size; ++i)
        lower[i] = lowerAscii(text[i]);
    const auto *backslashAt = static_cast<const char *>(std::memchr(lower + colon, '\\', size_t(size - colon)));
    if (!backslashAt)
        return false;
    const qsizetype backslash = backslashAt - lower;
    const GroupEntry *entry = groupOfFolder(QByteArrayView(lower + colon + 1, backslash - colon - 1));
    if (!entry)
        return false;
    // The page file name follows the last '\' (or ':'); the page name is the part before its
    // first '.'.
    qsizetype fileStart = size;
    while (fileStart > 0 && lower[fileStart - 1] != '\\' && lower[fileStart - 1] != ':')
        --fileStart;
    qsizetype dot = fileStart;
    while (dot < size && lower[dot] != '.')
        ++dot;
    if (dot == size || dot == fileStart)
        return false;
    const QByteArrayView pageText(lower + fileStart, dot - fileStart);
    m_key.resize(1 + pageText.size());
    m_key[0] = char('0' + static_cast<int>(entry->group));
    std::memcpy(m_key.data() + 1, pageText.data(), size_t(pageText.size()));

    const bool once = m_matchers.at(wordIndex).expanded;
    if (const auto listed = m_listedPages.find(m_key); listed != m_listedPages.end()) {
        if (once) {
            if (listed->wordsFound.at(wordIndex))
                return true;
            listed->wordsFound[wordIndex] = true;
        }
        ++m_groups[listed->group].pages[listed->page].rec.HitCount;
        return true;
    }

    for (qsizetype i = 0; i < colon; ++i)
        lower[i] = lowerAscii(text[i]);
    QByteArray pageBytes = pageText.toByteArray();
    pageBytes[0] = CodePage::asciiUpper(pageBytes.at(0));
    const QString pageName = CodePage::decode(pageBytes, CodePage::Encoding::Windows1252);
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
    page.rec.IndexLine = CodePage::decode(m_line, CodePage::Encoding::Windows1252);
    group->pages.append(page);
    ListedPage listed{group - m_groups.begin(), group->pages.size() - 1, QList<bool>(m_matchers.size(), false)};
    listed.wordsFound[wordIndex] = true;
    m_listedPages.insert(m_key, listed);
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
}

int WordSearch::pageCount() const
{
    int count = 0;
    for (const SearchGroupResult &group : m_groups)
        count += static_cast<int>(group.pages.size());
    return count;
}
