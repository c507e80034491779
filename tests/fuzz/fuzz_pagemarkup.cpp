// What a page's markup becomes before the view lays it out: a page is refused only for tables
// nested too deeply; a kept page lies within every bound of the layout, and tamed again it stays
// as it is. The same bytes as a picture decode within the size and memory bounds of a page.
#include "fuzzsupport.h"

#include "core/browser/pagemarkup.h"
#include "core/browser/pagepictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QString html = QString::fromLatin1(bytes);
    const PageMarkup::Result tamed = PageMarkup::tame(html);
    if (!tamed.accepted) {
        FUZZ_CHECK(tamed.html.isEmpty());
        FUZZ_CHECK(html.count(QLatin1String("<table"), Qt::CaseInsensitive) > PageMarkup::MaximumTableDepth);
    } else {
        const PageMarkup::Measure shown = PageMarkup::measure(tamed.html);
        FUZZ_CHECK(shown.depth <= PageMarkup::MaximumDepth);
        FUZZ_CHECK(shown.elements <= PageMarkup::MaximumElements);
        FUZZ_CHECK(shown.blocks <= PageMarkup::MaximumBlocks);
        FUZZ_CHECK(shown.listItems <= PageMarkup::MaximumListItems);
        // A page within the bounds is taken as it is.
        const PageMarkup::Measure given = PageMarkup::measure(html);
        if (given.depth <= PageMarkup::MaximumDepth && given.elements <= PageMarkup::MaximumElements &&
            given.blocks <= PageMarkup::MaximumBlocks && given.listItems <= PageMarkup::MaximumListItems)
            FUZZ_CHECK(!tamed.flattened && !tamed.cut);
        const PageMarkup::Result again = PageMarkup::tame(tamed.html);
        FUZZ_CHECK(again.accepted);
        FUZZ_CHECK(!again.flattened && !again.cut);
        FUZZ_CHECK(again.html == tamed.html);
    }

    // Twice the same picture on one page, once at a size the first bytes choose.
    PagePictures pictures;
    const QSize shownAt(size > 0 ? data[0] * 16 : 0, size > 1 ? data[1] * 16 : 0);
    for (const QSize &at : {QSize(), shownAt}) {
        const QImage image = pictures.decode(bytes, at);
        FUZZ_CHECK(image.width() <= PagePictures::MaximumSide && image.height() <= PagePictures::MaximumSide);
        if (at.width() > 0)
            FUZZ_CHECK(image.width() <= at.width());
        if (at.height() > 0)
            FUZZ_CHECK(image.height() <= at.height());
        FUZZ_CHECK(pictures.used() <= PagePictures::MaximumBytes);
    }
    return 0;
}
