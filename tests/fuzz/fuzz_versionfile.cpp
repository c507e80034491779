// The version file of the update server as the check reads it: the body in the single-byte code
// page, cut into lines at CR LF, CR or LF; line 1 the latest date, line 2 the latest version.
#include "fuzzsupport.h"

#include "core/extras/versioncompare.h"
#include "core/language/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = CodePage::decode(fuzzBytes(data, size), CodePage::Encoding::Windows1252);
    const QStringList lines = VersionCompare::splitLines(text);

    // The lines and their breaks make up the whole text again.
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n' || (text.at(i) == u'\r' && !(i + 1 < text.size() && text.at(i + 1) == u'\n')))
            ++breaks;
    }
    const bool endsWithBreak = text.endsWith(u'\n') || text.endsWith(u'\r');
    FUZZ_CHECK(lines.size() == breaks + (text.isEmpty() || endsWithBreak ? 0 : 1));
    FUZZ_CHECK(text.isEmpty() == lines.isEmpty());
    QString joined;
    for (const QString &line : lines) {
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
        joined += line;
    }
    QString withoutBreaks = text;
    withoutBreaks.remove(u'\r').remove(u'\n');
    FUZZ_CHECK(joined == withoutBreaks);

    const std::optional<VersionCompare::Release> latest = VersionCompare::parseVersionFile(text);
    FUZZ_CHECK(latest.has_value() == (lines.size() >= 2));
    if (latest) {
        FUZZ_CHECK(latest->date == lines.at(0) && latest->version == lines.at(1));
        const VersionCompare::Release installed{QStringLiteral("July 15th 2006"), QStringLiteral("v2.6")};
        FUZZ_CHECK(VersionCompare::isSameRelease(*latest, *latest));
        FUZZ_CHECK(VersionCompare::isSameRelease(installed, *latest) ==
                   VersionCompare::isSameRelease(*latest, installed));
        FUZZ_CHECK(VersionCompare::isSameRelease(installed, *latest) ==
                   (lines.at(0) == installed.date && lines.at(1) == installed.version));
    }
    return 0;
}
