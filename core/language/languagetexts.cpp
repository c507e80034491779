/*
 * Turns the bytes of the language files into texts and maps caption lines to control names.
 * Content is split while still bytes, and each piece is then decoded with the encoding the caller
 * passes. A language or line number out of range gives an empty text instead of an error.
 */
#include "core/language/languagetexts.h"

#include "core/store/elementdata.h"

namespace LanguageTexts {

QString LanguageName(int languageNumber)
{
    // Guards the table index. InterfaceLanguage::load takes the empty result as the sign to fall
    // back to language 0.
    if (languageNumber < 0 || languageNumber >= LanguageCount)
        return {};
    return QString::fromLatin1(ElementFacts::LanguageNames[languageNumber]);
}

QList<QString> parseNames(const QByteArray &content, CodePage::Encoding encoding)
{
    QList<QString> names;
    QByteArray collected;
    for (const char byte : content) {
        // "hydrogen:helium:x" gives "Hydrogen" and "Helium"; the "x" never meets a ':' and is
        // lost.
        if (byte != ':') {
            collected.append(byte);
            continue;
        }
        if (names.size() < ElementCount) {
            // An empty name has no first byte to change, but it is still appended, so the names
            // after it keep their places.
            if (!collected.isEmpty())
                collected[0] = CodePage::asciiUpper(collected.at(0));
            // The cut counts bytes, which equal characters because the encodings are single-byte.
            names.append(CodePage::decode(collected.left(NameLimit), encoding));
        }
        collected.clear();
    }
    return names;
}

QList<QString> parseCaptionLines(const QByteArray &content, CodePage::Encoding encoding)
{
    QList<QString> lines;
    for (const QByteArray &line : splitLines(content))
        lines.append(CodePage::decode(line, encoding));
    return lines;
}

namespace {

// Line number (from 1) to the control it captions; empty entries are lines not used.
const char *const captionControls[] = {"bByName",
                                       "byAtomicNumber",
                                       "bDiscoDate",
                                       "bDiscoverer",
                                       "bGlossary",
                                       "bBiography",
                                       "",
                                       "bAbout",
                                       "",
                                       "tsSearch",
                                       "bSearch",
                                       "sbBack",
                                       "Label1",
                                       "lLegend3",
                                       "lLegend2",
                                       "lLegend1",
                                       "",
                                       "sbDynamic",
                                       "sbDisplayAll",
                                       "sbTableView",
                                       "gbDM",
                                       "lSearchFor",
                                       "cbSAllKeywords",
                                       "tsMain",
                                       "tsGraph",
                                       "",
                                       "",
                                       "tsAtomicRadius",
                                       "tsAtomicStructure"};

} // namespace

int captionLineCount()
{
    return int(std::size(captionControls));
}

QString controlForLine(int lineNumber)
{
    if (lineNumber < 1 || lineNumber > captionLineCount())
        return {};
    return QString::fromLatin1(captionControls[lineNumber - 1]);
}

} // namespace LanguageTexts
