/*
 * Tests Formula::molarMass with the atomic weights of the facts table: which atoms a formula text
 * yields, what they weigh, and which error sentence a bad text gives. The composition and error
 * tests run once per row of their _data slots. Masses are checked twice, against a sum formed here
 * from the same weights and against a reference value, so that neither a parsing slip nor a wrong
 * weight goes unnoticed.
 */
#include "core/store/formula.h"

#include "support/factstable.h"

#include <QTest>

namespace {

const PerElement<double> &csvWeights()
{
    return FactsTable::atomicWeights();
}

// Searches the symbols in order and compares case. A symbol not in the table is a mistake in the
// test itself, so qFatal aborts the whole run; it does not return, which is why no value follows
// it.
int z(const char *symbol)
{
    for (int n = 1; n <= ElementCount; ++n) {
        if (ElementSymbol(n) == QLatin1String(symbol))
            return n;
    }
    qFatal("no symbol %s", symbol);
}

// "Ca1 O2 H2": the components in their order.
QString countsText(const FormulaResult &result)
{
    QStringList parts;
    for (const FormulaComponent &component : result.components)
        parts.append(ElementSymbol(component.atomicNumber) + QString::number(component.count));
    return parts.join(u' ');
}

} // namespace

class TestFormula : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void weightsComeFromTheFactsTable();
    void composition_data();
    void composition();
    void errors_data();
    void errors();
    void percentagesAddUp();
};

void TestFormula::weightsComeFromTheFactsTable()
{
    // A few standard atomic weights as every reference gives them, to a tenth.
    QCOMPARE(qRound(csvWeights()[1] * 10), 10);
    // The factor 10 keeps one decimal in a whole number: 15.999 becomes 159.99 and rounds to 160,
    // 55.845 becomes 558.45 and rounds to 558.
    QCOMPARE(qRound(csvWeights()[8] * 10), 160);
    QCOMPARE(qRound(csvWeights()[26] * 10), 558);
    // Every element has a standard atomic weight or, in brackets, a mass number.
    for (int n = 1; n <= ElementCount; ++n)
        QVERIFY2(csvWeights()[n] > 0, qPrintable(ElementSymbol(n)));
}

// The counts text lists elements by first appearance, with repeats merged into the first: CH3COOH
// gives C2 H4 O2, from 1+1 C, 3+1 H and 1+1 O.
void TestFormula::composition_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("counts");
    // The molar mass references give from the IUPAC 2016 standard atomic weights, to 0.01 g/mol.
    QTest::addColumn<double>("reference");
    QTest::newRow("water") << "H2O"
                           << "H2 O1" << 18.02;
    QTest::newRow("round group") << "Ca(OH)2"
                                 << "Ca1 O2 H2" << 74.09;
    // The 6 applies to the inner group alone, giving C6 N6, while Fe in the outer brackets stays
    // at 1.
    QTest::newRow("square and round groups") << "K4[Fe(CN)6]"
                                             << "K4 Fe1 C6 N6" << 368.35;
    QTest::newRow("hydrate with middle dot") << QString::fromUtf8("CuSO4·5H2O") << "Cu1 S1 O9 H10" << 249.68;
    QTest::newRow("hydrate with star") << "CuSO4*5H2O"
                                       << "Cu1 S1 O9 H10" << 249.68;
    // The full stop separates parts and is no decimal point: 4 oxygens, then 5 H2O, not 4.5.
    // Oxygen comes to 4 + 5 = 9 and hydrogen to 5 × 2 = 10.
    QTest::newRow("hydrate with full stop") << "CuSO4.5H2O"
                                            << "Cu1 S1 O9 H10" << 249.68;
    QTest::newRow("blanks anywhere") << " Cu SO 4 \u00b7 5 H2 O "
                                     << "Cu1 S1 O9 H10" << 249.68;
    // A number in front multiplies all that follows in its part: 2 × H2 and 2 × O.
    QTest::newRow("leading count") << "2H2O"
                                   << "H4 O2" << 36.03;
    QTest::newRow("nested groups") << "Al2(SO4)3"
                                   << "Al2 S3 O12" << 342.13;
    QTest::newRow("repeated element adds up") << "CH3COOH"
                                              << "C2 H4 O2" << 60.05;
    QTest::newRow("case decides: CO") << "CO"
                                      << "C1 O1" << 28.01;
    QTest::newRow("case decides: Co") << "Co"
                                      << "Co1" << 58.93;
    QTest::newRow("recent symbol") << "Cn"
                                   << "Cn1" << 285.0;
    // Sixty atoms multiply any error in the carbon weight by 60, so this row is the strictest on
    // it: 60 × 12.011 = 720.66.
    QTest::newRow("large count") << "C60"
                                 << "C60" << 720.66;
}

void TestFormula::composition()
{
    QFETCH(QString, formula);
    QFETCH(QString, counts);
    QFETCH(double, reference);
    const FormulaResult result = Formula::molarMass(formula, csvWeights());
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(countsText(result), counts);
    double expected = 0;
    for (const FormulaComponent &component : result.components) {
        // The component's weight is looked up by atomic number, so a mass credited to the wrong
        // element fails here even if the total is right.
        QCOMPARE(component.mass, double(component.count) * csvWeights()[component.atomicNumber]);
        expected += component.mass;
    }
    QCOMPARE(result.molarMass, expected);
    // The references are rounded to two decimals and so can be off by 0.005; 0.01 leaves room for
    // that.
    QVERIFY2(qAbs(result.molarMass - reference) < 0.01, qPrintable(QString::number(result.molarMass, 'f', 4)));
}

// Positions count from 1 and include blanks. An unclosed bracket is reported where it opens, a
// wrong closing one where it stands.
void TestFormula::errors_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << ""
                           << "The formula is empty.";
    QTest::newRow("blanks only") << "   "
                                 << "The formula is empty.";
    QTest::newRow("unknown symbol") << "NaXx2"
                                    << "Unknown element symbol 'Xx' at position 3.";
    QTest::newRow("small letter first") << "h2o"
                                        << "Unknown element symbol 'h' at position 1.";
    QTest::newRow("old placeholder symbol") << "Uub"
                                            << "Unknown element symbol 'Uub' at position 1.";
    QTest::newRow("unclosed bracket") << "Ca(OH2"
                                      << "Unbalanced bracket at position 3.";
    QTest::newRow("closing without opening") << "CaOH)2"
                                             << "Unbalanced bracket at position 5.";
    QTest::newRow("mismatched brackets") << "K4[Fe(CN)6)"
                                         << "Unbalanced bracket at position 11.";
    QTest::newRow("empty brackets") << "Ca()2"
                                    << "Empty brackets at position 3.";
    QTest::newRow("zero count") << "H0"
                                << "A count of 0 at position 2.";
    // The blank ends the number, so 2 3 is not read as 23 and the 3 at position 6 has nothing
    // before it to count.
    QTest::newRow("count of nothing") << "(H)2 3"
                                      << "A number at position 6 follows nothing it could count.";
    QTest::newRow("stray character") << "H2O!"
                                     << "Unexpected '!' at position 4.";
    QTest::newRow("nothing after separator") << "CuSO4*"
                                             << "The formula ends too early, after position 6.";
    QTest::newRow("two separators") << "CuSO4**H2O"
                                    << "Unexpected '*' at position 7.";
    QTest::newRow("count only") << "5"
                                << "The formula ends too early, after position 1.";
    QTest::newRow("no weight") << "NaTs"
                               << "No atomic weight is known for Ts (position 3).";
    QTest::newRow("huge count") << "H99999999999999"
                                << "The number at position 2 is too large.";
    // Each number is accepted by itself; it is their product, close to 10^18, that goes over the
    // limit. No single place is at fault, so the message names none.
    QTest::newRow("product too large") << "((H999999)999999)999999"
                                       << "The formula holds too many atoms.";
}

void TestFormula::errors()
{
    QFETCH(QString, formula);
    QFETCH(QString, error);
    // Tennessine stands for an element whose weight is not known.
    PerElement<double> weights = csvWeights();
    // Changes a copy, so the table shared with the other tests keeps its value. A weight of 0
    // means unknown, which the NaTs row relies on.
    weights[117] = 0;
    const FormulaResult result = Formula::molarMass(formula, weights);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, error);
    // A failed formula must not leave the components read before the error.
    QVERIFY(result.components.isEmpty());
}

void TestFormula::percentagesAddUp()
{
    const FormulaResult result = Formula::molarMass(QStringLiteral("K4[Fe(CN)6]"), csvWeights());
    QVERIFY(result.ok);
    double sum = 0;
    for (const FormulaComponent &component : result.components)
        sum += component.percent;
    // The shares are rounded doubles, so their sum may miss 100 by a tiny amount.
    QVERIFY(qAbs(sum - 100) < 1e-9);
    // Index 1 is iron because K comes first in the formula.
    QCOMPARE(result.components.at(1).atomicNumber, z("Fe"));
    // The formula holds one iron atom, so its weight alone is the component's mass, about 55.8 of
    // 368.35 or 15 percent.
    QVERIFY(qAbs(result.components.at(1).percent - 100 * csvWeights()[26] / result.molarMass) < 1e-12);
}

QTEST_GUILESS_MAIN(TestFormula)
#include "tst_formula.moc"
