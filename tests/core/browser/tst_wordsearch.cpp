/*
 * Checks the word search over an index whose lines have the form word:folder\file, from reading
 * the lines to suggesting other words. The helpers put an index held in memory through WordSearch:
 * queryWords splits the query, run reads the index, finish completes the result, and only then are
 * groups and suggestions read. Results are flattened into short strings, so that a row can state
 * pages, hit counts and order together. LineReader, queryWords, progressBound, wordForms and
 * editDistance are also tested on their own.
 */
#include "core/base/errors.h"
#include "core/base/linereader.h"
#include "core/browser/wordsearch.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Collects the lines as LineReader gives them when it reads blockSize bytes at a time.
QList<QByteArray> readAllLines(const QByteArray &content, qsizetype blockSize)
{
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer, blockSize);
    QList<QByteArray> lines;
    QByteArrayView line;
    while (reader.next(line))
        lines.append(line.toByteArray());
    return lines;
}

// Captions that show what the search asked for: "G:<page name>" or "E:<atomic number>".
QString testCaption(SearchGroup group, const QString &pageName, int atomicNumber)
{
    // Glossary and biography pages are known by name, the other groups by atomic number, so the
    // caption shows which of the two values the search filled in.
    switch (group) {
    case SearchGroup::Glossary:
    case SearchGroup::Biography:
        return QStringLiteral("G:") + pageName;
    default:
        return QStringLiteral("E:") + QString::number(atomicNumber);
    }
}

// What one search left behind, including one that an error ended early.
struct Outcome
{
    QString error;
    // "Caption=hits" per page, groups in the order found.
    QStringList pages;
    QList<int> progress;
};

// Runs one search and catches its AppError, so that the pages found before the error can still be
// compared.
Outcome search(const QByteArray &index, const QString &query, bool finish = false, bool allKeywords = false)
{
    QBuffer buffer;
    buffer.setData(index);
    buffer.open(QIODevice::ReadOnly);
    WordSearch search(WordSearch::queryWords(query), testCaption);
    Outcome outcome;
    try {
        search.run(buffer, [&outcome](int letter) { outcome.progress.append(letter); });
        if (finish)
            search.finish(allKeywords);
    } catch (const AppError &error) {
        outcome.error = error.message();
    }
    // Read after the try block on purpose: the groups found before an error stay available.
    for (const SearchGroupResult &group : search.groups()) {
        for (const SearchPage &page : group.pages) {
            QString text =
                WordSearch::groupCaption(group.group) + u'/' + page.caption + u'=' + QString::number(page.rec.HitCount);
            // The mark for allWords is added only when finish was called, so rows without it
            // compare hits alone.
            if (finish)
                text += page.allWords ? QStringLiteral("+") : QStringLiteral("-");
            outcome.pages.append(text);
        }
    }
    return outcome;
}

struct Found
{
    QStringList pages;
    QStringList suggestions;
};

// A search with options, finished: "Caption=hits+" per page, "query word > suggestion" per
// suggestion.
Found searchWith(const QByteArray &index, const QString &query, SearchOptions options, bool allKeywords = false)
{
    QBuffer buffer;
    buffer.setData(index);
    buffer.open(QIODevice::ReadOnly);
    WordSearch search(WordSearch::queryWords(query), testCaption, options);
    // Runs without a progress callback and without a try block, so an AppError here would end the
    // test as a failure.
    search.run(buffer);
    search.finish(allKeywords);
    Found found;
    for (const SearchGroupResult &group : search.groups()) {
        for (const SearchPage &page : group.pages)
            found.pages.append(page.caption + u'=' + QString::number(page.rec.HitCount) +
                               (page.allWords ? u'+' : u'-'));
    }
    for (const SearchSuggestion &suggestion : search.suggestions())
        found.suggestions.append(suggestion.queryWord + QStringLiteral(" > ") + WordSearch::suggestionText(suggestion));
    return found;
}

// Gives the default options with only the word forms set.
SearchOptions withWordForms(bool on)
{
    SearchOptions options;
    options.wordForms = on;
    return options;
}

// Words around "catalyst", each on the glossary pages named after it.
const QByteArray CatalystIndex = "cat:glossary\\c.htm\r\n"
                                 "catalysis:glossary\\s.htm\r\n"
                                 "catalyst:glossary\\a.htm\r\n"
                                 "catalysts:glossary\\a.htm\r\n"
                                 "catalysts:glossary\\b.htm\r\n"
                                 "catalysts:glossary\\b.htm\r\n"
                                 "catalysts:other\\x.htm\r\n"
                                 "Catalytic:glossary\\t.htm\r\n"
                                 "metal:glossary\\a.htm\r\n";

} // namespace

class TestWordSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lineEndings_data();
    void lineEndings();
    void blockBoundariesChangeNothing();
    void queryWords_data();
    void queryWords();
    void progressBound_data();
    void progressBound();
    void hitsAndSkippedLines_data();
    void hitsAndSkippedLines();
    void pagesSharingACaptionCountApart();
    void badAtomicNumberKeepsWhatWasFound();
    void progressFollowsInitialLetters();
    void prefixAndWordForms_data();
    void prefixAndWordForms();
    void wordForms_data();
    void wordForms();
    void editDistance_data();
    void editDistance();
    void suggestions_data();
    void suggestions();
};

void TestWordSearch::lineEndings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<QByteArray>>("lines");
    // A carriage return and line feed together make one ending, and neither byte is left in the
    // line.
    QTest::newRow("crlf") << QByteArray("a:x\r\nb:y\r\n") << QList<QByteArray>{"a:x", "b:y"};
    QTest::newRow("lone lf") << QByteArray("a:x\nb:y\n") << QList<QByteArray>{"a:x", "b:y"};
    QTest::newRow("no final ending") << QByteArray("a:x\r\nb:y") << QList<QByteArray>{"a:x", "b:y"};
    // Empty lines are returned as lines, and the last text needs no ending to be read.
    QTest::newRow("empty lines") << QByteArray("\r\n\nz") << QList<QByteArray>{"", "", "z"};
    // A carriage return belongs to an ending only directly before a line feed; elsewhere it is
    // part of the text.
    QTest::newRow("lone cr stays") << QByteArray("a\rb\n") << QList<QByteArray>{"a\rb"};
    // No bytes give no lines, not one empty line.
    QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{};
}

void TestWordSearch::lineEndings()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<QByteArray>, lines);
    // The block is larger than each content here, so this test sees the endings alone; cuts
    // between blocks have their own test.
    QCOMPARE(readAllLines(content, 4096), lines);
}

void TestWordSearch::blockBoundariesChangeNothing()
{
    // Lines of every length, some longer than the block, cut at every place.
    QByteArray content;
    QList<QByteArray> expected;
    // The fixed seed gives the same lines on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int i = 0; i < 300; ++i) {
        // The upper bound is exclusive, so the lengths run from 0 to 59 and empty lines occur too.
        QByteArray line(random.bounded(0, 60), 'a' + char(i % 26));
        expected.append(line);
        // Every third line ends in a lone line feed and the others in both characters, so both
        // endings meet the block edges.
        content += line + (i % 3 ? "\r\n" : "\n");
    }
    // Blocks of 16 to 31 bytes are shorter than many lines, so a line spans several reads, and an
    // edge can part a carriage return from its line feed. With 1000 bytes many lines share one
    // block.
    for (qsizetype block : {16, 17, 31, 64, 1000})
        QCOMPARE(readAllLines(content, block), expected);
}

void TestWordSearch::queryWords_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<QByteArray>>("words");
    QTest::newRow("one") << "Iron" << QList<QByteArray>{"iron"};
    QTest::newRow("blanks around and between") << "  IRON   Metal " << QList<QByteArray>{"iron", "metal"};
    // Repeated words are kept, so the query counts as two words.
    QTest::newRow("same word twice") << "gas gas" << QList<QByteArray>{"gas", "gas"};
    // The words are single-byte text like the index, with É as C9 and é as E9. Only A to Z are
    // lowered, so T becomes t while C9 stays.
    QTest::newRow("only A to Z lowered") << QString::fromUtf8("ÉTÉ Été") << QList<QByteArray>{"\xc9t\xc9", "\xc9t\xe9"};
    // Only the blank separates words; a tab stays inside its word.
    QTest::newRow("tab is no blank") << "a\tb" << QList<QByteArray>{"a\tb"};
    QTest::newRow("blanks only") << "   " << QList<QByteArray>{};
}

void TestWordSearch::queryWords()
{
    QFETCH(QString, query);
    QFETCH(QList<QByteArray>, words);
    QCOMPARE(WordSearch::queryWords(query), words);
}

void TestWordSearch::progressBound_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("bound");
    QTest::newRow("a") << "atom" << 1;
    QTest::newRow("capital I") << "Iron" << 9;
    QTest::newRow("z") << "zinc" << 26;
    QTest::newRow("digit") << "1st" << 26;
    // The query is taken as typed, so its first character is the blank, and anything but a letter
    // gives the full 26.
    QTest::newRow("blank") << " iron" << 26;
    QTest::newRow("accented") << QString::fromUtf8("été") << 26;
    // The bracket is the character right after Z and would give 27 if the upper end of the letters
    // were checked loosely.
    QTest::newRow("bracket after Z") << "[x" << 26;
}

void TestWordSearch::progressBound()
{
    QFETCH(QString, query);
    QFETCH(int, bound);
    QCOMPARE(WordSearch::progressBound(query), bound);
}

void TestWordSearch::hitsAndSkippedLines_data()
{
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("case of the file does not matter")
        << QByteArray("IRON:Elements\\26.HTM\r\n") << "iron" << QStringList{"Element/E:26=1"};
    // Each index line is a hit, even when it repeats the line before.
    QTest::newRow("word listed twice for one page counts twice")
        << QByteArray("iron:elements\\26.htm\r\niron:elements\\26.htm\r\n") << "iron" << QStringList{"Element/E:26=2"};
    // A page is known by its group and name together, so number 6 gives one page in each group.
    QTest::newRow("same number in two groups") << QByteArray("carbon:allotrope\\6.htm\r\ncarbon:elements\\6.htm\r\n")
                                               << "carbon" << QStringList{"Allotrope/E:6=1", "Element/E:6=1"};
    // "7" and "07" convert to the same number and show the same caption, but pages are told apart
    // by the written name: two hits for one, one for the other.
    QTest::newRow("atomic number written two ways: two pages")
        << QByteArray("x:elements\\7.htm\r\nx:elements\\07.htm\r\nx:elements\\7.htm\r\n") << "x"
        << QStringList{"Element/E:7=2", "Element/E:7=1"};
    QTest::newRow("glossary page named like a number")
        << QByteArray("x:glossary\\12.htm\r\nx:elements\\12.htm\r\nx:glossary\\12.htm\r\n") << "x"
        << QStringList{"Glossary/G:12=2", "Element/E:12=1"};
    // The query equals the word before the colon, yet a backslash inside the word makes the line
    // unusable and it is skipped.
    QTest::newRow("backslash in the word") << QByteArray("a\\b:elements\\1.htm\r\n") << "a\\b" << QStringList{};
    QTest::newRow("colon in the file name")
        << QByteArray("x:glossary\\a:b.htm\r\n") << "x" << QStringList{"Glossary/G:B=1"};
    // The byte E9 is decoded to é. The first letter is raised only if it is a plain letter, so é
    // stays small here.
    QTest::newRow("page name in Windows-1252") << QByteArray("x:glossary\\\xe9t\xe9.htm\r\n") << "x"
                                               << QStringList{QStringLiteral("Glossary/G:\u00e9t\u00e9=1")};
    // The name "stp.old.htm" ends at its first dot, which leaves "stp", shown as "Stp".
    QTest::newRow("page name up to the first dot, first letter upper")
        << QByteArray("gas:glossary\\stp.old.htm\r\n") << "gas" << QStringList{"Glossary/G:Stp=1"};
    // One word is longer and one shorter than the query, so a match on the beginning alone would
    // be noticed in either direction.
    QTest::newRow("whole words only") << QByteArray("carbonate:glossary\\c.htm\r\ncar:glossary\\d.htm\r\n") << "carbon"
                                      << QStringList{};
    // This row and the next three hold lines that do not fit the form. They are passed over
    // without an error.
    QTest::newRow("unknown group") << QByteArray("x:other\\1.htm\r\n") << "x" << QStringList{};
    QTest::newRow("no backslash") << QByteArray("x:elements1.htm\r\n") << "x" << QStringList{};
    QTest::newRow("no colon") << QByteArray("x\r\n") << "x" << QStringList{};
    QTest::newRow("file name without dot")
        << QByteArray("x:glossary\\stp\r\nx:glossary\\.htm\r\n") << "x" << QStringList{};
    // Numbers outside 1 to 118 are skipped without a message, and the search goes on to the valid
    // line after them.
    QTest::newRow("atomic number out of range")
        << QByteArray("x:elements\\0.htm\r\nx:isotope\\119.htm\r\nx:elements\\118.htm\r\n") << "x"
        << QStringList{"Element/E:118=1"};
}

void TestWordSearch::hitsAndSkippedLines()
{
    QFETCH(QByteArray, index);
    QFETCH(QString, query);
    QFETCH(QStringList, pages);
    const Outcome outcome = search(index, query);
    QCOMPARE(outcome.error, QString());
    QCOMPARE(outcome.pages, pages);
}

void TestWordSearch::pagesSharingACaptionCountApart()
{
    // Both glossary pages have no full title, so both show the same (empty) caption: a hit on one
    // must not count for the other.
    const QByteArray index = "x:glossary\\a.htm\r\nx:glossary\\b.htm\r\ny:glossary\\a.htm\r\n";
    // Page A has x and y, hence two hits and the plus sign; page B has x alone. With all keywords
    // required, the next line expects B to be gone.
    QCOMPARE(search(index, "x y", true).pages, (QStringList{"Glossary/G:A=2+", "Glossary/G:B=1-"}));
    QCOMPARE(search(index, "x y", true, true).pages, QStringList{"Glossary/G:A=2+"});
}

void TestWordSearch::badAtomicNumberKeepsWhatWasFound()
{
    const QByteArray index = "x:elements\\1.htm\r\nx:elements\\y1.htm\r\nx:elements\\2.htm\r\n";
    const Outcome outcome = search(index, "x");
    // The first letter is raised before the conversion, so the message quotes "Y1" although the
    // index holds "y1".
    QCOMPARE(outcome.error, QStringLiteral("'Y1' is not a valid integer value"));
    // Text that is no number ends the search, unlike a number out of range: the page before it is
    // kept and the page of element 2 is never reached.
    QCOMPARE(outcome.pages, QStringList{"Element/E:1=1"});
    // "x1" would be hexadecimal for the integer conversion, "y1" is not.
}

void TestWordSearch::progressFollowsInitialLetters()
{
    const QByteArray index =
        "1st:glossary\\a.htm\r\natom:glossary\\a.htm\r\nawe:glossary\\a.htm\r\nBoron:elements\\5.htm\r\n"
        "zinc:elements\\30.htm\r\n";
    // The callback gets the code of the capital initial minus 64, and only when the initial
    // changes: "1" gives 49 - 64 = -15, "atom" gives 1, "awe" nothing new, "Boron" 2 and "zinc"
    // 26.
    QCOMPARE(search(index, "zinc").progress, (QList<int>{'1' - 64, 1, 2, 26}));
}

void TestWordSearch::prefixAndWordForms_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("wordForms");
    QTest::addColumn<bool>("allKeywords");
    QTest::addColumn<QStringList>("pages");
    // A page found through several words of one query word counts one hit and is found for it.
    QTest::newRow("prefix") << "catalys*" << false << false << QStringList{"G:S=1+", "G:A=1+", "G:B=1+"};
    QTest::newRow("prefix in capitals") << "CATALYS*" << false << false << QStringList{"G:S=1+", "G:A=1+", "G:B=1+"};
    QTest::newRow("prefix of a whole word") << "catalyst*" << false << false << QStringList{"G:A=1+", "G:B=1+"};
    // Page A gets one hit for the prefix, however many words match it, and one for "metal". S and
    // B lack "metal" and are dropped.
    QTest::newRow("prefix and exact word") << "catalys* metal" << false << true << QStringList{"G:A=2+"};
    QTest::newRow("prefix and exact word, some pages")
        << "catalys* metal" << false << false << QStringList{"G:S=1-", "G:A=2+", "G:B=1-"};
    // A star marks a prefix only at the end of other text; alone or inside a word it is an
    // ordinary character and finds nothing here.
    QTest::newRow("a star alone is a word") << "*" << false << false << QStringList{};
    QTest::newRow("star inside is a character") << "cat*lyst" << false << false << QStringList{};
    QTest::newRow("word forms off: exact only") << "catalyst" << false << false << QStringList{"G:A=1+"};
    // Exact words count every line, as without the option; "catalysts" is listed twice for B.
    QTest::newRow("exact word counts every line") << "catalysts" << false << false << QStringList{"G:A=1+", "G:B=2-"};
    // "catalyst" now also stands for "catalysts". A holds both and B lists the plural twice, but
    // each page counts one hit for the query word.
    QTest::newRow("word forms: plural") << "catalyst" << true << false << QStringList{"G:A=1+", "G:B=1+"};
    QTest::newRow("word forms: singular") << "catalysts" << true << false << QStringList{"G:A=1+", "G:B=1+"};
    QTest::newRow("word forms and all keywords") << "catalysts metal" << true << true << QStringList{"G:A=2+"};
}

void TestWordSearch::prefixAndWordForms()
{
    QFETCH(QString, query);
    QFETCH(bool, wordForms);
    QFETCH(bool, allKeywords);
    QFETCH(QStringList, pages);
    QCOMPARE(searchWith(CatalystIndex, query, withWordForms(wordForms), allKeywords).pages, pages);
}

void TestWordSearch::wordForms_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QList<QByteArray>>("included");
    QTest::addColumn<QList<QByteArray>>("excluded");
    // The included column need not list every form; it names forms that must be there, and the
    // excluded column those that must not.
    QTest::newRow("plural s") << QByteArray("catalyst") << QList<QByteArray>{"catalyst", "catalysts"}
                              << QList<QByteArray>{"catalysis", "catalys"};
    // Taking the "s" off "gas" would leave "ga", which is too short for a stem, so only longer
    // forms are built, one with a doubled s.
    QTest::newRow("plural es") << QByteArray("gas") << QList<QByteArray>{"gases", "gassed"}
                               << QList<QByteArray>{"ga", "g"};
    QTest::newRow("y and ies") << QByteArray("study") << QList<QByteArray>{"studies", "studied", "studying"}
                               << QList<QByteArray>{"stud"};
    QTest::newRow("ies back to y") << QByteArray("isotopies") << QList<QByteArray>{"isotopy"} << QList<QByteArray>{};
    QTest::newRow("final e") << QByteArray("use") << QList<QByteArray>{"used", "uses", "using", "user"}
                             << QList<QByteArray>{"us"};
    // Without "ing" the stem is "stopp"; its doubled consonant is reduced to give "stop", from
    // which the other forms are built.
    QTest::newRow("doubled consonant") << QByteArray("stopping") << QList<QByteArray>{"stop", "stopped", "stops"}
                                       << QList<QByteArray>{"sto"};
    // Here the double letter belongs to the stem, so "fall" must be kept as it is.
    QTest::newRow("double consonant of the stem")
        << QByteArray("falling") << QList<QByteArray>{"fall", "falls"} << QList<QByteArray>{};
    // Endings are taken off one after the other: "burners" gives "burner" and then "burn".
    QTest::newRow("two endings") << QByteArray("burners") << QList<QByteArray>{"burn", "burner", "burned"}
                                 << QList<QByteArray>{"bur"};
    QTest::newRow("ly") << QByteArray("rapidly") << QList<QByteArray>{"rapid"} << QList<QByteArray>{};
    // The word itself is always among its forms, even when it is shorter than the three letters a
    // stem needs.
    QTest::newRow("stems keep 3 letters") << QByteArray("is") << QList<QByteArray>{"is"} << QList<QByteArray>{"i"};
    // A word with characters outside a to z gets no other forms, so its final "s" stays on.
    QTest::newRow("other characters: only the word")
        << QByteArray("\xe9t\xe9s") << QList<QByteArray>{"\xe9t\xe9s"} << QList<QByteArray>{"\xe9t\xe9"};
}

void TestWordSearch::wordForms()
{
    QFETCH(QByteArray, word);
    QFETCH(QList<QByteArray>, included);
    QFETCH(QList<QByteArray>, excluded);
    const QList<QByteArray> forms = WordSearch::wordForms(word);
    // The sorted order is part of what wordForms promises, so code that builds the list must keep
    // it.
    QVERIFY(std::is_sorted(forms.cbegin(), forms.cend()));
    for (const QByteArray &form : included)
        QVERIFY2(forms.contains(form), form.constData());
    for (const QByteArray &form : excluded)
        QVERIFY2(!forms.contains(form), form.constData());
}

void TestWordSearch::suggestions_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("suggestions");
    // Longer words first by pages; the page of another folder and the repeated line not counted.
    QTest::newRow("beginning of longer words")
        << "catalys"
        << QStringList{"catalys > catalysts: 2 pages", "catalys > catalysis: 1 page", "catalys > catalyst: 1 page"};
    // "catalysted" and both index words share the stem "catalyst". Such forms are suggested even
    // though the option to search for them is off.
    QTest::newRow("word forms without the option")
        << "catalysted" << QStringList{"catalysted > catalysts: 2 pages", "catalysted > catalyst: 1 page"};
    QTest::newRow("a word with hits gets none") << "catalyst" << QStringList{};
    // "metal" has hits and gets no suggestion. For the other word "catalytic" comes first as one
    // of its forms; "catalysis" is two edits away, one letter changed and one removed.
    QTest::newRow("only for the word without hits")
        << "metal catalytics" << QStringList{"catalytics > catalytic: 1 page", "catalytics > catalysis: 1 page"};
    QTest::newRow("no similar word") << "zinc" << QStringList{};
    // A query word with a star gets no suggestions, even though "catalysts" and others lie close
    // to it.
    QTest::newRow("prefix without hits") << "catalyz*" << QStringList{};
    // Misspelt words: the index words a few edits away, nearest first.
    QTest::newRow("a letter changed") << "catalyct"
                                      << QStringList{"catalyct > catalyst: 1 page", "catalyct > catalysts: 2 pages"};
    // Distance comes before the number of pages: "catalyst" needs one letter, "catalysts" two, so
    // the word with more pages is second.
    QTest::newRow("a letter left out") << "catlyst"
                                       << QStringList{"catlyst > catalyst: 1 page", "catlyst > catalysts: 2 pages"};
    // Two neighbouring letters in the wrong order count as one edit.
    QTest::newRow("neighbours swapped") << "mteal" << QStringList{"mteal > metal: 1 page"};
    QTest::newRow("related words before near ones")
        << "catalysi"
        << QStringList{"catalysi > catalysis: 1 page", "catalysi > catalyst: 1 page", "catalysi > catalysts: 2 pages",
                       "catalysi > catalytic: 1 page"};
    // Only "m" for "c" is changed here; a word this short is not allowed a second edit.
    QTest::newRow("short word, one edit only") << "mat" << QStringList{"mat > cat: 1 page"};
    // The index word "metal" is the beginning of this query, but a shorter word is not suggested
    // for that, and it is five letters away.
    QTest::newRow("too far") << "metallurgy" << QStringList{};
    // All five words starting with "c" match; "catalysts" leads with two pages, and the rest, with
    // one page each, keep alphabetical order.
    QTest::newRow("at most five, most pages first")
        << "c"
        << QStringList{"c > catalysts: 2 pages", "c > cat: 1 page", "c > catalysis: 1 page", "c > catalyst: 1 page",
                       "c > catalytic: 1 page"};
}

void TestWordSearch::editDistance_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("distance");
    QTest::newRow("same") << QByteArray("oxygen") << QByteArray("oxygen") << 2 << 0;
    QTest::newRow("changed") << QByteArray("oxigen") << QByteArray("oxygen") << 2 << 1;
    QTest::newRow("left out") << QByteArray("hydrogn") << QByteArray("hydrogen") << 2 << 1;
    QTest::newRow("added") << QByteArray("irron") << QByteArray("iron") << 2 << 1;
    QTest::newRow("swapped") << QByteArray("nitorgen") << QByteArray("nitrogen") << 2 << 1;
    // Three edits: "f" becomes "p", an "h" is added and "e" becomes "u". A distance equal to the
    // limit is still returned exactly.
    QTest::newRow("two edits") << QByteArray("sulfer") << QByteArray("sulphur") << 3 << 3;
    // Dropping "c" and changing "b" to "g" makes two edits. Above the limit the result is limit +
    // 1, here 2.
    QTest::newRow("above the limit") << QByteArray("carbon") << QByteArray("argon") << 1 << 2;
    // The lengths differ by five, so at least five edits are needed, yet the result is 3: it says
    // only that the limit of 2 was passed.
    QTest::newRow("lengths too far apart") << QByteArray("tin") << QByteArray("titanium") << 2 << 3;
    QTest::newRow("empty") << QByteArray() << QByteArray("ab") << 2 << 2;
}

void TestWordSearch::editDistance()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, limit);
    QFETCH(int, distance);
    QCOMPARE(WordSearch::editDistance(a, b, limit), distance);
    // The distance must be the same in both directions, which also tests each row with the longer
    // word first.
    QCOMPARE(WordSearch::editDistance(b, a, limit), distance);
}

void TestWordSearch::suggestions()
{
    QFETCH(QString, query);
    QFETCH(QStringList, suggestions);
    // The word forms are switched off, so related words in the result come from the suggestions
    // and not from a wider search.
    const Found found = searchWith(CatalystIndex, query, withWordForms(false));
    QCOMPARE(found.suggestions, suggestions);
}

QTEST_GUILESS_MAIN(TestWordSearch)
#include "tst_wordsearch.moc"
