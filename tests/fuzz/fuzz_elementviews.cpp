// What the views make of the element data files: the property and ionisation charts with their
// value axes, the colour scale of the table, the electron shells of every element and the radius
// discs. Whatever numbers the files hold, every index stays within its table, every position is
// a number, and no arithmetic overflows (the undefined-behaviour sanitizer watches). The input is
// read as both data files, which share their line grammar.
#include "fuzzsupport.h"

#include "core/store/elementdata.h"
#include "core/table/colourscale.h"
#include "core/views/chartscale.h"
#include "core/views/graphcontent.h"
#include "core/views/radiusdisc.h"
#include "core/views/shellframe.h"
#include "core/views/shelllayout.h"

#include <QImage>

#include <cmath>

namespace {

void checkChart(const GraphContent &content, qsizetype mostBars)
{
    FUZZ_CHECK(content.points.size() <= mostBars);
    if (content.points.isEmpty())
        return;
    double lowest = content.points.first().value;
    double highest = lowest;
    for (const GraphPoint &point : content.points) {
        FUZZ_CHECK(isAtomicNumber(point.element));
        FUZZ_CHECK(std::isfinite(point.value));
        lowest = std::min(lowest, point.value);
        highest = std::max(highest, point.value);
    }
    constexpr int MaxTicks = 10;
    const AxisScale scale = niceScale(lowest, highest, MaxTicks);
    FUZZ_CHECK(std::isfinite(scale.lowest) && std::isfinite(scale.highest) && scale.step > 0);
    FUZZ_CHECK(scale.lowest <= std::min(0.0, lowest) && scale.highest >= std::max(0.0, highest));
    const QList<double> ticks = scale.ticks();
    FUZZ_CHECK(ticks.size() >= 2 && ticks.size() <= MaxTicks + 2);
    for (const double tick : ticks)
        FUZZ_CHECK(!tickText(tick, scale.step).isEmpty());
}

void checkShells(const ElementDataTable &data, int z)
{
    ElectronShellState state;
    try {
        layoutElectronShells(state, z, data.ShellConfiguration[z]);
    } catch (const AppError &error) {
        FUZZ_CHECK(isDocumentedConversionError(error.message()));
    }
    FUZZ_CHECK(state.ElectronCount >= 0 && state.ElectronCount <= ElectronCapacity);
    FUZZ_CHECK(state.LastShellIndex < ShellTextLimit);
    for (int turn = 0; turn < 3; ++turn) {
        for (int e = 1; e <= state.ElectronCount; ++e) {
            const ElectronOrbit &orbit = state.ElectronOrbits[e];
            FUZZ_CHECK(orbit.OrbitAngle >= 0 && orbit.OrbitAngle <= 359);
            const QPoint at = electronPosition(orbit.OrbitAngle, orbit.OrbitRadius);
            FUZZ_CHECK(std::abs(at.x()) < 10000 && std::abs(at.y()) < 10000);
        }
        advanceElectrons(state);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    ElementStore store;
    try {
        readElementDataLines(bytes, store.ElementData);
    } catch (const AppError &error) {
        FUZZ_CHECK(isDocumentedConversionError(error.message()));
    }
    try {
        readIonisationLines(bytes, store.IonisationEnergies);
    } catch (const AppError &error) {
        FUZZ_CHECK(isDocumentedConversionError(error.message()));
    }
    const ElementDataTable &table = store.ElementData;

    for (int selection = -1; selection <= GraphPropertyCount; ++selection) {
        for (int range = -1; range <= 22; ++range) {
            for (const bool celsius : {false, true})
                checkChart(propertyGraph(table, store.IonisationEnergies,
                                         GraphOptions{selection, range, celsius, range % 2 == 0}),
                           GraphLastElement);
        }
    }
    for (int z = -1; z <= ElementCount + 1; ++z) {
        const GraphContent ionisation = ionisationGraph(store.IonisationEnergies, z);
        checkChart(ionisation, isAtomicNumber(z) ? IonisationEnergyCount : 0);
    }

    const ScaleColourTable scale = ColourScale::gradient();
    for (int mode = 0; mode < DisplayModeCount; ++mode) {
        const auto displayMode = static_cast<DisplayMode>(mode);
        for (int z = 1; z <= ElementCount; ++z) {
            if (ColourScale::isFactMode(displayMode)) {
                const double fact = ColourScale::factValue(store.IonisationEnergies, displayMode, z);
                FUZZ_CHECK(ColourScale::factTileColour(scale, displayMode, fact).isValid());
                continue;
            }
            const int value = ColourScale::modeValue(table, displayMode, z);
            const int index = ColourScale::scaleIndex(displayMode, value);
            FUZZ_CHECK(index >= 0 && index < ScaleSize);
            FUZZ_CHECK(ColourScale::tileColour(scale, displayMode, z, value).isValid());
        }
    }

    for (int z = 1; z <= ElementCount; ++z)
        checkShells(table, z);

    QImage radii(RadiusPictureSize, RadiusPictureSize, QImage::Format_RGB32);
    for (int kind = 0; kind < 4; ++kind) {
        for (int z = 1; z <= ElementCount; ++z) {
            if (table.Radius[kind][z] != 0)
                drawRadiusDisc(radii, table.Radius[kind][z], qRgb(255, 0, 0));
        }
    }
    return 0;
}
