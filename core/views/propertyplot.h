#pragma once

#include "core/views/graphcontent.h"

#include <QList>
#include <QString>

// What a plot of one property against another holds: a point for every element of the range
// whose two values are known, the others as gaps, worked out from the element tables alone.

// The x axis of a plot: the atomic number, or a property of the graph's list (GraphProperty).
constexpr int PlotAtomicNumber = -1;

struct PlotPoint
{
    int element = 0;
    double x = 0;
    double y = 0;
    // A line through atomic order joins this point to the one before it: x is the atomic number
    // and no element of the range between them lacks its value.
    bool joined = false;
};

struct PlotContent
{
    QList<PlotPoint> points;
    // The elements of the range left out for an unknown value.
    QList<int> gaps;
    QString xTitle;
    QString yTitle;
    QString xUnit;
    QString yUnit;
    // Why the plot has no points, written in it; empty when it has points.
    QString emptyText;
};

struct PlotOptions
{
    // PlotAtomicNumber or a GraphProperty; y a GraphProperty.
    int x = PlotAtomicNumber;
    int y = 0;
    // The group list's index, as for the bar chart.
    int range = 0;
    bool celsius = false;
};

// The axes a plot offers, in list order: the atomic number, then every property that charts
// values (the enthalpies chart none).
QList<int> plotAxes();

PlotContent propertyPlot(const ElementDataTable &data, const IonisationTable &ionisation, const PlotOptions &options);
