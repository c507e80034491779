#pragma once

#include <QString>

// The help pages of the panes, by index 1 to 11.
namespace HelpPages {

// The page file name of index 1 to 11 ("graph.htm", "search.htm", "atomicradius.htm",
// "electronshell.htm", "temp.htm", "legend.htm", then the Calculate tab's tools "molarmass.htm",
// "balance.htm", "concentration.htm", "gaslaw.htm", and the chart of the nuclides "isotopes.htm"),
// or empty for any other index.
QString page(int index);

// programFolder + "data\help\" + code + "\" + page when that file exists, otherwise the English
// page programFolder + "data\help\uk\" + page, untested.
QString path(const QString &programFolder, int languageNumber, int index);

} // namespace HelpPages
