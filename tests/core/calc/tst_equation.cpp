/*
 * Checks Equation::balance() by running equation texts through it and comparing the typed result:
 * the outcome, the coefficients, the error or note, and the table of atoms and charge on both
 * sides. Three of the tests read their rows from a function with the suffix _data, which Qt Test
 * calls first; the others hold their equations themselves. Successful results go back through
 * Equation::written(), so the expected answers are plain equations, while failed ones are matched
 * by outcome and by the start of the error. The tests share no state.
 */
#include "core/calc/equation.h"

#include "support/factstable.h"

#include <QTest>

using Outcome = EquationBalance::Outcome;
// Lets Qt Test keep an Outcome in a table column, which failures_data() fills and failures()
// fetches.
Q_DECLARE_METATYPE(Outcome)

namespace {

// Supplies the atomic weights, so that a test passes only the text of an equation.
EquationBalance balanced(const QString &equation)
{
    return Equation::balance(equation, FactsTable::atomicWeights());
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests, except those
// ending in _data, which it pairs by name with the test they feed. Renaming one of a pair means
// renaming the other.
class TestEquation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void knownAnswers_data();
    void knownAnswers();
    void checkTable();
    void species();
    void givenCoefficients_data();
    void givenCoefficients();
    void failures_data();
    void failures();
    void manyWaysShowsTheReactions();
    void numbersTooLargeAreAnError();
};

// The second column is the exact text expected from Equation::written(): a coefficient of 1 is
// left out, the arrow becomes -> whichever one was typed, and one blank separates the parts.
void TestEquation::knownAnswers_data()
{
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("balanced");
    // Combustion
    QTest::newRow("iron rusting") << "Fe + O2 -> Fe2O3"
                                  << "4 Fe + 3 O2 -> 2 Fe2O3";
    // Per molecule of propane: 3 C give 3 CO2, 8 H give 4 H2O, and these hold 6 + 4 = 10 O, so 5
    // O2.
    QTest::newRow("propane") << "C3H8 + O2 -> CO2 + H2O"
                             << "C3H8 + 5 O2 -> 3 CO2 + 4 H2O";
    QTest::newRow("glucose, arrow →") << "C6H12O6 + O2 → CO2 + H2O"
                                      << "C6H12O6 + 6 O2 -> 6 CO2 + 6 H2O";
    // One octane would need 16 + 9 = 25 O, or 12.5 O2, so the whole equation is doubled to reach
    // whole numbers.
    QTest::newRow("octane, arrow ⟶") << "C8H18 + O2 ⟶ CO2 + H2O"
                                     << "2 C8H18 + 25 O2 -> 16 CO2 + 18 H2O";
    // Subscript digits come back as plain digits, whereas the superscript charge of Sn²⁺ further
    // down stays as typed.
    QTest::newRow("water, arrow = and subscripts") << "H₂ + O₂ = H₂O"
                                                   << "2 H2 + O2 -> 2 H2O";
    QTest::newRow("no blanks") << "Fe+O2->Fe2O3"
                               << "4 Fe + 3 O2 -> 2 Fe2O3";
    // Redox in acid and in base, in ionic form
    QTest::newRow("permanganate and iron(II) in acid") << "MnO4- + Fe2+ + H+ -> Mn2+ + Fe3+ + H2O"
                                                       << "MnO4- + 5 Fe2+ + 8 H+ -> Mn2+ + 5 Fe3+ + 4 H2O";
    // The charge has to agree along with the atoms: -2 + 14 - 6 = 6 on the left, 2 × 3 = 6 on the
    // right.
    QTest::newRow("dichromate and iodide in acid") << "Cr2O7^2- + H+ + I- -> Cr3+ + I2 + H2O"
                                                   << "Cr2O7^2- + 14 H+ + 6 I- -> 2 Cr3+ + 3 I2 + 7 H2O";
    QTest::newRow("permanganate and iodide in base") << "MnO4- + I- + H2O -> MnO2 + I2 + OH-"
                                                     << "2 MnO4- + 6 I- + 4 H2O -> 2 MnO2 + 3 I2 + 8 OH-";
    // Three ways to write a charge in one equation. All must be read as numbers for the sum to
    // work: 2 × 3 + 2 = 8 on the left, 2 × 2 + 4 = 8 on the right.
    QTest::newRow("charge written ^+3 and superscripts") << "Fe^+3 + Sn²⁺ -> Fe^2+ + Sn⁴⁺"
                                                         << "2 Fe^+3 + Sn²⁺ -> 2 Fe^2+ + Sn⁴⁺";
    // Ionic equations with electrons
    QTest::newRow("half reaction of permanganate") << "MnO4- + H+ + e- -> Mn2+ + H2O"
                                                   << "MnO4- + 8 H+ + 5 e- -> Mn2+ + 4 H2O";
    QTest::newRow("iron(III) takes an electron") << "Fe3+ + e- -> Fe2+"
                                                 << "Fe3+ + e- -> Fe2+";
    QTest::newRow("hydrogen from protons") << "H+ + e- -> H2"
                                           << "2 H+ + 2 e- -> H2";
    // The first + is the charge of sodium and the second separates the species; likewise the first
    // - belongs to Cl and the second starts the arrow.
    QTest::newRow("charges without blanks") << "Na++Cl-->NaCl"
                                            << "Na+ + Cl- -> NaCl";
    // Each repeated sign counts one, so Al+++ has charge 3 and takes 3 OH-.
    QTest::newRow("repeated signs") << "Al+++ + OH- -> Al(OH)3"
                                    << "Al+++ + 3 OH- -> Al(OH)3";
    // O2- must be read as one O with charge -2, not as O2 with charge -1, which could not balance
    // here. In MnO4- above, the digit before the sign is a subscript instead.
    QTest::newRow("oxide ion") << "Fe2+ + O2- -> FeO"
                               << "Fe2+ + O2- -> FeO";
    // Hydrates and brackets
    QTest::newRow("copper sulphate pentahydrate") << "CuSO4·5H2O -> CuSO4 + H2O"
                                                  << "CuSO4·5H2O -> CuSO4 + 5 H2O";
    // The star joins the water to the salt just as the dot does, and the 2 after it multiplies the
    // whole H2O.
    QTest::newRow("gypsum, hydrate with star") << "CaSO4*2H2O -> CaSO4 + H2O"
                                               << "CaSO4*2H2O -> CaSO4 + 2 H2O";
    // Nested brackets and a large system: N 6 = 3 × 2, S 6 = 2 + 1 + 3, H 12 + 12 = 3 × 8, O 24 +
    // 6 = 8 + 4 + 12 + 6.
    QTest::newRow("hexacyanoferrate") << "K4[Fe(CN)6] + H2SO4 + H2O -> K2SO4 + FeSO4 + (NH4)2SO4 + CO"
                                      << "K4[Fe(CN)6] + 6 H2SO4 + 6 H2O -> 2 K2SO4 + FeSO4 + 3 (NH4)2SO4 + 6 CO";
    // States
    QTest::newRow("limestone") << "CaCO3(s) -> CaO(s) + CO2(g)"
                               << "CaCO3(s) -> CaO(s) + CO2(g)";
    QTest::newRow("zinc and copper ions") << "Zn(s) + Cu^2+(aq) -> Zn^2+(aq) + Cu(s)"
                                          << "Zn(s) + Cu^2+(aq) -> Zn^2+(aq) + Cu(s)";
    // The state is part of what identifies a species. Without it both sides would be the same
    // species, which is refused like the catalyst in failures_data().
    QTest::newRow("boiling: the same species in two states") << "H2O(l) -> H2O(g)"
                                                             << "H2O(l) -> H2O(g)";
}

void TestEquation::knownAnswers()
{
    QFETCH(QString, equation);
    QFETCH(QString, balanced);
    // The leading :: is needed because the fetched column, also called balanced, hides the helper
    // function.
    const EquationBalance result = ::balanced(equation);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(Equation::written(result.species, result.coefficients), balanced);
    // Tests the table of sums apart from the text: for a balanced equation each line, the charge
    // included, must have equal sides.
    for (const EquationCheck &line : result.check)
        QCOMPARE(line.left, line.right);
}

// The balanced form is MnO4- + 5 Fe2+ + 8 H+ -> Mn2+ + 5 Fe3+ + 4 H2O, and the table counts atoms
// with these coefficients applied.
void TestEquation::checkTable()
{
    // Atoms of each element in order of first appearance, then the charge.
    const EquationBalance result = balanced("MnO4- + Fe2+ + H+ -> Mn2+ + Fe3+ + H2O");
    QVERIFY(result.ok());
    QStringList lines;
    // An atomic number of 0 marks the line of the charge, which has no element symbol.
    for (const EquationCheck &line : result.check)
        lines.append(QStringLiteral("%1 %2 %3")
                         .arg(line.atomicNumber ? ElementSymbol(line.atomicNumber) : QStringLiteral("charge"))
                         .arg(line.left)
                         .arg(line.right));
    // The charge is -1 + 5 × 2 + 8 × 1 = 17 on the left and 2 + 5 × 3 = 17 on the right.
    QCOMPARE(lines, QStringList({"Mn 1 1", "O 4 4", "Fe 5 5", "H 8 8", "charge 17 17"}));
}

// Looks at how single species are read, using two equations that both fail: one ends in a plus,
// the other repeats the electron.
void TestEquation::species()
{
    // Positions count from 1, and a missing species is reported at the character right after its
    // separator: the last + is the 37th character, so the error names 38.
    const EquationBalance result = balanced("2 Fe^3+(aq) + Sn2+ -> 2Fe2+ + Sn^4+ + ");
    QCOMPARE(result.outcome, Outcome::NotAnEquation);
    QVERIFY2(result.error.startsWith("A product is missing at position 38."), qPrintable(result.error));

    const EquationBalance ions = balanced("2 Fe^3+(aq) + Sn2+ -> 2Fe2+ + Sn^4+ + e- + e-");
    // The species stay available although the equation is refused, reactants first and then
    // products, with the repeated electron still listed twice.
    QCOMPARE(ions.species.size(), 6);
    const EquationSpecies &iron = ions.species.at(0);
    QCOMPARE(iron.written, QStringLiteral("Fe^3+(aq)"));
    QCOMPARE(iron.formula, QStringLiteral("Fe"));
    QCOMPARE(iron.charge, 3);
    QCOMPARE(iron.state, QStringLiteral("aq"));
    QCOMPARE(iron.given, 2);
    // The position is where the term begins, coefficient included; the formula itself starts at
    // character 3.
    QCOMPARE(iron.position, 1);
    QVERIFY(!iron.product);
    // The weights are indexed by atomic number, 26 being iron. The charge leaves the molar mass
    // unchanged: electrons taken away are not subtracted.
    QVERIFY(qAbs(iron.molarMass - FactsTable::atomicWeights()[26]) < 1e-9);
    // With no blank after it, the leading 2 is still the coefficient, and the 2 before the sign is
    // the charge.
    QCOMPARE(ions.species.at(2).written, QStringLiteral("Fe2+"));
    QCOMPARE(ions.species.at(2).given, 2);
    QVERIFY(ions.species.at(2).product);
    QVERIFY(ions.species.at(4).electron);
    QCOMPARE(ions.species.at(4).charge, -1);
    // The electron twice on one side is one species written twice.
    QVERIFY2(ions.error.contains("twice"), qPrintable(ions.error));
}

// Coefficients typed by the user never stop the balancing in these rows; they only decide the
// note. With none typed the note is empty.
void TestEquation::givenCoefficients_data()
{
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("balanced");
    QTest::addColumn<QString>("note");
    QTest::newRow("none given") << "Fe + O2 -> Fe2O3"
                                << "4 Fe + 3 O2 -> 2 Fe2O3"
                                << "";
    QTest::newRow("right") << "4 Fe + 3 O2 -> 2 Fe2O3"
                           << "4 Fe + 3 O2 -> 2 Fe2O3"
                           << "The coefficients you gave balance the equation.";
    QTest::newRow("a species without a coefficient counts 1") << "2 H2 + O2 -> 2 H2O"
                                                              << "2 H2 + O2 -> 2 H2O"
                                                              << "The coefficients you gave balance the equation.";
    // Iron agrees, 2 on each side, but oxygen is 2 against 3. The result still counts as a success
    // and carries the right coefficients.
    QTest::newRow("wrong") << "2 Fe + O2 -> Fe2O3"
                           << "4 Fe + 3 O2 -> 2 Fe2O3"
                           << "The coefficients you gave do not balance the equation; these do.";
    // 8, 6 and 4 are 2 × (4, 3, 2), so the answer is reduced and the note says so.
    QTest::newRow("twice the smallest") << "8 Fe + 6 O2 -> 4 Fe2O3"
                                        << "4 Fe + 3 O2 -> 2 Fe2O3"
                                        << "The coefficients you gave balance the equation, but they are not the "
                                           "smallest whole numbers.";
    // Two reactions are mixed here, which without coefficients gives ManyWays. Typed ones that
    // balance settle the choice: H 6 = 4 + 2, O 4 = 2 + 2. They are kept as given.
    QTest::newRow("a combination of reactions, every coefficient given")
        << "3 H2 + 2 O2 -> 2 H2O + H2O2"
        << "3 H2 + 2 O2 -> 2 H2O + H2O2"
        << "The coefficients you gave balance the equation; other coefficients would too, since it combines more "
           "than one reaction.";
}

// The note is compared as a whole, unlike the errors in failures(), so a change of wording must be
// made in both places.
void TestEquation::givenCoefficients()
{
    QFETCH(QString, equation);
    QFETCH(QString, balanced);
    QFETCH(QString, note);
    const EquationBalance result = ::balanced(equation);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(Equation::written(result.species, result.coefficients), balanced);
    QCOMPARE(result.note, note);
}

// The message column holds only the beginning of the expected error, so a row may stop before the
// part that explains further.
void TestEquation::failures_data()
{
    QTest::addColumn<QString>("equation");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "  " << Outcome::NotAnEquation << "The equation is empty.";
    QTest::newRow("no arrow") << "Fe + O2" << Outcome::NotAnEquation << "There is no arrow";
    QTest::newRow("two arrows") << "H2 -> H2 -> H2" << Outcome::NotAnEquation
                                << "A second arrow at position 10: an equation has one.";
    QTest::newRow("reactant missing") << "Fe + -> Fe" << Outcome::NotAnEquation
                                      << "A reactant is missing at position 5.";
    QTest::newRow("no products") << "Fe + O2 ->" << Outcome::NotAnEquation << "A product is missing at position 11.";
    // The position is counted in the whole equation, not within the formula: X is character 1 of
    // Xy2O3 but 12 of the line.
    QTest::newRow("unknown symbol, with its position")
        << "Fe + O2 -> Xy2O3" << Outcome::NotAnEquation
        << "'Xy2O3' is not a formula: Unknown element symbol 'Xy' at position 12.";
    QTest::newRow("a word, not a formula") << "Fe + O2 -> rust" << Outcome::NotAnEquation
                                           << "'rust' is not a formula: Unknown element symbol 'rust' at position 12.";
    // The plus ends the species even though the bracket is still open, so the error quotes only
    // 'Ca(OH'.
    QTest::newRow("unbalanced bracket") << "Ca(OH + HCl -> CaCl2 + H2O" << Outcome::NotAnEquation
                                        << "'Ca(OH' is not a formula: Unbalanced bracket at position 3.";
    QTest::newRow("coefficient 0") << "0 H2 + O2 -> H2O" << Outcome::NotAnEquation
                                   << "A coefficient of 0 at position 1.";
    QTest::newRow("coefficient alone") << "2 + O2 -> O3" << Outcome::NotAnEquation
                                       << "A coefficient at position 1 counts nothing.";
    QTest::newRow("state alone") << "(aq) + O2 -> O3" << Outcome::NotAnEquation
                                 << "A state symbol at position 1 belongs to no formula.";
    QTest::newRow("electron with a plus")
        << "e+ + H+ -> H" << Outcome::NotAnEquation << "The electron at position 1 is written e-.";
    QTest::newRow("electron without its sign")
        << "e + H+ -> H" << Outcome::NotAnEquation << "The electron at position 1 is written e-.";
    QTest::newRow("charge that cannot be read")
        << "SO4^2x- -> SO4" << Outcome::NotAnEquation << "The charge at position 4 cannot be read";
    // Built from the limit itself, one character over it, so the row stays right when
    // MaximumLength changes.
    QTest::newRow("too long") << QString(Equation::MaximumLength + 1, u'H') << Outcome::NotAnEquation
                              << "The equation is too long";
    QTest::newRow("the same species twice on one side") << "H2 + H2 + O2 -> H2O" << Outcome::NotAnEquation
                                                        << "H2 is written twice on the same side (positions 1 and 6)";
    QTest::newRow("a catalyst on both sides") << "H2O2 + MnO2 -> H2O + O2 + MnO2" << Outcome::NotAnEquation
                                              << "MnO2 stands on both sides in the same form, so it cancels out";
    QTest::newRow("element on one side only")
        << "H2 + O2 -> H2O + N2" << Outcome::OneSided << "N appears only among the products";
    QTest::newRow("element among the reactants only")
        << "NaCl + H2O -> NaOH + H2" << Outcome::OneSided << "Cl appears only among the reactants";
    // Hydrogen asks for equal numbers of both species, oxygen for twice as much H2O as H2O2; only
    // zeros satisfy both.
    QTest::newRow("cannot balance") << "H2O -> H2O2" << Outcome::CannotBalance
                                    << "The equation cannot be balanced: no whole numbers";
    // The atoms agree one to one, but the charge is 3 against 0.
    QTest::newRow("charge cannot balance")
        << "Fe3+ -> Fe" << Outcome::CannotBalance << "The equation cannot be balanced: no whole numbers";
    // The only solution is 1 H2O2, 2 H2O and -1 H2; the negative number is what puts H2 on the
    // other side.
    QTest::newRow("a species on the wrong side") << "H2O2 -> H2O + H2" << Outcome::CannotBalance
                                                 << "The equation cannot be balanced as written: H2 would have to "
                                                    "stand on the other side.";
    // Na, Cl, Ag and N force the four salts to equal numbers, whose oxygen then already agrees,
    // leaving 0 for O2.
    QTest::newRow("a species that takes no part")
        << "NaCl + AgNO3 -> AgCl + NaNO3 + O2" << Outcome::CannotBalance
        << "The equation cannot be balanced with O2 in it: the other species balance without it.";
    // Four species and only two elements to agree on leave two coefficients free, hence two
    // independent reactions.
    QTest::newRow("two ways") << "H2 + O2 -> H2O + H2O2" << Outcome::ManyWays
                              << "The equation balances in more than one way: it is a combination of 2 independent "
                                 "reactions.";
}

void TestEquation::failures()
{
    QFETCH(QString, equation);
    QFETCH(Outcome, outcome);
    QFETCH(QString, message);
    const EquationBalance result = balanced(equation);
    QCOMPARE(result.outcome, outcome);
    QVERIFY(!result.ok());
    // A failure must leave no coefficients behind that a caller could take for an answer.
    QVERIFY(result.coefficients.isEmpty());
    QVERIFY2(result.error.startsWith(message), qPrintable(result.error));
}

void TestEquation::manyWaysShowsTheReactions()
{
    const EquationBalance result = balanced("H2 + O2 -> H2O + H2O2");
    QCOMPARE(result.independent.size(), 2);
    // Each reaction balances on its own, and the lines of the message show them.
    QStringList lines = result.error.split(u'\n');
    QCOMPARE(lines.size(), 3);
    for (qsizetype i = 0; i < result.independent.size(); ++i) {
        const QString reaction = Equation::written(result.species, result.independent[i], QStringLiteral("\u2192"));
        QCOMPARE(lines[i + 1], reaction);
        const EquationBalance alone = balanced(reaction);
        QVERIFY2(alone.ok(), qPrintable(reaction + u' ' + alone.error));
    }
}

// Neighbouring whole numbers share no factor, so the product's coefficient must be a multiple of
// both 999999999999 and 999999999998, about 1e24 and beyond 64 bits. The test asks for a failure
// with a message and leaves the outcome open.
void TestEquation::numbersTooLargeAreAnError()
{
    const EquationBalance result = balanced("H999999999999 + O999999999998 -> H999999999998O999999999997");
    QVERIFY(!result.ok());
    QVERIFY(!result.error.isEmpty());
}

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestEquation)
#include "tst_equation.moc"
