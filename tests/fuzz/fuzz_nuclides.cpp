// The nuclide file of the Isotopes tab and --isotope: a damaged file is refused with a message; a
// file that is read holds nuclides in order whose texts and JSON can be made; and the nuclide
// names people type name a real element and mass number or nothing.
#include "fuzzsupport.h"

#include "core/cli/isotopeinfo.h"
#include "core/nuclides/nuclidechart.h"
#include "core/nuclides/nuclidename.h"
#include "core/nuclides/nuclidetable.h"
#include "core/store/elementdata.h"

#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QList<QList<QString>> names{{QStringLiteral("Hydrogen"), QStringLiteral("Helium")}};
    const NuclideName::Parsed parsed = NuclideName::parse(QString::fromUtf8(bytes), names);
    FUZZ_CHECK(!parsed.ok() ||
               (isAtomicNumber(parsed.protons) && parsed.massNumber >= parsed.protons && parsed.massNumber < 1000));

    NuclideTable table;
    try {
        table = NuclideTable::parse(bytes);
    } catch (const AppError &error) {
        FUZZ_CHECK(!error.message().isEmpty());
        return 0;
    }
    const QList<Nuclide> &nuclides = table.nuclides();
    for (qsizetype i = 0; i < nuclides.size(); ++i) {
        const Nuclide &nuclide = nuclides.at(i);
        FUZZ_CHECK(table.indexOf(nuclide.protons, nuclide.massNumber) == int(i));
        FUZZ_CHECK(table.indexAt(nuclide.neutrons, nuclide.protons) == int(i));
        FUZZ_CHECK(nuclide.neutrons <= table.maxNeutrons() && nuclide.protons <= table.maxProtons());
        QJsonParseError parseError{};
        const QJsonDocument printed = QJsonDocument::fromJson(IsotopeInfo::json(nuclide).toUtf8(), &parseError);
        FUZZ_CHECK(parseError.error == QJsonParseError::NoError && printed.isObject());
        FUZZ_CHECK(printed.object().keys().size() == 8);
        FUZZ_CHECK(!IsotopeInfo::factsText(nuclide, QStringLiteral("Name")).isEmpty());
        FUZZ_CHECK(!NuclideChart::describe(nuclide, QStringLiteral("Name"), 0).isEmpty());
        FUZZ_CHECK(NuclideChart::cellColour(nuclide, NuclideChart::Colouring::HalfLife).isValid());
    }
    return 0;
}
