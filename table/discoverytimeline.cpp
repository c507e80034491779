#include "table/discoverytimeline.h"

#include "store/elementdata.h"

#include "elementfacts.h"

#include <QCoreApplication>

#include <algorithm>

namespace DiscoveryTimeline {

namespace {

// The part of the background in a faded tile: enough to set the tile apart from the known
// ones, little enough to leave its colour recognisable.
constexpr double FadeToBackground = 0.78;

int blend(int from, int to, double share)
{
    return qRound(from + (to - from) * share);
}

} // namespace

int discoveryYear(int z)
{
    return isAtomicNumber(z) ? ElementFacts::DiscoveryYear[z] : 0;
}

int latestYear()
{
    static const int latest =
        *std::max_element(ElementFacts::DiscoveryYear.begin() + 1, ElementFacts::DiscoveryYear.end());
    return latest;
}

int firstYear()
{
    static const int first = [] {
        int earliest = latestYear();
        for (int z = 1; z <= ElementCount; ++z) {
            if (ElementFacts::DiscoveryYear[z] > 0)
                earliest = std::min(earliest, ElementFacts::DiscoveryYear[z]);
        }
        return (earliest - 1) / 100 * 100;
    }();
    return first;
}

bool isKnownIn(int z, int year)
{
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

QString toolTip(int z, const QString &name)
{
    if (!isAtomicNumber(z))
        return {};
    const QString element = name.isEmpty() ? ElementSymbol(z) : name;
    const int year = discoveryYear(z);
    if (year == 0)
        return QCoreApplication::translate("TimelinePanel", "%1 — known since antiquity").arg(element);
    const QString discoverers = QString::fromUtf8(ElementFacts::Discoverers[z])
                                    .split(QStringLiteral("; "), Qt::SkipEmptyParts)
                                    .join(QStringLiteral(", "));
    if (discoverers.isEmpty())
        return QCoreApplication::translate("TimelinePanel", "%1 — discovered %2").arg(element, QString::number(year));
    return QCoreApplication::translate("TimelinePanel", "%1 — discovered %2 by %3")
        .arg(element, QString::number(year), discoverers);
}

QColor fadedColour(const QColor &colour, const QColor &background)
{
    const QColor from = colour.toRgb();
    const QColor to = background.toRgb();
    return QColor(blend(from.red(), to.red(), FadeToBackground), blend(from.green(), to.green(), FadeToBackground),
                  blend(from.blue(), to.blue(), FadeToBackground));
}

} // namespace DiscoveryTimeline
