/*
 * Formats one nuclide for the command line, as labelled text lines or as a JSON object on one
 * line. Both forms apply the same tests before using a value: an isotopic mass above 0, occurrence
 * in nature, and a half-life marked Known. Where the mass or abundance test fails, the text says
 * so in words and the JSON holds null. Nothing is kept between calls.
 */
#include "core/cli/isotopeinfo.h"

#include "core/nuclides/nuclidechart.h"
#include "core/store/elementdata.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace IsotopeInfo {

namespace {

// The language argument for halfLifeText(), fixed because the labels below are English as well.
constexpr int English = 0;

QString number(double value)
{
    // Up to 12 significant digits without trailing zeros: 0.5 stays "0.5", while 1e12 and above
    // turn to exponent form, "1e+12".
    return QString::number(value, 'g', 12);
}

} // namespace

QString factsText(const Nuclide &nuclide, const QString &elementName)
{
    const QString symbol = ElementSymbol(nuclide.protons);
    QString halfLife = NuclideChart::halfLifeText(nuclide, English);
    // The plain seconds follow the readable text only for a Known half-life; in other states
    // halfLifeSeconds is not read.
    if (nuclide.halfLife == Nuclide::HalfLife::Known)
        halfLife += QStringLiteral(" (%1 s)").arg(number(nuclide.halfLifeSeconds));
    QString modes = nuclide.decayModes.join(QStringLiteral(", "));
    // An empty list has two meanings: a stable nuclide has no decay modes, while for any other
    // they are not known.
    if (modes.isEmpty())
        modes = nuclide.isStable() ? QStringLiteral("none") : QStringLiteral("unknown");
    const std::pair<const char *, QString> lines[] = {
        {"Nuclide", symbol + u'-' + QString::number(nuclide.massNumber)},
        {"Element", QStringLiteral("%1 (%2)").arg(elementName).arg(nuclide.protons)},
        {"Mass number", QString::number(nuclide.massNumber)},
        {"Neutrons", QString::number(nuclide.neutrons)},
        {"Isotopic mass",
         nuclide.isotopicMass > 0 ? number(nuclide.isotopicMass) + QStringLiteral(" u") : QStringLiteral("unknown")},
        {"Abundance", nuclide.occursInNature() ? number(nuclide.abundance) + QStringLiteral(" %")
                                               : QStringLiteral("none in nature")},
        {"Half-life", halfLife},
        {"Decay modes", modes},
    };
    QString text;
    for (const auto &[label, value] : lines)
        text += QLatin1String(label) + QStringLiteral(": ") + value + u'\n';
    return text;
}

QString json(const Nuclide &nuclide)
{
    // Absent values are written as null and not left out, so every object has the same eight keys.
    const QJsonValue null(QJsonValue::Null);
    // In this order, as --help and the README list them (a QJsonObject would sort them).
    const std::pair<const char *, QJsonValue> values[] = {
        {"symbol", ElementSymbol(nuclide.protons)},
        {"mass_number", nuclide.massNumber},
        {"neutrons", nuclide.neutrons},
        {"isotopic_mass_u", nuclide.isotopicMass > 0 ? QJsonValue(nuclide.isotopicMass) : null},
        {"abundance_percent", nuclide.occursInNature() ? QJsonValue(nuclide.abundance) : null},
        {"half_life_s", nuclide.halfLife == Nuclide::HalfLife::Known ? QJsonValue(nuclide.halfLifeSeconds) : null},
        {"stable", nuclide.isStable()},
        {"decay_modes", QJsonArray::fromStringList(nuclide.decayModes)},
    };
    QByteArray text = "{";
    for (const auto &[key, value] : values) {
        if (text.size() > 1)
            text += ',';
        // One value as compact JSON: the array's brackets taken off.
        const QByteArray item =
            QJsonDocument(QJsonArray{QString::fromLatin1(key), value}).toJson(QJsonDocument::Compact);
        // The keys hold no comma, so the first one parts key from value, even when the value is an
        // array with commas of its own. For ["neutrons",30] it is at 11: mid(1, 10) is the quoted
        // key and mid(12, 2) is 30.
        const qsizetype comma = item.indexOf(',');
        text += item.mid(1, comma - 1) + ':' + item.mid(comma + 1, item.size() - comma - 2);
    }
    return QString::fromUtf8(text + "}\n");
}

} // namespace IsotopeInfo
