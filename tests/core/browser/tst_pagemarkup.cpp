// What a page may ask of the text layout: hostile pages generated here, within the page size
// limit, come out of the taming within every bound, and ordinary pages come out as they went in.
#include "core/base/boundedfile.h"
#include "core/browser/pagemarkup.h"
#include "core/browser/pagepictures.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

// Covers two things a page can overload: the markup, through PageMarkup::tame and measure, and the
// memory of its pictures, through PagePictures.
class TestPageMarkup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hostilePagesComeOutWithinTheBounds_data();
    void hostilePagesComeOutWithinTheBounds();
    void ordinaryPagesStayAsTheyAre_data();
    void ordinaryPagesStayAsTheyAre();
    void cutPageClosesWhatIsOpen();
    void pictureSizesFromTheTags();
    void picturesDecodeAtTheirShownSize_data();
    void picturesDecodeAtTheirShownSize();
    void picturesOfAPageShareOneBudget();
};

namespace {

// Pieces that leave their tags open nest deeper with each copy; pieces that close them give a flat
// page.
QString repeated(const char *piece, int count)
{
    return QString::fromLatin1(piece).repeated(count);
}

// A picture of one colour compresses to very little, so the file stays small however many pixels
// it decodes to.
QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The two flags are separate results: flattened for nesting that was too deep, cut for a page
// whose end was dropped because it held too much.
void TestPageMarkup::hostilePagesComeOutWithinTheBounds_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("flattened");
    QTest::addColumn<bool>("cut");
    QTest::newRow("20,000 nested lists") << repeated("<ul><li>x", 20000) << true << true;
    QTest::newRow("20,000 nested lists, closed")
        << repeated("<ul><li>x", 20000) + repeated("</li></ul>", 20000) << true << true;
    // With a tenth of the lists the depth is still too great, but the counts stay within the
    // bounds, so the page is flattened and nothing is cut.
    QTest::newRow("2,000 nested lists, closed")
        << repeated("<ul><li>x", 2000) + repeated("</li></ul>", 2000) << true << false;
    QTest::newRow("20,000 nested div") << repeated("<div>x", 20000) << true << true;
    QTest::newRow("20,000 nested blockquote") << repeated("<blockquote>x", 20000) << true << true;
    QTest::newRow("100,000 nested span with a style")
        << repeated("<span style=\"color:red\">x", 100000) << true << true;
    QTest::newRow("flat list of 30,000 items") << "<ul>" + repeated("<li>item</li>", 30000) + "</ul>" << false << true;
    // A new <li> ends the one before it, so these unclosed items lie side by side; counting them
    // as nested would wrongly set flattened.
    QTest::newRow("flat list of 100,000 unclosed items")
        << "<ol>" + repeated("<li>item", 100000) + "</ol>" << false << true;
    QTest::newRow("many short lists") << repeated("<ul><li>a</li><li>b</li></ul>", 20000) << false << true;
    QTest::newRow("200,000 paragraphs") << repeated("<p>para", 200000) << false << true;
    QTest::newRow("200,000 bold words") << repeated("<b>x</b> ", 200000) << false << true;
    // 10,000 rows of five cells. The unclosed cells and rows end where the next one starts, so the
    // depth stays small and only the amount is too much.
    QTest::newRow("table of 50,000 cells")
        << "<table>" + repeated("<tr><td>a<td>b<td>c<td>d<td>e", 10000) + "</table>" << false << true;
}

void TestPageMarkup::hostilePagesComeOutWithinTheBounds()
{
    QFETCH(QString, html);
    QFETCH(bool, flattened);
    QFETCH(bool, cut);
    // Guards the test data itself: a row above the page limit would not show what a page that can
    // be read may do.
    QVERIFY(html.size() <= ReadLimit::Page);
    const PageMarkup::Result tamed = PageMarkup::tame(html);
    QVERIFY(tamed.accepted);
    QCOMPARE(tamed.flattened, flattened);
    QCOMPARE(tamed.cut, cut);
    // The result is measured afresh, so the bounds are checked on the markup that is shown and not
    // on figures kept during the taming.
    const PageMarkup::Measure shown = PageMarkup::measure(tamed.html);
    QVERIFY2(shown.depth <= PageMarkup::MaximumDepth, qPrintable(QString::number(shown.depth)));
    QVERIFY(shown.elements <= PageMarkup::MaximumElements);
    QVERIFY(shown.blocks <= PageMarkup::MaximumBlocks);
    QVERIFY(shown.listItems <= PageMarkup::MaximumListItems);
    // The text of what is kept stays: the first items are all there.
    QVERIFY(tamed.html.count(u'x') + tamed.html.count(QLatin1String("item")) + tamed.html.count(QLatin1String("para")) +
                tamed.html.count(u'a') >=
            PageMarkup::MaximumDepth);
    // What is shown is taken as it is.
    const PageMarkup::Result again = PageMarkup::tame(tamed.html);
    // Taming its own output must change nothing. A difference would mean that the first pass left
    // something over a bound or added tags that count against one.
    QCOMPARE(again.html, tamed.html);
    QVERIFY(!again.flattened && !again.cut);
}

void TestPageMarkup::ordinaryPagesStayAsTheyAre_data()
{
    QTest::addColumn<QString>("html");
    QTest::newRow("paragraphs and a list")
        << "<html><body><h1>Iron</h1><p>A metal.<p>Second<ul><li>one<li>two</ul><br><img src=\"a.png\"></body></html>";
    // Holds 300 rows with two cells each, 901 elements with the table, which must pass without
    // being cut.
    QTest::newRow("a table of 300 rows") << "<table border=\"1\">" +
                                                repeated("<tr><td>cell</td><td>cell</td></tr>", 300) + "</table>";
    // Thirty lists with their items are 60 tags deep, and that still counts as ordinary nesting.
    QTest::newRow("30 nested lists") << repeated("<ul><li>x", 30) + repeated("</li></ul>", 30);
    // The three lists hold 3,000 items together and must pass, while the 5,000 items of
    // cutPageClosesWhatIsOpen are cut. The helper takes a const char pointer, and the temporary
    // behind qPrintable lives until the statement ends.
    QTest::newRow("lists of 1,000 items") << repeated(qPrintable("<ol>" + repeated("<li>i", 1000) + "</ol>"), 3);
    // Closing tags without an opening one must neither be removed nor upset the depth.
    QTest::newRow("closing tags of nothing") << "</div></span><p>text</b></p>";
}

void TestPageMarkup::ordinaryPagesStayAsTheyAre()
{
    QFETCH(QString, html);
    const PageMarkup::Result tamed = PageMarkup::tame(html);
    QCOMPARE(tamed.html, html);
    QVERIFY(tamed.accepted && !tamed.flattened && !tamed.cut);
}

void TestPageMarkup::cutPageClosesWhatIsOpen()
{
    const QString html = "<html><body><table><tr><td><ul>" + repeated("<li>i</li>", 5000) + "</ul></td></tr></table>";
    const PageMarkup::Result tamed = PageMarkup::tame(html);
    QVERIFY(tamed.cut);
    // The cut falls between whole items, and the open elements are closed from the innermost
    // outwards. The html and body tags, which the input never closes, are not closed here either.
    QVERIFY2(tamed.html.endsWith(QLatin1String("<li>i</li></ul></td></tr></table>")), qPrintable(tamed.html.right(80)));
    // The bound is inclusive: exactly the maximum number of items is kept, not one fewer.
    QCOMPARE(tamed.html.count(QLatin1String("<li>")), PageMarkup::MaximumListItems);
}

void TestPageMarkup::pictureSizesFromTheTags()
{
    const PageMarkup::Result tamed = PageMarkup::tame(
        "<img src=\"a.png\" width=\"120\" height=\"80\"><IMG SRC='b c.png' WIDTH=60><img src=d.png width=50%>"
        "<img alt=\"src=x\" src=\"e.png\" height=\"30\"><img src=\"a.png\" width=\"240\" height=\"40\">");
    // The page shows a.png at 120 x 80 and at 240 x 40. Width and height are each taken at their
    // largest, giving 240 x 80, so one decoded picture serves both places.
    QCOMPARE(tamed.pictureSizes.value(QStringLiteral("a.png")), QSize(240, 80));
    QCOMPARE(tamed.pictureSizes.value(QStringLiteral("b c.png")), QSize(60, 0));
    // A percentage counts as no size given. A missing key would return the invalid QSize(-1, -1),
    // so this also proves that the picture was entered.
    QCOMPARE(tamed.pictureSizes.value(QStringLiteral("d.png")), QSize(0, 0));
    QCOMPARE(tamed.pictureSizes.value(QStringLiteral("e.png")), QSize(0, 30));
    // The "src=x" stands inside the quoted alt text and must not be read as an attribute.
    QVERIFY(!tamed.pictureSizes.contains(QStringLiteral("x")));
}

void TestPageMarkup::picturesDecodeAtTheirShownSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QSize>("decoded");
    QTest::newRow("at its own size") << QSize(300, 200) << QSize() << QSize(300, 200);
    QTest::newRow("shown smaller") << QSize(300, 200) << QSize(150, 100) << QSize(150, 100);
    // A side of 0 is worked out from the other one: 200 * 30 / 300 = 20. In the next row 300 * 50
    // / 200 gives 75.
    QTest::newRow("width given") << QSize(300, 200) << QSize(30, 0) << QSize(30, 20);
    QTest::newRow("height given") << QSize(300, 200) << QSize(0, 50) << QSize(75, 50);
    QTest::newRow("never enlarged") << QSize(30, 20) << QSize(300, 200) << QSize(30, 20);
    QTest::newRow("huge, no size given") << QSize(3000, 3000) << QSize() << QSize(2048, 2048);
    // No side may exceed 2048 and the proportions are kept: 8000 shrinks to 2048, a factor of
    // 0.256, so 1000 becomes 256.
    QTest::newRow("huge and wide") << QSize(8000, 1000) << QSize() << QSize(2048, 256);
}

void TestPageMarkup::picturesDecodeAtTheirShownSize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, shown);
    QFETCH(QSize, decoded);
    PagePictures pictures;
    const QImage image = pictures.decode(pngOf(size), shown);
    QCOMPARE(image.size(), decoded);
    // The budget is charged with the bytes of the decoded image, not with the size of its file.
    QCOMPARE(pictures.used(), image.sizeInBytes());
    QVERIFY(pictures.decode("not a picture").isNull());
}

void TestPageMarkup::picturesOfAPageShareOneBudget()
{
    // Twenty pictures of 5600 x 5600 pixels, small as files.
    const QByteArray huge = pngOf(QSize(5600, 5600));
    // At four bytes a pixel the full picture would take 125,440,000 bytes, yet its file is under
    // the limit, so a check of the file size alone would not stop it.
    QVERIFY(huge.size() < ReadLimit::Picture);
    PagePictures pictures;
    int shown = 0;
    for (int i = 0; i < 20; ++i) {
        const QImage image = pictures.decode(huge);
        shown += image.isNull() ? 0 : 1;
        // Checked after every picture, because the bound must hold while the page loads and not
        // just at the end. Pictures that no longer fit may come back null.
        QVERIFY(pictures.used() <= PagePictures::MaximumBytes);
    }
    QVERIFY(shown >= 3);
    // A new page, a new budget.
    pictures.startPage();
    // The full 2048 x 2048 shows that startPage gave the budget back; a picture refused or made
    // smaller would fail here.
    QCOMPARE(pictures.decode(huge).size(), QSize(2048, 2048));
}

QTEST_MAIN(TestPageMarkup)
#include "tst_pagemarkup.moc"
