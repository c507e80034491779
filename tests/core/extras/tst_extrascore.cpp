/*
 * Checks the small helpers behind the extras: link addresses and shadow offsets, the reading and
 * comparing of version files, and the turning cube. The text helpers are plain functions run over
 * data rows. The cube tests work on a CubeAnimation, where step() moves the corners and brings
 * their screen points and draw order up to date, and drawCubeFrame then paints from that state.
 * Corners are numbered from 1 to 8 throughout, with entry 0 of the vertex array set apart for a
 * sentinel.
 */
#include "core/extras/aslinktypes.h"
#include "core/extras/cube.h"
#include "core/extras/versioncompare.h"

#include <QTest>

#include <algorithm>

// Makes the enum known to QVariant, which carries the values from addColumn and newRow to QFETCH.
Q_DECLARE_METATYPE(TURLType)
Q_DECLARE_METATYPE(TShadowPosition)

using DepthList = QList<double>;
using PlaceList = QList<int>;

class TestExtrasCore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void linkUrl_data();
    void linkUrl();
    void shadowOffsets_data();
    void shadowOffsets();
    void splitLines_data();
    void splitLines();
    void parseVersionFile_data();
    void parseVersionFile();
    void sameReleaseIsExact_data();
    void sameReleaseIsExact();
    void cubeStartValues();
    void cubeFirstTick();
    void cubeTurnsAddUp();
    void drawOrder_data();
    void drawOrder();
    void frameIsWhiteWithEveryBall();
};

void TestExtrasCore::linkUrl_data()
{
    QTest::addColumn<TURLType>("type");
    QTest::addColumn<bool>("addPrefix");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("url");

    const QString host = QStringLiteral("www.example.org/ptmini");
    QTest::newRow("file") << TURLType::utFile << true << QStringLiteral("/tmp/a.txt")
                          << QStringLiteral("file:///tmp/a.txt");
    QTest::newRow("ftp") << TURLType::utFtp << true << host << QStringLiteral("ftp://www.example.org/ptmini");
    QTest::newRow("gopher") << TURLType::utGopher << true << host << QStringLiteral("gopher://www.example.org/ptmini");
    QTest::newRow("http") << TURLType::utHttp << true << host << QStringLiteral("http://www.example.org/ptmini");
    QTest::newRow("https") << TURLType::utHttps << true << host << QStringLiteral("https://www.example.org/ptmini");
    // From here to wais the prefix ends in a bare colon, while file, ftp, gopher, http and https
    // take "://".
    QTest::newRow("mailto") << TURLType::utMailto << true << QStringLiteral("a@example.org")
                            << QStringLiteral("mailto:a@example.org");
    QTest::newRow("news") << TURLType::utNews << true << QStringLiteral("comp.chem")
                          << QStringLiteral("news:comp.chem");
    QTest::newRow("telnet") << TURLType::utTelnet << true << QStringLiteral("bbs.example.org")
                            << QStringLiteral("telnet:bbs.example.org");
    QTest::newRow("wais") << TURLType::utWais << true << QStringLiteral("db.example.org")
                          << QStringLiteral("wais:db.example.org");
    QTest::newRow("caption alone") << TURLType::utHttp << false << host << host;
    // An empty caption does not suppress the prefix; the result is the prefix alone.
    QTest::newRow("empty caption") << TURLType::utMailto << true << QString() << QStringLiteral("mailto:");
    const QString longPath = QStringLiteral("www.example.org/") + QString(300, u'x');
    QTest::newRow("long caption is not cut")
        << TURLType::utHttp << true << longPath << QStringLiteral("http://") + longPath;
}

void TestExtrasCore::linkUrl()
{
    QFETCH(TURLType, type);
    QFETCH(bool, addPrefix);
    QFETCH(QString, caption);
    QFETCH(QString, url);
    QCOMPARE(LinkRules::linkUrl(type, addPrefix, caption), url);
}

void TestExtrasCore::shadowOffsets_data()
{
    QTest::addColumn<TShadowPosition>("position");
    QTest::addColumn<QPoint>("text");
    QTest::addColumn<QPoint>("shadow");
    // The position names the side the shadow falls on. Text and shadow share the distance between
    // them so that no offset is negative: in each row the two points add up to (2, 2). For left
    // top the shadow stays at the origin and the text moves by 2 both ways.
    QTest::newRow("left top") << TShadowPosition::spLeftTop << QPoint(2, 2) << QPoint(0, 0);
    QTest::newRow("left bottom") << TShadowPosition::spLeftBottom << QPoint(2, 0) << QPoint(0, 2);
    QTest::newRow("right bottom") << TShadowPosition::spRightBottom << QPoint(0, 0) << QPoint(2, 2);
    QTest::newRow("right top") << TShadowPosition::spRightTop << QPoint(0, 2) << QPoint(2, 0);
}

void TestExtrasCore::shadowOffsets()
{
    QFETCH(TShadowPosition, position);
    QFETCH(QPoint, text);
    QFETCH(QPoint, shadow);
    // The 2 is the shadow's distance, and the expected points in the rows are written for it.
    const LinkRules::ShadowOffsets offsets = LinkRules::shadowOffsets(position, 2);
    QCOMPARE(offsets.text, text);
    QCOMPARE(offsets.shadow, shadow);
}

void TestExtrasCore::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // A break ends a line and does not open a new one, so the final CR LF adds no empty third
    // entry.
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF") << QStringLiteral("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("CR") << QStringLiteral("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("mixed") << QStringLiteral("a\rb\nc\r\nd") << QStringList{"a", "b", "c", "d"};
    // CR LF counts as one break but LF CR as two: LF ends "a", CR ends an empty line, and "b"
    // follows.
    QTest::newRow("LF CR is two breaks") << QStringLiteral("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("empty lines kept") << QStringLiteral("a\r\n\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("no final break") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty text") << QString() << QStringList{};
    // Differs from the empty text above: one break ends one empty line, whereas no text gives no
    // lines.
    QTest::newRow("only a break") << QStringLiteral("\r\n") << QStringList{""};
    QTest::newRow("blanks kept") << QStringLiteral(" a \r\n b ") << QStringList{" a ", " b "};
}

void TestExtrasCore::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(VersionCompare::splitLines(text), lines);
}

void TestExtrasCore::parseVersionFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("version");
    QTest::newRow("two lines") << QStringLiteral("July 15th 2006\r\nv2.6\r\n") << true << "July 15th 2006"
                               << "v2.6";
    QTest::newRow("further lines ignored") << QStringLiteral("d\nv\nmore\n") << true << "d"
                                           << "v";
    // The break after the date opens no second line, so there is no version and the result is
    // empty.
    QTest::newRow("one line") << QStringLiteral("July 15th 2006\r\n") << false << ""
                              << "";
    QTest::newRow("empty") << QString() << false << ""
                           << "";
    // Here the second line exists, though with nothing in it. The file counts as valid and the
    // version is an empty string.
    QTest::newRow("empty second line") << QStringLiteral("d\r\n\r\n") << true << "d"
                                       << "";
}

void TestExtrasCore::parseVersionFile()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto release = VersionCompare::parseVersionFile(text);
    QCOMPARE(release.has_value(), valid);
    // Reading through the optional is allowed here because the comparison above has already left
    // the function if has_value() differs from valid.
    if (valid) {
        QTEST(release->date, "date");
        QTEST(release->version, "version");
    }
}

void TestExtrasCore::sameReleaseIsExact_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("same");
    QTest::newRow("equal") << "July 15th 2006"
                           << "v2.6" << true;
    QTest::newRow("other version") << "July 15th 2006"
                                   << "v2.7" << false;
    QTest::newRow("other date") << "July 16th 2006"
                                << "v2.6" << false;
    // The comparison is for equality, not for age: an older release is just as different from the
    // installed one as a newer one.
    QTest::newRow("older release") << "May 1st 2005"
                                   << "v2.5" << false;
    QTest::newRow("letter case of date") << "july 15th 2006"
                                         << "v2.6" << false;
    QTest::newRow("letter case of version") << "July 15th 2006"
                                            << "V2.6" << false;
    // Neither case nor blanks are evened out before comparing, so one blank at the end is enough
    // to make a different release.
    QTest::newRow("trailing blank") << "July 15th 2006 "
                                    << "v2.6" << false;
}

void TestExtrasCore::sameReleaseIsExact()
{
    QFETCH(QString, date);
    QFETCH(QString, version);
    QFETCH(bool, same);
    const VersionCompare::Release installed{QStringLiteral("July 15th 2006"), QStringLiteral("v2.6")};
    QCOMPARE(VersionCompare::isSameRelease(installed, {date, version}), same);
}

void TestExtrasCore::cubeStartValues()
{
    const CubeAnimation cube;
    // The edges are 200 long. y and z run from -100 to 100, but x runs from -120 to 80, so the
    // cube does not turn about its own middle. Row k - 1 belongs to corner k.
    const double expected[8][3] = {{-120, -100, -100}, {80, -100, -100}, {80, 100, -100}, {-120, 100, -100},
                                   {-120, -100, 100},  {80, -100, 100},  {80, 100, 100},  {-120, 100, 100}};
    for (int k = 1; k <= 8; ++k) {
        QCOMPARE(cube.CubeVertices[k].x, expected[k - 1][0]);
        QCOMPARE(cube.CubeVertices[k].y, expected[k - 1][1]);
        QCOMPARE(cube.CubeVertices[k].z, expected[k - 1][2]);
    }
    // The sentinel lies below each depth a corner can reach. Turning keeps a corner's distance
    // from the origin, which is at most sqrt(120² + 100² + 100²), about 185.5, so z stays above
    // -186.
    QCOMPARE(cube.CubeVertices[0].z, -300.0);
}

void TestExtrasCore::cubeFirstTick()
{
    CubeAnimation cube;
    cube.step();
    const CubeVertex &v = cube.CubeVertices[1];
    // One step turns by 1 degree about the horizontal axis and then by 5 about the vertical one.
    // For corner 1, y = -100·cos 1° + 100·sin 1° = -98.24 and z becomes -101.73 on the way; then x
    // = -120·cos 5° + 101.73·sin 5° = -110.68 and z ends at -111.80. With the turns swapped, y
    // would be about -98.06 and the test would fail.
    QVERIFY2(std::abs(v.x - -110.68) < 0.005, qPrintable(QString::number(v.x)));
    QVERIFY2(std::abs(v.y - -98.24) < 0.005, qPrintable(QString::number(v.y)));
    QVERIFY2(std::abs(v.z - -111.80) < 0.005, qPrintable(QString::number(v.z)));
    QCOMPARE(cube.VertexScreenPoints[1], QPoint(12, 16));
    // Every corner is in the draw order once, farthest first.
    std::array<int, 8> sorted = cube.DrawOrder;
    // Sorts a copy, since the depth check below still needs DrawOrder as step() left it.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Greater z is farther away. Equal depths pass here; how ties are ordered is tested in
    // drawOrder.
    for (int place = 1; place < 8; ++place)
        QVERIFY(cube.CubeVertices[cube.DrawOrder[place - 1]].z >= cube.CubeVertices[cube.DrawOrder[place]].z);
}

void TestExtrasCore::cubeTurnsAddUp()
{
    // 72 frames turn the cube a whole turn about the vertical axis and 72 degrees about the
    // horizontal one; the corners keep their distance from the turning point all the while.
    CubeAnimation cube;
    const auto length = [](const CubeVertex &v) {
        return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    };
    const double before = length(cube.CubeVertices[1]);
    for (int i = 0; i < 72; ++i)
        cube.step();
    // The tolerance leaves room for the rounding that 72 steps pile up on a length of about 185.5.
    QVERIFY(std::abs(length(cube.CubeVertices[1]) - before) < 1e-9);
    // Turning the start corner by the totals in one go, 72 degrees and then 360, would bring x
    // back to -120. A different x shows that the small turns compound, one after the other.
    QVERIFY(std::abs(cube.CubeVertices[1].x - -120.0) > 1.0); // the turns did add up
    cube.reset();
    QCOMPARE(cube.CubeVertices[1].x, -120.0);
}

void TestExtrasCore::drawOrder_data()
{
    QTest::addColumn<DepthList>("depths");
    QTest::addColumn<PlaceList>("order");
    // Places are corner numbers, not indices: depth 80 is corner 2 and comes first, then 70 (8),
    // 50 (6), 30 (4), 10 (1), 0 (7), -20 (3) and -90 (5).
    QTest::newRow("distinct depths") << DepthList{10, 80, -20, 30, -90, 50, 0, 70} << PlaceList{2, 8, 6, 4, 1, 7, 3, 5};
    QTest::newRow("all equal: higher number first")
        << DepthList{5, 5, 5, 5, 5, 5, 5, 5} << PlaceList{8, 7, 6, 5, 4, 3, 2, 1};
    // The tie rule holds inside each group: corners 3 and 1 at depth 100, 8 and 7 at 50, 6 and 5
    // at 0, 4 and 2 at -100.
    QTest::newRow("pairs of equal depth")
        << DepthList{100, -100, 100, -100, 0, 0, 50, 50} << PlaceList{3, 1, 8, 7, 6, 5, 4, 2};
    QTest::newRow("already ordered") << DepthList{8, 7, 6, 5, 4, 3, 2, 1} << PlaceList{1, 2, 3, 4, 5, 6, 7, 8};
}

void TestExtrasCore::drawOrder()
{
    QFETCH(DepthList, depths);
    QFETCH(PlaceList, order);
    std::array<CubeVertex, 9> vertices;
    // cubeDrawOrder takes the array with its sentinel entry, so a hand-made array has to fill
    // entry 0 as well as the eight corners.
    vertices[0].z = CubeAnimation::SentinelDepth;
    for (int k = 1; k <= 8; ++k)
        vertices[k].z = depths.at(k - 1);
    const std::array<int, 8> result = cubeDrawOrder(vertices);
    QCOMPARE(PlaceList(result.begin(), result.end()), order);
}

void TestExtrasCore::frameIsWhiteWithEveryBall()
{
    CubeAnimation cube;
    cube.step();
    QImage ball(16, 16, QImage::Format_ARGB32);
    // One opaque colour for the whole ball, so where balls overlap the pixel is red whichever was
    // painted last.
    ball.fill(Qt::red);
    QImage frame(CubeAnimation::FrameSize, CubeAnimation::FrameSize, QImage::Format_RGB888);
    // Black to begin with, so that the white checked at the end must come from drawCubeFrame
    // itself.
    frame.fill(Qt::black);
    drawCubeFrame(frame, cube, ball);
    // A screen point is the upper left corner of a ball's image; 8 more each way is the middle of
    // the 16 by 16 ball.
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(frame.pixelColor(cube.VertexScreenPoints[k] + QPoint(8, 8)), QColor(Qt::red));
    QCOMPARE(frame.pixelColor(0, 129), QColor(Qt::white));
    QCOMPARE(frame.pixelColor(129, 0), QColor(Qt::white));
}

QTEST_GUILESS_MAIN(TestExtrasCore)
#include "tst_extrascore.moc"
