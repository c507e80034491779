#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One nuclide as the isotope pages list it.
struct Nuclide
{
    enum class HalfLife { Known, Stable, Unknown };

    int protons = 0;         // Z, the element's atomic number
    int massNumber = 0;      // A
    int neutrons = 0;        // N = A - Z
    double isotopicMass = 0; // in u; 0 where the sources give none
    double abundance = -1;   // per cent of natural atoms; below 0 where it does not occur in nature
    HalfLife halfLife = HalfLife::Unknown;
    double halfLifeSeconds = 0; // for HalfLife::Known
    QStringList decayModes;     // codes such as "B-", "EC", "A", "B-n", the largest share first

    bool isStable() const { return halfLife == HalfLife::Stable; }
    bool occursInNature() const { return abundance >= 0; }
};

// Every nuclide of the data folder's system/nuclides.csv, in order of protons, then mass number.
class NuclideTable
{
public:
    NuclideTable() = default;

    // The text of a nuclides.csv: its header line "Z,A,N,isotopic_mass_u,abundance_percent,
    // half_life_s,decay_modes", then one nuclide a line. Raises AppError naming the line and what is
    // wrong with it.
    static NuclideTable parse(const QByteArray &content);
    // Reads programFolder + "data\system\nuclides.csv"; raises AppError naming the file.
    static NuclideTable load(const QString &programFolder);

    const QList<Nuclide> &nuclides() const { return m_nuclides; }
    bool isEmpty() const { return m_nuclides.isEmpty(); }
    // The index of the nuclide with protons and massNumber in nuclides(), -1 where there is none.
    int indexOf(int protons, int massNumber) const;
    // The same by protons and neutrons.
    int indexAt(int neutrons, int protons) const;
    int maxNeutrons() const { return m_maxNeutrons; }
    int maxProtons() const { return m_maxProtons; }

private:
    QList<Nuclide> m_nuclides;
    int m_maxNeutrons = 0;
    int m_maxProtons = 0;
};
