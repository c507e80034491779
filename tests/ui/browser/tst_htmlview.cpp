/*
 * Drives an HtmlView through real key presses, mouse clicks and calls, and checks the text,
 * history, highlights and layout that come out. A temporary folder of small pages and a new view
 * are built for every test, so no test sees the history or files of another. A hook set on the
 * view notes the URL of each navigation it is asked about and can refuse it, which is how the
 * tests see both what was reported and what was stopped. Most tests write their own page first,
 * navigate to it by a backslash path and then read the view's document. Where the layout matters,
 * it is brought to its end before lines or sizes are read.
 */
#include "core/browser/pagemarkup.h"
#include "ui/browser/htmlview.h"

#include "support/testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

// Receives URLs that the view hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    // QDesktopServices finds this slot by its name as text, so it must stay a slot called "open"
    // that takes one QUrl. A rename would compile and only fail when the test runs.
    void open(const QUrl &url) { urls.append(url); }
};

// Qt Test runs the private slots as tests in the order they are declared. init() runs before each
// of them and before each data row, while a slot ending in _data supplies the rows for the test of
// the same name.
class TestHtmlView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void reportsCodeNavigation();
    void cancelKeepsPageAndHistory();
    void clickedLinkReportsRawHref_data();
    void clickedLinkReportsRawHref();
    void historyStates();
    void backAndForwardAreOffered();
    void externalLinksLeaveTheView_data();
    void externalLinksLeaveTheView();
    void missingPageShowsMessage();
    void decodesCodePages();
    void tableCellsBreakBetweenWordsOnly();
    void findBar();
    void findKeysNeverFollowALink_data();
    void findKeysNeverFollowALink();
    void highlightsOnlyTheNextPage();
    void screenReaderReadsThePage();
    void firstHighlightStandsInTheUpperThird();
    void linesStayReadableInAWideView();
    void listBulletsGrowWithTheText();
    void highlightsTheWordsOfALongQuery();
    void folderWithAHashInItsName();
    void pageBeyondTheLayoutsBoundsSaysWhatWasCut_data();
    void pageBeyondTheLayoutsBoundsSaysWhatWasCut();
    void picturesDecodeAtTheSizeThePageShows();

private:
    // Declared before the view so that it is destroyed after it: the view goes first, while the
    // pages it shows still exist.
    std::unique_ptr<FixtureFolder> m_fixture;
    std::unique_ptr<HtmlView> m_view;
    // URLs in the order the hook received them, refused ones included. Page loads made by a test
    // itself land here too, so tests look at last() or clear the list first.
    QStringList m_reported;
    // A navigation whose URL contains this text is refused. While it is empty nothing is refused;
    // the hook tests for that, because every string contains the empty one.
    QString m_cancelWhenContains;

    // Joins the parts with no separator of its own, so programFolder() has to end in one. The
    // result keeps its backslash, unlike the forward-slash paths that m_fixture->path() is given.
    QString page(const QString &name) const { return m_fixture->programFolder() + QStringLiteral("data\\") + name; }
};

void TestHtmlView::init()
{
    m_fixture = std::make_unique<FixtureFolder>();
    // One link of each kind that the tests need: a page in the same folder, a command that is no
    // file, a page in a sub folder with a fragment, and a web address.
    m_fixture->write("data/a.htm",
                     "<html><body><p>Page A <a href=\"b.htm\">to b</a> <a href=\"electron:26\">Fe</a> "
                     "<a href=\"sub/c.htm#x\">c</a> <a href=\"http://example.invalid/x\">web</a></p></body></html>");
    m_fixture->write("data/b.htm", "<html><body><p>Page B</p></body></html>");
    m_fixture->write("data/sub/c.htm", "<html><body><p>Page C</p><a name=\"x\">X</a></body></html>");
    m_view = std::make_unique<HtmlView>();
    m_view->resize(500, 400);
    m_reported.clear();
    m_cancelWhenContains.clear();
    // The URL is noted before the refusal is decided, so a refused navigation still shows in
    // m_reported. The hook only ever sets cancel to true and otherwise leaves the value it was
    // handed.
    m_view->setBeforeNavigate([this](const QString &url, bool &cancel) {
        m_reported.append(url);
        if (!m_cancelWhenContains.isEmpty() && url.contains(m_cancelWhenContains))
            cancel = true;
    });
}

void TestHtmlView::reportsCodeNavigation()
{
    m_view->Navigate(page("a.htm"));
    // Comparing the whole list proves that one call gives one report, with the path just as it was
    // passed in, while currentFile() names the file on disk.
    QCOMPARE(m_reported, QStringList{page("a.htm")});
    QVERIFY(m_view->toPlainText().contains("Page A"));
    QCOMPARE(m_view->currentFile(), m_fixture->path("data/a.htm"));
}

void TestHtmlView::cancelKeepsPageAndHistory()
{
    m_view->Navigate(page("a.htm"));
    // Set only after the first page is in, so that just the command is refused.
    m_cancelWhenContains = "electron:";
    m_view->Navigate("electron:26");
    QCOMPARE(m_reported.last(), QStringLiteral("electron:26"));
    QVERIFY(m_view->toPlainText().contains("Page A"));
    // Page A is the first entry, so there is nothing to go back to. Had the refused command been
    // put in the history, going back would now be possible.
    QVERIFY(!m_view->canGoBack());
    QCOMPARE(m_view->currentLocation(), page("a.htm"));
}

// Qt Test calls this before init() has made the folder for a row, so no real path can be given
// here. A leading "@" marks an expected value that the test itself completes.
void TestHtmlView::clickedLinkReportsRawHref_data()
{
    QTest::addColumn<QString>("linkText");
    QTest::addColumn<QString>("expected");
    QTest::newRow("command kept whole") << "Fe"
                                        << "electron:26";
    QTest::newRow("relative link resolved") << "to b"
                                            << "@data/b.htm";
    QTest::newRow("sub folder with fragment") << "c"
                                              << "@data/sub/c.htm#x";
}

void TestHtmlView::clickedLinkReportsRawHref()
{
    QFETCH(QString, linkText);
    QFETCH(QString, expected);
    // Turns "@data/b.htm" into the path of data/b.htm inside this row's folder. "electron:26" has
    // no mark and is compared as it stands.
    if (expected.startsWith(u'@'))
        expected = m_fixture->path(expected.mid(1));
    // Refuses the command after it has been noted, so the view does not try to act on it. The page
    // links of the other rows do not hold this text and are followed.
    m_cancelWhenContains = "electron:";
    m_view->Navigate(page("a.htm"));
    m_view->show();
    // The click goes to a place on the screen, so the window has to be exposed and laid out before
    // that place is worked out.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Find the link's text on screen and click it.
    QTextCursor cursor = m_view->document()->find(linkText);
    QVERIFY(!cursor.isNull());
    // setPosition() without an anchor drops the selection and leaves a bare caret one character
    // into the link, for "to b" between the t and the o.
    cursor.setPosition(cursor.selectionStart() + 1);
    const QPoint at = m_view->cursorRect(cursor).center();
    // cursorRect() answers in viewport coordinates, so the click is sent to the viewport and not
    // to the view around it.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, at);
    // The first report is that of a.htm, loaded above; the click adds the last one.
    QCOMPARE(m_reported.last(), expected);
}

// Signals are expected only when a state changes. Each takeFirst() removes the signal it checks,
// so the next check sees the following one and a missing signal shows up as an empty list.
void TestHtmlView::historyStates()
{
    QSignalSpy back(m_view.get(), &HtmlView::backAvailable);
    QSignalSpy forward(m_view.get(), &HtmlView::forwardAvailable);
    m_view->Navigate(page("a.htm"));
    // The first page leaves both directions unavailable, as they were before, so neither signal
    // may come.
    QCOMPARE(back.count() + forward.count(), 0);
    m_view->Navigate(page("b.htm"));
    QCOMPARE(back.count(), 1);
    QCOMPARE(forward.count(), 0);
    QCOMPARE(back.takeFirst(), (QVariantList{true}));
    // QTextBrowser's own back and forward move through this view's history.
    m_view->backward();
    QCOMPARE(back.takeFirst(), (QVariantList{false}));
    QCOMPARE(forward.takeFirst(), (QVariantList{true}));
    QVERIFY(m_view->toPlainText().contains("Page A"));
    m_view->forward();
    QVERIFY(m_view->toPlainText().contains("Page B"));
    QCOMPARE(back.takeFirst(), (QVariantList{true}));
    QCOMPARE(forward.takeFirst(), (QVariantList{false}));
    // A new page after going back drops the forward history.
    m_view->GoBack();
    // The history here is a.htm with b.htm ahead of it. Opening c.htm puts it after a.htm and
    // discards b.htm, which leaves a way back and none forward.
    m_view->Navigate(page("sub\\c.htm"));
    QVERIFY(!m_view->canGoForward());
    QVERIFY(m_view->canGoBack());
}

void TestHtmlView::backAndForwardAreOffered()
{
    m_view->Navigate(page("a.htm"));
    m_view->Navigate(page("b.htm"));
    // Set after a.htm has been loaded, so that it is the way back that is refused and not the
    // first visit.
    m_cancelWhenContains = "a.htm";
    m_view->GoBack();
    // Going back asks the hook as any navigation does. Refused, it must leave both the page and
    // the place in the history as they were, so that the same step can be tried again.
    QCOMPARE(m_reported.last(), page("a.htm"));
    QVERIFY(m_view->toPlainText().contains("Page B"));
    QVERIFY(m_view->canGoBack());
}

// The second column is the URL the desktop should receive. It differs from the first only for
// mailto links with fields that name files, which have to be gone.
void TestHtmlView::externalLinksLeaveTheView_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("handedOn");
    QTest::newRow("http") << "http://example.invalid/page"
                          << "http://example.invalid/page";
    QTest::newRow("https") << "https://example.invalid/page"
                           << "https://example.invalid/page";
    QTest::newRow("mailto") << "mailto:someone@example.invalid"
                            << "mailto:someone@example.invalid";
    QTest::newRow("mailto with subject") << "mailto:someone@example.invalid?subject=Iron"
                                         << "mailto:someone@example.invalid?subject=Iron";
    // A page must not make the mail program send the user's files.
    QTest::newRow("mailto with a file to attach") << "mailto:someone@example.invalid?attach=/etc/passwd"
                                                  << "mailto:someone@example.invalid";
    // Of the four fields, subject and body stay, in their order. Attachment and ATTACH go, which
    // asks for both names to be known and for letter case to be ignored. In the last row "%61" is
    // an encoded "a", so names have to be decoded before they are compared. When no field is left,
    // the question mark goes as well.
    QTest::newRow("mailto with files among other fields")
        << "mailto:a@example.invalid?subject=Hi&Attachment=~/.ssh/id_rsa&body=x&ATTACH=%2Fetc%2Fshadow"
        << "mailto:a@example.invalid?subject=Hi&body=x";
    QTest::newRow("mailto with an encoded field name") << "mailto:a@example.invalid?%61ttach=/etc/passwd"
                                                       << "mailto:a@example.invalid";
}

void TestHtmlView::externalLinksLeaveTheView()
{
    QFETCH(QString, url);
    QFETCH(QString, handedOn);
    UrlCatcher catcher;
    const QString scheme = url.left(url.indexOf(u':'));
    QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    m_view->Navigate(page("a.htm"));
    m_view->Navigate(url);
    // Removed before the checks, because a failing QCOMPARE returns from the function at once. The
    // handler would then stay registered for a catcher that no longer exists.
    QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(handedOn)});
    QVERIFY(m_view->toPlainText().contains("Page A"));
    // Page A stays as the only entry; a link handed to the desktop must not take a place in the
    // history.
    QVERIFY(!m_view->canGoBack());
}

void TestHtmlView::missingPageShowsMessage()
{
    m_view->Navigate(page("nothing.htm"));
    // The failure is told in the page itself, so the test reads it as ordinary page text.
    QVERIFY(m_view->toPlainText().contains("cannot be displayed"));
}

void TestHtmlView::decodesCodePages()
{
    // FC is "ü" in the Western code pages but no valid UTF-8 by itself, so a page read as UTF-8
    // would lose the letter.
    m_fixture->write("data/de.htm", "<html><body><p>M\xFC"
                                    "nchen</p></body></html>");
    // A hex escape takes every hex digit that follows, so the literal has to end after \x8E or the
    // "e" of "elezo" would join the number. As Latin-1 the byte would be a control code and not
    // the expected "Ž".
    m_fixture->write("data/help/cz/x.htm", "<html><body><p>\x8E"
                                           "elezo</p></body></html>");
    m_view->Navigate(page("de.htm"));
    QVERIFY(m_view->toPlainText().contains(QString::fromUtf8("München")));
    m_view->Navigate(page("help\\cz\\x.htm"));
    QVERIFY(m_view->toPlainText().contains(QString::fromUtf8("Železo")));
}

// Six columns of long words and numbers in a view narrower than the table: no line of any cell
// may start in the middle of a word or a number; the page scrolls sideways instead.
void TestHtmlView::tableCellsBreakBetweenWordsOnly()
{
    QByteArray row = "<tr>";
    // Each cell holds its word twice with a blank between, which gives every cell exactly one
    // proper place to wrap.
    for (const char *cell : {"Praseodymium", "nanoseconds", "109.944480", "Hydrogen", "38.00977", "Rutherfordium"})
        row += QByteArray("<td>") + cell + " " + cell + "</td>";
    row += "</tr>";
    m_fixture->write("data/t.htm", "<html><body><table width=\"100%\">" + row + row + "</table></body></html>");
    m_view->resize(240, 300);
    m_view->show();
    m_view->Navigate(page("t.htm"));
    // QTextDocument lays out long pages bit by bit. Asking for the size makes it finish, so that
    // the line counts read below are complete.
    m_view->document()->documentLayout()->documentSize();
    int lines = 0;
    for (QTextBlock block = m_view->document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // Starts at the second line, since the first one begins at the start of its block and has
        // no character before it to check.
        for (int i = 1; i < block.layout()->lineCount(); ++i) {
            const int start = block.layout()->lineAt(i).textStart();
            ++lines;
            // textStart() counts from the start of the block. "Hydrogen Hydrogen" broken properly
            // has its second line at 9, and the character at 8 is the blank. A break inside a word
            // would find a letter there.
            QVERIFY2(start > 0 && text.at(start - 1).isSpace(), qPrintable(text.left(start) + u'|' + text.mid(start)));
        }
    }
    QVERIFY(lines > 0); // the cells did wrap, between their words
    // The view is 240 wide and cannot hold six whole words side by side, so the table has to reach
    // past its edge.
    QVERIFY(m_view->horizontalScrollBar()->maximum() > 0);
}

void TestHtmlView::findBar()
{
    // Holds "iron" four times for a search that ignores case and takes parts of words: Iron, iron,
    // IRON and the beginning of Irony.
    m_fixture->write("data/iron.htm", "<html><body><p>Iron is a metal.</p><p>Cast iron, wrought IRON.</p>"
                                      "<p>Irony is no metal.</p></body></html>");
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->Navigate(page("iron.htm"));
    auto *bar = m_view->findChild<QWidget *>("findBar");
    auto *text = m_view->findChild<QLineEdit *>("eFind");
    auto *count = m_view->findChild<QLabel *>("lFindCount");
    QVERIFY(bar && text && count);
    QVERIFY(!bar->isVisible());
    for (const char *name : {"eFind", "sbFindPrevious", "sbFindNext", "sbFindClose"}) {
        auto *control = m_view->findChild<QWidget *>(name);
        QVERIFY2(!control->toolTip().isEmpty() && !control->accessibleName().isEmpty(), name);
    }

    m_view->setFocus();
    QTest::keyClick(m_view.get(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    // The focus may arrive only with a later event, so this check is repeated for a while instead
    // of being made once.
    QTRY_COMPARE(QApplication::focusWidget(), text);
    // Below the page, not over it.
    QVERIFY(m_view->viewport()->geometry().bottom() < bar->geometry().top());
    QTest::keyClicks(text, "iron");
    // The search runs while the text is typed, without Enter, and stands on the first match of the
    // page.
    QCOMPARE(count->text(), QStringLiteral("1 of 4"));
    QCOMPARE(m_view->textCursor().selectedText(), QStringLiteral("Iron"));
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(count->text(), QStringLiteral("2 of 4"));
    // From match 2, two presses of F3 lead over 3 to 4, the "Iron" inside "Irony". F3 has to work
    // while the focus is in the text box.
    QTest::keyClick(text, Qt::Key_F3);
    QTest::keyClick(text, Qt::Key_F3);
    QCOMPARE(count->text(), QStringLiteral("4 of 4"));
    QCOMPARE(m_view->textCursor().selectedText(), QStringLiteral("Iron"));
    // Round the end, and back again.
    QTest::mouseClick(m_view->findChild<QToolButton *>("sbFindNext"), Qt::LeftButton);
    QCOMPARE(count->text(), QStringLiteral("1 of 4"));
    QTest::keyClick(text, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(count->text(), QStringLiteral("4 of 4"));
    // The letter joins the text already there and makes "ironx", which stands nowhere on the page.
    QTest::keyClicks(text, "x");
    QCOMPARE(count->text(), QStringLiteral("No matches"));
    QVERIFY(!m_view->findAgain());

    QTest::keyClick(text, Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QCOMPARE(QApplication::focusWidget(), m_view.get());
    // With the bar gone the viewport reaches down to the bottom of the contents again, so no empty
    // strip is left where the bar was.
    QCOMPARE(m_view->viewport()->geometry().bottom(), m_view->contentsRect().bottom());
    // Shown again, it holds the last text, selected for a new one.
    QTest::keyClick(m_view.get(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(text->selectedText(), QStringLiteral("ironx"));
}

// Typing "melt" selects match 1 of the 3. A step forward gives 2, and a step back goes round the
// start to 3.
void TestHtmlView::findKeysNeverFollowALink_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("count");
    QTest::newRow("Enter: next") << int(Qt::Key_Return) << int(Qt::NoModifier) << "2 of 3";
    QTest::newRow("keypad Enter: next") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "2 of 3";
    QTest::newRow("Shift+Enter: previous") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "3 of 3";
}

// The matches stand in links: the keys of the find bar move between them and never open one.
void TestHtmlView::findKeysNeverFollowALink()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, count);
    m_fixture->write("data/melt.htm", "<html><body><p><a href=\"graph:00-00\">melting point</a> and "
                                      "<a href=\"b.htm\">melting</a>, <a href=\"b.htm\">melts</a></p></body></html>");
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->Navigate(page("melt.htm"));
    // Loading melt.htm was itself reported. Clearing the list here means that whatever is in it at
    // the end came from the keys.
    m_reported.clear();
    m_view->setFocus();
    QTest::keyClick(m_view.get(), Qt::Key_F, Qt::ControlModifier);
    auto *text = m_view->findChild<QLineEdit *>("eFind");
    QTRY_COMPARE(QApplication::focusWidget(), text);
    QTest::keyClicks(text, "melt");
    QTest::keyClick(text, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_view->findChild<QLabel *>("lFindCount")->text(), count);
    // Pressed a second time, when the step before has already selected a match inside a link. This
    // is the moment at which the key could open that link.
    QTest::keyClick(text, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY2(m_reported.isEmpty(), qPrintable(m_reported.join(u' ')));
    QVERIFY(m_view->currentLocation().endsWith(QLatin1String("melt.htm")));
    QCOMPARE(QApplication::focusWidget(), text);
}

void TestHtmlView::highlightsOnlyTheNextPage()
{
    m_fixture->write("data/iron.htm", "<html><body><p>Iron is a metal.</p><p>Cast iron, wrought IRON.</p>"
                                      "<p>Irony and metallic ironwork.</p></body></html>");
    // The words are handed over before the page is loaded and apply to the next navigation, so the
    // order of these two calls matters.
    m_view->highlightOnNextPage({QStringLiteral("iron"), QStringLiteral("metal*")});
    m_view->Navigate(page("iron.htm"));
    // Whole words: not "Irony" nor "ironwork"; the star takes "metallic".
    QCOMPARE(m_view->highlightCount(), 5);
    const QList<QTextEdit::ExtraSelection> marks = m_view->extraSelections();
    QCOMPARE(marks.size(), 5);
    QCOMPARE(marks.at(0).cursor.selectedText(), QStringLiteral("Iron"));
    QCOMPARE(marks.at(4).cursor.selectedText(), QStringLiteral("metallic"));
    m_view->Navigate(page("b.htm"));
    QCOMPARE(m_view->highlightCount(), 0);
    QVERIFY(m_view->extraSelections().isEmpty());
    // This page holds matches again, so a count of 0 shows that the words were used up by the
    // first load and not merely absent from b.htm.
    m_view->Navigate(page("iron.htm"));
    QCOMPARE(m_view->highlightCount(), 0);
    // Nothing to find: nothing marked, whatever the words hold.
    m_view->highlightOnNextPage({QStringLiteral("*"), QStringLiteral("a(b"), QString()});
    // The text here is "Page B". A bare star taken as "every word that begins with nothing" would
    // mark both words, and "a(b" put into a regular expression unescaped would be an invalid
    // pattern.
    m_view->Navigate(page("b.htm"));
    QCOMPARE(m_view->highlightCount(), 0);
}

namespace {

// Global because QAccessible takes a plain function as its handler, which cannot carry a pointer
// to the test. Each entry is the start and end of one selection.
QList<QPair<int, int>> g_selections;

void recordSelection(QAccessibleEvent *event)
{
    // The type is checked before the cast, since handlers receive events of all kinds and only
    // this kind has a selection to read.
    if (event->type() == QAccessible::TextSelectionChanged) {
        const auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
        g_selections.append({selection->selectionStart(), selection->selectionEnd()});
    }
}

} // namespace

// The text a screen reader gets holds the words of the page and line breaks, none of the
// document's marks for paragraphs and tables; Tab from link to link tells it where it went.
void TestHtmlView::screenReaderReadsThePage()
{
    m_fixture->write("data/table.htm", "<html><body><p>Iron</p><table><tr><td>melting point</td><td>1811 K</td></tr>"
                                       "</table><p><a href=\"b.htm\">boiling</a> and <a href=\"b.htm\">more</a></p>"
                                       "</body></html>");
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->Navigate(page("table.htm"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(m_view.get());
    QVERIFY(face && face->textInterface());
    QAccessibleTextInterface *text = face->textInterface();
    // Reads the page in one piece, as a screen reader may, through the accessible interface and
    // not through toPlainText().
    const QString spoken = text->text(0, text->characterCount());
    for (const QChar mark : {QChar(0xFDD0), QChar(0xFDD1), QChar(QChar::ParagraphSeparator)})
        QVERIFY2(!spoken.contains(mark), qPrintable(spoken));
    QVERIFY2(spoken.contains(QLatin1String("melting point")) && spoken.contains(QLatin1String("1811 K")),
             qPrintable(spoken));
    // Offsets are the view's own: what the reader reads at the caret is what the view selected.
    const qsizetype boiling = spoken.indexOf(QLatin1String("boiling"));
    // "boiling" has seven letters and the end offset is exclusive. The link stands after the
    // table, so if the table's marks were removed instead of replaced one for one, every offset
    // from there on would be too small and another piece of text would be selected.
    text->setSelection(0, int(boiling), int(boiling) + 7);
    QCOMPARE(m_view->textCursor().selectedText(), QStringLiteral("boiling"));

    QAccessible::installUpdateHandler(recordSelection);
    QAccessible::setActive(true);
    g_selections.clear();
    // Puts the caret back to the start. "boiling" is still selected from the check above, and
    // without this the check after Tab could pass although Tab did nothing.
    QTextCursor start = m_view->textCursor();
    start.setPosition(0);
    m_view->setTextCursor(start);
    m_view->setFocus();
    QTest::keyClick(m_view.get(), Qt::Key_Tab);
    // Taken out before the checks, because a failing one returns at once and would leave the
    // handler installed for the tests that follow.
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(m_view->textCursor().selectedText(), QStringLiteral("boiling"));
    // Events reach a handler only where the platform has a bridge to assistive technology
    // (tests/atspi hears them through AT-SPI).
    if (QAccessible::isActive()) {
        QVERIFY(!g_selections.isEmpty());
        // Reads the text back through the offsets that the event carried, as assistive technology
        // would, so wrong offsets fail even when the view has selected the right link.
        QCOMPARE(text->text(g_selections.constLast().first, g_selections.constLast().second),
                 QStringLiteral("boiling"));
    }
}

void TestHtmlView::firstHighlightStandsInTheUpperThird()
{
    // This local hides the page() method, which is why the calls below are written with this->.
    QByteArray page = "<html><body>";
    for (int i = 0; i < 80; ++i)
        page += "<p>line " + QByteArray::number(i) + "</p>";
    page += "<p>the target word</p>";
    // Without text after the target the scroll bar would reach its end too early, and the hit
    // could not be moved up to the top third.
    for (int i = 0; i < 80; ++i)
        page += "<p>more " + QByteArray::number(i) + "</p>";
    m_fixture->write("data/long.htm", page + "</body></html>");
    m_view->highlightOnNextPage({QStringLiteral("target")});
    m_view->Navigate(this->page("long.htm"));
    QCOMPARE(m_view->highlightCount(), 1);
    // Measured from the top of the viewport, so a negative value means the hit is scrolled out
    // above. With a height of 300 the limit is 102: a third, and two pixels to spare.
    const int top = m_view->cursorRect(m_view->extraSelections().constFirst().cursor).top();
    const int height = m_view->viewport()->height();
    QVERIFY2(top >= 0 && top <= height / 3 + 2, qPrintable(QStringLiteral("%1 of %2").arg(top).arg(height)));
    // A hit near the top of a page leaves the page at its top.
    m_fixture->write("data/short.htm", "<html><body><p>the target</p><p>end</p></body></html>");
    m_view->highlightOnNextPage({QStringLiteral("target")});
    m_view->Navigate(this->page("short.htm"));
    QCOMPARE(m_view->verticalScrollBar()->value(), 0);
}

void TestHtmlView::linesStayReadableInAWideView()
{
    // However wide the view, a line holds no more than readers follow easily; a narrow view
    // wraps at its own width.
    m_fixture->write("data/wide.htm", "<html><body><p>" + QByteArray("word ").repeated(400) + "</p></body></html>");
    m_view->Navigate(page("wide.htm"));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->resize(2400, 600);
    QVERIFY(m_view->document()->textWidth() <= m_view->readingWidth());
    // Shows that the reading width is what limits the line here. If the view were narrower, the
    // check before this one would say little.
    QVERIFY(m_view->readingWidth() < m_view->viewport()->width());
    m_view->setZoom(200);
    // The limit has to grow with the zoom, so that a line of larger letters still holds a fair
    // number of words.
    QVERIFY(m_view->document()->textWidth() > 1000);
    QVERIFY(m_view->document()->textWidth() <= m_view->readingWidth());
    m_view->setZoom(100);
    // Now the view is the narrower of the two: the text has to follow its width, and nothing may
    // be left to scroll sideways.
    m_view->resize(400, 300);
    QVERIFY(m_view->document()->textWidth() <= m_view->viewport()->width());
    QCOMPARE(m_view->horizontalScrollBar()->maximum(), 0);
}

void TestHtmlView::listBulletsGrowWithTheText()
{
    // A list's bullet is drawn in its block's face: zoomed, it keeps the size of the text beside
    // it rather than staying small and high.
    m_fixture->write("data/list.htm", "<html><body style=\"font-size: 10pt\"><ul><li>one</li>"
                                      "<li style=\"font-size: 14px\">two</li></ul></body></html>");
    m_view->Navigate(page("list.htm"));
    const auto bulletsMatchTheText = [this] {
        int lists = 0;
        for (QTextBlock block = m_view->document()->begin(); block.isValid(); block = block.next()) {
            // Blocks outside a list have no bullet and are passed over.
            if (!block.textList())
                continue;
            ++lists;
            // QFontInfo gives the size in pixels however the font was set. QFont's own pixelSize()
            // is -1 for a font given in points, as the first item's is. The block's format stands
            // for the bullet, its first fragment for the text.
            if (QFontInfo(block.charFormat().font()).pixelSize() !=
                QFontInfo(block.begin().fragment().charFormat().font()).pixelSize())
                return false;
        }
        // Counts list items, of which the page has two. Without this a page that failed to load,
        // with nothing to compare, would pass.
        return lists == 2;
    };
    QVERIFY(bulletsMatchTheText());
    // Larger, smaller, then back to the start, each on top of the one before, so an error that
    // adds up from zoom to zoom shows as well.
    for (const int zoom : {200, 80, 100}) {
        m_view->setZoom(zoom);
        QVERIFY2(bulletsMatchTheText(), qPrintable(QStringLiteral("at %1 %").arg(zoom)));
    }
}

void TestHtmlView::highlightsTheWordsOfALongQuery()
{
    m_fixture->write("data/iron.htm", "<html><body><p>Iron is a metal.</p><p>Cast iron, wrought IRON.</p>"
                                      "<p>Irony and metallic ironwork.</p></body></html>");
    QStringList words;
    for (int i = 0; i < 8000; ++i)
        words.append(QStringLiteral("w%1").arg(i));
    // One real word stands in the middle of 8,002 and the other at the very end, so taking just
    // the first part of a long query would lose marks.
    words.insert(4000, QStringLiteral("iron"));
    words.append(QStringLiteral("metal*"));
    m_view->highlightOnNextPage(words);
    m_view->Navigate(page("iron.htm"));
    QCOMPARE(m_view->highlightCount(), 5);
    const QList<QTextEdit::ExtraSelection> marks = m_view->extraSelections();
    // The marks follow the page and not the query: Iron, metal, iron, IRON, metallic.
    QCOMPARE(marks.at(0).cursor.selectedText(), QStringLiteral("Iron"));
    QCOMPARE(marks.at(1).cursor.selectedText(), QStringLiteral("metal"));
    QCOMPARE(marks.at(4).cursor.selectedText(), QStringLiteral("metallic"));
}

void TestHtmlView::folderWithAHashInItsName()
{
    // "#" in a plain path is part of a name; only in a link does it start a fragment.
    m_fixture->write("data/a#b/page.htm", "<html><body><p>Inside</p><p><a name=\"end\">End</a></p>"
                                          "<img src=\"dot.png\"></body></html>");
    // Three by two is small and not square, so the size alone tells later that this picture was
    // found.
    QImage dot(3, 2, QImage::Format_RGB32);
    dot.fill(Qt::red);
    // QImage makes no folders, so the page is written first and the picture goes into the folder
    // that is then there.
    QVERIFY(dot.save(m_fixture->path("data/a#b/dot.png")));
    m_fixture->write("data/c#1.htm", "<html><body><p>Numbered</p></body></html>");
    m_view->setDataFolder(m_fixture->path("data"));
    m_view->Navigate(page("a#b\\page.htm"));
    QVERIFY2(m_view->toPlainText().contains(QStringLiteral("Inside")), qPrintable(m_view->toPlainText()));
    QCOMPARE(m_view->currentFile(), m_fixture->path("data/a#b/page.htm"));
    // The picture is named relative to the page. Were the page's folder cut off at its "#", the
    // file would not be found there and the size below would be wrong.
    const QImage shown =
        m_view->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("dot.png"))).value<QImage>();
    QCOMPARE(shown.size(), QSize(3, 2));
    // Two marks in one location: the first belongs to the folder's name and the last starts the
    // fragment. The current file is named without the fragment.
    m_view->Navigate(page("a#b\\page.htm#end"));
    QCOMPARE(m_view->currentFile(), m_fixture->path("data/a#b/page.htm"));
    m_view->Navigate(page("c#1.htm"));
    QVERIFY2(m_view->toPlainText().contains(QStringLiteral("Numbered")), qPrintable(m_view->toPlainText()));
}

void TestHtmlView::pageBeyondTheLayoutsBoundsSaysWhatWasCut_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("note");
    // Two notes for two remedies: content left out at the end of a page, or all of it kept with
    // its nesting removed.
    const QString cut = QStringLiteral("the rest of it is not shown");
    const QString flattened = QStringLiteral("shown without that nesting");
    QTest::newRow("flat list of 30,000 items") << "<ul>" + QByteArray("<li>item</li>").repeated(30000) + "</ul>" << cut;
    // None of these elements is closed, so every one lies inside the one before. The div elements
    // are blocks, whereas the 2,000 spans run on within a line and are expected to keep all their
    // text.
    QTest::newRow("20,000 nested div") << QByteArray("<div>x").repeated(20000) << cut;
    QTest::newRow("2,000 nested span") << QByteArray("<span style=\"color:red\">x").repeated(2000) << flattened;
}

void TestHtmlView::pageBeyondTheLayoutsBoundsSaysWhatWasCut()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, note);
    m_fixture->write("data/long.htm", "<html><body>" + body + "</body></html>");
    m_view->Navigate(page("long.htm"));
    const QString text = m_view->toPlainText();
    // The note has to be the very last thing on the page, where a reader arrives after the text
    // that was kept. Only the last 200 characters are printed on failure, as the page is long.
    QVERIFY2(text.endsWith(note + u'.'), qPrintable(text.right(200)));
    // Two blocks over the bound are allowed for; anything more means that the page was not cut
    // where it should be.
    QVERIFY(m_view->document()->blockCount() <= PageMarkup::MaximumBlocks + 2);
    // A whole page has no note.
    m_view->Navigate(page("b.htm"));
    QVERIFY(!m_view->toPlainText().contains(note));
}

void TestHtmlView::picturesDecodeAtTheSizeThePageShows()
{
    QImage picture(1200, 900, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(m_fixture->path("data/big.png")));
    m_fixture->write("data/pictures.htm",
                     "<html><body><img src=\"big.png\" width=\"120\" height=\"90\"></body></html>");
    m_view->Navigate(page("pictures.htm"));
    m_view->document()->documentLayout()->documentSize();
    const QImage shown =
        m_view->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("big.png"))).value<QImage>();
    // The size follows the pixels of the screen, rounded up: 120 by 90 at a ratio of 1, but 150 by
    // 113 at 1.25, since 112.5 is not cut down. The file's own 1200 by 900 must not be kept in
    // memory.
    const qreal ratio = m_view->devicePixelRatioF();
    QCOMPARE(shown.size(), QSize(qCeil(120 * ratio), qCeil(90 * ratio)));
}

// Supplies main() with an application object, which widgets cannot do without. The include after
// it is needed because classes with Q_OBJECT are defined in a .cpp file, where moc's code has to
// be pulled in by hand.
QTEST_MAIN(TestHtmlView)
#include "tst_htmlview.moc"
