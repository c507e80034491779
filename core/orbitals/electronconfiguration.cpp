/*
 * Reads, builds and writes electron configurations as lists of subshells. fillingOrder() is the
 * shared base: the Madelung filling walks it, and the parser copies it as a row of empty slots to
 * be filled by index. parseConfiguration() goes through parse() to parseFull(), which calls itself
 * to write out a bracketed core, and parse() then drops the slots left empty. nobleGasCore() and
 * configurationText() go the other way, finding a core and folding it back into its symbol.
 */
#include "core/orbitals/electronconfiguration.h"

#include "elementfacts.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

// Must stay ascending: nobleGasCore() stops at the first one too large and keeps the last one that
// fits.
constexpr std::array<int, 6> NobleGases = {2, 10, 18, 36, 54, 86};
constexpr int HighestN = 7;
constexpr int HighestL = 3;
// The position of a letter is its l, from s = 0 to f = 3. Both reading and writing rely on it.
const QString Letters = QStringLiteral("spdf");

Configuration buildFillingOrder()
{
    Configuration order;
    // Up to n + l = 8 holds 7p, the last subshell of element 118.
    for (int sum = 1; sum <= 8; ++sum) {
        // Within one sum the smaller n comes first, so sum 5 gives 3d, 4p, 5s. The test l < n
        // leaves out subshells that do not exist, such as 2d.
        for (int n = 1; n <= HighestN; ++n) {
            const int l = sum - n;
            if (l >= 0 && l < n && l <= HighestL)
                order.append(Subshell{n, l, 0});
        }
    }
    return order;
}

// The index also fits any unshortened copy of the filling order. It is -1 for a pair outside it,
// such as 6f, whose n + l is 9.
int fillingIndex(int n, int l)
{
    const Configuration &order = fillingOrder();
    for (int i = 0; i < order.size(); ++i) {
        if (order.at(i).n == n && order.at(i).l == l)
            return i;
    }
    return -1;
}

int coreNumber(const QString &symbol)
{
    for (const int z : NobleGases) {
        if (symbol == QLatin1String(ElementFacts::Symbols[z]))
            return z;
    }
    return 0;
}

// Every subshell of the filling order with the count text gives it.
std::optional<Configuration> parseFull(const QString &text, int depth)
{
    // Starting from all slots at 0 lets a count of 0 stand for "not given yet" in the duplicate
    // test below.
    Configuration result = fillingOrder();
    static const QRegularExpression subshellPattern(QStringLiteral("^([1-7])([spdf])([0-9]{1,2})$"));
    static const QRegularExpression corePattern(QStringLiteral("^\\[([A-Z][a-z]?)\\]$"));
    bool any = false;
    bool first = true;
    for (const QString &part : text.split(u' ', Qt::SkipEmptyParts)) {
        if (const QRegularExpressionMatch core = corePattern.match(part); core.hasMatch()) {
            const int z = coreNumber(core.captured(1));
            // The core comes first, once, and a core's own text holds no core of its size.
            if (!first || z == 0 || depth > 6)
                return std::nullopt;
            // A core's text may itself begin with a smaller core, which this call writes out in
            // turn. The depth test above ends the recursion even if a text named itself.
            const std::optional<Configuration> inner =
                parseFull(QLatin1String(ElementFacts::Configurations[z]), depth + 1);
            if (!inner)
                return std::nullopt;
            // Replacing the whole list loses nothing, because a core is accepted only as the first
            // part.
            result = *inner;
            any = true;
            first = false;
            continue;
        }
        first = false;
        const QRegularExpressionMatch match = subshellPattern.match(part);
        if (!match.hasMatch())
            return std::nullopt;
        const int n = match.captured(1).toInt();
        const int l = int(Letters.indexOf(match.captured(2)));
        const int electrons = match.captured(3).toInt();
        const int index = fillingIndex(n, l);
        // Refuses a subshell outside the filling order, a count above capacity such as 3d11, and a
        // slot already filled by the core or an earlier part, as in "[Ar] 3p6".
        if (index < 0 || electrons > result.at(index).capacity() || result.at(index).electrons != 0)
            return std::nullopt;
        result[index].electrons = electrons;
        any = true;
    }
    // A text of nothing but spaces yields no parts and counts as unreadable, not as an empty
    // configuration.
    if (!any)
        return std::nullopt;
    return result;
}

std::optional<Configuration> parse(const QString &text, int depth)
{
    std::optional<Configuration> result = parseFull(text, depth);
    if (!result)
        return std::nullopt;
    // The slots already stand in filling order and remove_if keeps it, so the result has that
    // order however the text was arranged.
    result->erase(std::remove_if(result->begin(), result->end(), [](const Subshell &s) { return s.electrons == 0; }),
                  result->end());
    return result;
}

} // namespace

QString Subshell::name() const
{
    return QString::number(n) + (l >= 0 && l <= HighestL ? Letters.at(l) : u'?');
}

const Configuration &fillingOrder()
{
    static const Configuration order = buildFillingOrder();
    return order;
}

// Fills each subshell to capacity until the electrons run out: 26 put 20 into 1s to 4s and leave 6
// for 3d. A negative number gives an empty list, and electrons beyond 7p are dropped.
Configuration madelungConfiguration(int electrons)
{
    Configuration result;
    int left = std::max(0, electrons);
    for (Subshell subshell : fillingOrder()) {
        if (left == 0)
            break;
        subshell.electrons = std::min(left, subshell.capacity());
        left -= subshell.electrons;
        result.append(subshell);
    }
    return result;
}

std::optional<Configuration> parseConfiguration(const QString &text)
{
    return parse(text, 0);
}

int electronsIn(const Configuration &configuration, int n, int l)
{
    for (const Subshell &subshell : configuration) {
        if (subshell.n == n && subshell.l == l)
            return subshell.electrons;
    }
    return 0;
}

int electronCount(const Configuration &configuration)
{
    int count = 0;
    for (const Subshell &subshell : configuration)
        count += subshell.electrons;
    return count;
}

int nobleGasCore(const Configuration &configuration)
{
    int found = 0;
    for (const int z : NobleGases) {
        // The core must be smaller than the configuration, so one of 18 electrons gets core 10 and
        // is not folded into itself.
        if (electronCount(configuration) <= z)
            break;
        const Configuration core = madelungConfiguration(z);
        const bool holds = std::all_of(core.begin(), core.end(), [&](const Subshell &s) {
            return electronsIn(configuration, s.n, s.l) == s.electrons;
        });
        if (holds)
            found = z;
    }
    return found;
}

// Core subshells are left out by n and l without comparing counts, so core should be one the
// configuration holds whole, as nobleGasCore() returns. It also indexes the symbol table
// unchecked.
QString configurationText(const Configuration &configuration, int core)
{
    const Configuration coreShells = core > 0 ? madelungConfiguration(core) : Configuration();
    Configuration written;
    for (const Subshell &subshell : configuration) {
        const bool inCore = std::any_of(coreShells.begin(), coreShells.end(),
                                        [&](const Subshell &c) { return c.sameOrbital(subshell); });
        if (!inCore && subshell.electrons > 0)
            written.append(subshell);
    }
    // Filling order puts 4s before 3d, but the written form goes by n first, so 3d comes before
    // 4s.
    std::sort(written.begin(), written.end(),
              [](const Subshell &a, const Subshell &b) { return a.n != b.n ? a.n < b.n : a.l < b.l; });
    QStringList parts;
    if (core > 0)
        parts.append(u'[' + QLatin1String(ElementFacts::Symbols[core]) + u']');
    for (const Subshell &subshell : written)
        parts.append(subshell.name() + superscript(subshell.electrons));
    return parts.join(u' ');
}

QString superscript(int number)
{
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text;
    // Works character by character, so 14 becomes ¹⁴ and a minus sign stays as it is.
    for (const QChar c : QString::number(number)) {
        if (c.isDigit())
            text += QChar(digits[c.digitValue()]);
        else
            text += c;
    }
    return text;
}
