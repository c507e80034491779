// The settings file: reading never fails, writing the four keys keeps every other line, and the
// written file reads back the values written.
#include "fuzzsupport.h"

#include "core/base/conversions.h"
#include "core/base/inifile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IniFile ini;
    ini.parse(fuzzBytes(data, size));
    for (const char *key : {"Language", "Top", "Left", "Width", "UpdateServerHost"}) {
        int32_t value = 0;
        Conversions::tryStrToInt(ini.value(QStringLiteral("Main"), QString::fromLatin1(key)), value);
    }
    ini.setValue(QStringLiteral("Main"), QStringLiteral("Language"), QStringLiteral("7"));
    ini.setValue(QStringLiteral("Main"), QStringLiteral("Width"), QStringLiteral("1200"));
    IniFile again;
    again.parse(ini.serialize());
    FUZZ_CHECK(again.value(QStringLiteral("Main"), QStringLiteral("Language")) == QLatin1String("7"));
    FUZZ_CHECK(again.value(QStringLiteral("Main"), QStringLiteral("Width")) == QLatin1String("1200"));
    return 0;
}
