// Chemical formulas and typed temperatures: whatever the text, the formula reader gives a molar
// mass that is the sum of its parts, or one error sentence that names a place inside the text;
// the temperature reader gives a slider position within the scale, or an error. The input is read
// as UTF-8 and as single bytes.
#include "fuzzsupport.h"

#include "core/store/formula.h"
#include "core/table/temperaturetext.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Weights 1 to 118 g/mol, element 117 unknown.
const PerElement<double> &weights()
{
    static const PerElement<double> table = [] {
        PerElement<double> w{};
        for (int z = 1; z <= ElementCount; ++z)
            w[z] = z == 117 ? 0 : double(z);
        return w;
    }();
    return table;
}

void checkFormula(const QString &text)
{
    const FormulaResult result = Formula::molarMass(text, weights());
    if (!result.ok) {
        FUZZ_CHECK(!result.error.isEmpty() && result.components.isEmpty());
        static const QRegularExpression position(QStringLiteral("position (\\d+)"));
        const QRegularExpressionMatch match = position.match(withoutLoneSurrogates(result.error));
        if (match.hasMatch()) {
            const qsizetype at = match.captured(1).toLongLong();
            FUZZ_CHECK(at >= 1 && at <= text.size());
        } else {
            FUZZ_CHECK(result.error == QLatin1String("The formula is empty.") ||
                       result.error == QLatin1String("The formula holds too many atoms."));
        }
        return;
    }
    FUZZ_CHECK(!result.components.isEmpty());
    double sum = 0;
    double percent = 0;
    QList<int> seen;
    for (const FormulaComponent &component : result.components) {
        FUZZ_CHECK(isAtomicNumber(component.atomicNumber) && component.atomicNumber != 117);
        FUZZ_CHECK(!seen.contains(component.atomicNumber));
        seen.append(component.atomicNumber);
        FUZZ_CHECK(component.count >= 1 && component.count <= Formula::MaximumCount);
        FUZZ_CHECK(component.mass == double(component.count) * component.atomicNumber);
        FUZZ_CHECK(component.percent > 0 && component.percent <= 100);
        sum += component.mass;
        percent += component.percent;
    }
    FUZZ_CHECK(std::isfinite(result.molarMass) && result.molarMass == sum);
    FUZZ_CHECK(std::abs(percent - 100) < 1e-6);
}

void checkTemperature(const QString &text)
{
    const TemperatureText result = TemperatureText::parse(text);
    if (!result.ok) {
        FUZZ_CHECK(!result.error.isEmpty());
        return;
    }
    FUZZ_CHECK(result.error.isEmpty());
    FUZZ_CHECK(result.kelvin >= TemperatureText::MinimumKelvin && result.kelvin <= TemperatureText::MaximumKelvin);
    FUZZ_CHECK(result.sliderKelvin >= TemperatureText::MinimumKelvin &&
               result.sliderKelvin <= TemperatureText::MaximumKelvin);
    FUZZ_CHECK(std::abs(result.sliderKelvin - result.kelvin) <= 0.5);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    for (const QString &text : {QString::fromUtf8(bytes), QString::fromLatin1(bytes)}) {
        checkFormula(text);
        checkTemperature(text);
    }
    return 0;
}
