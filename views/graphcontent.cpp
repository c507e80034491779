#include "views/graphcontent.h"

#include "table/categories.h"

namespace {

const QString bottomTitle = QStringLiteral("Element - Atomic Number [Symbol]");

QString barLabel(int z, const GraphOptions &options)
{
    switch (options.range) {
    case 0:
        return QString();
    case 1:
    case 9:
    case 10:
        return options.symbolLabels ? ElementSymbol(z) : QString::number(z);
    default:
        return QString::number(z) + QStringLiteral(" [") + ElementSymbol(z) + u']';
    }
}

} // namespace

GraphContent propertyGraph(const ElementDataTable &data, const GraphOptions &options)
{
    GraphContent content;
    content.bottomTitle = bottomTitle;

    const PerElement<int32_t> *values = nullptr;
    bool temperature = false;
    switch (static_cast<GraphProperty>(options.selection)) {
    case GraphProperty::MeltingPoint:
        values = &data.MeltingPoint;
        temperature = true;
        content.leftTitle =
            options.celsius ? QStringLiteral("Melting Point ('C)") : QStringLiteral("Melting Point (K)");
        break;
    case GraphProperty::BoilingPoint:
        values = &data.BoilingPoint;
        temperature = true;
        content.leftTitle =
            options.celsius ? QStringLiteral("Boiling Point ('C)") : QStringLiteral("Boiling Point (K)");
        break;
    case GraphProperty::AtomicRadius:
        values = &data.Radius[AtomicRadiusKind];
        content.leftTitle = QStringLiteral("Atomic Radius (pm)");
        content.unit = QStringLiteral("pm");
        break;
    case GraphProperty::Density:
        // Whole-number densities are charted over all elements only.
        if (options.range == 0)
            values = &data.Density;
        else
            content.emptyText = QStringLiteral("Density is charted over \"All (up to 103)\" only.");
        content.leftTitle = QStringLiteral("g/cm^3");
        content.unit = QStringLiteral("g/cm^3");
        break;
    case GraphProperty::EnthalpyOfFusion:
    case GraphProperty::EnthalpyOfVaporisation:
        // The enthalpies chart nothing yet and leave the value axis title alone.
        content.emptyText = QStringLiteral("The enthalpies are not charted.");
        break;
    default:
        break;
    }
    if (temperature)
        content.unit = options.celsius ? QStringLiteral("'C") : QStringLiteral("K");
    if (!values)
        return content;

    for (int z = 1; z <= GraphLastElement; ++z) {
        if (options.range != 0 && ElementCategory(z) != options.range)
            continue;
        // In floating point: a data file may hold the lowest integer, which has no room below it.
        double value = (*values)[z];
        // An unknown value (0) stays 0 in both scales.
        if (temperature && options.celsius && value != 0)
            value -= 273;
        content.points.append(GraphPoint{value, barLabel(z, options), z, 0});
    }
    return content;
}

GraphContent ionisationGraph(const IonisationTable &energies, int z)
{
    GraphContent content;
    content.leftTitle = QStringLiteral("Ionisation Energy (kJ/mol)");
    content.bottomTitle = QStringLiteral("Transition");
    content.unit = QStringLiteral("kJ/mol");
    if (!isAtomicNumber(z))
        return content;

    for (int k = 1; k <= IonisationEnergyCount; ++k) {
        const int32_t energy = energies[z][k - 1];
        if (energy == 0)
            continue;
        content.points.append(GraphPoint{double(energy), QStringLiteral("->M") + QString::number(k) + u'+', z, k});
    }
    if (content.points.isEmpty())
        content.emptyText = QStringLiteral("No ionisation energies are known for element ") + QString::number(z) + u'.';
    return content;
}
