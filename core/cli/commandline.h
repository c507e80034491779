#pragma once

#include "core/store/elementdata.h"

#include <QString>
#include <QStringList>

// The program's few command-line options. Everything the program does is configured by its
// settings file; the command line answers --version and --help, and three questions about the
// elements that need no window: --state, --molar-mass, --balance, --info and --isotope, with --json
// as one JSON object.
namespace CommandLine {

enum class Action {
    Run,           // no option of ours: start the program
    ShowVersion,   // print versionText() and exit with success
    ShowHelp,      // print helpText() and exit with success
    ShowStates,    // print statesText(kelvin, ...) and exit with success
    ShowMolarMass, // print molarMassText(formula, ...) and exit
    ShowBalance,   // print balanceText(equation, ...) and exit
    ShowInfo,      // print the facts of element (ElementInfo) and exit
    ShowIsotope,   // print the facts of nuclide (IsotopeInfo) and exit
    Error,         // print message to standard error and exit with UsageError
};

struct Result
{
    Action action = Action::Run;
    QString message;   // for Error: what was wrong, one line
    double kelvin = 0; // for ShowStates: the temperature in kelvin as typed (37 °C is 310.15 K)
    QString formula;   // for ShowMolarMass
    QString equation;  // for ShowBalance
    QString element;   // for ShowInfo: as typed, looked up in the data folder
    QString nuclide;   // for ShowIsotope: as typed ("C-14", "14C", "carbon 14")
    bool json = false; // --json: the answer as one JSON object
};

constexpr int UsageError = 2;

// Parses the arguments (the first is the program name) as the program gets them, before any
// application object exists: every answer and every mistake needs no window system. Qt's own
// options (withoutQtOptions) are left to Qt; anything else unknown is an error.
Result parse(const QStringList &arguments);

// arguments without the options that Qt's application objects take for themselves, such as
// "-platform NAME", "--style=NAME" or "-reverse", with their values.
QStringList withoutQtOptions(const QStringList &arguments);

// "Periodic Table (mini) v2.6 (July 15th 2006)"
QString versionText();

// A short usage text; programName is the name the user typed.
QString helpText(const QString &programName);

// The elements by their state at kelvin, by the temperature view's rule, as four lines
// "solid: H He ...", "liquid: ...", "gas: ...", "unknown: ..." (symbols in order of atomic
// number; unknown are the elements with neither melting nor boiling point).
QString statesText(double kelvin, const ElementDataTable &data);
// The same as one JSON object and a line end: {"temperature_K": kelvin, "solid": [symbols], "liquid",
// "gas", "unknown"}.
QString statesJson(double kelvin, const ElementDataTable &data);

struct MolarMassAnswer
{
    bool ok = false;
    QString text;  // ok: "NUMBER g/mol", then one line per element: symbol, count, mass percent
    QString error; // !ok: the formula's error, one line
};
// weights in g/mol by atomic number, 0 for unknown.
MolarMassAnswer molarMassText(const QString &formula, const PerElement<double> &weights);
// The same as one JSON object and a line end: {"formula", "molar_mass_g_mol", "composition":
// [{"symbol", "count", "mass_percent"}, ...]}.
MolarMassAnswer molarMassJson(const QString &formula, const PerElement<double> &weights);

struct BalanceAnswer
{
    bool ok = false;
    QString text;  // ok: the balanced equation, "4 Fe + 3 O2 -> 2 Fe2O3", then what became of
                   // coefficients typed, if any were
    QString error; // !ok: the message the window shows
};
// weights as for molarMassText.
BalanceAnswer balanceText(const QString &equation, const PerElement<double> &weights);
// The same as one JSON object and a line end: {"equation", "reactants": [{"formula", "coefficient",
// "charge", "state" when given}, ...], "products": [...]}, species in the order typed.
BalanceAnswer balanceJson(const QString &equation, const PerElement<double> &weights);

} // namespace CommandLine
