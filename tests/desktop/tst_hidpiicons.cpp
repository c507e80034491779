#include "app/mainwindow.h"
#include "core/assets/iconset.h"
#include "support/testsupport.h"
#include "ui/widgets/controlbyname.h"

#include <QTabWidget>
#include <QTest>

// On a screen with device pixel ratio 2 the icons must come from pictures drawn at twice the
// size, not from the small ones blown up.
class TestHiDpiIcons : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { isolateUserConfig(); }
    void iconSetPicksTheSizeDrawn();
    void mainWindowIconsHoldLargePictures();
};

namespace {

// A picture whose top-left pixel tells the size it was drawn at.
QImage marked(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(size, 0, 0));
    return image;
}

} // namespace

void TestHiDpiIcons::iconSetPicksTheSizeDrawn()
{
    const QIcon icon = scaledIconSet(marked, 32);
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{32, 32}, {64, 64}}));
    const QImage normal = icon.pixmap(QSize(32, 32), 1.0).toImage();
    const QImage doubled = icon.pixmap(QSize(32, 32), 2.0).toImage();
    QCOMPARE(normal.size(), QSize(32, 32));
    QCOMPARE(qRed(normal.pixel(0, 0)), 32);
    QCOMPARE(doubled.size(), QSize(64, 64));
    QCOMPARE(qRed(doubled.pixel(0, 0)), 64);
}

void TestHiDpiIcons::mainWindowIconsHoldLargePictures()
{
    RecordingReporter reporter; // the empty fixture stops the set-up early; the frame is built
    FixtureFolder fixture;
    MainWindow window(fixture.programFolder());
    for (int i = 0; i < controlByName<QTabWidget>(window, "pcMain")->count(); ++i)
        QVERIFY2(controlByName<QTabWidget>(window, "pcMain")->tabIcon(i).availableSizes().contains(QSize(64, 64)),
                 qPrintable(QString::number(i)));
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    for (const int size : {16, 32, 48, 64, 128})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
}

QTEST_MAIN(TestHiDpiIcons)
#include "tst_hidpiicons.moc"
