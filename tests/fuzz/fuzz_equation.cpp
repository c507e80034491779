// Chemical equations and the numbers of the calculators: whatever the text, the balancer gives
// positive whole coefficients under which every element and the charge are the same on both
// sides, or one error message (positions inside the text); the number reader gives a finite number,
// no value or an error. The input is read as UTF-8 and as single bytes.
#include "fuzzsupport.h"

#include "core/calc/equation.h"
#include "core/calc/quantities.h"

#include <cmath>

namespace {

const PerElement<double> &weights()
{
    static const PerElement<double> table = [] {
        PerElement<double> w{};
        for (int z = 1; z <= ElementCount; ++z)
            w[z] = double(z);
        return w;
    }();
    return table;
}

void checkEquation(const QString &text)
{
    const EquationBalance result = Equation::balance(text, weights());
    if (!result.ok()) {
        FUZZ_CHECK(!result.error.isEmpty());
        FUZZ_CHECK(result.coefficients.isEmpty() && result.check.isEmpty());
        static const QRegularExpression position(QStringLiteral("position (\\d+)"));
        QRegularExpressionMatchIterator matches = position.globalMatch(withoutLoneSurrogates(result.error));
        while (matches.hasNext()) {
            const qsizetype at = matches.next().captured(1).toLongLong();
            FUZZ_CHECK(at >= 1 && at <= text.size() + 1);
        }
        if (result.outcome == EquationBalance::Outcome::ManyWays)
            FUZZ_CHECK(result.independent.size() >= 2);
        return;
    }
    FUZZ_CHECK(result.coefficients.size() == result.species.size() && !result.species.isEmpty());
    bool products = false;
    for (qsizetype i = 0; i < result.species.size(); ++i) {
        FUZZ_CHECK(result.coefficients[i] >= 1);
        // Reactants first, then products.
        FUZZ_CHECK(!products || result.species[i].product);
        products = result.species[i].product;
    }
    FUZZ_CHECK(products);
    for (const EquationCheck &line : result.check)
        FUZZ_CHECK(line.left == line.right);
}

void checkNumber(const QString &text)
{
    const Quantities::Number number = Quantities::readNumber(text);
    FUZZ_CHECK(number.ok != !number.error.isEmpty());
    if (number.ok && !number.empty)
        FUZZ_CHECK(std::isfinite(number.value));
    const Quantities::Number temperature = Quantities::readTemperature(text, 1);
    if (temperature.ok && !temperature.empty)
        FUZZ_CHECK(temperature.value > 0 && std::isfinite(temperature.value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    for (const QString &text : {QString::fromUtf8(bytes), QString::fromLatin1(bytes)}) {
        checkEquation(text);
        checkNumber(text);
    }
    return 0;
}
