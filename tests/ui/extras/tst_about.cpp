/*
 * Exercises the about window with Qt Test, from its fixed layout and its links to its animated
 * cube, its modal showing and its translated texts. Child controls are looked up by object name,
 * so renaming one breaks the tests. Clicked links end in a recorder registered as URL handler,
 * which keeps them away from the real desktop. The animation is followed either by letting the
 * event loop tick the timer or by stopping the timer and stepping by hand beside a second cube. A
 * modal showing blocks its caller, so those tests schedule their checks and the closing input
 * beforehand.
 */
#include "app/mainwindow.h"
#include "core/base/utility.h"
#include "core/language/interfacetranslator.h"
#include "support/testsupport.h"
#include "ui/extras/about.h"
#include "ui/extras/hyperlinklabel.h"
#include "ui/widgets/controlbyname.h"
#include "ui/widgets/shapewidget.h"

#include "elementfacts.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

// Collects the URLs that would have gone to the desktop. QDesktopServices calls the handler by its
// method name, so open has to stay a slot that takes a QUrl.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QStringList urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url.toString()); }
};

class TestAbout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void windowLayout();
    void links_data();
    void links();
    void clickingALinkOpensItAndKeepsTheWindow();
    void frameIsComposedAndCopied();
    void timerRunsOnlyWhileShown();
    void showingsContinueTheTurn();
    void okAndEscapeEndTheModalShowing_data();
    void okAndEscapeEndTheModalShowing();
    void aboutButtonShowsTheWindowModally();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
};

// Lets the test data tables carry the enum: addColumn and QFETCH need a known metatype, and the
// declaration has to come before their first use.
Q_DECLARE_METATYPE(TURLType)

void TestAbout::initTestCase()
{
    isolateUserConfig();
}

// Qt Test runs this after each test function and each data row, also after a failed one, so a
// language switched on by textsFollowTheLanguage() cannot leak into the tests that compare the
// original texts.
void TestAbout::cleanup()
{
    InterfaceTranslator::use(QStringLiteral("uk"));
}

void TestAbout::windowLayout()
{
    AboutWindow about;
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.size(), QSize(600, 330));
    QVERIFY(about.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(about.findChild<QLabel *>("Image1")->geometry(), QRect(0, 0, 600, 153));
    // The shape starts on the last row of the picture above it: Image1 covers rows 0 to 152, and
    // the shape covers 152 to 328 of the window's 330 rows.
    QCOMPARE(about.findChild<ShapeWidget *>("Shape1")->geometry(), QRect(0, 152, 600, 177));
    QCOMPARE(about.findChild<QWidget *>("pbAbout")->geometry(), QRect(8, 160, 130, 130));
    QCOMPARE(about.findChild<QLabel *>("Label3")->pos(), QPoint(144, 160));
    QCOMPARE(about.findChild<QLabel *>("lDate")->text(), Utility::VersionDate);
    QCOMPARE(about.findChild<QLabel *>("lDate")->pos(), QPoint(152, 232));
    QCOMPARE(about.findChild<QLabel *>("lVersion")->text(), Utility::VersionText);
    QCOMPARE(about.findChild<QLabel *>("lVersion")->pos(), QPoint(152, 248));
    QCOMPARE(about.findChild<QLabel *>("Image2")->geometry(), QRect(56, 304, 80, 15));
    QCOMPARE(about.findChild<QLabel *>("Label4")->text(),
             QStringLiteral("Distributed as part of the Roamsuite project"));
    QCOMPARE(about.findChild<QLabel *>("Label2")->text(), QStringLiteral("email:"));
    QCOMPARE(about.findChild<QLabel *>("Label1")->text(), QStringLiteral("web:"));
    QCOMPARE(about.findChild<QToolButton *>("SpeedButton1")->text(), QStringLiteral("&ok"));
    QCOMPARE(about.findChild<QToolButton *>("SpeedButton1")->geometry(), QRect(512, 296, 81, 25));
    // The interval is in milliseconds, so the cube is due to turn about 50 times a second.
    QCOMPARE(about.findChild<QTimer *>("Timer1")->interval(), 20);
    QVERIFY(!about.findChild<QTimer *>("Timer1")->isActive());
    QCOMPARE(about.frame().size(), QSize(130, 130));
    QCOMPARE(about.frame().format(), QImage::Format_RGB888);

    // Every text fits inside the window, and the distribution link keeps clear of the button.
    for (QWidget *w : about.findChildren<QWidget *>())
        QVERIFY2(about.rect().contains(w->geometry()), qPrintable(w->objectName()));
    // QRect::right() is x + width - 1, the last column still inside, so a strict comparison with
    // the neighbour's x means that the two share no pixel column.
    QVERIFY(about.findChild<HyperlinkLabel *>("ASLink3")->geometry().right() <
            about.findChild<QToolButton *>("SpeedButton1")->x());
    QVERIFY(about.findChild<QLabel *>("Label4")->geometry().right() <
            about.findChild<HyperlinkLabel *>("ASLink3")->x());
}

void TestAbout::links_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<TURLType>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("font");
    QTest::addColumn<QColor>("link");
    QTest::newRow("mail") << "ASLink2" << QPoint(400, 184) << TURLType::utMailto << QStringLiteral(PT_ABOUT_MAIL_LINK)
                          << QColor(Qt::black) << QColor(255, 0, 0);
    QTest::newRow("web") << "ASLink1" << QPoint(400, 200) << TURLType::utHttp << QStringLiteral(PT_ABOUT_WEB_LINK)
                         << QColor(Qt::black) << QColor(0, 0, 255);
    // Font and link colour are equal here, so this link keeps its colour under the mouse, where
    // the other two change from black.
    QTest::newRow("distribution") << "ASLink3" << QPoint(367, 303) << TURLType::utHttp
                                  << QStringLiteral(PT_ABOUT_DISTRIBUTION_LINK) << QColor(128, 0, 128)
                                  << QColor(128, 0, 128);
}

void TestAbout::links()
{
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(TURLType, type);
    QFETCH(QString, caption);
    AboutWindow about;
    auto *link = about.findChild<HyperlinkLabel *>(name);
    QVERIFY(link);
    QCOMPARE(link->pos(), position);
    QCOMPARE(link->URLType(), type);
    QCOMPARE(link->Caption(), caption);
    // QTEST fetches the expected value from the named data column itself, which is why the two
    // colours have no QFETCH above.
    QTEST(link->FontColor(), "font");
    QTEST(link->LinkColor(), "link");
    QCOMPARE(link->ShadowColor(), QColor(218, 218, 218));
    QVERIFY(link->Transparent());
    QVERIFY(!caption.isEmpty());
}

void TestAbout::clickingALinkOpensItAndKeepsTheWindow()
{
    UrlRecorder recorder;
    // From here QDesktopServices::openUrl() calls the recorder for these schemes instead of
    // starting a browser or a mail program.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
    AboutWindow about;
    about.show();
    QTest::mouseClick(about.findChild<HyperlinkLabel *>("ASLink1"), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(about.findChild<HyperlinkLabel *>("ASLink2"), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(about.findChild<HyperlinkLabel *>("ASLink3"), Qt::LeftButton, {}, QPoint(3, 3));
    // The list has to match in click order, not just in content. The expected strings are joined
    // by the preprocessor, which works only while the PT_ABOUT macros are plain string literals.
    QCOMPARE(recorder.urls,
             (QStringList{QStringLiteral("http://" PT_ABOUT_WEB_LINK), QStringLiteral("mailto:" PT_ABOUT_MAIL_LINK),
                          QStringLiteral("http://" PT_ABOUT_DISTRIBUTION_LINK)}));
    QVERIFY(about.isVisible());
    // Handlers are global to the process, while the recorder lives only in this function.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void TestAbout::frameIsComposedAndCopied()
{
    AboutWindow about;
    about.show();
    // One frame is composed by hand. No event loop runs between here and the grab below, so the
    // running timer cannot slip in another frame and make the two images differ.
    about.drawNextFrame();
    QCOMPARE(about.cube().VertexScreenPoints[1], QPoint(12, 16));
    const QImage frame = about.frame();
    // The ball of vertex 1 shows at its screen point; the rest of the frame is white.
    QVERIFY(frame.pixelColor(12 + 8, 16 + 8) != QColor(Qt::white));
    // The last pixel of the 130 by 130 frame, far from the ball sampled above at (20, 24).
    QCOMPARE(frame.pixelColor(129, 129), QColor(Qt::white));
    // The paint box shows exactly the composed frame.
    const QImage shown = about.findChild<QWidget *>("pbAbout")->grab().toImage().convertToFormat(QImage::Format_RGB888);
    QCOMPARE(shown, frame);
}

void TestAbout::timerRunsOnlyWhileShown()
{
    AboutWindow about;
    QVERIFY(!about.findChild<QTimer *>("Timer1")->isActive());
    about.show();
    QVERIFY(about.findChild<QTimer *>("Timer1")->isActive());
    // Ticks arrive through the event loop and turn the cube.
    const double before = about.cube().CubeVertices[1].x;
    // The macro keeps processing events until the cube has moved or its time limit is over, so the
    // test does not depend on the exact moment of the first tick.
    QTRY_VERIFY(about.cube().CubeVertices[1].x != before);
    about.close();
    QVERIFY(!about.findChild<QTimer *>("Timer1")->isActive());
}

void TestAbout::showingsContinueTheTurn()
{
    AboutWindow about;
    // A reference cube that never meets the window. It is stepped once for each drawNextFrame(),
    // so both have to hold the same state after 3 + 1 steps, provided that no timer tick turns the
    // window's cube in between.
    CubeAnimation expected;
    about.show();
    about.findChild<QTimer *>("Timer1")->stop(); // step by hand from here
    for (int i = 0; i < 3; ++i) {
        about.drawNextFrame();
        expected.step();
    }
    about.close();
    about.show();
    // Showing the window started the timer again, so it has to be stopped a second time.
    about.findChild<QTimer *>("Timer1")->stop();
    // The second showing starts where the first stopped.
    QCOMPARE(about.cube().CubeVertices[1].x, expected.CubeVertices[1].x);
    about.drawNextFrame();
    expected.step();
    // The corners are numbered from 1 to 8; index 0 is not compared.
    for (int k = 1; k <= 8; ++k) {
        QCOMPARE(about.cube().CubeVertices[k].z, expected.CubeVertices[k].z);
        QCOMPARE(about.cube().VertexScreenPoints[k], expected.VertexScreenPoints[k]);
    }
}

void TestAbout::okAndEscapeEndTheModalShowing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("ok button") << false;
    QTest::newRow("escape key") << true;
}

void TestAbout::okAndEscapeEndTheModalShowing()
{
    QFETCH(bool, escape);
    QWidget owner;
    // Declared after its owner so that it is destroyed first and leaves the owner's child list; in
    // the opposite order the owner would try to delete an object on the stack.
    AboutWindow about(&owner);
    bool wasModal = false;
    bool timerRan = false;
    // The zero timer can fire only once exec() below runs its event loop, that is, while the
    // window is up. The lambda stores its findings in flags, because a failing QVERIFY inside it
    // would leave only the lambda. It also has to close the window, or exec() would not return.
    QTimer::singleShot(0, &about, [&] {
        wasModal = about.isModal() && about.isVisible();
        timerRan = about.findChild<QTimer *>("Timer1")->isActive();
        if (escape)
            QTest::keyClick(&about, Qt::Key_Escape);
        else
            QTest::mouseClick(about.findChild<QToolButton *>("SpeedButton1"), Qt::LeftButton);
    });
    about.exec();
    QVERIFY(wasModal);
    QVERIFY(timerRan);
    QVERIFY(!about.isVisible());
    QVERIFY(!about.findChild<QTimer *>("Timer1")->isActive());
}

void TestAbout::aboutButtonShowsTheWindowModally()
{
    RecordingReporter reporter; // the empty program folder fails the set-up; the button still works
    FixtureFolder fixture;
    MainWindow window(fixture.programFolder());
    AboutWindow about(&window);
    window.setAboutWindow(&about);
    window.show();
    bool shownModally = false;
    // The click on the main window's button returns only after the modal window has closed, so the
    // poll has to be running before it. Each tick is ignored until the about window itself is the
    // active modal widget; then the poll stops, notes the state and presses the button that ends
    // the showing.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (QApplication::activeModalWidget() != &about)
            return;
        poll.stop();
        shownModally = about.isVisible() && about.findChild<QTimer *>("Timer1")->isActive();
        QTest::mouseClick(about.findChild<QToolButton *>("SpeedButton1"), Qt::LeftButton);
    });
    poll.start();
    QTest::mouseClick(controlByName<QPushButton>(window, "bAbout"), Qt::LeftButton);
    QVERIFY(shownModally);
    QVERIFY(!about.isVisible());
}

QTEST_MAIN(TestAbout)
void TestAbout::textsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    // One row per translated language, with the language code as row name and value; untranslated
    // languages are left out because their texts could not differ from the English ones.
    for (int n = 0; n < ElementFacts::LanguageCount; ++n) {
        if (ElementFacts::LanguageIsTranslated[n])
            QTest::newRow(ElementFacts::LanguageCodes[n]) << QString::fromLatin1(ElementFacts::LanguageCodes[n]);
    }
}

// The window changes language as it stands: each text is whole, readable and clear of the link
// or edge to its right; English comes back where it was.
void TestAbout::textsFollowTheLanguage()
{
    QFETCH(QString, language);
    AboutWindow about;
    const char *const labels[] = {"Label1", "Label2", "Label3", "Label4"};
    // Flattens the visible state into one list: title at 0, button text at 1, then text, x and
    // font pixel size for each label. Label1 thus starts at 2, Label2 at 5, Label3 at 8 and Label4
    // at 11, the indexes used below. Adding a label or a field shifts them.
    const auto texts = [&] {
        QStringList all{about.windowTitle(), about.findChild<QToolButton *>("SpeedButton1")->text()};
        for (const char *name : labels) {
            const QLabel *l = about.findChild<QLabel *>(name);
            all << l->text() << QString::number(l->x()) << QString::number(l->font().pixelSize());
        }
        return all;
    };
    const QStringList english = texts();

    QVERIFY(InterfaceTranslator::use(language));
    // Delivers the waiting LanguageChange events to all objects at once, since no event loop runs
    // here; without it the window could still show the old texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QVERIFY(about.windowTitle() != english.at(0));
    QVERIFY(about.findChild<QLabel *>("Label3")->text() != english.at(8));
    QVERIFY(about.findChild<QLabel *>("Label4")->text() != english.at(11));
    const auto x = [&](const char *name) {
        return about.findChild<QWidget *>(name)->x();
    };
    // The first column that each label must not reach: the x of the link beside it, or the
    // window's width for Label3, which has no link to its right.
    const std::pair<const char *, int> room[] = {
        {"Label1", x("ASLink1")}, {"Label2", x("ASLink2")}, {"Label3", about.width()}, {"Label4", x("ASLink3")}};
    for (const auto &[name, right] : room) {
        const QLabel *l = about.findChild<QLabel *>(name);
        // A translation may shrink a label's font to make it fit, but not below 9 pixels.
        QVERIFY2(l->font().pixelSize() >= 9, qPrintable(l->text()));
        QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
        QVERIFY2(l->geometry().right() < right, qPrintable(l->text()));
    }
    auto *ok = about.findChild<QToolButton *>("SpeedButton1");
    // The ampersand marks the accelerator and is not drawn, so it is taken out before measuring.
    // At least 8 pixels of the button's width stay free: at 81 wide, the text may take 73.
    QVERIFY(QFontMetrics(ok->font()).horizontalAdvance(QString(ok->text()).remove(u'&')) <= ok->width() - 8);

    QVERIFY(InterfaceTranslator::use(QStringLiteral("uk")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Positions and font sizes are in the list too, so a label that was moved or shrunk for the
    // translation has to come back exactly.
    QCOMPARE(texts(), english);
}

#include "tst_about.moc"
