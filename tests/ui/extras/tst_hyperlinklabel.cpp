/*
 * Tests the hyperlink label on its own: opening URLs, fitting its size to the caption, painting
 * text and shadow, hover colour, and passing the focus to another control by accelerator. One
 * recorder takes over the URL schemes for the whole run and is emptied before each test, so no
 * click reaches the real desktop. Sizes are checked against an independent measurement with the
 * label's own font. Painting is checked by grabbing the label and finding the bounding box of the
 * pixels near a given colour. The keyboard tests first wait for an active window, because focus
 * and shortcuts depend on it.
 */
#include "ui/extras/hyperlinklabel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

// Both enums travel through test data tables, and addColumn and QFETCH accept only types known to
// the metatype system.
Q_DECLARE_METATYPE(TURLType)
Q_DECLARE_METATYPE(TShadowPosition)

// Takes the URLs the desktop would have opened.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QStringList urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url.toString()); }
};

class TestHyperlinkLabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void defaults();
    void clickOpensUrl_data();
    void clickOpensUrl();
    void nothingToOpen_data();
    void nothingToOpen();
    void autoSize_data();
    void autoSize();
    void rightAlignedAutoSizeKeepsRightEdge();
    void accelCharOffShowsAmpersand();
    void shadowPositions_data();
    void shadowPositions();
    void disabledLook();
    void hoverRestoresFontColour();
    void acceleratorFocusesControl_data();
    void acceleratorFocusesControl();
    void destroyedFocusControlIsForgotten();
    void acceleratorPassesOnWithoutFocusControl_data();
    void acceleratorPassesOnWithoutFocusControl();
    void focusMarkFollowsFocusControl();

private:
    // Shared by all tests: registered in initTestCase(), emptied in init() and released in
    // cleanupTestCase().
    UrlRecorder m_recorder;
};

namespace {

// The schemes routed to the recorder. A URL with a scheme that is not listed here would go to the
// real desktop during a test.
const char *const Schemes[] = {"file", "ftp", "gopher", "http", "https", "mailto", "news", "telnet", "wais"};

// Size that the label's text should need. With mnemonic set, a single & counts as an accelerator
// mark and takes no width; without it the & is measured as a character. The huge rectangle leaves
// the text unconstrained, and tabs are expanded.
QSize textSize(const QFont &font, const QString &text, bool mnemonic = true)
{
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | (mnemonic ? Qt::TextShowMnemonic : 0);
    return QFontMetrics(font).boundingRect(QRect(0, 0, 10000, 10000), flags, text).size();
}

// Bounding box of the pixels of image that pass test.
template <typename Test> QRect box(const QImage &image, Test test)
{
    // Starts as a null rectangle, which united() ignores, so the first hit sets the box. If no
    // pixel passes, the result stays null and isEmpty() tells the caller that the colour is
    // absent.
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y)))
                found = found.united(QRect(x, y, 1, 1));
    return found;
}

// Accepts a colour when each channel is less than 40 away from the target, which lets slightly
// blended glyph pixels count. (30, 30, 30) still passes as black, while pure red does not, as its
// red channel is 255 away. Colours used together in one test have to lie further apart than this.
bool isNearly(const QColor &c, const QColor &target)
{
    return std::abs(c.red() - target.red()) < 40 && std::abs(c.green() - target.green()) < 40 &&
           std::abs(c.blue() - target.blue()) < 40;
}

// A link with large, plain glyphs, drawn on a white parent.
struct PaintedLink
{
    QWidget parent;
    // Owned by parent, which deletes it as its child.
    HyperlinkLabel *link;
    PaintedLink()
    {
        parent.resize(200, 80);
        parent.setAutoFillBackground(true);
        QPalette p = parent.palette();
        p.setColor(QPalette::Window, Qt::white);
        parent.setPalette(p);
        link = new HyperlinkLabel(&parent);
        QFont font(QStringLiteral("DejaVu Sans"));
        // Thick strokes give many pixels of the full colour; in small text, edge blending could
        // leave none close enough for isNearly().
        font.setPixelSize(30);
        font.setBold(true);
        link->setFont(font);
        link->move(10, 10);
        link->setFontColor(Qt::black);
        link->setShadowColor(Qt::red);
        link->setCaption(QStringLiteral("IH"));
    }
    QImage grab() { return link->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

} // namespace

void TestHyperlinkLabel::initTestCase()
{
    for (const char *scheme : Schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_recorder, "open");
}

void TestHyperlinkLabel::cleanupTestCase()
{
    for (const char *scheme : Schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

// Runs before each test function and each data row, so a test can compare the whole list of URLs
// with just its own.
void TestHyperlinkLabel::init()
{
    m_recorder.urls.clear();
}

void TestHyperlinkLabel::defaults()
{
    HyperlinkLabel link;
    // Auto-size is on by default, yet a link whose caption was never set has this fixed size.
    QCOMPARE(link.size(), QSize(65, 17));
    QCOMPARE(link.Alignment(), TAlignment::taLeftJustify);
    QVERIFY(link.AutoSize());
    QCOMPARE(link.FocusControl(), nullptr);
    QCOMPARE(link.Layout(), TTextLayout::tlTop);
    QCOMPARE(link.ShadowSize(), 1);
    QCOMPARE(link.ShadowPos(), TShadowPosition::spLeftTop);
    QVERIFY(link.ShowAccelChar());
    QVERIFY(!link.ShowFocus());
    QVERIFY(link.Transparent());
    QVERIFY(!link.WordWrap());
    QCOMPARE(link.LinkColor(), QColor(Qt::blue));
    QVERIFY(link.URLEnabled());
    QVERIFY(link.URLTypeAdd());
    QCOMPARE(link.URLType(), TURLType::utMailto);
    QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
}

void TestHyperlinkLabel::clickOpensUrl_data()
{
    QTest::addColumn<TURLType>("type");
    QTest::addColumn<bool>("addPrefix");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("url");
    QTest::newRow("http with prefix") << TURLType::utHttp << true << QStringLiteral("www.example.org/ptmini")
                                      << QStringLiteral("http://www.example.org/ptmini");
    QTest::newRow("mail with prefix") << TURLType::utMailto << true << QStringLiteral("ptmini@example.org")
                                      << QStringLiteral("mailto:ptmini@example.org");
    // With the prefix off the type plays no part: the mail type still hands over the https caption
    // unchanged.
    QTest::newRow("caption alone") << TURLType::utMailto << false << QStringLiteral("https://example.org/a")
                                   << QStringLiteral("https://example.org/a");
    // The caption has 16 + 400 = 416 characters and the URL 423, so cutting it at a fixed buffer
    // length such as 255 would show.
    const QString longCaption = QStringLiteral("www.example.org/") + QString(400, u'p');
    QTest::newRow("long URL handed over whole")
        << TURLType::utHttp << true << longCaption << QStringLiteral("http://") + longCaption;
}

void TestHyperlinkLabel::clickOpensUrl()
{
    QFETCH(TURLType, type);
    QFETCH(bool, addPrefix);
    QFETCH(QString, caption);
    QFETCH(QString, url);
    QWidget window;
    window.resize(400, 100);
    auto *link = new HyperlinkLabel(&window);
    link->setURLType(type);
    link->setURLTypeAdd(addPrefix);
    link->setCaption(caption);
    // Set after the caption, because setting a caption refits the size while auto-size is on. The
    // click at (5, 5) lies inside this rectangle whatever the caption's length.
    link->setGeometry(0, 0, 100, 20);
    window.show();
    QSignalSpy clicks(link, &HyperlinkLabel::clicked);
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
    // The click is reported through the signal as well as opening the URL.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(m_recorder.urls, QStringList{url});
}

void TestHyperlinkLabel::nothingToOpen_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty caption") << QString() << true;
    // The caption is a usable address, so only the switch can be what stops it from opening.
    QTest::newRow("links off") << QStringLiteral("ptmini@example.org") << false;
}

void TestHyperlinkLabel::nothingToOpen()
{
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QWidget window;
    auto *link = new HyperlinkLabel(&window);
    link->setCaption(caption);
    link->setURLEnabled(enabled);
    window.show();
    QSignalSpy clicks(link, &HyperlinkLabel::clicked);
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
    // A click still counts as a click when there is nothing to open; only the opening is left out.
    QCOMPARE(clicks.count(), 1);
    // Calls the opening directly too and expects a false result. The recorder check after it
    // covers both this call and the click.
    QVERIFY(!link->OpenLink());
    QVERIFY(m_recorder.urls.isEmpty());
}

void TestHyperlinkLabel::autoSize_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("shadow");
    QTest::newRow("no shadow") << QStringLiteral("ptmini@example.org") << 0;
    QTest::newRow("shadow 1") << QStringLiteral("ptmini@example.org") << 1;
    QTest::newRow("shadow 4") << QStringLiteral("ptmini@example.org") << 4;
    QTest::newRow("tab expanded") << QStringLiteral("a\tb") << 1;
    QTest::newRow("empty caption is one line high") << QString() << 1;
    QTest::newRow("lone ampersand is one line high") << QStringLiteral("&") << 1;
}

void TestHyperlinkLabel::autoSize()
{
    QFETCH(QString, caption);
    QFETCH(int, shadow);
    HyperlinkLabel link;
    link.move(30, 40);
    link.setShadowSize(quint8(shadow));
    // Makes sure that the next call really changes the caption. In the empty row a fresh link
    // could otherwise take it for no change and keep its starting size.
    link.setCaption(QStringLiteral("x"));
    link.setCaption(caption);
    // An empty caption and a lone & have nothing to measure, so the expected size is that of the
    // caption with a space added, which gives the height of one line.
    const QString measured = caption.isEmpty() || caption == QLatin1String("&") ? caption + u' ' : caption;
    const QSize text = textSize(link.font(), measured);
    // The control is the text plus the shadow in both directions, plus 2 pixels in width only.
    // With shadow 4, a text of 120 by 15 gives 126 by 19. The position must not move.
    QCOMPARE(link.geometry(), QRect(30, 40, text.width() + shadow + 2, text.height() + shadow));
    // No row may come out higher than one line, whatever its caption.
    QCOMPARE(link.height() - shadow, QFontMetrics(link.font()).height());

    // Without auto-size the control keeps its size.
    link.setAutoSize(false);
    link.setCaption(caption + QStringLiteral(" and more"));
    // The longer caption leaves the size measured before auto-size was switched off.
    QCOMPARE(link.size(), QSize(text.width() + shadow + 2, text.height() + shadow));
}

void TestHyperlinkLabel::rightAlignedAutoSizeKeepsRightEdge()
{
    HyperlinkLabel link;
    link.setAlignment(TAlignment::taRightJustify);
    link.setGeometry(100, 10, 200, 17);
    link.setCaption(QStringLiteral("www.example.org"));
    // 100 + 200 - 1 = 299. The refit has to move the left edge instead: a new width of 120 would
    // put x at 180.
    QCOMPARE(link.geometry().right(), 299);
    link.setCaption(QStringLiteral("www.example.org/longer"));
    // A larger shadow widens the control as well, here by 2 pixels from the default of 1, and that
    // growth must also go to the left.
    link.setShadowSize(3);
    QCOMPARE(link.geometry().right(), 299);
}

void TestHyperlinkLabel::accelCharOffShowsAmpersand()
{
    HyperlinkLabel link;
    link.setCaption(QStringLiteral("R&D"));
    // The & is an accelerator mark here, so only R and D take up width. The 3 is the default
    // shadow of 1 plus the 2 extra pixels.
    QCOMPARE(link.width(), textSize(link.font(), QStringLiteral("RD"), false).width() + 3);
    link.setShowAccelChar(false);
    // A different caption in between makes the following call a real change, so the width is
    // measured anew with accelerators off.
    link.setCaption(QStringLiteral("R&&D"));
    link.setCaption(QStringLiteral("R&D"));
    QCOMPARE(link.width(), textSize(link.font(), QStringLiteral("R&D"), false).width() + 3);
}

// The position names the side on which the shadow lies, and the offset is how far the text then
// sits from the top left corner of text and shadow together. A shadow of 3 at the left top pushes
// the text to (3, 3); at the right bottom the text stays at (0, 0).
void TestHyperlinkLabel::shadowPositions_data()
{
    QTest::addColumn<TShadowPosition>("position");
    QTest::addColumn<QPoint>("textOffset");
    QTest::newRow("left top") << TShadowPosition::spLeftTop << QPoint(3, 3);
    QTest::newRow("left bottom") << TShadowPosition::spLeftBottom << QPoint(3, 0);
    QTest::newRow("right bottom") << TShadowPosition::spRightBottom << QPoint(0, 0);
    QTest::newRow("right top") << TShadowPosition::spRightTop << QPoint(0, 3);
}

void TestHyperlinkLabel::shadowPositions()
{
    QFETCH(TShadowPosition, position);
    QFETCH(QPoint, textOffset);
    PaintedLink painted;
    painted.link->setShadowSize(3);
    painted.link->setShadowPos(position);
    const QImage image = painted.grab();
    const QRect text = box(image, [](const QColor &c) { return isNearly(c, Qt::black); });
    const QRect shadow = box(image, [](const QColor &c) { return isNearly(c, Qt::red); });
    // The box around both colours. Text and shadow are the same glyphs shifted by 3 pixels each
    // way, so this box is 3 wider and 3 higher than the text alone, whichever corner the shadow is
    // on.
    const QRect all = text.united(shadow);
    QVERIFY(!text.isEmpty());
    QVERIFY(!shadow.isEmpty());
    QCOMPARE(text.topLeft() - all.topLeft(), textOffset);
    QCOMPARE(all.size() - text.size(), QSize(3, 3));
}

void TestHyperlinkLabel::disabledLook()
{
    PaintedLink painted;
    painted.link->setShadowSize(0);
    QPalette p = painted.link->palette();
    // Unmistakable colours for the two roles the disabled look draws with. The highlight is set in
    // the Active group only, so the green found later shows that the label reads that group even
    // while it is disabled.
    p.setColor(QPalette::Disabled, QPalette::WindowText, Qt::blue);
    p.setColor(QPalette::Active, QPalette::Light, Qt::green);
    painted.link->setPalette(p);
    // With no shadow only the 2 extra pixels of width remain.
    QCOMPARE(painted.link->width(), textSize(painted.link->font(), QStringLiteral("IH")).width() + 2);

    // Enabled without a shadow: black text only.
    QImage image = painted.grab();
    QVERIFY(box(image, [](const QColor &c) { return isNearly(c, Qt::green); }).isEmpty());

    // Disabled: grey text with a one-pixel highlight shadow below right.
    painted.link->setEnabled(false);
    image = painted.grab();
    const QRect text = box(image, [](const QColor &c) { return isNearly(c, Qt::blue); });
    const QRect shadow = box(image, [](const QColor &c) { return isNearly(c, Qt::green); });
    QVERIFY(!text.isEmpty());
    QVERIFY(!shadow.isEmpty());
    // The font colour was set to black, and a disabled link must not use it.
    QVERIFY(box(image, [](const QColor &c) { return isNearly(c, Qt::black); }).isEmpty());
    // The highlight is drawn one pixel right and down although the shadow size is 0.
    QCOMPARE(shadow.bottomRight() - text.bottomRight(), QPoint(1, 1));
}

void TestHyperlinkLabel::hoverRestoresFontColour()
{
    HyperlinkLabel link;
    link.setFontColor(Qt::darkGreen);
    link.setLinkColor(Qt::red);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent leave(QEvent::Leave);

    // The events are sent straight to the label, so neither a visible window nor the real mouse
    // pointer is involved.
    QApplication::sendEvent(&link, &enter);
    QCOMPARE(link.FontColor(), QColor(Qt::red));
    QApplication::sendEvent(&link, &leave);
    QCOMPARE(link.FontColor(), QColor(Qt::darkGreen));

    // The colour in force on the next entry is the one restored.
    link.setFontColor(Qt::magenta);
    // The label has to save its colour at each entry. If it had kept the dark green from the first
    // one, this leave would bring that back instead of magenta.
    QApplication::sendEvent(&link, &enter);
    QCOMPARE(link.FontColor(), QColor(Qt::red));
    QApplication::sendEvent(&link, &leave);
    QCOMPARE(link.FontColor(), QColor(Qt::magenta));
}

void TestHyperlinkLabel::acceleratorFocusesControl_data()
{
    QTest::addColumn<bool>("showAccelChar");
    QTest::addColumn<bool>("linkEnabled");
    QTest::addColumn<bool>("controlEnabled");
    QTest::addColumn<bool>("focused");
    // Only this row has all three conditions met; each row after it switches off exactly one, so a
    // failure points to its cause.
    QTest::newRow("accelerator") << true << true << true << true;
    QTest::newRow("accelerators off") << false << true << true << false;
    QTest::newRow("link disabled") << true << false << true << false;
    QTest::newRow("control cannot take focus") << true << true << false << false;
}

void TestHyperlinkLabel::acceleratorFocusesControl()
{
    QFETCH(bool, showAccelChar);
    QFETCH(bool, linkEnabled);
    QFETCH(bool, controlEnabled);
    QFETCH(bool, focused);
    QWidget window;
    window.resize(300, 100);
    auto *other = new QLineEdit(&window);
    other->setGeometry(0, 0, 100, 20);
    auto *target = new QLineEdit(&window);
    target->setGeometry(0, 40, 100, 20);
    auto *link = new HyperlinkLabel(&window);
    link->move(150, 0);
    link->setShowAccelChar(showAccelChar);
    link->setCaption(QStringLiteral("&Name"));
    link->setFocusControl(target);
    link->setEnabled(linkEnabled);
    target->setEnabled(controlEnabled);
    window.show();
    window.activateWindow();
    // Focus and shortcuts work only in the active window, and activation may come later than the
    // request.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A known starting point: if the target has the focus afterwards, the key must have put it
    // there.
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());

    // Alt+N matches the N that the & marks in the caption.
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(target->hasFocus(), focused);
}

void TestHyperlinkLabel::destroyedFocusControlIsForgotten()
{
    QWidget window;
    auto *other = new QLineEdit(&window);
    auto *target = new QLineEdit(&window);
    auto *link = new HyperlinkLabel(&window);
    link->setCaption(QStringLiteral("&Name"));
    link->setFocusControl(target);
    QCOMPARE(link->FocusControl(), target);
    // The link still refers to the target here. It has to notice the deletion itself and answer
    // with a null pointer, not a dangling one.
    delete target;
    QCOMPARE(link->FocusControl(), nullptr);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    // The key now has nowhere to send the focus, and the other field has to keep it.
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(other->hasFocus());
}

void TestHyperlinkLabel::acceleratorPassesOnWithoutFocusControl_data()
{
    // Three ways for a link to be without a focus control; each has to release the key.
    QTest::addColumn<QString>("focusControl");
    QTest::newRow("never set") << "none";
    QTest::newRow("cleared") << "cleared";
    QTest::newRow("destroyed") << "destroyed";
}

void TestHyperlinkLabel::acceleratorPassesOnWithoutFocusControl()
{
    // A link with nothing to focus leaves its key to the button that has the same letter.
    QFETCH(QString, focusControl);
    QWidget window;
    window.resize(300, 100);
    // Button and link both mark the letter N. If the link still claimed Alt+N, Qt would see an
    // ambiguous shortcut and the button would not be clicked.
    auto *button = new QPushButton(QStringLiteral("&Next"), &window);
    button->setGeometry(0, 0, 100, 25);
    auto *link = new HyperlinkLabel(&window);
    link->move(150, 0);
    link->setCaption(QStringLiteral("&Name"));
    if (focusControl != QLatin1String("none")) {
        auto *target = new QLineEdit(&window);
        link->setFocusControl(target);
        if (focusControl == QLatin1String("cleared"))
            link->setFocusControl(nullptr);
        else
            delete target;
    }
    QSignalSpy clicked(button, &QPushButton::clicked);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(clicked.size(), 1);
}

void TestHyperlinkLabel::focusMarkFollowsFocusControl()
{
    QWidget window;
    window.resize(300, 100);
    auto *other = new QLineEdit(&window);
    other->setGeometry(0, 0, 100, 20);
    auto *target = new QLineEdit(&window);
    target->setGeometry(0, 40, 100, 20);
    auto *link = new HyperlinkLabel(&window);
    link->move(150, 10);
    link->setCaption(QStringLiteral("&Name"));
    link->setFocusControl(target);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(!link->FocusControlFocused());
    // The reference picture, taken with the focus elsewhere; the later grabs are compared with it
    // pixel by pixel.
    const QImage unfocused = link->grab().toImage();

    target->setFocus();
    QTRY_VERIFY(link->FocusControlFocused());
    // Without ShowFocus nothing shows; with it a frame marks the caption.
    QCOMPARE(link->grab().toImage(), unfocused);
    link->setShowFocus(true);
    // The focus has not moved since the last grab, so the difference comes from the option alone.
    QVERIFY(link->grab().toImage() != unfocused);
    other->setFocus();
    QTRY_VERIFY(!link->FocusControlFocused());
    // ShowFocus is still on, so the frame has to go because the target lost the focus.
    QCOMPARE(link->grab().toImage(), unfocused);
}

QTEST_MAIN(TestHyperlinkLabel)
#include "tst_hyperlinklabel.moc"
