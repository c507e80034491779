#pragma once

#include <QList>
#include <QString>

// Nuclide names as people type them: "C-14", "14C", "carbon 14", "Carbon-14", "U235", "235U".
namespace NuclideName {

struct Parsed
{
    int protons = 0; // 0 when the text names no nuclide
    int massNumber = 0;
    bool ok() const { return protons > 0; }
};

// The element and mass number of typed: an element (its symbol, or its name in one of names, both
// in any case) with the mass number before or after it, joined directly or by a hyphen or blanks.
// Blanks around the whole are ignored. Whether such a nuclide is known is not checked here.
Parsed parse(const QString &typed, const QList<QList<QString>> &names);

// "carbon-14" from the element's name in the interface language: names are written in small
// letters, as in running text, except in German, where nouns keep their capital.
QString display(const QString &elementName, int massNumber, int languageNumber);

} // namespace NuclideName
