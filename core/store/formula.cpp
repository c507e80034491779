/*
 * Parses a chemical formula into atom counts and works out its molar mass and each element's share
 * of it. molarMass() sets up a Parser with a symbol table; parse() splits the text into parts at
 * separators, each with an optional leading factor, and sequence() counts the atoms of one part.
 * They share the position m_at, which only moves forward. Errors are thrown as Failure and caught
 * in molarMass(), which hands their text to the caller.
 */
#include "core/store/formula.h"

#include <QCoreApplication>
#include <QHash>

#include <utility>
#include <vector>

namespace {

bool isCapital(QChar c)
{
    return c >= u'A' && c <= u'Z';
}
bool isSmall(QChar c)
{
    return c >= u'a' && c <= u'z';
}
// Limited to ASCII, because readCount() gets a digit's value by subtracting '0', which would be
// wrong for the digits of other scripts.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
// The full stop separates parts and is never a decimal point: "H1.5" is read as H1, then a factor
// 5 with nothing after it, which is an error.
bool isSeparator(QChar c)
{
    return c == QChar(0x00B7) || c == u'*' || c == u'.';
}
bool isOpening(QChar c)
{
    return c == u'(' || c == u'[';
}
bool isClosing(QChar c)
{
    return c == u')' || c == u']';
}

struct Failure
{
    QString message;
};

// One level of brackets: the atoms counted so far, in order of first appearance.
using Counts = std::vector<std::pair<int, qint64>>;

// The position is kept so that an error about empty or unclosed brackets can point at the opening
// one.
struct OpenGroup
{
    QChar bracket;
    qsizetype position; // of the bracket, from 1
    Counts counts;
};

// The linear search keeps the elements in order of first appearance, which becomes the order of
// the result's components. A new entry is not tested, because the callers pass counts already
// limited by readCount() or multiplied().
void add(Counts &counts, int z, qint64 count)
{
    for (auto &entry : counts) {
        if (entry.first == z) {
            entry.second += count;
            if (entry.second > Formula::MaximumCount)
                throw Failure{QCoreApplication::translate("Formula", "The formula holds too many atoms.")};
            return;
        }
    }
    counts.emplace_back(z, count);
}

qint64 multiplied(qint64 count, qint64 factor)
{
    // Dividing first avoids an overflow in the product. With a limit of 1000 and a factor of 300
    // the quotient is 3, so a count of 3 passes and 4 is refused. The factor must not be 0, which
    // readCount() guarantees.
    if (count > Formula::MaximumCount / factor)
        throw Failure{QCoreApplication::translate("Formula", "The formula holds too many atoms.")};
    return count * factor;
}

class Parser
{
public:
    // Only a reference to the text is kept, so the text must outlive the parser. Empty symbols are
    // left out of the lookup.
    Parser(const QString &text, const PerElement<QString> &symbols) : m_text(text)
    {
        for (int z = 1; z <= ElementCount; ++z) {
            if (!symbols[z].isEmpty())
                m_symbols.insert(symbols[z], z);
        }
    }

    // Adds up the parts, each times its factor. "CuSO4·5H2O" gives Cu 1, S 1 and O 4 from the
    // first part, then H 10 and O 5 from the second, so O totals 9.
    Counts parse()
    {
        Counts total;
        skipBlanks();
        if (atEnd())
            throw Failure{QCoreApplication::translate("Formula", "The formula is empty.")};
        for (;;) {
            qint64 factor = 1;
            if (!atEnd() && isDigit(current()))
                factor = readCount();
            const Counts part = sequence();
            // A part is empty when a separator comes first, last or twice in a row, or when a
            // factor stands alone.
            if (part.empty()) {
                if (atEnd())
                    throw Failure{
                        QCoreApplication::translate("Formula", "The formula ends too early, after position %1.")
                            .arg(m_at)};
                throw Failure{QCoreApplication::translate("Formula", "Unexpected '%1' at position %2.")
                                  .arg(current())
                                  .arg(m_at + 1)};
            }
            for (const auto &[z, count] : part)
                add(total, z, multiplied(count, factor));
            if (atEnd())
                return total;
            ++m_at; // sequence() stops only at the end or at a separator

            // Without this a factor after a blank, as in "· 5H2O", would not be seen as leading
            // and sequence() would refuse it.
            skipBlanks();
        }
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    QChar current() const { return m_text.at(m_at); }
    void skipBlanks()
    {
        while (!atEnd() && current().isSpace())
            ++m_at;
    }

    // Digits at m_at; a count of 0 or one too large is an error.
    qint64 readCount()
    {
        const qsizetype start = m_at;
        qint64 value = 0;
        while (!atEnd() && isDigit(current())) {
            value = value * 10 + (current().unicode() - u'0');
            // Testing after each digit keeps value from overflowing, however long the number is.
            if (value > Formula::MaximumCount)
                throw Failure{
                    QCoreApplication::translate("Formula", "The number at position %1 is too large.").arg(start + 1)};
            ++m_at;
        }
        if (value == 0)
            throw Failure{QCoreApplication::translate("Formula", "A count of 0 at position %1.").arg(start + 1)};
        // A count ends at a blank, so in "H2 3" the 3 is not joined to the 2, and sequence()
        // refuses it as counting nothing.
        skipBlanks();
        return value;
    }

    // A missing count means 1. Blanks may stand before the number, so "H 2" equals "H2".
    qint64 optionalCount()
    {
        skipBlanks();
        return !atEnd() && isDigit(current()) ? readCount() : 1;
    }

    // Items up to the end of the text or of the part, with the brackets kept on a stack of our own
    // so that deep nesting cannot exhaust the call stack.
    Counts sequence()
    {
        std::vector<OpenGroup> open;
        // The bottom entry stands for the part itself and has no bracket. A size below 2 therefore
        // means nothing is open to be closed, and a size above 1 at the end means a bracket was
        // left open.
        open.push_back(OpenGroup{QChar(), 0, {}});
        for (;;) {
            skipBlanks();
            if (atEnd() || isSeparator(current()))
                break;
            const QChar c = current();
            const qsizetype position = m_at + 1;
            if (isOpening(c)) {
                open.push_back(OpenGroup{c, position, {}});
                ++m_at;
            } else if (isClosing(c)) {
                const QChar expected = c == u')' ? u'(' : u'[';
                if (open.size() < 2 || open.back().bracket != expected)
                    throw Failure{
                        QCoreApplication::translate("Formula", "Unbalanced bracket at position %1.").arg(position)};
                if (open.back().counts.empty())
                    throw Failure{QCoreApplication::translate("Formula", "Empty brackets at position %1.")
                                      .arg(open.back().position)};
                ++m_at;
                const qint64 factor = optionalCount();
                // The counts are moved out before pop_back() destroys their group; after it,
                // back() is the enclosing level. For "Ca(OH)2" O 1 and H 1 are taken out, doubled
                // and added beside Ca.
                const Counts inner = std::move(open.back().counts);
                open.pop_back();
                for (const auto &[z, count] : inner)
                    add(open.back().counts, z, multiplied(count, factor));
            } else if (isCapital(c) || isSmall(c)) {
                // A symbol runs over all the small letters that follow, so "Co" is one symbol and
                // "CO" two. A run is looked up whole and never split into shorter symbols.
                const qsizetype start = m_at;
                ++m_at;
                while (!atEnd() && isSmall(current()))
                    ++m_at;
                const QString symbol = m_text.sliced(start, m_at - start);
                const int z = m_symbols.value(symbol, 0);
                if (z == 0)
                    throw Failure{QCoreApplication::translate("Formula", "Unknown element symbol '%1' at position %2.")
                                      .arg(symbol)
                                      .arg(start + 1)};
                // value() returns the position already stored, if there is one, so a repeated
                // element keeps its first place.
                m_positions.insert(z, m_positions.value(z, start + 1));
                add(open.back().counts, z, optionalCount());
            } else if (isDigit(c)) {
                throw Failure{
                    QCoreApplication::translate("Formula", "A number at position %1 follows nothing it could count.")
                        .arg(position)};
            } else {
                throw Failure{
                    QCoreApplication::translate("Formula", "Unexpected '%1' at position %2.").arg(c).arg(position)};
            }
        }
        if (open.size() > 1)
            throw Failure{
                // back() is the innermost bracket still open, so that is the one reported.
                QCoreApplication::translate("Formula", "Unbalanced bracket at position %1.").arg(open.back().position)};
        return std::move(open.front().counts);
    }

public:
    // Where each element first appears, from 1.
    QHash<int, qsizetype> m_positions;

private:
    const QString &m_text;
    QHash<QString, int> m_symbols;
    qsizetype m_at = 0;
};

} // namespace

namespace Formula {

const PerElement<QString> &programSymbols()
{
    // Built once, at the first call, and shared by later ones.
    static const PerElement<QString> symbols = [] {
        PerElement<QString> table{};
        for (int z = 1; z <= ElementCount; ++z)
            table[z] = ElementSymbol(z);
        return table;
    }();
    return symbols;
}

FormulaResult molarMass(const QString &formula, const PerElement<double> &weights)
{
    return molarMass(formula, weights, programSymbols());
}

FormulaResult molarMass(const QString &formula, const PerElement<double> &weights, const PerElement<QString> &symbols)
{
    FormulaResult result;
    Parser parser(formula, symbols);
    Counts counts;
    try {
        counts = parser.parse();
        for (const auto &[z, count] : counts) {
            // Written as a negation so that NaN is refused along with 0 and negative weights. The
            // total mass is then above 0, which the division for the percentages needs.
            if (!(weights[z] > 0))
                throw Failure{QCoreApplication::translate("Formula", "No atomic weight is known for %1 (position %2).")
                                  .arg(symbols[z])
                                  .arg(parser.m_positions.value(z))};
        }
    } catch (const Failure &failure) {
        // The checks end before any component is added, so a failed result carries no partial
        // list.
        result.error = failure.message;
        return result;
    }
    for (const auto &[z, count] : counts) {
        FormulaComponent component;
        component.atomicNumber = z;
        component.count = count;
        component.mass = double(count) * weights[z];
        result.molarMass += component.mass;
        result.components.append(component);
    }
    // The shares need the full total and so take a second pass. For H2O with weights 1.008 and
    // 15.999 the total is 18.015, and H has 2.016 of it, about 11.19 per cent.
    for (FormulaComponent &component : result.components)
        component.percent = 100.0 * component.mass / result.molarMass;
    result.ok = true;
    return result;
}

} // namespace Formula
