#pragma once

#include "core/table/crystalstructure.h"

#include <QImage>

// The picture of a kind of crystal lattice: its unit cell in perspective, the cell's edges and its
// atoms as shaded balls in the lattice's colour, on a light card that reads in light and dark
// pages. Drawn by the build (tools/drawlattices.cpp) into the data folder for the pages.
namespace LatticePicture {

// The picture of lattice, size pixels square; a null image for Lattice::Unknown.
QImage draw(Lattice lattice, int size);

} // namespace LatticePicture
