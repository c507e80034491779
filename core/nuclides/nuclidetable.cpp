/*
 * Turns the text of a nuclide CSV into a checked, sorted list and looks nuclides up in it. load()
 * reads the bytes and hands them to parse(), which checks the header and passes the lines after it
 * to readNuclide() one by one. parse() refuses a row that does not come strictly after the one
 * before it, and indexOf() depends on that order for its binary search. A bad header, field or row
 * ends the reading with an AppError, so the caller gets a whole table or none.
 */
#include "core/nuclides/nuclidetable.h"

#include "core/base/boundedfile.h"
#include "core/base/errors.h"
#include "core/base/utility.h"
#include "core/store/elementdata.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxMassNumber = 400;
const char *const Header = "Z,A,N,isotopic_mass_u,abundance_percent,half_life_s,decay_modes";

AppError lineError(int line, const QString &what)
{
    return AppError(QStringLiteral("line %1: %2").arg(line).arg(what));
}

// Both bounds are inclusive. toInt() fails on an empty field, so a missing number is an error
// here, while realNumber() has a fallback for it.
int wholeNumber(int line, const QByteArray &field, const char *name, int low, int high)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    if (!ok || value < low || value > high)
        throw lineError(line, QStringLiteral("%1 '%2' is not a whole number from %3 to %4")
                                  .arg(QLatin1String(name), QString::fromLatin1(field))
                                  .arg(low)
                                  .arg(high));
    return value;
}

// A finite number of at least low, or fallback for an empty field.
double realNumber(int line, const QByteArray &field, const char *name, double low, double fallback)
{
    // The fallback is not tested against low, which is how abundance can become -1 although its
    // low is 0.
    if (field.isEmpty())
        return fallback;
    bool ok = false;
    const double value = QLocale::c().toDouble(QString::fromLatin1(field), &ok);
    // NaN would slip past value < low, because comparisons with it are false, so the finite test
    // has to stand beside it.
    if (!ok || !std::isfinite(value) || value < low)
        throw lineError(line,
                        QStringLiteral("%1 '%2' is not a number").arg(QLatin1String(name), QString::fromLatin1(field)));
    return value;
}

// A code is 1 to 8 ASCII letters, digits, plus or minus signs: "B-n" passes, "B_n" does not.
bool isModeCode(const QByteArray &code)
{
    if (code.isEmpty() || code.size() > 8)
        return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-';
    });
}

Nuclide readNuclide(int line, const QByteArray &text)
{
    const QList<QByteArray> fields = text.split(',');
    // split() keeps empty fields, so a row with blank columns still has 7, while a blank line has
    // 1 and is refused.
    if (fields.size() != 7)
        throw lineError(line, QStringLiteral("%1 fields instead of 7").arg(fields.size()));
    Nuclide nuclide;
    nuclide.protons = wholeNumber(line, fields[0], "Z", 1, ElementCount);
    // With Z as the lower bound of A, A - Z cannot be negative.
    nuclide.massNumber = wholeNumber(line, fields[1], "A", nuclide.protons, MaxMassNumber);
    nuclide.neutrons = wholeNumber(line, fields[2], "N", 0, MaxMassNumber);
    // N repeats what Z and A already say, so it serves as a check on the row: Z 6 and A 14 need N
    // 8.
    if (nuclide.neutrons != nuclide.massNumber - nuclide.protons)
        throw lineError(line, QStringLiteral("N is not A - Z"));
    nuclide.isotopicMass = realNumber(line, fields[3], "isotopic_mass_u", 0, 0);
    nuclide.abundance = realNumber(line, fields[4], "abundance_percent", 0, -1);
    if (nuclide.abundance > 100)
        throw lineError(line, QStringLiteral("abundance_percent above 100"));
    // An empty field sets nothing, and the half-life stays Unknown.
    if (fields[5] == "stable") {
        nuclide.halfLife = Nuclide::HalfLife::Stable;
    } else if (!fields[5].isEmpty()) {
        nuclide.halfLife = Nuclide::HalfLife::Known;
        nuclide.halfLifeSeconds = realNumber(line, fields[5], "half_life_s", 0, 0);
    }
    // An empty field or a doubled space gives empty pieces, which are skipped. The codes keep the
    // order of the text.
    for (const QByteArray &code : fields[6].split(' ')) {
        if (code.isEmpty())
            continue;
        if (!isModeCode(code))
            throw lineError(line,
                            QStringLiteral("decay mode '%1' is not a code").arg(QString::fromLatin1(code.left(20))));
        nuclide.decayModes.append(QString::fromLatin1(code));
    }
    return nuclide;
}

} // namespace

NuclideTable NuclideTable::parse(const QByteArray &content)
{
    NuclideTable table;
    QList<QByteArray> lines = content.split('\n');
    // A final line feed leaves one empty piece, which is not a row. Just one is removed, so a
    // further blank line at the end is an error.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    // trimmed() also drops the CR of a CR LF line end, here and for the rows below.
    if (lines.isEmpty() || lines.constFirst().trimmed() != Header)
        throw AppError(QStringLiteral("line 1: not the header %1").arg(QLatin1String(Header)));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const int line = int(i) + 1;
        Nuclide nuclide = readNuclide(line, lines.at(i).trimmed());
        if (!table.m_nuclides.isEmpty()) {
            const Nuclide &last = table.m_nuclides.constLast();
            // Pairs compare by Z first and then by A, so (1, 3) comes before (2, 3). Equality is
            // refused too, which keeps duplicates out.
            if (std::pair(nuclide.protons, nuclide.massNumber) <= std::pair(last.protons, last.massNumber))
                throw lineError(line, QStringLiteral("not after the nuclide before it"));
        }
        table.m_maxNeutrons = std::max(table.m_maxNeutrons, nuclide.neutrons);
        table.m_maxProtons = std::max(table.m_maxProtons, nuclide.protons);
        table.m_nuclides.append(std::move(nuclide));
    }
    return table;
}

NuclideTable NuclideTable::load(const QString &programFolder)
{
    const QString path = Utility::nativePath(programFolder + QStringLiteral("data\\system\\nuclides.csv"));
    try {
        return parse(BoundedFile::readOrThrow(path, ReadLimit::DataFile));
    } catch (const AppError &error) {
        // Errors from parse() name a line but no file, so the path goes in front. A message that
        // already holds the path stays as it is.
        throw AppError(error.message().contains(path) ? error.message()
                                                      : path + QStringLiteral(": ") + error.message());
    }
}

int NuclideTable::indexOf(int protons, int massNumber) const
{
    // The search ends at the first nuclide not before the key, which may be the end or a
    // neighbour. Looking for (1, 4) can stop at (2, 3), so both numbers are compared again below.
    const auto found = std::lower_bound(m_nuclides.begin(), m_nuclides.end(), std::pair(protons, massNumber),
                                        [](const Nuclide &nuclide, const std::pair<int, int> &key) {
                                            return std::pair(nuclide.protons, nuclide.massNumber) < key;
                                        });
    if (found == m_nuclides.end() || found->protons != protons || found->massNumber != massNumber)
        return -1;
    return int(found - m_nuclides.begin());
}

int NuclideTable::indexAt(int neutrons, int protons) const
{
    return indexOf(protons, neutrons + protons);
}
