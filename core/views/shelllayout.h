#pragma once

#include <QByteArray>

#include <array>

// The electrons of the element on show in the atomic structure picture: each sits on its shell at
// a whole-degree angle and moves on by one degree per running frame.

struct ElectronOrbit
{
    // Whole degrees, 0 to 359; 0 lies straight below the centre.
    int OrbitAngle = 0;
    // Pixels from the centre: the radius of the electron's shell.
    int OrbitRadius = 0;
};

// Room for the electrons of the heaviest element.
constexpr int ElectronCapacity = 118;
constexpr int FirstShellRadius = 24;
constexpr int ShellSpacing = 26;

struct ElectronShellState
{
    int ElectronShellElement = 0;
    int ElectronCount = 0;
    int LastShellIndex = -1;
    // Records 1 to ElectronCount are in use; record 0 is never used.
    std::array<ElectronOrbit, ElectronCapacity + 1> ElectronOrbits{};
};

inline int shellRadius(int shellIndex)
{
    return FirstShellRadius + ShellSpacing * shellIndex;
}

// Lays out element z from its shell text (occupancies innermost first, each ended by a comma;
// text after the last comma is ignored). Every shell starts with its first electron at angle 0 and
// the others evenly spaced. Electrons beyond the capacity are left out. A shell count that is not
// an integer raises AppError at its comma: the element number and the records placed so far are
// already changed then, the electron and shell counts are not.
void layoutElectronShells(ElectronShellState &state, int z, const QByteArray &shellText);

// Moves every electron on by one degree; 359 becomes 0.
void advanceElectrons(ElectronShellState &state);
