/*
 * Runs searches through the main window's search pane, using its own boxes and buttons, against a
 * small word index written for the purpose, and compares the result tree as lines of text. Each
 * index line pairs a word with a page, and the tree groups the pages found by kind, with an icon
 * for how well each one fits. Every test gets its own folder, error recorder and window, built in
 * that order and taken down in reverse. Further tests open results in the page view by mouse and
 * keyboard, break the index on purpose, and check that the word form setting outlives the window.
 * The last one loads the shipped data in nine languages to see that captions fit.
 */
#include "app/mainwindow.h"
#include "core/base/settingsfile.h"

#include "core/browser/wordsearch.h"
#include "support/browserfixture.h"
#include "ui/browser/htmlview.h"
#include "ui/browser/searchpane.h"
#include "ui/widgets/fitcheckbox.h"
#include "ui/widgets/fitlabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Sorted by word, with the case of the file mixed; CR LF endings, the last line without one.
const QByteArray FixtureIndex = "1st:glossary\\stp.htm\r\n"
                                "Alloy:Glossary\\Alloy.htm\r\n"
                                "alloy:elements\\26.htm\r\n"
                                "carbon:allotrope\\6.htm\r\n"
                                "carbon:elements\\6.htm\r\n"
                                "carbon:isotope\\6.htm\r\n"
                                "carbonate:glossary\\stp.htm\r\n"
                                "gas:elements\\8.htm\r\n"
                                "gas:glossary\\stp.htm\r\n"
                                "gas:elements\\1.htm\r\n"
                                "iron:biography\\davy.htm\r\n"
                                "iron:elements\\26.htm\r\n"
                                "metal:biography\\davy.htm\r\n"
                                "metal:elements\\26.htm\r\n"
                                "metal:glossary\\alloy.htm\r\n"
                                "odd:elements\\200.htm\r\n"
                                "odd:glossary\\noextension\r\n"
                                "odd:other\\1.htm\r\n"
                                "pressure:glossary\\stp.htm";

// The tree as text: "Group" and "  Page [icon]" lines in display order; icon "-" for none.
QStringList treeText(const QTreeWidget *tree, const QList<QPixmap> &icons)
{
    // QIcon has no comparison, so the icon is drawn at 16 by 16 and its pixels are compared with
    // each picture in the list. The position of the first equal one is the number seen in the
    // expected trees. "?" means an icon that is not in the list.
    const auto iconOf = [&icons](const QIcon &icon) {
        if (icon.isNull())
            return QStringLiteral("-");
        // Images of different formats do not compare as equal even if they look alike, so both
        // sides are brought to the same one.
        const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int i = 0; i < icons.size(); ++i) {
            if (icons.at(i).toImage().convertToFormat(QImage::Format_ARGB32) == image)
                return QString::number(i);
        }
        return QStringLiteral("?");
    };
    QStringList lines;
    // Goes two levels deep: groups, and the pages or words in them.
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        const QTreeWidgetItem *group = tree->topLevelItem(g);
        lines.append(group->text(0) + u' ' + iconOf(group->icon(0)));
        for (int p = 0; p < group->childCount(); ++p)
            lines.append(QStringLiteral("  ") + group->child(p)->text(0) + u' ' + iconOf(group->child(p)->icon(0)));
    }
    return lines;
}

} // namespace

class TestSearchPane : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startsEmpty();
    void results_data();
    void results();
    void capitalsFindTheSame();
    void recordsAndHits();
    void doubleClickOpensPage();
    void doubleClickOnNoMatchDoesNothing();
    void keysOpenAResult_data();
    void keysOpenAResult();
    void enterSearches();
    void secondSearchClearsFirst();
    void expandAndCollapse();
    void helpButtonOpensSearchHelp();
    void badAtomicNumberEndsSearch();
    void missingIndex();
    void wordForms_data();
    void wordForms();
    void wordFormsAreRemembered();
    void pageShowsTheWordForms();
    void suggestionSearchesFromTheKeyboard();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    void search(const QString &query, bool allKeywords = false);
    // The tree's lines at this moment. Several tests have a local called tree as well, which is
    // why they write this->tree().
    QStringList tree() const { return treeText(pane()->findChild<QTreeWidget *>("tvSearch"), m_window->ilIcons()); }
    // Asked for anew each time instead of being kept, because wordFormsAreRemembered() replaces
    // the window and the pane with it.
    SearchPane *pane() const { return m_window->searchPane(); }

    // Members are destroyed from the last to the first, which would take the reporter before the
    // window. cleanup() therefore lets go of them explicitly, in the order they need.
    std::unique_ptr<FixtureFolder> m_fixture;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<RecordingReporter> m_reporter;
};

void TestSearchPane::initTestCase()
{
    // Has to come before the first window is made: closing a window writes settings, and one of
    // the tests deletes the settings file outright.
    isolateUserConfig();
}

void TestSearchPane::init()
{
    m_fixture = std::make_unique<FixtureFolder>();
    writeBrowserData(*m_fixture);
    // Has to be in place before a test searches. Tests that need another index write over this
    // file afterwards.
    m_fixture->write("data\\index\\idx001.idx", FixtureIndex);
    m_reporter = std::make_unique<RecordingReporter>();
    m_window = std::make_unique<MainWindow>(m_fixture->programFolder());
    // The element names the search shows, as a language would give them.
    auto &names = m_window->state().ElementNames;
    // The place in the list is the atomic number, and that is also the file name of an element's
    // page: elements\26.htm is listed as "Iron".
    names[1] = QStringLiteral("Hydrogen");
    names[6] = QStringLiteral("Carbon");
    names[8] = QStringLiteral("Oxygen");
    names[26] = QStringLiteral("Iron");
    m_window->showPage(2);
    // Drops whatever was reported while the window started, so that the errors a test finds come
    // from its own steps.
    m_reporter->clear();
}

void TestSearchPane::cleanup()
{
    // The window goes first, while the recorder and the folder it was working with are still
    // there.
    m_window.reset();
    m_reporter.reset();
    m_fixture.reset();
}

// Goes the way a user does, through the query box, the check box and the button. The search is
// over when the click returns, so callers read the tree at once. The check box is set on every
// call, so a value from an earlier search does not linger.
void TestSearchPane::search(const QString &query, bool allKeywords)
{
    pane()->findChild<QLineEdit *>("eSearchQuery")->setText(query);
    pane()->findChild<QCheckBox *>("cbSAllKeywords")->setChecked(allKeywords);
    QTest::mouseClick(pane()->findChild<QPushButton *>("bSearch"), Qt::LeftButton);
}

void TestSearchPane::startsEmpty()
{
    SearchPane *p = pane();
    QCOMPARE(p->findChild<QLabel *>("lSearchResults")->text(), QStringLiteral("...."));
    QCOMPARE(p->findChild<QLabel *>("Label2")->text(), QStringLiteral("Searching over 92000 words!"));
    QCOMPARE(p->findChild<QPushButton *>("bSearch")->text(), QStringLiteral("GO!"));
    QCOMPARE(p->findChild<QTreeWidget *>("tvSearch")->topLevelItemCount(), 0);
    QCOMPARE(p->findChild<QTreeWidget *>("tvSearch")->indentation(), 19);
    // Looked up by object name, which the other tests depend on as well. A widget renamed in the
    // window shows up here by name and not as a null pointer later.
    const char *const names[] = {"eSearchQuery",   "bSearch",  "cbSAllKeywords", "pbSearch",
                                 "lSearchResults", "tvSearch", "sbSExpandAll",   "sbSCollapseAll",
                                 "lSearchFor",     "Label2",   "SpeedButton2"};
    for (const char *name : names)
        QVERIFY2(m_window->findChild<QWidget *>(QLatin1String(name)), name);
}

// In the expected trees, a page with icon 3 was found by all the words of the query and one with
// icon 8 by only some of them. The number after a group's name is the icon of its kind, and "-"
// stands for no icon.
void TestSearchPane::results_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("allKeywords");
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("label");

    // "iron" lists Davy and element 26; "metal" lists both of these and alloy. That makes three
    // pages, of which alloy has only one of the two words and so gets icon 8.
    const QStringList ironMetal = {"Biography 4", "  Humphry Davy 3", "Element 6",
                                   "  Iron 3",    "Glossary 5",       "  Alloy (mixture) 8"};
    QTest::newRow("two words") << "iron metal" << false << ironMetal << "Found 3 matching items.";
    QTest::newRow("two words, blanks around and between")
        << "  iron   metal " << false << ironMetal << "Found 3 matching items.";
    // The same query with every word required: alloy lacks "iron" and drops out, and its group
    // disappears with it.
    QTest::newRow("two words, all keywords")
        << "iron metal" << true << QStringList{"Biography 4", "  Humphry Davy 3", "Element 6", "  Iron 3"}
        << "Found 2 matching items.";
    // With a single word the box makes no difference. Alloy now has icon 3, since it holds all of
    // the one word asked for.
    QTest::newRow("one word, all keywords")
        << "metal" << true
        << QStringList{"Biography 4", "  Humphry Davy 3", "Element 6", "  Iron 3", "Glossary 5", "  Alloy (mixture) 3"}
        << "Found 3 matching items.";
    // Sorted at both levels: Hydrogen before Oxygen although the index lists oxygen first.
    QTest::newRow("same word twice") << "gas gas" << false
                                     << QStringList{"Element 6", "  Hydrogen 3", "  Oxygen 3", "Glossary 5",
                                                    "  Standard temperature and pressure 3"}
                                     << "Found 3 matching items.";
    // The three pages share the number 6 and the name Carbon but lie in different folders, so they
    // have to stay three results and not be merged into one.
    QTest::newRow("element, allotrope and isotope of one number")
        << "carbon" << false
        << QStringList{"Allotrope 6", "  Carbon 3", "Element 6", "  Carbon 3", "Isotopes 7", "  Carbon 3"}
        << "Found 3 matching items.";
    // A word that finds nothing is answered with the index words that begin with it.
    QTest::newRow("word beginning finds nothing")
        << "carb" << false
        << QStringList{"No matches found 0", "Similar words 0", "  carbon: 3 pages -", "  carbonate: 1 page -"}
        << "No matches found.";
    // A misspelt word is answered with the index words a few letters away.
    QTest::newRow("misspelt word") << "carbin irn" << false
                                   << QStringList{"No matches found 0", "Similar words 0", "  carbon: 3 pages -",
                                                  "  iron: 2 pages -"}
                                   << "No matches found.";
    // Only "metals" found nothing, so only it gets a suggestion, placed after the real results.
    // The one page has icon 8 because it holds one of two words, and suggestions are not counted
    // in the label.
    QTest::newRow("the word found, the other one suggested")
        << "pressure metals" << false
        << QStringList{"Glossary 5", "  Standard temperature and pressure 8", "Similar words 0", "  metal: 3 pages -"}
        << "Found 1 matching items.";
    // "carbon" gives three pages and "carbonate" the glossary page, four in all. The star is one
    // word of the query however many index words it takes in, hence icon 3 for each.
    QTest::newRow("star: every word that begins so")
        << "carb*" << false << QStringList{"Allotrope 6", "  Carbon 3", "Element 6",
                                           "  Carbon 3",  "Glossary 5", "  Standard temperature and pressure 3",
                                           "Isotopes 7",  "  Carbon 3"}
        << "Found 4 matching items.";
    // No index word is near enough to "xyz", so the answer stands alone, without a group of
    // similar words.
    QTest::newRow("no match") << "xyz" << false << QStringList{"No matches found 0"} << "No matches found.";
    // Both words are in the index but share no page. Since each of them does find something by
    // itself, no similar words are offered.
    QTest::newRow("all keywords leaves nothing")
        << "iron carbon" << true << QStringList{"No matches found 0"} << "No matches found.";
    // The index has three lines for "odd": an element page numbered 200, a glossary page without
    // an extension and a page in a folder called "other". None of them becomes a result, and the
    // search goes on without an error.
    QTest::newRow("lines that are skipped")
        << "odd" << false << QStringList{"No matches found 0"} << "No matches found.";
    // Index words may begin with a digit, so a search cannot count on a letter in first place.
    QTest::newRow("first character not a letter")
        << "1st" << false << QStringList{"Glossary 5", "  Standard temperature and pressure 3"}
        << "Found 1 matching items.";
    // Blanks are answered as a search that found nothing. A query that is really empty is
    // different: it leaves the pane as it was, as secondSearchClearsFirst() checks.
    QTest::newRow("blanks only") << "   " << false << QStringList{"No matches found 0"} << "No matches found.";
}

void TestSearchPane::results()
{
    QFETCH(QString, query);
    QFETCH(bool, allKeywords);
    QFETCH(QStringList, tree);
    QFETCH(QString, label);
    search(query, allKeywords);
    // Checked before the tree, so that a search ended by an error is reported as such and not as a
    // puzzling difference between lists.
    QCOMPARE(m_reporter->errors, QStringList{});
    QCOMPARE(this->tree(), tree);
    QCOMPARE(pane()->findChild<QLabel *>("lSearchResults")->text(), label);
    // The busy state is over and the groups are left collapsed.
    QCOMPARE(pane()->findChild<QLineEdit *>("eSearchQuery")->palette().color(QPalette::Base), QColor(255, 255, 255));
    // No override cursor may be left on the stack, or the whole application would go on showing
    // the busy pointer.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(pane()->findChild<QProgressBar *>("pbSearch")->value(), 0);
    QVERIFY(pane()->findChild<QProgressBar *>("pbSearch")->maximum() >= 0 &&
            pane()->findChild<QProgressBar *>("pbSearch")->maximum() <= 26);
    // The similar words are shown open.
    for (int i = 0; i < pane()->findChild<QTreeWidget *>("tvSearch")->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *group = pane()->findChild<QTreeWidget *>("tvSearch")->topLevelItem(i);
        QCOMPARE(group->isExpanded(), group->text(0) == QStringLiteral("Similar words"));
    }
}

void TestSearchPane::capitalsFindTheSame()
{
    search("iron METAL");
    const QStringList upper = tree();
    search("Iron metal");
    QCOMPARE(tree(), upper);
    // Three groups with one page each. This rules out that the two trees are equal only because
    // both searches found nothing.
    QCOMPARE(upper.size(), 6);
    QCOMPARE(pane()->findChild<QProgressBar *>("pbSearch")->maximum(), 9);
}

void TestSearchPane::recordsAndHits()
{
    search("alloy metal");
    const QTreeWidget *tree = pane()->findChild<QTreeWidget *>("tvSearch");
    // "Alloy:Glossary\Alloy.htm" and "metal:glossary\alloy.htm" name one page in different case,
    // and they have to meet in one result. With both words it gets icon 3, while Davy, listed
    // under "metal" alone, gets 8.
    QCOMPARE(this->tree(), (QStringList{"Biography 4", "  Humphry Davy 8", "Element 6", "  Iron 3", "Glossary 5",
                                        "  Alloy (mixture) 3"}));
    // A group has no record and the answer is null, so callers have to check before they use it.
    QVERIFY(!SearchPane::searchRec(tree->topLevelItem(0)));
    // The record keeps the line that first listed the page, lower-cased.
    const TSearchRec *alloy = SearchPane::searchRec(tree->topLevelItem(2)->child(0));
    QVERIFY(alloy);
    QCOMPARE(alloy->IndexLine, QStringLiteral("alloy:glossary\\alloy.htm"));
    // One hit for each word of the query that led to the page: "alloy" and "metal" here, but only
    // "metal" for Davy below.
    QCOMPARE(alloy->HitCount, 2);
    QCOMPARE(SearchPane::searchRec(tree->topLevelItem(0)->child(0))->HitCount, 1);
}

void TestSearchPane::doubleClickOpensPage()
{
    m_fixture->write("data\\glossary\\stp.htm",
                     "<html><body><p>STP page: standard temperature and pressure.</p><p>Pressures</p></body></html>");
    search("pressure");
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTreeWidget *tree = pane()->findChild<QTreeWidget *>("tvSearch");
    // An item in a closed group has no place on the screen, so the groups are opened before the
    // position of a page is asked for.
    tree->expandAll();
    QTreeWidgetItem *item = tree->topLevelItem(0)->child(0);
    // A double-click on a group item opens nothing.
    tree->setCurrentItem(tree->topLevelItem(0));
    // The signal is sent directly, since a real double click on a group would also open or close
    // it. The view has to stay on its start page.
    Q_EMIT tree->itemDoubleClicked(tree->topLevelItem(0), 0);
    QCOMPARE(m_window->wbMain->currentLocation(), m_window->state().dataPath("data\\idx_main_mini.htm"));

    const QRect rect = tree->visualItemRect(item);
    // A double click starts with an ordinary click, which makes the item current; the test sends
    // both, as the mouse would.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(m_window->wbMain->currentLocation(), m_window->state().dataPath("data\\glossary\\stp.htm"));
    QVERIFY(m_window->wbMain->toPlainText().contains("STP page"));
    // The page shows what was searched for.
    QCOMPARE(m_window->wbMain->highlightCount(), 1);
    QCOMPARE(m_window->pcMain->currentIndex(), 2);
    QVERIFY(m_reporter->errors.isEmpty());
    // The focus stays on the results; find on the page works all the same.
    QVERIFY(tree->hasFocus());
    // The key goes to the tree and not to the page view, so the shortcut has to be taken up
    // somewhere above both of them.
    QTest::keyClick(tree, Qt::Key_F, Qt::ControlModifier);
    auto *find = m_window->wbMain->findChild<QLineEdit *>("eFind");
    QVERIFY(find->isVisible());
    QVERIFY(find->hasFocus());
}

void TestSearchPane::doubleClickOnNoMatchDoesNothing()
{
    search("nothing");
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTreeWidget *tree = pane()->findChild<QTreeWidget *>("tvSearch");
    const QRect rect = tree->visualItemRect(tree->topLevelItem(0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    // Proves that the clicks did land on the item. Otherwise the unchanged page below could just
    // mean that they missed it.
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
    QCOMPARE(m_window->wbMain->currentLocation(), m_window->state().dataPath("data\\idx_main_mini.htm"));
}

// The two Enter keys have different codes in Qt, and the keypad one comes with a modifier, so code
// that compares only one key or insists on no modifiers would miss it.
void TestSearchPane::keysOpenAResult_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

// A result opens from the keyboard as with a double click; on a group the key opens or closes it.
void TestSearchPane::keysOpenAResult()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    m_fixture->write("data\\glossary\\stp.htm", "<html><body><p>STP page: pressure.</p></body></html>");
    search("pressure");
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTreeWidget *tree = pane()->findChild<QTreeWidget *>("tvSearch");
    tree->setFocus();
    QTreeWidgetItem *group = tree->topLevelItem(0);
    tree->setCurrentItem(group);
    QVERIFY(!group->isExpanded());
    // The same key has two meanings. On a group it opens the group and must not touch the page
    // view; on the page item below it loads the page.
    QTest::keyClick(tree, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(group->isExpanded());
    QCOMPARE(m_window->wbMain->currentLocation(), m_window->state().dataPath("data\\idx_main_mini.htm"));

    // The group was opened by the key just before, so its first page is now in view and can be
    // current.
    tree->setCurrentItem(group->child(0));
    QTest::keyClick(tree, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_window->wbMain->currentLocation(), m_window->state().dataPath("data\\glossary\\stp.htm"));
    QCOMPARE(m_window->wbMain->highlightCount(), 1);
    QVERIFY(m_reporter->errors.isEmpty());
}

void TestSearchPane::enterSearches()
{
    QLineEdit *query = pane()->findChild<QLineEdit *>("eSearchQuery");
    // Enter with nothing typed must not start a search: the label still has its four dots from the
    // start, and not "No matches found."
    QTest::keyClick(query, Qt::Key_Return);
    QCOMPARE(pane()->findChild<QLabel *>("lSearchResults")->text(), QStringLiteral("...."));
    QCOMPARE(pane()->findChild<QTreeWidget *>("tvSearch")->topLevelItemCount(), 0);
    QTest::keyClicks(query, "carbon");
    QTest::keyClick(query, Qt::Key_Return);
    QCOMPARE(pane()->findChild<QLabel *>("lSearchResults")->text(), QStringLiteral("Found 3 matching items."));
    QCOMPARE(query->text(), QStringLiteral("carbon"));
}

void TestSearchPane::secondSearchClearsFirst()
{
    search("carbon");
    search("pressure");
    // Pages are replaced and not added to: of the three for "carbon" none is left.
    QCOMPARE(tree(), (QStringList{"Glossary 5", "  Standard temperature and pressure 3"}));
    search("xyz");
    QCOMPARE(tree(), QStringList{"No matches found 0"});
    // An empty query changes nothing.
    search("");
    QCOMPARE(tree(), QStringList{"No matches found 0"});
    QCOMPARE(pane()->findChild<QLabel *>("lSearchResults")->text(), QStringLiteral("No matches found."));
}

void TestSearchPane::expandAndCollapse()
{
    // "carbon" gives three groups, so both buttons have more than one item to work on, and they
    // start out closed.
    search("carbon");
    QTreeWidget *tree = pane()->findChild<QTreeWidget *>("tvSearch");
    QTest::mouseClick(pane()->findChild<QToolButton *>("sbSExpandAll"), Qt::LeftButton);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        QVERIFY(tree->topLevelItem(i)->isExpanded());
    QTest::mouseClick(pane()->findChild<QToolButton *>("sbSCollapseAll"), Qt::LeftButton);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        QVERIFY(!tree->topLevelItem(i)->isExpanded());
}

void TestSearchPane::helpButtonOpensSearchHelp()
{
    // The page has to exist before the button is pressed. The button also has to lead to the tab
    // with the search, as index 2 checks.
    m_fixture->write("data\\help\\uk\\search.htm", "<html><body><p>Search help</p></body></html>");
    QTest::mouseClick(pane()->findChild<QToolButton *>("SpeedButton2"), Qt::LeftButton);
    QCOMPARE(m_window->wbMain->currentLocation(), m_window->state().dataPath("data\\help\\uk\\search.htm"));
    QCOMPARE(m_window->pcMain->currentIndex(), 2);
}

void TestSearchPane::badAtomicNumberEndsSearch()
{
    // Leaves "Found 3 matching items." in the label, which the checks below look for.
    search("carbon");
    // The second word file replaces the first between two searches, so the index has to be read
    // anew for each. Its third line has a letter where a number belongs; the good line after it
    // shows whether reading stops there.
    m_fixture->write("data\\index\\idx001.idx", "x:elements\\1.htm\r\nx:glossary\\stp.htm\r\nx:elements\\y.htm\r\n"
                                                "x:elements\\8.htm\r\n");
    search("x");
    // The message has a capital "Y" although the index has a small one.
    QCOMPARE(m_reporter->errors, QStringList{"'Y' is not a valid integer value"});
    // What was listed before the bad line stays, without icons; the label keeps its text.
    QCOMPARE(tree(), (QStringList{"Element 6", "  Hydrogen -", "Glossary 5", "  Standard temperature and pressure -"}));
    // The 3 comes from the search for "carbon". Only two pages were listed this time, so a label
    // written after the error would read differently. Oxygen, from the line after the bad one, is
    // not in the tree either.
    QCOMPARE(pane()->findChild<QLabel *>("lSearchResults")->text(), QStringLiteral("Found 3 matching items."));
    QCOMPARE(pane()->findChild<QLineEdit *>("eSearchQuery")->palette().color(QPalette::Base), QColor(255, 255, 255));
    QVERIFY(!QApplication::overrideCursor());
}

void TestSearchPane::missingIndex()
{
    search("carbon");
    // Removed while the window is open and has already searched it once, so results kept from
    // before must not stand in for the file.
    m_fixture->remove("data\\index\\idx001.idx");
    search("carbon");
    QCOMPARE(m_reporter->errors, QStringList{"File not found"});
    // The old results are gone although the search failed, so the tree has to be cleared before
    // the file is opened. The label is written only after a search has succeeded and keeps its
    // text.
    QCOMPARE(pane()->findChild<QTreeWidget *>("tvSearch")->topLevelItemCount(), 0);
    QCOMPARE(pane()->findChild<QLabel *>("lSearchResults")->text(), QStringLiteral("Found 3 matching items."));
    QCOMPARE(pane()->findChild<QLineEdit *>("eSearchQuery")->palette().color(QPalette::Base), QColor(255, 255, 255));
    QVERIFY(!QApplication::overrideCursor());
}

void TestSearchPane::wordForms_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("tree");
    // The same tree for "metals" as for "metal", with icon 3 throughout: a page found through
    // another form counts as a full hit for the word.
    const QStringList metal = {"Biography 4", "  Humphry Davy 3", "Element 6",
                               "  Iron 3",    "Glossary 5",       "  Alloy (mixture) 3"};
    QTest::newRow("plural finds the word") << "metals" << metal;
    QTest::newRow("the word itself") << "metal" << metal;
    QTest::newRow("capitals") << "METALS" << metal;
    // "carbonate" is no form of "carbon"; "gases" finds "gas".
    QTest::newRow("two words") << "carbons gases"
                               << QStringList{"Allotrope 6",  "  Carbon 8",
                                              "Element 6",    "  Carbon 8",
                                              "  Hydrogen 8", "  Oxygen 8",
                                              "Glossary 5",   "  Standard temperature and pressure 8",
                                              "Isotopes 7",   "  Carbon 8"};
}

void TestSearchPane::wordForms()
{
    QFETCH(QString, query);
    QFETCH(QStringList, tree);
    auto *box = pane()->findChild<QCheckBox *>("cbWordForms");
    QVERIFY(box);
    // Off until the user asks for it; the tests that rely on exact words never touch this box.
    QVERIFY(!box->isChecked());
    QVERIFY(!box->toolTip().isEmpty());
    QVERIFY(!box->accessibleName().isEmpty());
    // The ampersand marks the letter for the Alt shortcut that is tried out below.
    QVERIFY(box->text().contains(u'&'));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(box->width() >= box->sizeHint().width());
    // Alt and the marked letter ticks the box from the query box.
    m_window->activateWindow();
    // Shortcuts reach only the active window, and being shown is not yet being active, so this is
    // waited for separately.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *queryBox = pane()->findChild<QLineEdit *>("eSearchQuery");
    queryBox->setFocus();
    QTest::keyClick(queryBox, Qt::Key_W, Qt::AltModifier);
    QTRY_VERIFY(box->isChecked());
    // search() sets the other box and leaves this one alone, so the tick made by the keyboard is
    // what the search works with.
    search(query);
    QCOMPARE(this->tree(), tree);
    QCOMPARE(m_reporter->errors, QStringList{});
}

void TestSearchPane::pageShowsTheWordForms()
{
    m_fixture->write("data\\glossary\\stp.htm", "<html><body><p>Gas, gases and gassy.</p></body></html>");
    // Set through the pane and before the search, since the same choice decides which index words
    // are found and which words the page marks afterwards.
    pane()->setWordForms(true);
    search("gas");
    QTreeWidget *tree = pane()->findChild<QTreeWidget *>("tvSearch");
    // Groups are sorted by name, so Glossary comes after Element and is the last one. Its name is
    // checked next, before anything relies on it.
    QTreeWidgetItem *glossary = tree->topLevelItem(tree->topLevelItemCount() - 1);
    QCOMPARE(glossary->text(0), QStringLiteral("Glossary"));
    tree->setCurrentItem(glossary->child(0));
    // The window is never shown in this test, so there is no place to click and the signal is sent
    // instead.
    Q_EMIT tree->itemDoubleClicked(glossary->child(0), 0);
    QCOMPARE(m_window->wbMain->currentLocation(), m_window->state().dataPath("data\\glossary\\stp.htm"));
    // "Gas" and "gases" are marked; "gassy" is another word and no form of "gas". With exact words
    // alone there would be one mark.
    QCOMPARE(m_window->wbMain->highlightCount(), 2);
}

void TestSearchPane::wordFormsAreRemembered()
{
    const QString path = settingsFilePath();
    // Starts without a file, so that what is read later was written by this test.
    QFile::remove(path);
    auto *box = pane()->findChild<QCheckBox *>("cbWordForms");
    box->setChecked(true);
    // Closing the window is what writes the file, so it comes before the reading.
    m_window->close();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ini = file.readAll();
    file.close();
    // Fixes the place of the key too: directly after Width, with CR LF line ends.
    QVERIFY2(ini.contains("Width=798\r\nWordForms=1\r\n"), ini.constData());

    // The new window is made while the old one still exists, and the old one is destroyed on
    // assignment. The pointer to the box belongs to the old window and is therefore fetched again
    // before it is used.
    m_window = std::make_unique<MainWindow>(m_fixture->programFolder());
    box = pane()->findChild<QCheckBox *>("cbWordForms");
    QVERIFY(box->isChecked());
    // Turned off again, the key stays and says so.
    box->setChecked(false);
    // The box now differs from what the file says, so the value has to be written again, as 0 and
    // not by leaving the key out.
    m_window->close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().contains("WordForms=0\r\n"), ini.constData());
    file.close();
    m_window = std::make_unique<MainWindow>(m_fixture->programFolder());
    QVERIFY(!pane()->findChild<QCheckBox *>("cbWordForms")->isChecked());
}

void TestSearchPane::suggestionSearchesFromTheKeyboard()
{
    // "iron" finds pages while "Metals" finds none, as word forms are off. The group of similar
    // words is therefore the last one, after real results.
    search("iron Metals");
    QTreeWidget *tree = pane()->findChild<QTreeWidget *>("tvSearch");
    const QTreeWidgetItem *group = tree->topLevelItem(tree->topLevelItemCount() - 1);
    QCOMPARE(group->text(0), QStringLiteral("Similar words"));
    QVERIFY(!group->child(0)->toolTip(0).isEmpty());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    tree->setFocus();
    tree->setCurrentItem(group->child(0));
    // This starts a new search, which clears the tree, so the group and its items must not be used
    // from here on.
    QTest::keyClick(tree, Qt::Key_Return);
    // The suggested word takes the place of the one that found nothing.
    QTRY_COMPARE(pane()->findChild<QLineEdit *>("eSearchQuery")->text(), QStringLiteral("iron metal"));
    // Waits, as the new search may run only after the key has been dealt with. The result is that
    // of "iron metal": alloy has icon 8 for lacking "iron".
    QTRY_COMPARE(this->tree(), (QStringList{"Biography 4", "  Humphry Davy 3", "Element 6", "  Iron 3", "Glossary 5",
                                            "  Alloy (mixture) 8"}));
    QVERIFY(m_reporter->errors.isEmpty());
}

void TestSearchPane::textsFitInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    // Nine rows, one per language number, each with its own window, so a failure names the
    // language it belongs to.
    for (int language = 0; language <= 8; ++language)
        QTest::addRow("language %d", language) << language;
}

void TestSearchPane::textsFitInEveryLanguage()
{
    // The count of a search stays on one line, so that the boxes under it keep their place, and
    // it and the boxes' captions are drawn whole at a readable size.
    QFETCH(int, language);
    // Uses the data that is shipped and a window of its own, because the small test folder does
    // not have the real texts in every language.
    FixtureFolder shipped;
    shipped.copyShippedData();
    MainWindow window(shipped.programFolder());
    window.loadLanguage(language);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showPage(2);
    SearchPane *pane = window.searchPane();
    QCoreApplication::processEvents();
    auto *count = pane->findChild<FitLabel *>("lSearchResults");
    auto *allKeywords = pane->findChild<FitCheckBox *>("cbSAllKeywords");
    // Noted before the search, while the label still holds its short starting text. If the found
    // count needed a second line, the boxes below would move down.
    const int boxesAt = allKeywords->y();
    pane->findChild<QLineEdit *>("eSearchQuery")->setText(QStringLiteral("iron metal"));
    QTest::mouseClick(pane->findChild<QPushButton *>("bSearch"), Qt::LeftButton);
    QVERIFY(count->text().contains(QRegularExpression(QStringLiteral("\\d"))));
    // Lets a pending change of layout take place first; without it the old position would be read
    // and the check would pass regardless.
    QCoreApplication::processEvents();
    QCOMPARE(allKeywords->y(), boxesAt);
    // The real number is swapped for one of four digits, so the label is measured with a long
    // count and does not depend on how many pages the shipped index gives.
    count->setText(count->text().replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("1234")));
    // Read after the text was changed, since the font is fitted to the text. Eight pixels is the
    // smallest size accepted as readable.
    const QFont countFont = count->fittedFont();
    QVERIFY2(countFont.pixelSize() >= 8, qPrintable(count->text()));
    QVERIFY(QFontMetrics(countFont).horizontalAdvance(count->text()) <= count->contentsRect().width());
    for (const char *name : {"cbSAllKeywords", "cbWordForms"}) {
        auto *box = pane->findChild<FitCheckBox *>(QLatin1String(name));
        const QFont font = box->fittedFont();
        QVERIFY2(font.pixelSize() >= 8, qPrintable(box->text()));
        // Measured with the box and flags that the widget publishes for its caption, so that lines
        // wrap here as they do when it is drawn. A word too long for one line makes the result
        // wider than the box.
        const QRect needed = QFontMetrics(font).boundingRect(box->captionBox(), FitCheckBox::CaptionFlags, box->text());
        QVERIFY2(needed.width() <= box->captionBox().width(), qPrintable(box->text()));
        // The check boxes have to end to the left of the result tree, so that a long caption does
        // not run under it.
        QVERIFY(box->geometry().right() < pane->findChild<QWidget *>("tvSearch")->x());
    }
}

// The test works with real windows and the keyboard focus, so it needs the application object that
// this main() sets up before the first test.
QTEST_MAIN(TestSearchPane)
#include "tst_searchpane.moc"
