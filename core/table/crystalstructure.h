#pragma once

#include <QColor>
#include <QString>

// The kinds of crystal lattice the facts name for the elements in their solid state at room
// temperature (mercury's when frozen), as the "Crystal structure" display mode colours them. The
// build sorts the facts' words into these (tools/elementfacts.py, LATTICES in this order).
enum class Lattice : int {
    Unknown = 0,
    BodyCentredCubic,
    FaceCentredCubic,
    Hexagonal,
    Rhombohedral,
    Orthorhombic,
    Tetragonal,
    Monoclinic,
    DiamondCubic,
    SimpleCubic,
    OtherCubic,
};
constexpr int LatticeCount = 11;

namespace CrystalStructure {

// The lattice of element z; Unknown for any other number.
Lattice latticeOf(int z);

// The colour the display mode gives the lattice; the dark grey of unknown values for Unknown.
QColor colour(Lattice lattice);
// The lattice's name in the interface language ("body-centred cubic"; "not known").
QString name(Lattice lattice);
// Its short name, printed on a tile and in the legend ("bcc", "hexagonal").
QString shortName(Lattice lattice);
// The file name of the lattice's picture in the data folder's glossary/lattices/ ("bcc.png");
// empty for Unknown.
QString pictureName(Lattice lattice);

} // namespace CrystalStructure
