#pragma once

#include "core/nuclides/nuclidetable.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>

// What the chart of the nuclides shows, apart from the widget: the colour of each cell, the texts
// that name a nuclide and the legend, and where each cell stands at a zoom.
namespace NuclideChart {

enum class Colouring { HalfLife = 0, DecayMode = 1 };

// The kind of a nuclide's main decay (its first mode, the largest share).
enum class DecayKind { Stable, Alpha, BetaMinus, BetaPlusOrCapture, Fission, Proton, Neutron, Unknown };
constexpr int DecayKindCount = 8;

// The numbers of protons or neutrons that close a shell of the nucleus.
constexpr std::array<int, 7> MagicNumbers{2, 8, 20, 28, 50, 82, 126};

// Half-lives fall into bands of a logarithmic scale: band 0 is under a microsecond, the last one a
// billion years and more.
constexpr int HalfLifeBandCount = 11;
int halfLifeBand(double seconds);
QColor halfLifeBandColour(int band);
// "< 1 µs", "< 1 ms", ..., "< 10⁹ y", "≥ 10⁹ y" in the interface language.
QString halfLifeBandText(int band);

QColor stableColour();  // black
QColor unknownColour(); // grey: no half-life or no decay mode known

DecayKind decayKind(const Nuclide &nuclide);
QColor decayKindColour(DecayKind kind);
// "stable", "α", "β−", "β+/EC", "fission", "p", "n", "unknown".
QString decayKindText(DecayKind kind);

// The colour of the nuclide's cell.
QColor cellColour(const Nuclide &nuclide, Colouring colouring);
// Black or white, whichever reads better on background.
QColor textColourOn(const QColor &background);

// "5,730 years", "3.88 × 10⁻²² s", "stable", "half-life unknown": three significant digits, the
// number written as languageNumber writes numbers.
QString halfLifeText(const Nuclide &nuclide, int languageNumber);
// A decay-mode code as the pages write it: "B-" is "β−", "B+p" "β+p", "A" "α", "EC" stays.
QString decayModeSymbol(const QString &code);
// The symbols of the nuclide's modes joined by ", "; empty for none.
QString decayModesText(const Nuclide &nuclide);
// "carbon-14: 5,730 years, β−"; a stable nuclide "carbon-12: stable".
QString describe(const Nuclide &nuclide, const QString &elementName, int languageNumber);

// Where the cells stand: cell (neutrons, protons) is a square of cellSize with the most protons at
// the top; offset is where the top left of the whole chart stands in the widget.
struct View
{
    double cellSize = 4;
    QPointF offset;
    int maxNeutrons = 0;
    int maxProtons = 0;

    QSizeF chartSize() const { return {(maxNeutrons + 1) * cellSize, (maxProtons + 1) * cellSize}; }
    QRectF cellRect(int neutrons, int protons) const;
    // The neutrons and protons of the cell under point; outside the chart they lie outside 0..max.
    std::pair<int, int> cellAt(QPointF point) const;
    // The cell size that shows the whole chart in area, with margin pixels round it.
    double fittingCellSize(QSizeF area, double margin) const;
    // Zooms by factor about point, which keeps the place under it; the size stays in minimum..maximum.
    void zoomAbout(QPointF point, double factor, double minimum, double maximum);
    // Keeps the chart in area: a chart smaller than the area stands in its middle, a larger one
    // never leaves more than margin pixels of the area empty at a side.
    void keepInside(const QRectF &area, double margin);
    // Moves the least distance that shows the cell whole in area, margin pixels inside its edges.
    void reveal(int neutrons, int protons, const QRectF &area, double margin);
};

} // namespace NuclideChart
