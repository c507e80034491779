/*
 * Turns the text of a chemical equation into the smallest whole-number coefficients that balance
 * its atoms and charge, or into a message saying why there are none. The text is split into pieces
 * at the arrow and the separating plus signs, each piece is read into a species, the sides are
 * compared, and the balance is then found as the null space of a matrix of exact fractions.
 * Helpers report trouble by throwing Failure or RationalOverflow, and balance() turns both into an
 * outcome and an error text. Positions in messages count from 1 in the text as entered, so steps
 * that change the text must keep its indexes.
 */
#include "core/calc/equation.h"

#include "core/calc/rational.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Thrown by the helpers below and caught only in balance(), which copies both fields into the
// result. It carries its own outcome because the reading steps, checkSides and solve end in
// different ones.
struct Failure
{
    EquationBalance::Outcome outcome;
    QString message;
};

// For text that cannot be read as an equation; the other outcomes throw Failure directly. Since it
// never returns, callers rely on the lines after it running only for good input.
[[noreturn]] void fail(const QString &message)
{
    throw Failure{EquationBalance::Outcome::NotAnEquation, message};
}

constexpr char16_t Minus = 0x2212;
constexpr char16_t SuperscriptPlus = 0x207A;
constexpr char16_t SuperscriptMinus = 0x207B;

// ASCII digits only, unlike QChar::isDigit, which accepts digits of other scripts. The coefficient
// reader subtracts u'0' from what passes here, so a wider test would give wrong numbers.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The digit of a superscript digit, -1 for any other character.
int superscriptDigit(QChar c)
{
    // Superscript 1, 2 and 3 have Latin-1 code points, apart from the block that holds 0 and 4 to
    // 9. That is why the range starts at 0x2074: for it, 0x2074 - 0x2070 gives 4.
    switch (c.unicode()) {
    case 0x2070:
        return 0;
    case 0x00B9:
        return 1;
    case 0x00B2:
        return 2;
    case 0x00B3:
        return 3;
    default:
        return c.unicode() >= 0x2074 && c.unicode() <= 0x2079 ? c.unicode() - 0x2070 : -1;
    }
}

// Subscript digits read as digits, character for character, so positions stay.
QString withPlainDigits(const QString &text)
{
    // Superscripts are left alone, so readCharge can still tell a charge from a count of atoms.
    QString plain = text;
    for (QChar &c : plain) {
        if (c.unicode() >= 0x2080 && c.unicode() <= 0x2089)
            c = QChar(u'0' + (c.unicode() - 0x2080));
    }
    return plain;
}

// The length of the arrow at i, 0 when there is none.
qsizetype arrowAt(const QString &text, qsizetype i)
{
    const QChar c = text.at(i);
    // In "Cl-->" the first "-" is followed by another "-", so it stays with the species as its
    // charge and the arrow begins one character later.
    if (c == u'-' && i + 1 < text.size() && text.at(i + 1) == u'>')
        return 2;
    if (c == u'=' || c == QChar(0x2192) || c == QChar(0x27F6))
        return 1;
    return 0;
}

bool isSign(QChar c)
{
    return c == u'+' || c == u'-' || c == QChar(Minus);
}

// Whether the "+" at i is the charge of the species before it: it follows the species directly
// (or another sign of its charge) and a blank, the end, another sign, the state or the arrow
// follows it.
bool isChargeSign(const QString &text, qsizetype i)
{
    if (i == 0 || text.at(i - 1).isSpace())
        return false;
    // Runs of plus signs are judged from the left by recursion. In "Na++Cl-" the first plus is a
    // charge because a sign follows it; the second follows a charge but has "C" after it, so it
    // separates the species.
    if (text.at(i - 1) == u'+' && !isChargeSign(text, i - 1))
        return false;
    // After a caret the count may follow the sign, as in "Fe^+3", so the test of the next
    // character below would wrongly take that plus for a separator.
    if (i + 1 >= text.size() || text.at(i - 1) == u'^')
        return true;
    const QChar next = text.at(i + 1);
    return next.isSpace() || isSign(next) || next == u'(' || arrowAt(text, i + 1) > 0;
}

// A stretch of the text between separators, blanks included. It may be empty, as in "H2 + -> H2O";
// readSpecies reports that, since it knows which side lacks a species.
struct Piece
{
    qsizetype start = 0; // index in the text
    qsizetype length = 0;
    bool product = false;
};

// Splits the equation into its species.
std::vector<Piece> split(const QString &text)
{
    std::vector<Piece> pieces;
    bool products = false;
    qsizetype start = 0;
    // Captures by reference, so each call uses the current start and side. The last reactant must
    // therefore be closed before products is set, or it would be filed as a product.
    const auto close = [&](qsizetype end) {
        pieces.push_back(Piece{start, end - start, products});
    };
    for (qsizetype i = 0; i < text.size();) {
        if (const qsizetype arrow = arrowAt(text, i); arrow > 0) {
            if (products)
                fail(QCoreApplication::translate("Equation", "A second arrow at position %1: an equation has one.")
                         .arg(i + 1));
            close(i);
            products = true;
            i += arrow;
            start = i;
        } else if (text.at(i) == u'+' && !isChargeSign(text, i)) {
            // Only a plus that is no charge ends a piece. Minus signs need no such test, since
            // they never separate species.
            close(i);
            start = ++i;
        } else {
            ++i;
        }
    }
    if (!products)
        fail(QCoreApplication::translate(
            "Equation", "There is no arrow: write the reactants, then ->, → or =, then the products."));
    close(text.size());
    return pieces;
}

// The charge at the end of text (a formula with its charge), and the length of text without it.
std::pair<int, qsizetype> readCharge(const QString &text, qsizetype position)
{
    qsizetype end = text.size();
    const auto tooLarge = [&] {
        fail(QCoreApplication::translate("Equation", "The charge at position %1 is too large.").arg(position));
    };
    // Superscripts: "Fe³⁺", "SO₄²⁻"
    if (const QChar last = text.back(); last == QChar(SuperscriptPlus) || last == QChar(SuperscriptMinus)) {
        --end;
        int size = 0;
        int scale = 1;
        // Digits are taken from the right, each worth ten times the one before: for "¹²⁺" size is
        // 2, then 2 + 10 = 12. Scale reaches 10000 at the fourth digit, so at most three are
        // accepted.
        while (end > 0 && superscriptDigit(text.at(end - 1)) >= 0) {
            size += scale * superscriptDigit(text.at(--end));
            scale *= 10;
            if (scale > 1000)
                tooLarge();
        }
        // Scale is still 1 only when no digit was read, so a bare superscript sign counts as a
        // charge of one.
        if (scale == 1)
            size = 1;
        return {last == QChar(SuperscriptPlus) ? size : -size, end};
    }
    // "^2-", "^+2", "^-": everything after the caret is the charge.
    if (const qsizetype caret = text.lastIndexOf(u'^'); caret >= 0) {
        QString charge = text.sliced(caret + 1);
        charge.remove(u' ');
        const bool signFirst = !charge.isEmpty() && isSign(charge.front());
        const bool signLast = !charge.isEmpty() && isSign(charge.back());
        const QString digits = charge.mid(signFirst ? 1 : 0, charge.size() - (signFirst || signLast ? 1 : 0));
        bool ok = signFirst != signLast;
        const int size = digits.isEmpty() ? 1 : digits.toInt(&ok);
        if (!ok || size == 0 || digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), isDigit))
            fail(QCoreApplication::translate("Equation",
                                             "The charge at position %1 cannot be read: write it as ^2- or ^3+.")
                     .arg(position + caret));
        const QChar sign = signFirst ? charge.front() : charge.back();
        return {sign == u'+' ? size : -size, caret};
    }
    if (!isSign(text.back()))
        return {0, end};
    // Repeated signs: "Fe+++"
    const QChar sign = text.back();
    int signs = 0;
    while (end > 0 && text.at(end - 1) == sign) {
        --end;
        ++signs;
    }
    // The loop above stops at the first different character. If that is also a sign, as in "Fe+-",
    // the charge has no clear meaning and is refused.
    if (end > 0 && isSign(text.at(end - 1)))
        fail(
            QCoreApplication::translate("Equation", "The charge at position %1 cannot be read: write it as ^2- or ^3+.")
                .arg(position + end));
    int size = signs;
    // One sign after the digits of a lone element symbol: those digits are the charge.
    qsizetype digits = end;
    while (digits > 0 && isDigit(text.at(digits - 1)))
        --digits;
    const QString before = text.first(digits).trimmed();
    // Looks only at the shape of the symbol: a capital followed by at most two small letters.
    // Whether such an element exists is left to the formula parser.
    const bool loneSymbol = !before.isEmpty() && before.size() <= 3 && before.front().isUpper() &&
                            std::all_of(before.begin() + 1, before.end(), [](QChar c) { return c.isLower(); });
    // "Fe3+" has one sign and "Fe" before the digit, so the charge is 3 and the length 2. In
    // "MnO4-" the text before the digit is "MnO", whose "O" is not a small letter, so the 4 stays
    // in the formula and the charge is -1.
    if (signs == 1 && digits < end && loneSymbol) {
        if (end - digits > 3)
            tooLarge();
        size = text.sliced(digits, end - digits).toInt();
        end = digits;
    }
    // Both the hyphen and the U+2212 minus end up here as negative, since isSign lets through no
    // other sign but the plus.
    return {sign == u'+' ? size : -size, end};
}

// Reads one piece from the outside in: blanks, coefficient, state, charge, and what remains is the
// formula. The order matters, because the charge is looked for at the very end of the text and
// would be hidden by a state such as "(aq)".
EquationSpecies readSpecies(const QString &text, const Piece &piece, const PerElement<double> &weights)
{
    EquationSpecies species;
    species.product = piece.product;
    qsizetype start = piece.start;
    qsizetype end = piece.start + piece.length;
    // The blanks are skipped by moving the bounds rather than by trimming a copy, so start remains
    // an index into the whole equation for the positions reported below.
    while (start < end && text.at(start).isSpace())
        ++start;
    while (end > start && text.at(end - 1).isSpace())
        --end;
    if (start == end) {
        fail(piece.product
                 ? QCoreApplication::translate("Equation", "A product is missing at position %1.").arg(piece.start + 1)
                 : QCoreApplication::translate("Equation", "A reactant is missing at position %1.")
                       .arg(piece.start + 1));
    }
    species.position = start + 1;
    // The coefficient typed, checked later.
    if (isDigit(text.at(start))) {
        qint64 given = 0;
        while (start < end && isDigit(text.at(start))) {
            given = given * 10 + (text.at(start).unicode() - u'0');
            // Tested after every digit, so a long run of digits is refused as soon as it passes
            // the limit instead of growing on.
            if (given > Formula::MaximumCount)
                fail(QCoreApplication::translate("Equation", "The coefficient at position %1 is too large.")
                         .arg(species.position));
            ++start;
        }
        // A typed 0 must be refused, because given == 0 is how a species without a coefficient is
        // marked.
        if (given == 0)
            fail(QCoreApplication::translate("Equation", "A coefficient of 0 at position %1.").arg(species.position));
        species.given = given;
        while (start < end && text.at(start).isSpace())
            ++start;
        if (start == end)
            fail(QCoreApplication::translate("Equation", "A coefficient at position %1 counts nothing.")
                     .arg(species.position));
    }
    // Taken after the coefficient but before the state and charge are cut off, so messages and
    // Equation::written show the species in full.
    species.written = text.sliced(start, end - start);
    QString rest = species.written;
    // The state symbol.
    for (const char *state : {"(s)", "(l)", "(g)", "(aq)"}) {
        if (rest.endsWith(QLatin1StringView(state))) {
            species.state = QString::fromLatin1(state).mid(1).chopped(1);
            rest.chop(qsizetype(qstrlen(state)));
            rest = rest.trimmed();
            break;
        }
    }
    if (rest.isEmpty())
        fail(QCoreApplication::translate("Equation", "A state symbol at position %1 belongs to no formula.")
                 .arg(species.position));
    const auto [charge, length] = readCharge(rest, start + 1);
    species.charge = charge;
    species.formula = rest.first(length).trimmed();
    // The electron skips the formula parser, so its atoms stay empty and it counts only in the
    // charge row of the matrix.
    if (species.formula == QLatin1StringView("e")) {
        if (charge != -1)
            fail(QCoreApplication::translate("Equation", "The electron at position %1 is written e-.")
                     .arg(species.position));
        species.electron = true;
        return species;
    }
    // Blanks before the formula keep the parser's positions those of the equation.
    const FormulaResult result = Formula::molarMass(QString(start, u' ') + species.formula, weights);
    if (!result.ok)
        fail(QCoreApplication::translate("Equation", "'%1' is not a formula: %2").arg(species.written, result.error));
    species.atoms = result.components;
    species.molarMass = result.molarMass;
    return species;
}

// The first component with this number is taken as the whole count, so this relies on the parser
// giving each element once per formula. An element that is not in the species gives 0.
qint64 atomsOf(const EquationSpecies &species, int z)
{
    for (const FormulaComponent &component : species.atoms) {
        if (component.atomicNumber == z)
            return component.count;
    }
    return 0;
}

// Signed overflow is undefined in C++, so it is detected here and thrown as RationalOverflow,
// which balance() reports as numbers grown too large.
qint64 checkedProduct(qint64 a, qint64 b)
{
    qint64 result = 0;
    if (__builtin_mul_overflow(a, b, &result))
        throw RationalOverflow();
    return result;
}

qint64 checkedSum(qint64 a, qint64 b)
{
    qint64 result = 0;
    if (__builtin_add_overflow(a, b, &result))
        throw RationalOverflow();
    return result;
}

// The elements in order of first appearance, then 0 for the charge when any species has one.
QList<int> rowsOf(const QList<EquationSpecies> &species)
{
    QList<int> rows;
    bool charged = false;
    for (const EquationSpecies &s : species) {
        charged = charged || s.charge != 0;
        for (const FormulaComponent &component : s.atoms) {
            if (!rows.contains(component.atomicNumber))
                rows.append(component.atomicNumber);
        }
    }
    // Without any charge the row would hold only zeros and constrain nothing, so it is left out,
    // and the check table then has no charge line either.
    if (charged)
        rows.append(0);
    return rows;
}

// Row 0 can stand for the charge because no element has atomic number 0. Unlike the atom counts,
// this amount can be negative.
qint64 amountIn(const EquationSpecies &species, int row)
{
    return row == 0 ? species.charge : atomsOf(species, row);
}

// Adds up both sides for each row, coefficient times amount. The coefficients must be in the order
// of the species, one for each. It makes no judgement; solve compares left with right when it
// tests typed coefficients.
QList<EquationCheck> checkOf(const QList<EquationSpecies> &species, const QList<qint64> &coefficients)
{
    QList<EquationCheck> check;
    for (int row : rowsOf(species)) {
        EquationCheck line;
        line.atomicNumber = row;
        for (qsizetype i = 0; i < species.size(); ++i) {
            qint64 &side = species[i].product ? line.right : line.left;
            side = checkedSum(side, checkedProduct(coefficients[i], amountIn(species[i], row)));
        }
        check.append(line);
    }
    return check;
}

// The whole numbers of a rational vector, divided by their greatest common divisor.
QList<qint64> wholeNumbers(const std::vector<Rational> &vector)
{
    qint64 denominators = 1;
    // Builds the least common multiple of the denominators, dividing before multiplying to keep
    // the product small. For 2, 3/2, 1 it is 2, which turns the vector into 4, 3, 2.
    for (const Rational &value : vector)
        denominators = checkedProduct(denominators / std::gcd(denominators, value.denominator()), value.denominator());
    QList<qint64> whole;
    qint64 divisor = 0;
    for (const Rational &value : vector) {
        whole.append(checkedProduct(value.numerator(), denominators / value.denominator()));
        divisor = std::gcd(divisor, whole.back());
    }
    // The divisor is 0 only if every number is 0, and dividing by 1 then leaves them as they are.
    // A gcd is never negative, so the signs, which tell the sides apart, survive.
    for (qint64 &value : whole)
        value /= divisor == 0 ? 1 : divisor;
    return whole;
}

// A basis of the balances: the null space of the element-and-charge matrix, reactants counted
// positive and products negative, by Gauss-Jordan elimination in exact fractions.
QList<QList<qint64>> balances(const QList<EquationSpecies> &species)
{
    const QList<int> rows = rowsOf(species);
    const qsizetype columns = species.size();
    std::vector<std::vector<Rational>> matrix;
    for (int row : rows) {
        std::vector<Rational> line;
        for (const EquationSpecies &s : species)
            line.emplace_back(s.product ? -amountIn(s, row) : amountIn(s, row));
        matrix.push_back(std::move(line));
    }
    std::vector<qsizetype> pivots;
    size_t rank = 0;
    for (qsizetype column = 0; column < columns && rank < matrix.size(); ++column) {
        size_t pivot = rank;
        // Any entry other than zero will do as pivot: with exact fractions there is no rounding
        // error to keep small by choosing the largest.
        while (pivot < matrix.size() && matrix[pivot][column].isZero())
            ++pivot;
        // No row is left to fix this column, so it stays free and rank does not move; each free
        // column yields one balance below.
        if (pivot == matrix.size())
            continue;
        std::swap(matrix[pivot], matrix[rank]);
        // A copy, because the loop overwrites this very entry; with a reference, the values after
        // it would be divided by 1. The same holds for factor below.
        const Rational lead = matrix[rank][column];
        for (Rational &value : matrix[rank])
            value = value / lead;
        for (size_t other = 0; other < matrix.size(); ++other) {
            if (other == rank || matrix[other][column].isZero())
                continue;
            const Rational factor = matrix[other][column];
            // Columns to the left can be skipped, since the pivot row already holds zeros there.
            for (qsizetype c = column; c < columns; ++c)
                matrix[other][c] = matrix[other][c] - factor * matrix[rank][c];
        }
        pivots.push_back(column);
        ++rank;
    }
    QList<QList<qint64>> basis;
    for (qsizetype free = 0; free < columns; ++free) {
        if (std::find(pivots.begin(), pivots.end(), free) != pivots.end())
            continue;
        // Sets one free species to 1, the other free ones to 0, and reads the pivot species off
        // the reduced rows. For Fe + O2 -> Fe2O3 the rows end as 1, 0, -2 and 0, 1, -3/2, so with
        // Fe2O3 at 1 the vector is 2, 3/2, 1 and the balance 4, 3, 2.
        std::vector<Rational> vector(size_t(columns), Rational(0));
        vector[size_t(free)] = Rational(1);
        for (size_t r = 0; r < pivots.size(); ++r)
            vector[size_t(pivots[r])] = Rational(0) - matrix[r][size_t(free)];
        basis.append(wholeNumbers(vector));
    }
    return basis;
}

QString speciesList(const QList<EquationSpecies> &species, const QList<qsizetype> &indexes)
{
    QStringList names;
    for (qsizetype i : indexes)
        names.append(species[i].written);
    return names.join(QStringLiteral(", "));
}

// Runs before solve so that common mistakes get a message of their own. A species written twice
// would also give two equal or opposite columns, and so an extra balance in which only those two
// cancel out.
void checkSides(const QList<EquationSpecies> &species)
{
    for (qsizetype i = 0; i < species.size(); ++i) {
        for (qsizetype j = 0; j < i; ++j) {
            const EquationSpecies &a = species[j];
            const EquationSpecies &b = species[i];
            // The state is part of the comparison, so H2O(l) and H2O(g) are different species and
            // melting or boiling can be written as an equation. Blanks inside the formula make no
            // difference.
            if (QString(a.formula).remove(u' ') != QString(b.formula).remove(u' ') || a.charge != b.charge ||
                a.state != b.state)
                continue;
            if (a.product == b.product)
                fail(QCoreApplication::translate(
                         "Equation", "%1 is written twice on the same side (positions %2 and %3): write it once.")
                         .arg(b.written)
                         .arg(a.position)
                         .arg(b.position));
            fail(QCoreApplication::translate(
                     "Equation", "%1 stands on both sides in the same form, so it cancels out and takes no part in the "
                                 "reaction: take it off both sides.")
                     .arg(b.written));
        }
    }
    for (int row : rowsOf(species)) {
        // The charge may well stand on one side only: in Ag+ + Cl- -> AgCl it cancels out among
        // the reactants.
        if (row == 0)
            continue;
        bool left = false;
        bool right = false;
        for (const EquationSpecies &s : species) {
            if (atomsOf(s, row) > 0)
                (s.product ? right : left) = true;
        }
        if (left != right) {
            throw Failure{EquationBalance::Outcome::OneSided,
                          (left
                               ? QCoreApplication::translate(
                                     "Equation", "%1 appears only among the reactants: no coefficients can balance it.")
                               : QCoreApplication::translate(
                                     "Equation", "%1 appears only among the products: no coefficients can balance it."))
                              .arg(ElementSymbol(row))};
        }
    }
}

// The coefficients as written: once any is typed, a species without one counts 1, as on paper;
// empty when none is typed.
QList<qint64> writtenCoefficients(const QList<EquationSpecies> &species)
{
    QList<qint64> written;
    bool typed = false;
    for (const EquationSpecies &s : species) {
        written.append(s.given == 0 ? 1 : s.given);
        typed = typed || s.given != 0;
    }
    return typed ? written : QList<qint64>();
}

// The note on the coefficients typed, against the balance found.
QString givenNote(const QList<EquationSpecies> &species, const QList<qint64> &balance)
{
    const QList<qint64> written = writtenCoefficients(species);
    if (written.isEmpty())
        return {};
    if (written == balance)
        return QCoreApplication::translate("Equation", "The coefficients you gave balance the equation.");
    // All balances are multiples of the one found, so the typed numbers balance exactly when every
    // ratio is the same: 4, 2, 4 against 2, 1, 2 gives 2 throughout. The division is sound because
    // solve has already refused balances with a zero or negative number.
    const Rational ratio(written.front(), balance.front());
    for (qsizetype i = 1; i < written.size(); ++i) {
        if (Rational(written[i], balance[i]) != ratio)
            return QCoreApplication::translate("Equation",
                                               "The coefficients you gave do not balance the equation; these do.");
    }
    return QCoreApplication::translate(
        "Equation", "The coefficients you gave balance the equation, but they are not the smallest whole numbers.");
}

// The size of the basis decides: none means no balance, one gives the answer up to sign, and more
// leave it open unless typed coefficients settle it. Fills result on success and throws Failure
// otherwise.
void solve(EquationBalance &result)
{
    const QList<EquationSpecies> &species = result.species;
    const QList<QList<qint64>> basis = balances(species);
    using Outcome = EquationBalance::Outcome;
    if (basis.isEmpty())
        throw Failure{Outcome::CannotBalance,
                      QCoreApplication::translate(
                          "Equation",
                          "The equation cannot be balanced: no whole numbers give the same atoms and charge on both "
                          "sides. Check the formulas and charges.")};
    if (basis.size() > 1) {
        // Coefficients typed that balance stand as the answer.
        const QList<qint64> given = writtenCoefficients(species);
        if (!given.isEmpty()) {
            const QList<EquationCheck> check = checkOf(species, given);
            if (std::all_of(check.begin(), check.end(), [](const EquationCheck &c) { return c.left == c.right; })) {
                result.coefficients = given;
                result.check = check;
                result.note = QCoreApplication::translate(
                    "Equation", "The coefficients you gave balance the equation; other coefficients would too, "
                                "since it combines more than one reaction.");
                result.outcome = Outcome::Balanced;
                return;
            }
        }
        // Stored before the throw, as balance() leaves this list in place when it handles the
        // failure.
        result.independent = basis;
        QString message =
            QCoreApplication::translate(
                "Equation", "The equation balances in more than one way: it is a combination of %1 independent "
                            "reactions. Balance them one at a time, or give every coefficient to have them checked:")
                .arg(basis.size());
        for (const QList<qint64> &reaction : basis)
            message += u'\n' + Equation::written(species, reaction, QStringLiteral("\u2192"));
        throw Failure{Outcome::ManyWays, message};
    }
    QList<qint64> balance = basis.front();
    // The sign of a basis vector is arbitrary. Making the first species positive takes it as
    // standing on the right side, so any number still negative belongs to a species that would
    // have to change sides.
    if (balance.front() < 0) {
        for (qint64 &value : balance)
            value = -value;
    }
    QList<qsizetype> missing;
    QList<qsizetype> turned;
    for (qsizetype i = 0; i < balance.size(); ++i) {
        if (balance[i] == 0)
            missing.append(i);
        else if (balance[i] < 0)
            turned.append(i);
    }
    // Checked before the negative numbers: with a zero in first place the sign was not settled
    // above, and the list of turned species would mean nothing.
    if (!missing.isEmpty())
        throw Failure{
            Outcome::CannotBalance,
            QCoreApplication::translate(
                "Equation", "The equation cannot be balanced with %1 in it: the other species balance without it.")
                .arg(speciesList(species, missing))};
    if (!turned.isEmpty())
        throw Failure{
            Outcome::CannotBalance,
            QCoreApplication::translate(
                "Equation", "The equation cannot be balanced as written: %1 would have to stand on the other side.")
                .arg(speciesList(species, turned))};
    result.coefficients = balance;
    result.check = checkOf(species, balance);
    result.note = givenNote(species, balance);
    result.outcome = Outcome::Balanced;
}

} // namespace

namespace Equation {

EquationBalance balance(const QString &equation, const PerElement<double> &weights)
{
    EquationBalance result;
    try {
        if (equation.size() > MaximumLength)
            fail(QCoreApplication::translate("Equation", "The equation is too long: at most %1 characters.")
                     .arg(MaximumLength));
        if (equation.trimmed().isEmpty())
            fail(QCoreApplication::translate("Equation", "The equation is empty."));
        // The species are cut from this copy, so "H₂O" appears as "H2O" in the result and in
        // messages.
        const QString text = withPlainDigits(equation);
        for (const Piece &piece : split(text))
            result.species.append(readSpecies(text, piece, weights));
        checkSides(result.species);
        solve(result);
    } catch (const Failure &failure) {
        result.outcome = failure.outcome;
        result.error = failure.message;
        // Needed after an overflow above all: solve stores the coefficients before checkOf runs,
        // and checkOf can still throw. The species read so far are kept in both cases.
        result.coefficients.clear();
        result.check.clear();
    } catch (const RationalOverflow &) {
        result.outcome = EquationBalance::Outcome::CannotBalance;
        result.error = QCoreApplication::translate("Equation", "The numbers grow too large to balance this equation.");
        result.coefficients.clear();
        result.check.clear();
    }
    return result;
}

QString written(const QList<EquationSpecies> &species, const QList<qint64> &coefficients, const QString &arrow)
{
    QStringList sides[2];
    for (qsizetype i = 0; i < species.size(); ++i) {
        // value() gives 0 for an index past the end, so species without a coefficient are left out
        // just like those with 0.
        const qint64 coefficient = coefficients.value(i);
        if (coefficient == 0)
            continue;
        // A negative coefficient flips the side: a product with -2 is written on the left as "2
        // X", a reactant with -2 on the right.
        const bool right = species[i].product != (coefficient < 0);
        const qint64 size = coefficient < 0 ? -coefficient : coefficient;
        sides[right ? 1 : 0].append(size == 1 ? species[i].written : QString::number(size) + u' ' + species[i].written);
    }
    return sides[0].join(QStringLiteral(" + ")) + u' ' + arrow + u' ' + sides[1].join(QStringLiteral(" + "));
}

} // namespace Equation
