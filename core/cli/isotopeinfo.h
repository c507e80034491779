#pragma once

#include "core/nuclides/nuclidetable.h"

#include <QString>

// What --isotope prints about a nuclide, from the data folder's system/nuclides.csv.
namespace IsotopeInfo {

// "Name: value" lines, each with a line end: the nuclide and its element, mass number, neutrons,
// isotopic mass, abundance, half-life with its unit and decay modes. elementName is the element's
// English name.
QString factsText(const Nuclide &nuclide, const QString &elementName);

// One JSON object on one line with a line end: "symbol", "mass_number", "neutrons",
// "isotopic_mass_u" (null where unknown), "abundance_percent" (null where it does not occur in
// nature), "half_life_s" (null when stable or unknown), "stable" and "decay_modes" (the codes).
QString json(const Nuclide &nuclide);

} // namespace IsotopeInfo
