#include "core/orbitals/electronconfiguration.h"
#include "core/orbitals/orbitaldiagram.h"

#include "elementfacts.h"

#include <QTest>

// Electron configurations and the orbital diagram: reading the facts tables' texts, the Madelung
// filling, Hund's rule in the boxes and the elements that depart from the filling order.
class TestOrbitals : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fillingOrder();
    void everyConfigurationReads();
    void configurationTexts_data();
    void configurationTexts();
    void unreadableTexts_data();
    void unreadableTexts();
    void hundsRule_data();
    void hundsRule();
    void exceptionsFollowTheData_data();
    void exceptionsFollowTheData();
    void explanations_data();
    void explanations();
    void diagramOfAnException();
    void outsideTheTable();
};

namespace {

QStringList names(const Configuration &configuration)
{
    QStringList list;
    for (const Subshell &subshell : configuration)
        list.append(subshell.name() + QString::number(subshell.electrons));
    return list;
}

int numberOf(const char *symbol)
{
    for (int z = 1; z <= ElementFacts::ElementCount; ++z) {
        if (qstrcmp(ElementFacts::Symbols[z], symbol) == 0)
            return z;
    }
    return 0;
}

} // namespace

void TestOrbitals::fillingOrder()
{
    QStringList order;
    for (const Subshell &subshell : ::fillingOrder())
        order.append(subshell.name());
    QCOMPARE(order.join(u' '), QStringLiteral("1s 2s 2p 3s 3p 4s 3d 4p 5s 4d 5p 6s 4f 5d 6p 7s 5f 6d 7p"));
    QCOMPARE(names(madelungConfiguration(26)), QStringList({"1s2", "2s2", "2p6", "3s2", "3p6", "4s2", "3d6"}));
    QCOMPARE(electronCount(madelungConfiguration(118)), 118);
    QVERIFY(madelungConfiguration(0).isEmpty());
}

void TestOrbitals::everyConfigurationReads()
{
    // Every configuration of the facts tables reads, holds the element's electrons and gives a
    // diagram.
    for (int z = 1; z <= ElementFacts::ElementCount; ++z) {
        const std::optional<Configuration> configuration =
            parseConfiguration(QLatin1String(ElementFacts::Configurations[z]));
        QVERIFY2(configuration, ElementFacts::Configurations[z]);
        QCOMPARE(electronCount(*configuration), z);
        QVERIFY(orbitalDiagram(z).isValid());
    }
}

void TestOrbitals::configurationTexts_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("folded");
    QTest::addColumn<QString>("writtenOut");
    QTest::newRow("hydrogen, no core") << 1 << QStringLiteral("1s¹") << QStringLiteral("1s¹");
    QTest::newRow("neon folds the helium core")
        << 10 << QStringLiteral("[He] 2s² 2p⁶") << QStringLiteral("1s² 2s² 2p⁶");
    QTest::newRow("iron") << 26 << QStringLiteral("[Ar] 3d⁶ 4s²") << QStringLiteral("1s² 2s² 2p⁶ 3s² 3p⁶ 3d⁶ 4s²");
    QTest::newRow("chromium") << 24 << QStringLiteral("[Ar] 3d⁵ 4s¹") << QStringLiteral("1s² 2s² 2p⁶ 3s² 3p⁶ 3d⁵ 4s¹");
    QTest::newRow("lead, two-digit counts") << 82 << QStringLiteral("[Xe] 4f¹⁴ 5d¹⁰ 6s² 6p²")
                                            << QStringLiteral("1s² 2s² 2p⁶ 3s² 3p⁶ 3d¹⁰ 4s² 4p⁶ 4d¹⁰ 4f¹⁴ 5s² 5p⁶ 5d¹⁰ "
                                                              "6s² 6p²");
}

void TestOrbitals::configurationTexts()
{
    QFETCH(int, z);
    QFETCH(QString, folded);
    QFETCH(QString, writtenOut);
    const OrbitalDiagram diagram = orbitalDiagram(z);
    QCOMPARE(configurationText(diagram.configuration, diagram.core), folded);
    QCOMPARE(configurationText(diagram.configuration, 0), writtenOut);
}

void TestOrbitals::unreadableTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("unknown core") << QStringLiteral("[Fe] 4p1");
    QTest::newRow("core not first") << QStringLiteral("2s1 [He]");
    QTest::newRow("too many electrons") << QStringLiteral("1s3");
    QTest::newRow("a subshell twice") << QStringLiteral("1s1 1s1");
    QTest::newRow("a subshell of the core again") << QStringLiteral("[He] 1s2");
    QTest::newRow("no such subshell") << QStringLiteral("1p2");
    QTest::newRow("noise") << QStringLiteral("3d5x");
}

void TestOrbitals::unreadableTexts()
{
    QFETCH(QString, text);
    QVERIFY(!parseConfiguration(text));
    QVERIFY(!orbitalDiagram(6, text).isValid());
}

void TestOrbitals::hundsRule_data()
{
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("electrons");
    // Per box: 0 empty, 1 up, 2 up and down.
    QTest::addColumn<QList<int>>("boxes");
    QTest::newRow("s, one") << 0 << 1 << QList<int>{1};
    QTest::newRow("p3, nitrogen: all unpaired") << 1 << 3 << QList<int>{1, 1, 1};
    QTest::newRow("p4, oxygen: the first pairs") << 1 << 4 << QList<int>{2, 1, 1};
    QTest::newRow("d5 half-filled") << 2 << 5 << QList<int>{1, 1, 1, 1, 1};
    QTest::newRow("d6") << 2 << 6 << QList<int>{2, 1, 1, 1, 1};
    QTest::newRow("f14 filled") << 3 << 14 << QList<int>{2, 2, 2, 2, 2, 2, 2};
    QTest::newRow("empty") << 2 << 0 << QList<int>{0, 0, 0, 0, 0};
}

void TestOrbitals::hundsRule()
{
    QFETCH(int, l);
    QFETCH(int, electrons);
    QFETCH(QList<int>, boxes);
    QList<int> seen;
    for (const OrbitalBox &box : hundBoxes(Subshell{4, l, electrons})) {
        QVERIFY(box.up || !box.down);
        seen.append(int(box.up) + int(box.down));
    }
    QCOMPARE(seen, boxes);
}

void TestOrbitals::exceptionsFollowTheData_data()
{
    QTest::addColumn<QByteArray>("symbol");
    QTest::addColumn<bool>("exception");
    for (const char *symbol : {"Cr", "Cu", "Nb", "Mo", "Ru", "Rh", "Pd", "Ag", "Pt", "Au", "La", "Ce", "Gd", "Ac", "Th",
                               "Pa", "U", "Np", "Cm"})
        QTest::newRow(symbol) << QByteArray(symbol) << true;
    for (const char *symbol : {"H", "O", "Fe", "Zn", "Pr", "Eu", "Hg", "Pu", "Rf", "Og"})
        QTest::newRow(symbol) << QByteArray(symbol) << false;
}

void TestOrbitals::exceptionsFollowTheData()
{
    QFETCH(QByteArray, symbol);
    QFETCH(bool, exception);
    const OrbitalDiagram diagram = orbitalDiagram(numberOf(symbol.constData()));
    QCOMPARE(diagram.isException(), exception);
    QCOMPARE(exceptionExplanation(diagram).isEmpty(), !exception);
}

void TestOrbitals::explanations_data()
{
    QTest::addColumn<QByteArray>("symbol");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("chromium: half-filled")
        << QByteArray("Cr")
        << QStringLiteral("The filling order would give [Ar] 3d⁴ 4s². One 4s electron moves to 3d. "
                          "A half-filled 3d subshell is more stable.");
    QTest::newRow("copper: filled") << QByteArray("Cu")
                                    << QStringLiteral("The filling order would give [Ar] 3d⁹ 4s². One 4s electron "
                                                      "moves to 3d. A filled 3d subshell is more stable.");
    QTest::newRow("palladium: two electrons")
        << QByteArray("Pd")
        << QStringLiteral("The filling order would give [Kr] 4d⁸ 5s². 2 electrons move from 5s to 4d. "
                          "A filled 4d subshell is more stable.");
    QTest::newRow("gadolinium: the giver stays half-filled")
        << QByteArray("Gd")
        << QStringLiteral("The filling order would give [Xe] 4f⁸ 6s². One 4f electron moves to 5d. "
                          "This leaves 4f half-filled, which is more stable.");
    QTest::newRow("niobium: close energies")
        << QByteArray("Nb")
        << QStringLiteral(
               "The filling order would give [Kr] 4d³ 5s². One 5s electron moves to 4d. "
               "The two subshells lie so close in energy that the ground state departs from the filling order.");
}

void TestOrbitals::explanations()
{
    QFETCH(QByteArray, symbol);
    QFETCH(QString, explanation);
    QCOMPARE(exceptionExplanation(orbitalDiagram(numberOf(symbol.constData()))), explanation);
}

void TestOrbitals::diagramOfAnException()
{
    // Palladium: [Kr] 4d10, where the filling order puts two electrons in 5s. The empty 5s is
    // shown, so that the difference can be seen.
    const OrbitalDiagram diagram = orbitalDiagram(46);
    QCOMPARE(diagram.core, 36);
    QStringList shown;
    QStringList differing;
    for (const DiagramSubshell &subshell : diagram.subshells) {
        if (!subshell.inCore)
            shown.append(subshell.subshell.name() + QString::number(subshell.subshell.electrons));
        if (subshell.differs())
            differing.append(subshell.subshell.name());
    }
    QCOMPARE(shown, QStringList({"5s0", "4d10"}));
    QCOMPARE(differing, QStringList({"5s", "4d"}));
    QVERIFY(!diagram.predicted);
    QVERIFY(orbitalDiagram(110).predicted);
}

void TestOrbitals::outsideTheTable()
{
    for (const int z : {0, -1, 119})
        QVERIFY(!orbitalDiagram(z).isValid());
    QVERIFY(!orbitalDiagram(0, QStringLiteral("1s1")).isValid());
}

QTEST_GUILESS_MAIN(TestOrbitals)
#include "tst_orbitals.moc"
