#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <array>
#include <functional>

class QIODevice;
class ProgramState;

// What a listed page carries: the index line that first listed it (lower-cased) and the hits
// counted for it.
struct TSearchRec
{
    QString IndexLine;
    int HitCount = 1;
};

// The page folders the word index names that the search lists, in no particular order.
enum class SearchGroup { Glossary, Biography, Isotope, Allotrope, Elements };

struct SearchPage
{
    QString caption;
    QString pageName;
    // For the element groups: the atomic number the page name gives (1 to 118), 0 otherwise.
    int atomicNumber = 0;
    TSearchRec rec;
    // Set by finish(): the page was found for every query word.
    bool allWords = false;
};

struct SearchGroupResult
{
    SearchGroup group;
    QList<SearchPage> pages;
};

// How query words are matched beyond the exact word.
struct SearchOptions
{
    // Also match the common English forms of each query word (see WordSearch::wordForms).
    bool wordForms = false;
};

// An index word close to a query word that found nothing: the word and the pages it is on.
struct SearchSuggestion
{
    QString queryWord; // as typed, lower-cased
    QString word;
    int pageCount = 0;
};

// One search over the word index "word:folder\page.ext", one line per word and page, sorted by
// word. Lines are compared after lower-casing A to Z only; a query word matches a line whose word
// is exactly that word. Nothing of the index is kept: it is read from start to end, a second
// time only to look for near words (below).
//
// Two ways to find more than the exact word:
// - A query word ending in "*" (with at least one character before it) matches every index word
//   that begins with the rest: "catalys*" finds "catalyst", "catalysts", "catalysis".
// - With SearchOptions::wordForms, a query word also matches its forms (wordForms()).
// Each line matched by an exact query word counts one hit, as every line does in the plain
// search; a query word with a star or with word forms counts at most one hit per page, however
// many of its forms the page holds, so that "found for every query word" keeps its meaning.
//
// While it reads, the search also notes the index words related to each query word (words that
// begin with it and its word forms, whether or not word forms are switched on). For a query word
// that found nothing they become suggestions(), followed by the index words a few typing errors
// away from it (nearWordLimit()), which a second read of the index looks for when there is room.
class WordSearch
{
public:
    // The most suggestions given for one query word.
    static constexpr int SuggestionLimit = 5;

    // The caption of a page: the full title for glossary and biography pages (pageName is the
    // small title), the element name for the others (atomicNumber 1 to 118).
    using CaptionLookup = std::function<QString(SearchGroup group, const QString &pageName, int atomicNumber)>;
    // Called with the letter index of a line's first character each time it changes.
    using Progress = std::function<void(int letterIndex)>;

    WordSearch(QList<QByteArray> queryWords, CaptionLookup captions, SearchOptions options = {});

    // The query cut at every blank, lower-cased A to Z, empty pieces skipped, in Windows-1252.
    static QList<QByteArray> queryWords(const QString &query);
    // The letter index of a character: its upper-case code minus 64 (1 for a, 26 for z).
    static int letterIndex(unsigned char c);
    // The progress bar's upper bound for a query: the letter index of its first character when
    // that is a letter, otherwise 26.
    static int progressBound(const QString &query);
    // "Glossary", "Element", ... in the interface language.
    static QString groupCaption(SearchGroup group);
    // Index into the shared small images.
    static int groupIcon(SearchGroup group);
    // Full titles from the title lists, element names from the current language.
    static CaptionLookup captionsFrom(const ProgramState &state);
    // The forms a lower-cased word is matched with when word forms are on, the word itself among
    // them, sorted. Endings are taken off (-s, -es, -ies, -ed, -ied, -ing, -er, -ers, -ly, -ily,
    // with a doubled last consonant: "stopped", "stopping"), down to stems of at least 3
    // letters, then put on again to the word and its stems: -s, -es, -ed, -ing, -er, -ers, -ly;
    // -ies, -ied, -ily for a final consonant and y; -d, -r, -rs and -ing in place of a final e;
    // the last consonant doubled before -ed, -ing, -er after a single vowel. Words with other
    // characters than a to z match only themselves. Only forms that are index words find
    // anything, so the list may hold words no one writes.
    static QList<QByteArray> wordForms(const QByteArray &word);
    // The number of single-letter edits (a letter added, left out, changed, or two neighbours
    // swapped) that turn a into b; limit + 1 for anything above limit.
    static int editDistance(QByteArrayView a, QByteArrayView b, int limit);
    // How many edits away an index word may be to be suggested for a query word of this length:
    // none below three letters, one up to four, two from five.
    static int nearWordLimit(qsizetype length);
    // "catalysts: 19 pages", "catalysis: 1 page", in the interface language.
    static QString suggestionText(const SearchSuggestion &suggestion);

    // Reads index to its end, and once more from its start (reset()) for near words when a query
    // word found nothing. A page name of an element group that is not a whole number raises
    // AppError with the conversion message; what was found up to that line stays in groups().
    // Lines whose page name is empty, or names an atomic number outside 1 to 118, are skipped.
    void run(QIODevice &index, const Progress &progress = {});
    // Marks the pages found for every word; with allKeywords the others are dropped, and so are
    // the groups left empty.
    void finish(bool allKeywords);

    // The groups in the order they were first found, their pages in the order they were listed.
    const QList<SearchGroupResult> &groups() const { return m_groups; }
    int pageCount() const;
    // After run(): for each query word that found no page, in query order, up to SuggestionLimit
    // index words that are on pages of the five groups: the related words, most pages first, then
    // the near words, nearest first and among them most pages first.
    const QList<SearchSuggestion> &suggestions() const { return m_suggestions; }

private:
    struct Matcher
    {
        QByteArray text; // the query word, the star taken off
        bool prefix = false;
        bool expanded = false;          // prefix or word forms: one hit per page
        QList<QByteArray> forms;        // sorted; the word itself when word forms are off
        QList<QByteArray> relatedForms; // the word forms, for suggestions
        QByteArray relatedStart;        // what every related word begins with
        qint64 hits = 0;
        // related index word -> the pages it is on
        QHash<QByteArray, QSet<QByteArray>> related;
        // Index words a few edits away: 0 when the query word is not looked for so.
        int nearLimit = 0;
        // Whether the second read looks for near words for it.
        bool nearWanted = false;
        // near index word -> its distance and the pages it is on
        QHash<QByteArray, QPair<int, QSet<QByteArray>>> near;
        // The distance of the index word read last (m_nearWord).
        int lastDistance = 0;
    };
    // One slot per group and atomic number 0 to 118.
    static constexpr size_t NumberedPageSlots = size_t(5) * 119;
    struct ListedPage
    {
        qsizetype group = 0;
        qsizetype page = 0;
        QList<bool> wordsFound;
    };

    bool hit(QByteArrayView line, qsizetype colon, qsizetype wordIndex);
    void noteRelated(Matcher &matcher, QByteArrayView word, QByteArrayView line, qsizetype colon);
    // Notes the line's word for each query word without hits that it is near to.
    void noteNear(QByteArrayView line);
    // The second read, from the index's start (QIODevice::reset()), when a query word wants near
    // words; none are looked for on a device that cannot start again.
    void findNearWords(QIODevice &index);
    void gatherSuggestions();

    QList<QByteArray> m_words;
    CaptionLookup m_captions;
    QList<Matcher> m_matchers;
    QList<SearchGroupResult> m_groups;
    // Every page listed, in the order listed.
    QList<ListedPage> m_listedPages;
    // Where to find a listed page: an element page named by its atomic number as written
    // plainly ("26") by group and number, any other by group digit + lower-cased page name.
    // Both give the index in m_listedPages, -1 for none.
    std::array<qsizetype, NumberedPageSlots> m_numberedPages{};
    QHash<QByteArray, qsizetype> m_namedPages;
    QByteArray m_line;
    QByteArray m_key;
    QList<SearchSuggestion> m_suggestions;
    // The lower-cased word of the line noteNear read last; whether it was read at all.
    QByteArray m_nearWord;
    bool m_nearWordRead = false;
};
