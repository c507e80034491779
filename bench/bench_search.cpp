#include "benchsupport.h"

#include "app/mainwindow.h"
#include "core/base/errors.h"
#include "core/base/linereader.h"
#include "core/browser/wordsearch.h"
#include "core/store/programstate.h"
#include "ui/browser/searchpane.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

class SilentReporter : public ErrorReporter
{
public:
    void showError(const QString &) override {}
    void showWarning(const QString &) override {}
};

// A program folder whose word index is the shipped one or, while there is none, a generated index
// of 92,000 sorted lines in the shape of the real one.
struct SearchFolder
{
    QTemporaryDir temporary;
    QString programFolder;
    QString indexFile;
    bool generated = false;

    SearchFolder()
    {
        const QString shipped = benchProgramFolder() + QStringLiteral("data/index/idx001.idx");
        if (QFileInfo(shipped).isFile()) {
            programFolder = benchProgramFolder();
            indexFile = shipped;
            return;
        }
        generated = true;
        programFolder = temporary.path() + u'/';
        QDir().mkpath(programFolder + QStringLiteral("data/index"));
        indexFile = programFolder + QStringLiteral("data/index/idx001.idx");
        QFile file(indexFile);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(indexFile));
        file.write(generatedIndex(92000));
    }

    static QByteArray generatedIndex(int lineCount)
    {
        QRandomGenerator random(2006);
        const char *const folders[] = {"glossary", "biography", "isotope", "allotrope", "elements"};
        QList<QByteArray> lines;
        lines.reserve(lineCount);
        // The words the benchmark looks for, each on a few pages.
        for (const char *word : {"iron", "metal", "gas"}) {
            for (int i = 0; i < 40; ++i)
                lines.append(QByteArray(word) + ":elements\\" + QByteArray::number(1 + random.bounded(118)) + ".htm");
        }
        while (lines.size() < lineCount) {
            QByteArray word;
            const int length = 3 + random.bounded(9);
            for (int i = 0; i < length; ++i)
                word.append(char('a' + random.bounded(26)));
            const int pages = 1 + random.bounded(12);
            for (int p = 0; p < pages && lines.size() < lineCount; ++p) {
                const int group = random.bounded(5);
                const QByteArray page = group < 2 ? word.left(3) + QByteArray::number(random.bounded(400))
                                                  : QByteArray::number(1 + random.bounded(118));
                lines.append(word + ':' + folders[group] + '\\' + page + ".htm");
            }
        }
        std::sort(lines.begin(), lines.end());
        return lines.join("\r\n") + "\r\n";
    }
};

SearchFolder &searchFolder()
{
    static SearchFolder folder;
    return folder;
}

ProgramState &searchState()
{
    static ProgramState state;
    return state;
}

int searchOnce(const QString &query, SearchOptions options = {})
{
    QFile file(searchFolder().indexFile);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open the word index");
    WordSearch search(WordSearch::queryWords(query), WordSearch::captionsFrom(searchState()), options);
    search.run(file, [](int letter) { benchmark::DoNotOptimize(letter); });
    search.finish(false);
    return search.pageCount();
}

qsizetype plainReadOnce()
{
    QFile file(searchFolder().indexFile);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open the word index");
    LineReader reader(file);
    QByteArrayView line;
    qsizetype count = 0;
    while (reader.next(line))
        count += line.size() > 0;
    return count;
}

qsizetype readLineOnce()
{
    QFile file(searchFolder().indexFile);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open the word index");
    qsizetype count = 0;
    while (!file.atEnd())
        count += file.readLine().size() > 0;
    return count;
}

const QString OneWord = QStringLiteral("iron");
const QString ThreeWords = QStringLiteral("iron metal gas");
// A word that finds nothing: the index is read a second time for its near spellings.
const QString MisspeltWord = QStringLiteral("oxigen");
// A typical prefix, and the broadest one: "s" begins the most index words.
const QString Prefix = QStringLiteral("catalys*");
const QString BroadPrefix = QStringLiteral("s*");
const QString ThreeWordsWithPrefix = QStringLiteral("iron metal* gas");

SearchOptions wordForms()
{
    SearchOptions options;
    options.wordForms = true;
    return options;
}

void BM_SearchOneWord(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(searchOnce(OneWord));
    state.SetBytesProcessed(state.iterations() * QFileInfo(searchFolder().indexFile).size());
}
BENCHMARK(BM_SearchOneWord)->Unit(benchmark::kMillisecond);

void BM_SearchThreeWords(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(searchOnce(ThreeWords));
    state.SetBytesProcessed(state.iterations() * QFileInfo(searchFolder().indexFile).size());
}
BENCHMARK(BM_SearchThreeWords)->Unit(benchmark::kMillisecond);

void BM_SearchPrefix(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(searchOnce(Prefix));
    state.SetBytesProcessed(state.iterations() * QFileInfo(searchFolder().indexFile).size());
}
BENCHMARK(BM_SearchPrefix)->Unit(benchmark::kMillisecond);

void BM_SearchBroadPrefix(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(searchOnce(BroadPrefix));
    state.SetBytesProcessed(state.iterations() * QFileInfo(searchFolder().indexFile).size());
}
BENCHMARK(BM_SearchBroadPrefix)->Unit(benchmark::kMillisecond);

void BM_SearchThreeWordsWordForms(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(searchOnce(ThreeWords, wordForms()));
    state.SetBytesProcessed(state.iterations() * QFileInfo(searchFolder().indexFile).size());
}
BENCHMARK(BM_SearchThreeWordsWordForms)->Unit(benchmark::kMillisecond);

void BM_SearchMisspeltWord(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(searchOnce(MisspeltWord));
    state.SetBytesProcessed(state.iterations() * QFileInfo(searchFolder().indexFile).size());
}
BENCHMARK(BM_SearchMisspeltWord)->Unit(benchmark::kMillisecond);

// The same file read line by line with no matching: the floor a search can reach.
void BM_PlainLineRead(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainReadOnce());
    state.SetBytesProcessed(state.iterations() * QFileInfo(searchFolder().indexFile).size());
}
BENCHMARK(BM_PlainLineRead)->Unit(benchmark::kMillisecond);

// For comparison: QFile::readLine, one allocated line at a time.
void BM_PlainReadLineQFile(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readLineOnce());
    state.SetBytesProcessed(state.iterations() * QFileInfo(searchFolder().indexFile).size());
}
BENCHMARK(BM_PlainReadLineQFile)->Unit(benchmark::kMillisecond);

// Search and plain read in turns within one run; reports search / plain read, each the best of
// the rounds. Every round times each case once, so that a busy moment of a shared machine falls on
// all cases alike rather than on one block of rounds.
void BM_SearchToPlainReadRatio(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    struct Case
    {
        const char *name;
        QString query;
        SearchOptions options;
        double best = 1e300;
    };
    QList<Case> cases{{"one word", OneWord, {}},
                      {"three words", ThreeWords, {}},
                      {"prefix catalys*", Prefix, {}},
                      {"prefix s*", BroadPrefix, {}},
                      {"three words, one a prefix", ThreeWordsWithPrefix, {}},
                      {"one word, word forms", OneWord, wordForms()},
                      {"three words, word forms", ThreeWords, wordForms()}};
    const auto timed = [](auto &&body) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(body());
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    };
    double plain = 1e300;
    for (auto _ : state) {
        for (int round = 0; round < 40; ++round) {
            plain = std::min(plain, timed(plainReadOnce));
            for (Case &c : cases)
                c.best = std::min(c.best, timed([&c] { return searchOnce(c.query, c.options); }));
        }
    }
    state.counters["plain_us"] = plain;
    state.counters["lines"] = double(plainReadOnce());
    std::printf("word index: %s (%s, %lld bytes), plain read %.0f us\nsearch / plain read:\n",
                qPrintable(searchFolder().indexFile), searchFolder().generated ? "generated" : "shipped",
                static_cast<long long>(QFileInfo(searchFolder().indexFile).size()), plain);
    for (const Case &c : cases) {
        std::printf("  %-28s %.2f  (%d pages)\n", c.name, c.best / plain, searchOnce(c.query, c.options));
        QByteArray counter = QByteArray("ratio ") + c.name;
        state.counters[counter.replace(' ', '_').replace(',', "").replace('*', "").toStdString()] = c.best / plain;
    }
}
BENCHMARK(BM_SearchToPlainReadRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole click on the search tab: index pass, tree, sort.
void BM_SearchPaneClick(benchmark::State &state)
{
    SilentReporter silent;
    setErrorReporter(&silent);
    MainWindow window(searchFolder().programFolder);
    window.searchPane()->findChild<QLineEdit *>("eSearchQuery")->setText(ThreeWords);
    QPushButton *search = window.searchPane()->findChild<QPushButton *>("bSearch");
    for (auto _ : state)
        search->click();
    setErrorReporter(nullptr);
}
BENCHMARK(BM_SearchPaneClick)->Unit(benchmark::kMillisecond);

} // namespace
