#pragma once

#include "core/store/elementdata.h"

#include <QList>
#include <QString>

#include <optional>

// What the property and ionisation charts hold, worked out from the element tables alone.

// The property list of the graph tab, by item index.
enum class GraphProperty : int {
    MeltingPoint = 0,
    BoilingPoint = 1,
    AtomicRadius = 2,
    Density = 3,
    EnthalpyOfFusion = 4,
    EnthalpyOfVaporisation = 5,
    Electronegativity = 6,
    ElectronAffinity = 7,
    FirstIonisationEnergy = 8,
    AtomicWeight = 9
};

// The number of entries in the property list.
constexpr int GraphPropertyCount = 10;

// The highest atomic number a property chart shows.
constexpr int GraphLastElement = 103;

struct GraphPoint
{
    double value = 0;
    QString label;
    // The element the bar stands for.
    int element = 0;
    // The ionisation step (1 to 10) of an ionisation bar, 0 for a property bar.
    int ionisation = 0;
    // What the tooltip writes in place of the value ("unknown", a mass number in brackets, ...);
    // empty to write the value itself.
    QString valueText;
    // The value is a published estimate, not a measurement.
    bool estimated = false;
};

struct GraphContent
{
    QList<GraphPoint> points;
    // The value axis title; none when the chart leaves the title as it was.
    std::optional<QString> leftTitle;
    QString bottomTitle;
    // The unit written after a value in a bar's tooltip.
    QString unit;
    // Why the chart has no bars, written in it; empty when it has bars.
    QString emptyText;
};

struct GraphOptions
{
    // Index of the property list (GraphProperty) and of the group list (0 all, then the categories,
    // the periods and the blocks as ElementFacts lists them); -1 when a list has no item selected.
    int selection = 0;
    int range = 0;
    bool celsius = false;
    // Label the transition metals, lanthanides and actinides by symbol instead of by number.
    bool symbolLabels = false;
};

// The bars of one property over the elements 1 to 103 (or one group of them). The first ionisation
// energies come from ionisation; the form without it charts none.
GraphContent propertyGraph(const ElementDataTable &data, const IonisationTable &ionisation,
                           const GraphOptions &options);
GraphContent propertyGraph(const ElementDataTable &data, const GraphOptions &options);

// True when element z belongs to group of the graph's group list.
bool isInGraphGroup(int z, int group);

// The successive ionisation energies of element z; no bars for a number outside 1 to 118.
GraphContent ionisationGraph(const IonisationTable &energies, int z);
