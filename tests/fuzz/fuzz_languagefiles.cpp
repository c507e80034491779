// The names file and the captions file of a language, in both code pages.
#include "fuzzsupport.h"

#include "core/language/languagetexts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    for (const auto encoding : {CodePage::Encoding::Windows1252, CodePage::Encoding::Windows1250}) {
        const QList<QString> names = LanguageTexts::parseNames(bytes, encoding);
        FUZZ_CHECK(names.size() <= 118);
        for (const QString &name : names)
            FUZZ_CHECK(name.size() <= LanguageTexts::NameLimit);
        const QList<QString> lines = LanguageTexts::parseCaptionLines(bytes, encoding);
        qsizetype total = 0;
        for (const QString &line : lines) {
            FUZZ_CHECK(!line.contains(u'\n') && !line.contains(u'\r'));
            total += line.size();
        }
        FUZZ_CHECK(total <= bytes.size());
        for (int i = 0; i <= lines.size() + 1; ++i)
            LanguageTexts::controlForLine(i);
    }
    return 0;
}
