/*
 * Tests the radius pane, which compares two elements, A and B, by drawing a quarter disc for each
 * radius and writing name and radius into a label. discEdges checks the drawing function alone on
 * a blank image. The other tests build a MainWindow on a data folder, pick elements through the
 * lists or compareRadii, switch the radius kind or the language, and then read back the labels,
 * their tags and the canvas. The data files have to be written before the window is built, since
 * it gets the folder in its constructor.
 */
#include "app/mainwindow.h"
#include "core/base/tags.h"
#include "core/views/radiusdisc.h"
#include "support/testsupport.h"
#include "ui/browser/htmlview.h"
#include "ui/views/radiuspane.h"
#include "ui/widgets/controlbyname.h"
#include "ui/widgets/imagecanvas.h"
#include "ui/widgets/listbox.h"
#include "viewfixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

// Qt Test runs the private slots in the order of their declaration, with initTestCase before the
// rest. A slot whose name ends in _data is no test itself: it fills the table for the slot it is
// named after, which then runs once for each row.
class TestRadiusPane : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void discEdges_data();
    void discEdges();
    void discOrder_data();
    void discOrder();
    void clicksInTheLists();
    void kindSwitchToUnknown();
    void kindSwitchWithoutSelection();
    void languageChangeKeepsThePair();
    void labelClickOpensPage();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
};

namespace {

constexpr QRgb White = 0xFFFFFFFF;
// The keys' colours as the form design gives them: 10288889 and 15504876 as Windows colours
// (blue, green, red from the high byte down).
constexpr QRgb windowsColour(unsigned colour)
{
    // The low byte is red and the third byte is blue, the reverse of QRgb. 10288889 is 0x9CFEF9
    // and becomes red 249, green 254, blue 156. 15504876 is 0xEC95EC, with red and blue both 236,
    // so swapped bytes would show only in the yellow.
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}
constexpr QRgb Yellow = windowsColour(10288889);
constexpr QRgb Violet = windowsColour(15504876);

// Elements 1 to 4 with atomic radii 100, 50, 100 and 0 pm; their van der Waals radii 0, 120, 80, 0.
QMap<int, QByteArray> radiusLines()
{
    // The sixth to ninth fields hold the four radii. The tests reach them by the index of the kind
    // box: for hydrogen 0 gives the sixth (100), 1 the seventh (53) and 3 the ninth (0). A radius
    // of 0 stands for unknown. Elements 1 and 3 share 100 pm to give discs of equal size.
    return {{1, ":1:1:0:14K:20K:100:53:31:0:0:n/a:n/a:"},
            {2, ":2:2:2:1K:4K:50:31:28:120:0:n/a:n/a:"},
            {3, ":3:2,1:4:453K:1615K:100:167:128:80:1:n/a:n/a:"},
            {4, ":4:2,2:5:1560K:2742K:0:112:96:0:2:n/a:n/a:"}};
}

void choose(QListWidget *list, int row)
{
    // Rows count from 0, so element z is row z - 1. This only moves the current row; the tests
    // emit Click themselves right after it.
    list->setCurrentRow(row);
}

int countColour(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

} // namespace

void TestRadiusPane::initTestCase()
{
    isolateUserConfig();
}

void TestRadiusPane::discEdges_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("pixels"); // how many pixels the quarter disc covers
    QTest::newRow("0 draws nothing") << 0 << 0;
    QTest::newRow("negative draws nothing") << -5 << 0;
    QTest::newRow("1 pm: the 2 x 2 pixels around the centre point") << 1 << 4;
    // -1 means that the count is not checked; discEdges then relies on single pixels.
    QTest::newRow("100 pm") << 100 << -1;
    QTest::newRow("261 pm reaches the edges") << 261 << -1;
    QTest::newRow("300 pm is cut off") << 300 << -1;
}

void TestRadiusPane::discEdges()
{
    QFETCH(int, radius);
    QFETCH(int, pixels);
    QImage canvas(RadiusPictureSize, RadiusPictureSize, QImage::Format_RGB32);
    canvas.fill(White);
    drawRadiusDisc(canvas, radius, Yellow);
    if (pixels >= 0)
        QCOMPARE(countColour(canvas, Yellow), pixels);
    if (radius <= 0)
        return;
    // The disc is centred on the bottom-right pixel; the row and column through it reach exactly
    // radius pixels to the left and up (the pixel at distance radius is still part of the disc).
    const int edge = RadiusDiscCentre - radius;
    // The centre has index 261, so radius 100 gives edge 161, radius 261 gives 0 and radius 300
    // gives -39, outside the image. Hence the edge pixel is read only from 0 up, and the white one
    // beyond it only from 1 up.
    QCOMPARE(canvas.pixel(RadiusDiscCentre, RadiusDiscCentre), Yellow);
    if (edge >= 0) {
        QCOMPARE(canvas.pixel(edge, RadiusDiscCentre), Yellow);
        QCOMPARE(canvas.pixel(RadiusDiscCentre, edge), Yellow);
    }
    if (edge > 0) {
        QCOMPARE(canvas.pixel(edge - 1, RadiusDiscCentre), White);
        QCOMPARE(canvas.pixel(RadiusDiscCentre, edge - 1), White);
    }
    // Round, not square: the corner at 45 degrees lies inside only up to radius / sqrt(2).
    const int diagonal = int(radius / std::sqrt(2.0));
    // For radius 100 the diagonal is int(70.7) = 70: pixel 192 in both directions must be inside
    // and pixel 189 outside, which leaves the two between them open to rounding. Radius 1 is
    // skipped, because these margins are larger than its disc.
    if (radius >= 10 && RadiusDiscCentre - diagonal - 2 >= 0) {
        QCOMPARE(canvas.pixel(RadiusDiscCentre - diagonal + 1, RadiusDiscCentre - diagonal + 1), Yellow);
        QCOMPARE(canvas.pixel(RadiusDiscCentre - diagonal - 2, RadiusDiscCentre - diagonal - 2), White);
    }
    // At 300 the disc runs past the left side, so the bottom row is yellow from column 0. Up to
    // 261 the top-left corner, about 369 pixels from the centre, has to stay white.
    if (radius > 261)
        QCOMPARE(canvas.pixel(0, 261), Yellow);
    else
        QCOMPARE(canvas.pixel(0, 0), White);
}

void TestRadiusPane::discOrder_data()
{
    // a and b are element numbers, with 0 for nothing chosen. An expected edge is 261 minus the
    // radius: 100 pm gives 161 and 50 pm gives 211.
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("yellowEdge"); // leftmost yellow pixel on the bottom row, -1 none
    QTest::addColumn<int>("violetEdge");
    QTest::addColumn<QRgb>("centre"); // colour of the bottom-right pixel
    QTest::newRow("A 100 pm over B 50 pm") << 1 << 2 << 161 << 211 << Violet;
    QTest::newRow("A 50 pm over B 100 pm") << 2 << 1 << 211 << 161 << Yellow;
    // With different radii the smaller disc lies on top, whichever list it comes from. Elements 1
    // and 3 both have 100 pm, and then A's disc hides B's completely.
    QTest::newRow("equal radii show A only") << 1 << 3 << 161 << -1 << Yellow;
    QTest::newRow("A alone") << 1 << 0 << 161 << -1 << Yellow;
    QTest::newRow("B alone") << 0 << 2 << -1 << 211 << Violet;
    QTest::newRow("unknown radius draws no disc") << 4 << 2 << -1 << 211 << Violet;
}

void TestRadiusPane::discOrder()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, yellowEdge);
    QFETCH(int, violetEdge);
    QFETCH(QRgb, centre);
    // Locals are destroyed in reverse order, so the reporter and the folder, declared first,
    // outlast the window. An error recorded along the way fails the test in its last line.
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture, radiusLines());
    MainWindow window(fixture.programFolder());
    RadiusPane *pane = window.radiusPane();
    if (a > 0) {
        choose(pane->findChild<QListWidget *>("lbAtomicRadiusA"), a - 1);
        Q_EMIT pane->findChild<ListBox *>("lbAtomicRadiusA")->Click();
    }
    if (b > 0) {
        choose(pane->findChild<QListWidget *>("lbAtomicRadiusB"), b - 1);
        Q_EMIT pane->findChild<ListBox *>("lbAtomicRadiusB")->Click();
    }
    const QImage picture = pane->findChild<ImageCanvas *>("iAtomicRadius")->canvas();
    QCOMPARE(picture.size(), QSize(262, 262));
    QCOMPARE(picture.pixel(RadiusDiscCentre, RadiusDiscCentre), centre);
    // The bottom row runs through the centre of both discs, so the first match from the left lies
    // one radius away from pixel 261. -1 tells that the colour is missing from this row.
    auto leftmost = [&picture](QRgb colour) {
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, RadiusDiscCentre) == colour)
                return x;
        return -1;
    };
    QCOMPARE(leftmost(Yellow), yellowEdge);
    QCOMPARE(leftmost(Violet), violetEdge);
    if (violetEdge < 0)
        QCOMPARE(countColour(picture, Violet), 0);
    QCOMPARE(picture.pixel(0, 0), White);
    // A label's tag holds its element number, 0 while nothing is chosen. It is set even when the
    // radius is unknown, as for element 4.
    QCOMPARE(Tag(pane->findChild<QLabel *>("lAtomicRadiusA")), a);
    QCOMPARE(Tag(pane->findChild<QLabel *>("lAtomicRadiusB")), b);
    QVERIFY(reporter.errors.isEmpty());
}

void TestRadiusPane::clicksInTheLists()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture, radiusLines());
    MainWindow window(fixture.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showPage(3);
    RadiusPane *pane = window.radiusPane();
    QCOMPARE(pane->findChild<QLabel *>("lAtomicRadiusA")->text(), QStringLiteral("..."));
    QCOMPARE(pane->findChild<QComboBox *>("cbAtomicRadiusType")->currentIndex(), 0);
    QCOMPARE(pane->findChild<QComboBox *>("cbAtomicRadiusType")->count(), 4);
    QCOMPARE(pane->findChild<QComboBox *>("cbAtomicRadiusType")->itemText(3), QStringLiteral("Van De Waals"));

    QListWidget *list = pane->findChild<QListWidget *>("lbAtomicRadiusA");
    // visualItemRect is relative to the viewport, so the click goes there and not to the list
    // itself. Item 2 is the third row, element 3.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QCOMPARE(pane->findChild<QLabel *>("lAtomicRadiusA")->text(), QStringLiteral("Lithium (100 pm)"));
    QCOMPARE(Tag(pane->findChild<QLabel *>("lAtomicRadiusA")), 3);
    // The keyboard moves the choice too.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(pane->findChild<QLabel *>("lAtomicRadiusA")->text(), QStringLiteral("Beryllium (unknown)"));
    QCOMPARE(Tag(pane->findChild<QLabel *>("lAtomicRadiusA")), 4);

    list = pane->findChild<QListWidget *>("lbAtomicRadiusB");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(pane->findChild<QLabel *>("lAtomicRadiusB")->text(), QStringLiteral("Helium (50 pm)"));
    QCOMPARE(pane->findChild<ImageCanvas *>("iAtomicRadius")->canvas().pixel(211, 261), Violet);
    QVERIFY(reporter.errors.isEmpty());
}

void TestRadiusPane::kindSwitchToUnknown()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture, radiusLines());
    MainWindow window(fixture.programFolder());
    RadiusPane *pane = window.radiusPane();
    choose(pane->findChild<QListWidget *>("lbAtomicRadiusA"), 0);
    Q_EMIT pane->findChild<ListBox *>("lbAtomicRadiusA")->Click();
    choose(pane->findChild<QListWidget *>("lbAtomicRadiusB"), 2);
    Q_EMIT pane->findChild<ListBox *>("lbAtomicRadiusB")->Click();

    // setCurrentIndex does not emit activated, which Qt sends only for a choice made by the user,
    // so the test emits it by hand.
    pane->findChild<QComboBox *>("cbAtomicRadiusType")->setCurrentIndex(3);
    Q_EMIT pane->findChild<QComboBox *>("cbAtomicRadiusType")->activated(3);
    QCOMPARE(pane->findChild<QLabel *>("lAtomicRadiusA")->text(), QStringLiteral("Hydrogen (unknown)"));
    QCOMPARE(pane->findChild<QLabel *>("lAtomicRadiusB")->text(), QStringLiteral("Lithium (80 pm)"));
    const QImage picture = pane->findChild<ImageCanvas *>("iAtomicRadius")->canvas();
    // Hydrogen's radius of this kind is 0, so the yellow disc of the first kind must be gone.
    // Lithium's disc ends at 261 - 80 = 181, and pixel 180 is white.
    QCOMPARE(countColour(picture, Yellow), 0);
    QCOMPARE(picture.pixel(RadiusDiscCentre - 80, RadiusDiscCentre), Violet);
    QCOMPARE(picture.pixel(RadiusDiscCentre - 81, RadiusDiscCentre), White);
    QVERIFY(reporter.errors.isEmpty());
}

void TestRadiusPane::kindSwitchWithoutSelection()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture, radiusLines());
    MainWindow window(fixture.programFolder());
    RadiusPane *pane = window.radiusPane();

    // Only B chosen: the kind switch relabels B and leaves A unchosen.
    choose(pane->findChild<QListWidget *>("lbAtomicRadiusB"), 1);
    Q_EMIT pane->findChild<ListBox *>("lbAtomicRadiusB")->Click();
    pane->findChild<QComboBox *>("cbAtomicRadiusType")->setCurrentIndex(3);
    // The signal carries 0 while the box stands at 3. Helium must read 120 pm, its value for index
    // 3, and not 50 pm, so the pane has to go by the box's current index and not by the argument.
    Q_EMIT pane->findChild<QComboBox *>("cbAtomicRadiusType")->activated(0);
    QCOMPARE(pane->findChild<QLabel *>("lAtomicRadiusA")->text(), QStringLiteral("..."));
    QCOMPARE(Tag(pane->findChild<QLabel *>("lAtomicRadiusA")), 0);
    QCOMPARE(pane->findChild<QLabel *>("lAtomicRadiusB")->text(), QStringLiteral("Helium (120 pm)"));
    QCOMPARE(pane->findChild<ImageCanvas *>("iAtomicRadius")->canvas().pixel(RadiusDiscCentre - 120, RadiusDiscCentre),
             Violet);

    // After a language load neither list has a selected item, but the pair stays chosen: the kind
    // switch relabels and redraws it.
    window.chooseLanguage(0);
    // With no row selected, the lists cannot tell which element to relabel. The tag of 2 checked
    // below shows that the choice outlives the selection.
    QCOMPARE(selectedIndex(pane->findChild<QListWidget *>("lbAtomicRadiusB")), -1);
    pane->findChild<QComboBox *>("cbAtomicRadiusType")->setCurrentIndex(0);
    Q_EMIT pane->findChild<QComboBox *>("cbAtomicRadiusType")->activated(0);
    QCOMPARE(pane->findChild<QLabel *>("lAtomicRadiusA")->text(), QStringLiteral("..."));
    QCOMPARE(pane->findChild<QLabel *>("lAtomicRadiusB")->text(), QStringLiteral("Helium (50 pm)"));
    QCOMPARE(Tag(pane->findChild<QLabel *>("lAtomicRadiusB")), 2);
    const QImage picture = pane->findChild<ImageCanvas *>("iAtomicRadius")->canvas();
    QCOMPARE(picture.pixel(RadiusDiscCentre - 50, RadiusDiscCentre), Violet);
    QCOMPARE(picture.pixel(RadiusDiscCentre - 51, RadiusDiscCentre), White);
    QVERIFY(reporter.errors.isEmpty());
}

void TestRadiusPane::languageChangeKeepsThePair()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture, radiusLines());
    QByteArray germanNames = "Wasserstoff:Helium:Lithium:Beryllium:";
    for (int z = 5; z <= 118; ++z)
        germanNames += "Element" + QByteArray::number(z) + ':';
    fixture.write("data\\language\\language_de.txt", germanNames);
    MainWindow window(fixture.programFolder());
    RadiusPane *pane = window.radiusPane();
    auto *labelA = pane->findChild<QLabel *>("lAtomicRadiusA");
    auto *labelB = pane->findChild<QLabel *>("lAtomicRadiusB");
    auto *kinds = pane->findChild<QComboBox *>("cbAtomicRadiusType");
    pane->compareRadii(1, 4);
    QCOMPARE(labelB->text(), QStringLiteral("Beryllium (unknown)"));

    window.chooseLanguage(3);
    // Looked up after the switch, because translate answers in the language installed at that
    // moment. The check that follows makes sure a translation is loaded; otherwise English would
    // be compared with English and pass.
    const QString unknown = QCoreApplication::translate("RadiusPane", "unknown");
    QVERIFY(unknown != QStringLiteral("unknown"));
    QCOMPARE(labelA->text(), QStringLiteral("Wasserstoff (100 pm)"));
    QCOMPARE(labelB->text(), QStringLiteral("Beryllium (") + unknown + u')');
    QCOMPARE(kinds->itemText(3), QCoreApplication::translate("RadiusPane", "Van De Waals"));

    // Another kind redraws the same pair: van der Waals radii 0 and 0, Bohr radii 53 and 112.
    kinds->setCurrentIndex(1);
    Q_EMIT kinds->activated(1);
    QCOMPARE(labelA->text(), QStringLiteral("Wasserstoff (53 pm)"));
    QCOMPARE(labelB->text(), QStringLiteral("Beryllium (112 pm)"));
    const QImage picture = pane->findChild<ImageCanvas *>("iAtomicRadius")->canvas();
    // B's larger disc lies under A's: yellow ends at 261 - 53 = 208, and the next pixel, 207,
    // shows the violet beneath it.
    QCOMPARE(picture.pixel(RadiusDiscCentre - 112, RadiusDiscCentre), Violet);
    QCOMPARE(picture.pixel(RadiusDiscCentre - 53, RadiusDiscCentre), Yellow);
    QCOMPARE(picture.pixel(RadiusDiscCentre - 54, RadiusDiscCentre), Violet);
    window.chooseLanguage(0);
    QCOMPARE(labelA->text(), QStringLiteral("Hydrogen (53 pm)"));
    QVERIFY(reporter.errors.isEmpty());
}

void TestRadiusPane::labelClickOpensPage()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture, radiusLines());
    fixture.write("data\\elements\\3.htm", "<html><body>Lithium</body></html>");
    MainWindow window(fixture.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showPage(3);
    RadiusPane *pane = window.radiusPane();
    const QString start = controlByName<HtmlView>(window, "wbMain")->currentLocation();

    // No element yet: nothing happens.
    QTest::mouseClick(pane->findChild<QLabel *>("lAtomicRadiusA"), Qt::LeftButton);
    QTest::mouseClick(pane->findChild<QLabel *>("lAtomicRadiusB"), Qt::LeftButton);
    QCOMPARE(controlByName<HtmlView>(window, "wbMain")->currentLocation(), start);

    choose(pane->findChild<QListWidget *>("lbAtomicRadiusB"), 2);
    Q_EMIT pane->findChild<ListBox *>("lbAtomicRadiusB")->Click();
    // Kept for comparison: the click on the label opens the element's page but must leave text and
    // picture as they are.
    const QImage before = pane->findChild<ImageCanvas *>("iAtomicRadius")->canvas();
    QTest::mouseClick(pane->findChild<QLabel *>("lAtomicRadiusB"), Qt::LeftButton);
    QCOMPARE(controlByName<HtmlView>(window, "wbMain")->currentLocation(),
             fixture.programFolder() + QStringLiteral("data\\elements\\3.htm"));
    QCOMPARE(pane->findChild<QLabel *>("lAtomicRadiusB")->text(), QStringLiteral("Lithium (100 pm)"));
    QCOMPARE(pane->findChild<ImageCanvas *>("iAtomicRadius")->canvas(), before);
    QVERIFY(reporter.errors.isEmpty());
}

void TestRadiusPane::textsFitInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    for (int language = 0; language <= 8; ++language)
        QTest::addRow("language %d", language) << language;
}

// In every language each kind of radius fits the list's box, and each element's line, with its
// radius of every kind or the word for an unknown one, fits its label beside the picture.
void TestRadiusPane::textsFitInEveryLanguage()
{
    QFETCH(int, language);
    RecordingReporter reporter;
    FixtureFolder shipped;
    shipped.copyShippedData();
    MainWindow window(shipped.programFolder());
    window.chooseLanguage(language);
    RadiusPane *pane = window.radiusPane();
    auto *kinds = pane->findChild<QComboBox *>("cbAtomicRadiusType");
    QStyleOptionComboBox option;
    // The option hands the box's size, font and state to the style, which answers with the room
    // that is left for the text beside the arrow.
    option.initFrom(kinds);
    const QRect field =
        kinds->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, kinds);
    for (int kind = 0; kind < kinds->count(); ++kind)
        QVERIFY2(kinds->fontMetrics().horizontalAdvance(kinds->itemText(kind)) <= field.width(),
                 qPrintable(kinds->itemText(kind)));

    const QList<QLabel *> labels{pane->findChild<QLabel *>("lAtomicRadiusA"),
                                 pane->findChild<QLabel *>("lAtomicRadiusB")};
    for (int kind = 0; kind < kinds->count(); ++kind) {
        kinds->setCurrentIndex(kind);
        Q_EMIT kinds->activated(kind);
        for (int z = 1; z <= 118; ++z) {
            // The same element on both sides puts the same line into both labels, so one call
            // serves to measure A and B.
            pane->compareRadii(z, z);
            for (QLabel *label : labels) {
                // With flags of 0 a line break counts as one, so the size covers the widest line
                // and the height of all lines.
                const QSize needed = label->fontMetrics().size(0, label->text());
                QVERIFY2(needed.width() <= label->contentsRect().width(), qPrintable(label->text()));
                QVERIFY2(needed.height() <= label->contentsRect().height(), qPrintable(label->text()));
                // Nor does it reach past the pane's design width.
                QVERIFY(label->mapTo(pane, label->rect().topLeft()).x() + needed.width() < 407);
            }
        }
    }
    QVERIFY(reporter.errors.isEmpty());
}

QTEST_MAIN(TestRadiusPane)
#include "tst_radiuspane.moc"
