#include "core/cli/isotopeinfo.h"

#include "core/nuclides/nuclidechart.h"
#include "core/store/elementdata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace IsotopeInfo {

namespace {

constexpr int English = 0;

QString number(double value)
{
    return QString::number(value, 'g', 12);
}

} // namespace

QString factsText(const Nuclide &nuclide, const QString &elementName)
{
    const QString symbol = ElementSymbol(nuclide.protons);
    QString halfLife = NuclideChart::halfLifeText(nuclide, English);
    if (nuclide.halfLife == Nuclide::HalfLife::Known)
        halfLife += QStringLiteral(" (%1 s)").arg(number(nuclide.halfLifeSeconds));
    QString modes = nuclide.decayModes.join(QStringLiteral(", "));
    if (modes.isEmpty())
        modes = nuclide.isStable() ? QStringLiteral("none") : QStringLiteral("unknown");
    const std::pair<const char *, QString> lines[] = {
        {"Nuclide", symbol + u'-' + QString::number(nuclide.massNumber)},
        {"Element", QStringLiteral("%1 (%2)").arg(elementName).arg(nuclide.protons)},
        {"Mass number", QString::number(nuclide.massNumber)},
        {"Neutrons", QString::number(nuclide.neutrons)},
        {"Isotopic mass", nuclide.isotopicMass > 0 ? number(nuclide.isotopicMass) + QStringLiteral(" u")
                                                   : QStringLiteral("unknown")},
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
    const QJsonValue null(QJsonValue::Null);
    QJsonObject object{
        {QStringLiteral("symbol"), ElementSymbol(nuclide.protons)},
        {QStringLiteral("mass_number"), nuclide.massNumber},
        {QStringLiteral("neutrons"), nuclide.neutrons},
        {QStringLiteral("isotopic_mass_u"), nuclide.isotopicMass > 0 ? QJsonValue(nuclide.isotopicMass) : null},
        {QStringLiteral("abundance_percent"), nuclide.occursInNature() ? QJsonValue(nuclide.abundance) : null},
        {QStringLiteral("half_life_s"),
         nuclide.halfLife == Nuclide::HalfLife::Known ? QJsonValue(nuclide.halfLifeSeconds) : null},
        {QStringLiteral("stable"), nuclide.isStable()},
        {QStringLiteral("decay_modes"), QJsonArray::fromStringList(nuclide.decayModes)},
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n';
}

} // namespace IsotopeInfo
