#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The physical properties of the 118 elements, read once from the two data files.
// Every table is indexed by atomic number 1 to 118; index 0 is never used.

constexpr int ElementCount = 118;
constexpr int IonisationEnergyCount = 10;
constexpr int ShellTextLimit = 18;

inline bool isAtomicNumber(int z)
{
    return z >= 1 && z <= ElementCount;
}

// The chemical symbol of element z (1 to 118), empty for any other number.
QString ElementSymbol(int z);

enum RadiusKind : int { AtomicRadiusKind = 0, BohrRadiusKind = 1, CovalentRadiusKind = 2, VanDerWaalsRadiusKind = 3 };

template <typename T> using PerElement = std::array<T, ElementCount + 1>;

struct ElementDataTable
{
    PerElement<QByteArray> ShellConfiguration{};
    PerElement<int32_t> NeutronCount{};
    PerElement<int32_t> MeltingPoint{};
    PerElement<int32_t> BoilingPoint{};
    // Rows in RadiusKind order: AtomicRadius, BohrRadius, CovalentRadius, VanDerWaalsRadius.
    std::array<PerElement<int32_t>, 4> Radius{};
    PerElement<int32_t> Density{};
    PerElement<int32_t> ExtraValue1{};
    PerElement<int32_t> ExtraValue2{};

    int32_t AtomicRadius(int z) const { return Radius[AtomicRadiusKind][z]; }
    int32_t BohrRadius(int z) const { return Radius[BohrRadiusKind][z]; }
    int32_t CovalentRadius(int z) const { return Radius[CovalentRadiusKind][z]; }
    int32_t VanDerWaalsRadius(int z) const { return Radius[VanDerWaalsRadiusKind][z]; }
};

// Entry [z][n - 1] is the n-th ionisation energy of element z in kJ/mol; 0 means no value.
using IonisationTable = PerElement<std::array<int32_t, IonisationEnergyCount>>;

struct ElementStore
{
    ElementDataTable ElementData;
    IonisationTable IonisationEnergies{};
};

// The part of text before its first space, or the whole text.
QString TextBeforeSpace(const QString &text);

// Splits file content into lines ended by CR LF, LF or a lone CR.
QList<QByteArray> splitLines(const QByteArray &content);

// Reads a whole data file; raises AppError "File not found" when it is missing.
QByteArray readDataFile(const QString &nativeFilePath);

// Feed the lines of elementdata.data / ionenergies.data into the tables. Raise AppError with the
// conversion message at the first bad field; everything stored before it stays.
void readElementDataLines(const QByteArray &content, ElementDataTable &table);
void readIonisationLines(const QByteArray &content, IonisationTable &table);

// Reads programFolder + "data\system\elementdata.data", then "data\system\ionenergies.data".
void loadElementData(const QString &programFolder, ElementStore &store);
