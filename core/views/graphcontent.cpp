/*
 * Works out the bars, titles and units of the property and ionisation charts. propertyGraph hands
 * the properties from Electronegativity on to factGraph and reads the others from the element
 * data. Both walk the elements up to GraphLastElement, filter them with isInGraphGroup and label
 * them with barLabel. In these charts an unknown value stays as a bar of height 0, so every
 * element of the range keeps its place, while ionisationGraph leaves unknown steps out.
 */
#include "core/views/graphcontent.h"

#include "core/table/categories.h"

#include "elementfacts.h"

#include <QCoreApplication>

namespace {

QString bottomTitle()
{
    return QCoreApplication::translate("GraphPane", "Element - Atomic Number [Symbol]");
}

// Guards the group tables: a list with nothing selected passes -1, which must not be used as an
// index.
bool isGroup(int group)
{
    return group >= 0 && group < ElementFacts::GraphGroupCount;
}

// A short list gets number and symbol, as in "26 [Fe]", a long one only one of the two. The chart
// over all elements has no labels.
QString barLabel(int z, const GraphOptions &options)
{
    const int group = options.range;
    // The long lists (the transition metals, lanthanides, actinides, the periods from 4 on and
    // the blocks) are labelled by number or symbol alone, so that the labels keep apart.
    bool longList = group == 1 || group == 9 || group == 10;
    // Only a group inside the list may index the two tables; an entry of 0 there means that the
    // group is not a block or not a period.
    if (isGroup(group)) {
        longList =
            longList || ElementFacts::GraphGroupBlocks[group] != 0 || ElementFacts::GraphGroupPeriods[group] >= 4;
    }
    if (group == 0)
        return QString();
    if (longList)
        return options.symbolLabels ? ElementSymbol(z) : QString::number(z);
    return QString::number(z) + QStringLiteral(" [") + ElementSymbol(z) + u']';
}

// The bars of one of the facts from the facts tables and the ionisation table.
GraphContent factGraph(GraphProperty property, const IonisationTable &ionisation, const GraphOptions &options)
{
    GraphContent content;
    content.bottomTitle = bottomTitle();
    // This switch sets the titles and turns away any property that has no facts table, so the
    // switch in the loop below meets only the four handled here.
    switch (property) {
    case GraphProperty::Electronegativity:
        content.leftTitle = QCoreApplication::translate("GraphPane", "Electronegativity (Pauling scale)");
        break;
    case GraphProperty::ElectronAffinity:
        content.leftTitle = QCoreApplication::translate("GraphPane", "Electron Affinity (kJ/mol)");
        content.unit = QStringLiteral("kJ/mol");
        break;
    case GraphProperty::FirstIonisationEnergy:
        content.leftTitle = QCoreApplication::translate("GraphPane", "First Ionisation Energy (kJ/mol)");
        content.unit = QStringLiteral("kJ/mol");
        break;
    case GraphProperty::AtomicWeight:
        content.leftTitle = QCoreApplication::translate("GraphPane", "Atomic Weight (u)");
        content.unit = QStringLiteral("u");
        break;
    default:
        return content;
    }
    for (int z = 1; z <= GraphLastElement; ++z) {
        // Range 0 skips the test. For -1 the test fails for each element, so the chart has titles
        // but no bars.
        if (options.range != 0 && !isInGraphGroup(z, options.range))
            continue;
        // The value 0 is a placeholder that the switch below replaces; the fourth member stays 0
        // because this is not a bar of the ionisation chart.
        GraphPoint point{0, barLabel(z, options), z, 0, QString()};
        switch (property) {
        case GraphProperty::Electronegativity:
            point.value = ElementFacts::Electronegativity[z];
            break;
        case GraphProperty::ElectronAffinity:
            // The text given to a negative affinity also keeps the check after the switch from
            // calling a stored 0 "unknown".
            point.value = ElementFacts::ElectronAffinity[z];
            if (ElementFacts::ElectronAffinityIsNegative[z])
                point.valueText = QCoreApplication::translate("GraphPane", "below 0 (no stable negative ion)");
            break;
        case GraphProperty::FirstIonisationEnergy:
            // Index 0 holds the first ionisation energy, as step k is stored at k - 1.
            point.value = ionisation[z][0];
            break;
        case GraphProperty::AtomicWeight:
            // A mass number is shown in brackets, such as "[98]", to set it apart from a measured
            // weight; the bar's height is the same number.
            point.value = ElementFacts::AtomicWeight[z];
            if (ElementFacts::AtomicWeightIsMassNumber[z])
                point.valueText =
                    u'[' + QString::number(point.value) + QStringLiteral("] ") +
                    QCoreApplication::translate("GraphPane", "(mass number of the longest-lived isotope)");
            break;
        default:
            break;
        }
        // An unknown value is a bar of height 0, as for the other properties.
        if (point.value == 0 && point.valueText.isEmpty())
            point.valueText = QCoreApplication::translate("GraphPane", "unknown");
        content.points.append(point);
    }
    return content;
}

} // namespace

// Both numbers are checked first because they index the tables. A group is then tried as a period,
// next as a block, and what is neither counts as a category of the same number. The order matters,
// since a period's or block's own index is no category.
bool isInGraphGroup(int z, int group)
{
    if (!isAtomicNumber(z) || !isGroup(group))
        return false;
    if (group == 0)
        return true;
    if (const int period = ElementFacts::GraphGroupPeriods[group])
        return ElementFacts::Period[z] == period;
    if (const char block = ElementFacts::GraphGroupBlocks[group])
        return ElementFacts::Block[z] == block;
    return ElementCategory(z) == group;
}

GraphContent propertyGraph(const ElementDataTable &data, const GraphOptions &options)
{
    // The table is all zeros, so first ionisation energies asked for through this form come out as
    // bars of height 0 with the text "unknown".
    static const IonisationTable none{};
    return propertyGraph(data, none, options);
}

GraphContent propertyGraph(const ElementDataTable &data, const IonisationTable &ionisation, const GraphOptions &options)
{
    // Relies on the order of GraphProperty: the facts are its last entries, from Electronegativity
    // to AtomicWeight. An entry added among them needs a case in factGraph, or its chart stays
    // empty.
    if (options.selection >= int(GraphProperty::Electronegativity) && options.selection < GraphPropertyCount)
        return factGraph(GraphProperty(options.selection), ionisation, options);

    GraphContent content;
    content.bottomTitle = bottomTitle();

    // Stays null where there is nothing to chart; the function then returns before the loop with
    // just the titles and the reason.
    const PerElement<int32_t> *values = nullptr;
    bool temperature = false;
    // GraphProperty has int as its fixed underlying type, so an index outside the list, such as
    // -1, may be cast and ends in the default case.
    const auto selection = static_cast<GraphProperty>(options.selection);
    switch (selection) {
    case GraphProperty::MeltingPoint:
        values = &data.MeltingPoint;
        temperature = true;
        content.leftTitle = options.celsius ? QCoreApplication::translate("GraphPane", "Melting Point ('C)")
                                            : QCoreApplication::translate("GraphPane", "Melting Point (K)");
        break;
    case GraphProperty::BoilingPoint:
        values = &data.BoilingPoint;
        temperature = true;
        content.leftTitle = options.celsius ? QCoreApplication::translate("GraphPane", "Boiling Point ('C)")
                                            : QCoreApplication::translate("GraphPane", "Boiling Point (K)");
        break;
    case GraphProperty::AtomicRadius:
        values = &data.Radius[AtomicRadiusKind];
        content.leftTitle = QCoreApplication::translate("GraphPane", "Atomic Radius (pm)");
        content.unit = QStringLiteral("pm");
        break;
    case GraphProperty::Density:
        // Whole-number densities are charted over all elements only.
        if (options.range == 0)
            values = &data.Density;
        else
            content.emptyText =
                QCoreApplication::translate("GraphPane", "Density is charted over \"All (up to 103)\" only.");
        content.leftTitle = QStringLiteral("g/cm^3");
        content.unit = QStringLiteral("g/cm^3");
        break;
    case GraphProperty::EnthalpyOfFusion:
    case GraphProperty::EnthalpyOfVaporisation:
        // The enthalpies chart nothing yet and leave the value axis title alone.
        content.emptyText = QCoreApplication::translate("GraphPane", "The enthalpies are not charted.");
        break;
    default:
        break;
    }
    // The unit follows the same option as the title and the conversion below, so the three must
    // change together.
    if (temperature)
        content.unit = options.celsius ? QStringLiteral("'C") : QStringLiteral("K");
    if (!values)
        return content;

    for (int z = 1; z <= GraphLastElement; ++z) {
        if (options.range != 0 && !isInGraphGroup(z, options.range))
            continue;
        // In floating point: a data file may hold the lowest integer, which has no room below it.
        double value = (*values)[z];
        // An unknown value (0) stays 0 in both scales.
        if (temperature && options.celsius && value != 0)
            value -= 273;
        // A Celsius value has been shifted by now, 1811 K to 1538. The shift of 273 keeps whole
        // kelvins whole.
        GraphPoint point{value, barLabel(z, options), z, 0, QString()};
        // Only the two temperatures have tables of estimates; other points keep estimated false.
        if (selection == GraphProperty::MeltingPoint)
            point.estimated = ElementFacts::MeltingPointIsEstimate[z];
        else if (selection == GraphProperty::BoilingPoint)
            point.estimated = ElementFacts::BoilingPointIsEstimate[z];
        content.points.append(point);
    }
    return content;
}

// Makes one bar for each known energy of the element. A number outside the table returns early,
// with titles but neither bars nor a reason.
GraphContent ionisationGraph(const IonisationTable &energies, int z)
{
    GraphContent content;
    content.leftTitle = QCoreApplication::translate("GraphPane", "Ionisation Energy (kJ/mol)");
    content.bottomTitle = QCoreApplication::translate("GraphPane", "Transition");
    content.unit = QStringLiteral("kJ/mol");
    if (!isAtomicNumber(z))
        return content;

    // k is the charge of the ion that the step leaves, so the third energy, at index 2, is
    // labelled "->M3+".
    for (int k = 1; k <= IonisationEnergyCount; ++k) {
        const int32_t energy = energies[z][k - 1];
        if (energy == 0)
            continue;
        // Skipped steps leave no empty place, so a bar's position does not tell its step; the
        // point carries k for that.
        content.points.append(
            GraphPoint{double(energy), QStringLiteral("->M") + QString::number(k) + u'+', z, k, QString()});
    }
    if (content.points.isEmpty())
        content.emptyText =
            QCoreApplication::translate("GraphPane", "No ionisation energies are known for element %1.").arg(z);
    return content;
}
