#pragma once

#include "core/orbitals/electronconfiguration.h"

#include <QList>
#include <QString>

// What the orbital box diagram of one element shows: its subshells in filling order, each box
// with its up and down arrows by Hund's rule, and where the element's real configuration departs
// from the Madelung filling, which subshells differ and why.

struct OrbitalBox
{
    bool up = false;
    bool down = false;
};

struct DiagramSubshell
{
    Subshell subshell;
    // The electrons the Madelung filling would put here.
    int expected = 0;
    // Part of the noble-gas core.
    bool inCore = false;
    QList<OrbitalBox> boxes;

    bool differs() const { return subshell.electrons != expected; }
};

struct OrbitalDiagram
{
    int element = 0;
    // The noble gas whose configuration the element's holds whole, 0 for none.
    int core = 0;
    // Every subshell the real configuration or the Madelung filling occupies, in filling order.
    QList<DiagramSubshell> subshells;
    Configuration configuration;
    Configuration expected;
    // The configuration is a prediction (elements from 104 on).
    bool predicted = false;

    bool isValid() const { return element > 0; }
    bool isException() const;
};

// The boxes of a subshell with electrons: one up arrow in each box first, then the down arrows.
QList<OrbitalBox> hundBoxes(const Subshell &subshell);

// The diagram of element z from the configuration text of the facts tables; an empty diagram for
// a number outside 1 to 118 or a text that cannot be read.
OrbitalDiagram orbitalDiagram(int z, const QString &configurationText);
OrbitalDiagram orbitalDiagram(int z);

// Why the element departs from the filling order, in one line of the interface language; empty
// where it does not.
QString exceptionExplanation(const OrbitalDiagram &diagram);
