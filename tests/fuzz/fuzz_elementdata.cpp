// The line grammar of the element data file: never a crash, a value outside its column or an
// undocumented error.
#include "fuzzsupport.h"

#include "core/store/elementdata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ElementDataTable table;
    try {
        readElementDataLines(fuzzBytes(data, size), table);
    } catch (const AppError &error) {
        FUZZ_CHECK(isDocumentedConversionError(error.message()));
    }
    FUZZ_CHECK(table.ShellConfiguration[0].isEmpty() && table.NeutronCount[0] == 0 && table.MeltingPoint[0] == 0);
    for (int z = 1; z <= ElementCount; ++z)
        FUZZ_CHECK(table.ShellConfiguration[z].size() <= ShellTextLimit);
    return 0;
}
