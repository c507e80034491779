/*
 * Splits two colon-separated title files into entry lists kept in the program state, and finds
 * full titles in those lists. Both lookups search what loading has put there, so loading has to
 * come first.
 */
#include "core/store/titles.h"

#include "core/base/utility.h"
#include "core/language/codepage.h"
#include "core/store/elementdata.h"
#include "core/store/programstate.h"

namespace Titles {

QStringList parseEntries(const QByteArray &content)
{
    QStringList entries;
    qsizetype start = 0;
    for (qsizetype colon = content.indexOf(':'); colon >= 0; colon = content.indexOf(':', start)) {
        QByteArray entry = content.mid(start, colon - start);
        start = colon + 1;
        if (entry.isEmpty())
            continue;
        // This changes the key part of the entry: "acid/Acids" is stored as "Acid/Acids" and is
        // then found under "Acid", not "acid".
        entry[0] = CodePage::asciiUpper(entry.at(0));
        entries.append(CodePage::decode(entry, CodePage::Encoding::Windows1252));
    }
    return entries;
}

QString lookup(const QStringList &entries, const QString &smallTitle)
{
    // With the slash in the key, "Acid" cannot match an entry such as "Acidity/...".
    const QString key = smallTitle + u'/';
    QString result;
    // The loop runs to the end without a break, so a later duplicate replaces an earlier match.
    for (const QString &entry : entries) {
        if (entry.startsWith(key))
            result = entry.mid(entry.indexOf(u'/') + 1);
    }
    return result;
}

} // namespace Titles

void loadFullTitles(ProgramState &state)
{
    const auto load = [&state](const char *relative, QStringList &list) {
        const QString file = Utility::nativePath(state.dataPath(QString::fromLatin1(relative)));
        // Appends without clearing, so a second load adds its entries after the old ones, where
        // lookup() prefers them.
        list.append(Titles::parseEntries(readDataFile(file)));
    };
    load("data\\language\\glossarytext.txt", state.GlossaryTitles);
    load("data\\language\\biographytext.txt", state.BiographyTitles);
}

QString GlossaryTitleFromSmallTitle(const ProgramState &state, const QString &smallTitle)
{
    return Titles::lookup(state.GlossaryTitles, smallTitle);
}

QString BiographyTitleFromSmallTitle(const ProgramState &state, const QString &smallTitle)
{
    return Titles::lookup(state.BiographyTitles, smallTitle);
}
