// The element facts file --info reads: a damaged file is refused with a message, a file that is read
// prints as one JSON object per element; and the element lookup of what a user types.
#include "fuzzsupport.h"

#include "core/cli/elementinfo.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QList<QList<QString>> names{{QStringLiteral("Hydrogen"), QStringLiteral("Helium")}};
    const int z = ElementInfo::findElement(QString::fromUtf8(bytes), names);
    FUZZ_CHECK(z >= 0 && z <= ElementCount);

    ElementInfo::Table table;
    try {
        table = ElementInfo::parse(bytes);
    } catch (const AppError &error) {
        FUZZ_CHECK(!error.message().isEmpty());
        return 0;
    }
    for (int n = 1; n <= ElementCount; ++n) {
        QJsonParseError parseError{};
        const QJsonDocument printed = QJsonDocument::fromJson(ElementInfo::infoJson(table[n]).toUtf8(), &parseError);
        FUZZ_CHECK(parseError.error == QJsonParseError::NoError && printed.isObject());
        FUZZ_CHECK(printed.object().value(QStringLiteral("atomic_number")).toInteger() == n);
        FUZZ_CHECK(printed.object().keys().size() == ElementInfo::infoKeys().size());
        ElementInfo::factsText(table[n]);
    }
    return 0;
}
