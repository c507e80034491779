/*
 * Turns a help index into a page name and that into a path, preferring the user's language over
 * English.
 */
#include "core/table/helppages.h"

#include "core/base/utility.h"

#include <QFileInfo>

#include <iterator>

namespace HelpPages {

QString page(int index)
{
    static const char *const pages[] = {"graph.htm",         "search.htm", "atomicradius.htm", "electronshell.htm",
                                        "temp.htm",          "legend.htm", "molarmass.htm",    "balance.htm",
                                        "concentration.htm", "gaslaw.htm", "isotopes.htm"};
    if (index < 1 || index > int(std::size(pages)))
        return {};
    return QString::fromLatin1(pages[index - 1]);
}

QString path(const QString &programFolder, int languageNumber, int index)
{
    const QString name = page(index);
    // programFolder is joined without a separator, so it must end in one.
    QString localised =
        programFolder + QStringLiteral("data\\help\\") + Utility::LanguageCode(languageNumber) + u'\\' + name;
    // nativePath serves the test alone: the returned path keeps its backslashes. An index without
    // a page leaves a folder here, which isFile() rejects.
    if (QFileInfo(Utility::nativePath(localised)).isFile())
        return localised;
    return programFolder + QStringLiteral("data\\help\\uk\\") + name;
}

} // namespace HelpPages
