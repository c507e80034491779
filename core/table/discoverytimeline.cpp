/*
 * Answers, for a timeline of years, which elements were known by then, how a year is labelled, and
 * what hint and faded colour a tile gets. All of it rests on the generated discovery years, where
 * 0 stands for antiquity and so counts as known from the start. The timeline's first year is
 * derived from the earliest dated discovery, and yearText() relies on that value to choose between
 * a word and a number. For hints, the caller passes the result of nameGender() to toolTip(), which
 * picks the matching wording.
 */
#include "core/table/discoverytimeline.h"

#include "core/store/elementdata.h"

#include "elementfacts.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace DiscoveryTimeline {

namespace {

// The part of the background in a faded tile: enough to set the tile apart from the known
// ones, little enough to leave its colour recognisable.
constexpr double FadeToBackground = 0.78;

// A share of 0 gives from and 1 gives to; blend(200, 100, 0.78) is 122.
int blend(int from, int to, double share)
{
    return qRound(from + (to - from) * share);
}

// A hint's text and the note that tells its gendered forms apart.
struct Wording
{
    const char *text;
    // Part of the translation key: it must equal the note in the marked text, or the gendered
    // translation is not found. It is null for the masculine form.
    const char *comment;
};

// The wordings of the three hints for a name of each gender: masculine (and every language
// without agreement), feminine, neuter.
constexpr std::array<Wording, 3> KnownSinceAntiquity{{
    {QT_TRANSLATE_NOOP("TimelinePanel", "%1 — known since antiquity"), nullptr},
    QT_TRANSLATE_NOOP3("TimelinePanel", "%1 — known since antiquity", "feminine name"),
    QT_TRANSLATE_NOOP3("TimelinePanel", "%1 — known since antiquity", "neuter name"),
}};
constexpr std::array<Wording, 3> DiscoveredIn{{
    {QT_TRANSLATE_NOOP("TimelinePanel", "%1 — discovered %2"), nullptr},
    QT_TRANSLATE_NOOP3("TimelinePanel", "%1 — discovered %2", "feminine name"),
    QT_TRANSLATE_NOOP3("TimelinePanel", "%1 — discovered %2", "neuter name"),
}};
constexpr std::array<Wording, 3> DiscoveredInBy{{
    {QT_TRANSLATE_NOOP("TimelinePanel", "%1 — discovered %2 by %3"), nullptr},
    QT_TRANSLATE_NOOP3("TimelinePanel", "%1 — discovered %2 by %3", "feminine name"),
    QT_TRANSLATE_NOOP3("TimelinePanel", "%1 — discovered %2 by %3", "neuter name"),
}};

QString translated(const std::array<Wording, 3> &wordings, char gender)
{
    // The index follows the order of the wording arrays: masculine, feminine, neuter. Any other
    // letter takes the first.
    const std::size_t form = gender == 'f' ? 1 : gender == 'n' ? 2 : 0;
    return QCoreApplication::translate("TimelinePanel", wordings.at(form).text, wordings.at(form).comment);
}

} // namespace

int discoveryYear(int z)
{
    return isAtomicNumber(z) ? ElementFacts::DiscoveryYear[z] : 0;
}

int latestYear()
{
    // Skips slot 0, which belongs to no element. The result is computed once, as the table is
    // constant.
    static const int latest =
        *std::max_element(ElementFacts::DiscoveryYear.begin() + 1, ElementFacts::DiscoveryYear.end());
    return latest;
}

int firstYear()
{
    static const int first = [] {
        int earliest = latestYear();
        for (int z = 1; z <= ElementCount; ++z) {
            // Years of 0 mean antiquity and would otherwise always win the minimum.
            if (ElementFacts::DiscoveryYear[z] > 0)
                earliest = std::min(earliest, ElementFacts::DiscoveryYear[z]);
        }
        // Rounds down to a century strictly before the earliest dated discovery: 1669 gives 1600,
        // and 1700 also gives 1600. At that year only the elements of antiquity are known, which
        // is why yearText() can call it "Antiquity".
        return (earliest - 1) / 100 * 100;
    }();
    return first;
}

bool isKnownIn(int z, int year)
{
    // The range check is needed because discoveryYear() returns 0 for an invalid number too, which
    // would pass as antiquity.
    return isAtomicNumber(z) && discoveryYear(z) <= year;
}

int knownCount(int year)
{
    int count = 0;
    for (int z = 1; z <= ElementCount; ++z)
        count += isKnownIn(z, year);
    return count;
}

QString yearText(int year)
{
    if (year <= firstYear())
        return QCoreApplication::translate("TimelinePanel", "Antiquity");
    return QString::number(year);
}

char nameGender(const QString &languageCode, int z)
{
    if (!isAtomicNumber(z))
        return 'm';
    for (std::size_t language = 0; language < ElementFacts::NameGenderLanguages.size(); ++language) {
        // The code must match exactly; a language that is not in the table gets 'm' for every
        // element.
        if (languageCode == QLatin1String(ElementFacts::NameGenderLanguages.at(language)))
            return ElementFacts::NameGenders.at(language).at(z);
    }
    return 'm';
}

QString toolTip(int z, const QString &name, char gender)
{
    if (!isAtomicNumber(z))
        return {};
    const QString element = name.isEmpty() ? ElementSymbol(z) : name;
    const int year = discoveryYear(z);
    if (year == 0)
        return translated(KnownSinceAntiquity, gender).arg(element);
    // Turns "A; B" into "A, B". Skipping empty parts leaves an empty text when no discoverer is
    // recorded, which selects the shorter hint below.
    const QString discoverers = QString::fromUtf8(ElementFacts::Discoverers[z])
                                    .split(QStringLiteral("; "), Qt::SkipEmptyParts)
                                    .join(QStringLiteral(", "));
    if (discoverers.isEmpty())
        return translated(DiscoveredIn, gender).arg(element, QString::number(year));
    // One arg() call fills all places in a single pass, so a percent sign and digit inside a name
    // would not be replaced in turn.
    return translated(DiscoveredInBy, gender).arg(element, QString::number(year), discoverers);
}

QColor fadedColour(const QColor &colour, const QColor &background)
{
    // Converted first so that both colours are mixed as RGB, whatever their colour model. Alpha is
    // not carried over: the result is opaque.
    const QColor from = colour.toRgb();
    const QColor to = background.toRgb();
    return QColor(blend(from.red(), to.red(), FadeToBackground), blend(from.green(), to.green(), FadeToBackground),
                  blend(from.blue(), to.blue(), FadeToBackground));
}

} // namespace DiscoveryTimeline
