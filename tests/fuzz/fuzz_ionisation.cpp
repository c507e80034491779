// The ionisation energy file: ten energies a row at most, documented errors only.
#include "fuzzsupport.h"

#include "core/store/elementdata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IonisationTable table{};
    try {
        readIonisationLines(fuzzBytes(data, size), table);
    } catch (const AppError &error) {
        FUZZ_CHECK(isDocumentedConversionError(error.message()));
    }
    for (int n = 0; n < IonisationEnergyCount; ++n)
        FUZZ_CHECK(table[0][n] == 0);
    return 0;
}
