#pragma once

#include <QList>
#include <QString>

#include <optional>

// Electron configurations as lists of subshells: reading the facts tables' text ("[Ar] 3d5 4s1"),
// the filling by the Madelung rule, and writing them with superscripts.

struct Subshell
{
    // Principal quantum number 1 to 7 and angular momentum 0 (s) to 3 (f).
    int n = 0;
    int l = 0;
    int electrons = 0;

    int boxes() const { return 2 * l + 1; }
    int capacity() const { return 2 * boxes(); }
    // "3d".
    QString name() const;
    bool sameOrbital(const Subshell &other) const { return n == other.n && l == other.l; }
};

using Configuration = QList<Subshell>;

// The subshells 1s to 7p in the order they fill: by n + l, then by n. Every count is 0.
const Configuration &fillingOrder();

// The configuration electrons (0 to 118) take when they fill the subshells in filling order, in
// that order.
Configuration madelungConfiguration(int electrons);

// Reads a configuration as the facts tables write it: a noble-gas core in brackets, then
// subshells with their counts ("[Xe] 4f14 5d10 6s1"). The core is written out from the
// configuration of that element. The subshells come in filling order, each once. None for a
// text that is not a configuration.
std::optional<Configuration> parseConfiguration(const QString &text);

// The electrons of configuration in subshell (n, l); 0 where it has none.
int electronsIn(const Configuration &configuration, int n, int l);
int electronCount(const Configuration &configuration);

// The noble gas (2, 10, 18, 36, 54 or 86) of the largest core configuration holds whole, or 0.
int nobleGasCore(const Configuration &configuration);

// The configuration as chemists write it, by n and then l, the counts as superscripts
// ("[Ar] 3d⁵ 4s¹"); with core a noble gas, its subshells folded into its symbol in brackets.
QString configurationText(const Configuration &configuration, int core);

// Digits 0 to 9 as superscript characters.
QString superscript(int number);
