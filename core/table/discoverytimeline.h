#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// Which elements were known in a year, from the discovery years of the facts tables, and how
// the table shows the ones still to be found.
namespace DiscoveryTimeline {

// The year the element z was discovered; 0 for the elements known since antiquity and for any
// number that is not an atomic number.
int discoveryYear(int z);
// The latest discovery year of all elements.
int latestYear();
// The first year of the timeline, which stands for antiquity: the turn of the century before
// the earliest dated discovery, so that only the elements known since antiquity are known then.
int firstYear();

// True when element z was known in year: discovered in that year or before, or known since
// antiquity.
bool isKnownIn(int z, int year);
// How many elements were known in year.
int knownCount(int year);

// "Antiquity" for the first year of the timeline, the year in digits for any other.
QString yearText(int year);
// The grammatical gender of element z's name in the language of languageCode ("cz"): 'f', 'n'
// or 'm', from the facts tables; 'm' for a language whose hints need no agreement and for any
// number that is not an atomic number.
char nameGender(const QString &languageCode, int z);
// The hint of a tile on the timeline: "Iron — known since antiquity", "Neon — discovered 1898
// by William Ramsay, Morris Travers", or without the discoverers where none is named. An empty
// name gives the symbol in its place. gender ('m', 'f', 'n': nameGender) picks the wording that
// agrees with the name, as in Czech "Síra — objevena v roce 1669".
QString toolTip(int z, const QString &name, char gender = 'm');

// colour blended most of the way toward background: a tile of an element not yet discovered.
QColor fadedColour(const QColor &colour, const QColor &background);

} // namespace DiscoveryTimeline
