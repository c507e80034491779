// What a page's markup becomes before the view lays it out: a page is refused only for tables
// nested too deeply, and a kept page, tamed again, is kept: taming never makes nesting.
#include "fuzzsupport.h"

#include "browser/pagemarkup.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString html = QString::fromLatin1(fuzzBytes(data, size));
    const PageMarkup::Result tamed = PageMarkup::tame(html);
    if (!tamed.accepted) {
        FUZZ_CHECK(tamed.html.isEmpty());
        FUZZ_CHECK(html.count(QLatin1String("<table"), Qt::CaseInsensitive) > PageMarkup::MaximumTableDepth);
        return 0;
    }
    const PageMarkup::Result again = PageMarkup::tame(tamed.html);
    FUZZ_CHECK(again.accepted);
    return 0;
}
