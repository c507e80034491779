#pragma once

#include "core/store/elementdata.h"

#include <QList>
#include <QString>

// A chemical formula and its molar mass. The grammar:
//   formula  = part { separator part }         separator: "·" (U+00B7), "*" or "."
//   part     = [count] sequence                "5H2O": the leading count multiplies the part
//   sequence = { item }
//   item     = ( symbol | "(" sequence ")" | "[" sequence "]" ) [count]
//   symbol   = a capital letter and the small letters after it, as the symbol table writes it
// Blanks are ignored anywhere. Counts are whole numbers from 1 up.
struct FormulaComponent
{
    int atomicNumber = 0;
    qint64 count = 0;
    // count times the atomic weight, g/mol
    double mass = 0;
    // share of the molar mass, 0 to 100
    double percent = 0;
};

struct FormulaResult
{
    bool ok = false;
    // For !ok: one sentence naming the place in the formula (positions count characters from 1).
    QString error;
    double molarMass = 0;
    // In the order each element first appears in the formula.
    QList<FormulaComponent> components;
};

namespace Formula {

// The most atoms of one element a formula may hold; more is an error, never an overflow.
constexpr qint64 MaximumCount = 1'000'000'000'000;

// weights[z] is the atomic weight of element z in g/mol, 0 when unknown; symbols[z] its symbol
// (ElementSymbol(z) by default).
FormulaResult molarMass(const QString &formula, const PerElement<double> &weights);
FormulaResult molarMass(const QString &formula, const PerElement<double> &weights, const PerElement<QString> &symbols);

// The program's own symbol table, ElementSymbol(1) to ElementSymbol(118).
const PerElement<QString> &programSymbols();

} // namespace Formula
