#include "core/calc/equation.h"
#include "elementfacts.h"

#include <benchmark/benchmark.h>

namespace {

PerElement<double> standardWeights()
{
    PerElement<double> weights{};
    for (int z = 1; z <= ElementCount; ++z)
        weights[z] = ElementFacts::AtomicWeight[z];
    return weights;
}

// Reading and balancing an equation of 10 species and 8 elements with charges: the hexacyanoferrate
// and permanganate redox in ionic form, a 10 x 9 element-and-charge matrix solved in exact fractions.
void BM_BalanceTenSpeciesEightElements(benchmark::State &state)
{
    const PerElement<double> weights = standardWeights();
    const QString equation =
        QStringLiteral("K4[Fe(CN)6] + MnO4- + HSO4- -> K+ + Fe3+ + Mn2+ + NO3- + CO2 + H2O + SO4^2-");
    qint64 largest = 0;
    for (auto _ : state) {
        const EquationBalance result = Equation::balance(equation, weights);
        if (!result.ok()) {
            state.SkipWithError(qPrintable(result.error));
            return;
        }
        largest = *std::max_element(result.coefficients.begin(), result.coefficients.end());
        benchmark::DoNotOptimize(largest);
    }
    state.counters["species"] = 10;
    state.counters["largest_coefficient"] = double(largest);
}
BENCHMARK(BM_BalanceTenSpeciesEightElements)->Unit(benchmark::kMicrosecond);

} // namespace
