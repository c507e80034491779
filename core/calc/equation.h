#pragma once

#include "core/store/elementdata.h"
#include "core/store/formula.h"

#include <QList>
#include <QString>

// A chemical equation as a student writes it on paper, and its balance.
//   equation = side arrow side             arrow: "->", "→", "⟶" or "="
//   side     = species { "+" species }
//   species  = [coefficient] formula [charge] [state]
//   charge   = "+", "-" (or "−"), repeated or after a count: "Fe3+", "MnO4-", "SO4^2-", "Fe^+3", "Fe³⁺"
//   state    = "(s)", "(l)", "(g)" or "(aq)"
// The formula is read by the molar-mass parser (brackets, hydrates). Digits straight before a
// single sign count the charge only after a lone element symbol ("Fe3+", "O2-"); after anything
// else they count atoms ("MnO4-"), so a larger charge of a group is written with "^" ("SO4^2-").
// "e-" is the electron. A "+" directly after a species, before a blank, the arrow, another sign
// or the state, is its charge; every other "+" separates two species.
struct EquationSpecies
{
    QString written; // as typed, without the coefficient, blanks around it removed: "Fe3+(aq)"
    QString formula; // the formula alone: "Fe"
    int charge = 0;
    QString state; // "s", "l", "g", "aq" or empty
    bool electron = false;
    qint64 given = 0; // the coefficient typed before it; 0 when none was
    bool product = false;
    qsizetype position = 0; // of its first character in the equation, from 1
    // The atoms, in the order of the formula; none for the electron.
    QList<FormulaComponent> atoms;
    double molarMass = 0; // g/mol; 0 for the electron
};

// One line of the check table: the atoms of one element, or the charge, on each side.
struct EquationCheck
{
    int atomicNumber = 0; // 0: the charge
    qint64 left = 0;
    qint64 right = 0;
};

struct EquationBalance
{
    enum class Outcome {
        Balanced,      // coefficients holds the answer
        NotAnEquation, // the text cannot be read as an equation
        OneSided,      // an element on one side only
        CannotBalance, // no positive whole numbers balance it
        ManyWays,      // more than one independent balance: independent holds them
    };

    Outcome outcome = Outcome::NotAnEquation;
    bool ok() const { return outcome == Outcome::Balanced; }
    // For !ok: what is wrong, in sentences; for ManyWays followed by one balanced reaction a line.
    QString error;
    // For ok: what became of the coefficients typed, if any were.
    QString note;
    // Reactants, then products, in the order typed.
    QList<EquationSpecies> species;
    // For ok: the smallest whole numbers, one per species.
    QList<qint64> coefficients;
    // For ManyWays: independent balanced reactions, one coefficient per species each; a negative
    // coefficient puts its species on the other side.
    QList<QList<qint64>> independent;
    // For ok: each element in order of first appearance, then the charge when any species has one.
    QList<EquationCheck> check;
};

namespace Equation {

// The longest equation read.
constexpr qsizetype MaximumLength = 2000;

// Reads and balances equation; weights as Formula::molarMass takes them.
EquationBalance balance(const QString &equation, const PerElement<double> &weights);

// The equation written with coefficients (1 left out), species as typed: "4 Fe + 3 O2 -> 2 Fe2O3".
// A negative coefficient writes its species, with the size of it, on the other side.
QString written(const QList<EquationSpecies> &species, const QList<qint64> &coefficients,
                const QString &arrow = QStringLiteral("->"));

} // namespace Equation
