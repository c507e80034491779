/*
 * Maps elements to their kind of crystal lattice, and each kind to a colour, two translated names
 * and a picture file. The element's number leads to a Lattice through the generated facts, and
 * that value selects a row of one constant table from which the other functions read. Numbers
 * outside the known ranges end at Unknown, so callers need no check of their own.
 */
#include "core/table/crystalstructure.h"

#include "core/store/elementdata.h"
#include "elementfacts.h"

#include <QCoreApplication>

namespace CrystalStructure {

// Compares only the number of kinds. Their order has to be kept in step by hand, because
// latticeOf() casts the generated number straight to the enum.
static_assert(ElementFacts::LatticeCount == LatticeCount, "the build's kinds of lattice are the program's");

namespace {

// One row of the table below. Rows are found by position, not by the lattice field, so they must
// stand in enum order.
struct LatticeInfo
{
    Lattice lattice;
    QRgb colour;
    // Both names are untranslated source texts, marked for the translation tools and translated at
    // each call, so they follow the language installed at that time.
    const char *name;
    const char *shortName;
    // Base name without the extension; an empty string, never null, means there is no picture.
    const char *picture;
};

// Colours far apart from each other, each readable with black or white numbers.
constexpr LatticeInfo Lattices[LatticeCount] = {
    {Lattice::Unknown, 0x666666, QT_TRANSLATE_NOOP("CrystalStructure", "not known"),
     QT_TRANSLATE_NOOP("CrystalStructure", "not known"), ""},
    {Lattice::BodyCentredCubic, 0x4E79A7, QT_TRANSLATE_NOOP("CrystalStructure", "body-centred cubic"),
     QT_TRANSLATE_NOOP("CrystalStructure", "bcc"), "bcc"},
    {Lattice::FaceCentredCubic, 0xF28E2B, QT_TRANSLATE_NOOP("CrystalStructure", "face-centred cubic"),
     QT_TRANSLATE_NOOP("CrystalStructure", "fcc"), "fcc"},
    {Lattice::Hexagonal, 0x59A14F, QT_TRANSLATE_NOOP("CrystalStructure", "hexagonal"),
     QT_TRANSLATE_NOOP("CrystalStructure", "hex"), "hexagonal"},
    {Lattice::Rhombohedral, 0xE15759, QT_TRANSLATE_NOOP("CrystalStructure", "rhombohedral"),
     QT_TRANSLATE_NOOP("CrystalStructure", "rhomb"), "rhombohedral"},
    {Lattice::Orthorhombic, 0xEDC948, QT_TRANSLATE_NOOP("CrystalStructure", "orthorhombic"),
     QT_TRANSLATE_NOOP("CrystalStructure", "orth"), "orthorhombic"},
    {Lattice::Tetragonal, 0xB07AA1, QT_TRANSLATE_NOOP("CrystalStructure", "tetragonal"),
     QT_TRANSLATE_NOOP("CrystalStructure", "tetr"), "tetragonal"},
    {Lattice::Monoclinic, 0x9C755F, QT_TRANSLATE_NOOP("CrystalStructure", "monoclinic"),
     QT_TRANSLATE_NOOP("CrystalStructure", "mono"), "monoclinic"},
    {Lattice::DiamondCubic, 0x76B7B2, QT_TRANSLATE_NOOP("CrystalStructure", "diamond cubic"),
     QT_TRANSLATE_NOOP("CrystalStructure", "diam"), "diamond"},
    {Lattice::SimpleCubic, 0xFF9DA7, QT_TRANSLATE_NOOP("CrystalStructure", "simple cubic"),
     QT_TRANSLATE_NOOP("CrystalStructure", "sc"), "simplecubic"},
    {Lattice::OtherCubic, 0xD4A6C8, QT_TRANSLATE_NOOP("CrystalStructure", "other cubic"),
     QT_TRANSLATE_NOOP("CrystalStructure", "cubic"), "cubic"},
};

const LatticeInfo &info(Lattice lattice)
{
    const int index = int(lattice);
    // A value cast from outside the enum falls back to row 0, Unknown, instead of reading past the
    // table.
    return Lattices[index >= 0 && index < LatticeCount ? index : 0];
}

} // namespace

Lattice latticeOf(int z)
{
    if (!isAtomicNumber(z))
        return Lattice::Unknown;
    const int lattice = ElementFacts::CrystalLattice[z];
    return lattice > 0 && lattice < LatticeCount ? Lattice(lattice) : Lattice::Unknown;
}

QColor colour(Lattice lattice)
{
    // QColor::fromRgb() ignores the alpha byte, so table values such as 0x4E79A7, whose alpha is
    // 0, still give opaque colours.
    return QColor::fromRgb(info(lattice).colour);
}

QString name(Lattice lattice)
{
    return QCoreApplication::translate("CrystalStructure", info(lattice).name);
}

QString shortName(Lattice lattice)
{
    return QCoreApplication::translate("CrystalStructure", info(lattice).shortName);
}

QString pictureName(Lattice lattice)
{
    const char *picture = info(lattice).picture;
    // Testing the first character keeps Unknown from becoming ".png".
    return *picture ? QString::fromLatin1(picture) + QStringLiteral(".png") : QString();
}

} // namespace CrystalStructure
