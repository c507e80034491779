/*
 * Pairs the values of two properties element by element. axisValues collects each axis, counting
 * atomic numbers itself and taking a property from propertyGraph, so a plot has the same range,
 * titles and units as the bar chart. propertyPlot then looks up each element on both axes and
 * makes it a point if both values are known, or a gap if not.
 */
#include "core/views/propertyplot.h"

#include <QCoreApplication>
#include <QHash>

namespace {

struct AxisValues
{
    // Known values by element; the elements of the range in order.
    QHash<int, double> known;
    // Holds the unknown elements too, which is how they can be reported as gaps.
    QList<int> elements;
    QString title;
    QString unit;
    QString emptyText;
};

AxisValues axisValues(const ElementDataTable &data, const IonisationTable &ionisation, int property,
                      const PlotOptions &options)
{
    AxisValues values;
    if (property == PlotAtomicNumber) {
        values.title = QCoreApplication::translate("GraphPane", "Atomic Number");
        for (int z = 1; z <= GraphLastElement; ++z) {
            // Unlike the bar chart's loops this has no shortcut for range 0, since isInGraphGroup
            // accepts it as all elements.
            if (isInGraphGroup(z, options.range)) {
                values.elements.append(z);
                values.known.insert(z, z);
            }
        }
        return values;
    }
    GraphOptions graph;
    graph.selection = property;
    graph.range = options.range;
    graph.celsius = options.celsius;
    const GraphContent shown = propertyGraph(data, ionisation, graph);
    // A value is known where the table holds one: 0 stands for unknown in every table, also where
    // a Celsius temperature comes out as 0.
    graph.celsius = false;
    // Both graphs cover the same range in the same order, so index i is the same element in each.
    // A melting point of 273 K shows as 0 in Celsius but is kept, because its kelvin value is not
    // 0.
    const GraphContent kelvin = propertyGraph(data, ionisation, graph);
    values.title = shown.leftTitle.value_or(QString());
    values.unit = shown.unit;
    values.emptyText = shown.emptyText;
    for (int i = 0; i < shown.points.size() && i < kelvin.points.size(); ++i) {
        const int z = shown.points.at(i).element;
        values.elements.append(z);
        if (kelvin.points.at(i).value != 0)
            values.known.insert(z, shown.points.at(i).value);
    }
    return values;
}

} // namespace

QList<int> plotAxes()
{
    return {PlotAtomicNumber,
            int(GraphProperty::MeltingPoint),
            int(GraphProperty::BoilingPoint),
            int(GraphProperty::AtomicRadius),
            int(GraphProperty::Density),
            int(GraphProperty::Electronegativity),
            int(GraphProperty::ElectronAffinity),
            int(GraphProperty::FirstIonisationEnergy),
            int(GraphProperty::AtomicWeight)};
}

PlotContent propertyPlot(const ElementDataTable &data, const IonisationTable &ionisation, const PlotOptions &options)
{
    PlotContent content;
    // For x, -1 means the atomic number; for y it means that nothing is selected and leaves the
    // plot empty.
    if (options.x != PlotAtomicNumber && (options.x < 0 || options.x >= GraphPropertyCount))
        return content;
    if (options.y < 0 || options.y >= GraphPropertyCount)
        return content;
    const AxisValues x = axisValues(data, ionisation, options.x, options);
    const AxisValues y = axisValues(data, ionisation, options.y, options);
    content.xTitle = x.title;
    content.yTitle = y.title;
    content.xUnit = x.unit;
    content.yUnit = y.unit;
    // An axis that cannot be charted ends the plot here, before its elements would be listed as
    // gaps. The reason for y goes first if both have one.
    content.emptyText = !y.emptyText.isEmpty() ? y.emptyText : x.emptyText;
    if (!content.emptyText.isEmpty())
        return content;
    const bool inAtomicOrder = options.x == PlotAtomicNumber;
    bool previousKnown = false;
    for (const int z : y.elements) {
        const auto xValue = x.known.constFind(z);
        const auto yValue = y.known.constFind(z);
        if (xValue == x.known.cend() || yValue == y.known.cend()) {
            content.gaps.append(z);
            // Breaks the line: with elements 1 and 3 known and 2 unknown, point 3 is not joined to
            // point 1.
            previousKnown = false;
            continue;
        }
        content.points.append(PlotPoint{z, *xValue, *yValue, inAtomicOrder && previousKnown});
        previousKnown = true;
    }
    // Also reached when the range holds no element at all.
    if (content.points.isEmpty())
        content.emptyText = QCoreApplication::translate("GraphPane", "No element of this range has both values.");
    return content;
}
