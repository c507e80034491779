/*
 * Turns the argument list into one Result and writes the text or JSON answers for states, molar
 * mass and balancing. parse() first drops Qt's own options through withoutQtOptions(), then
 * settles help, version, mistakes and the single question allowed, in that order. It reads only
 * the temperature itself; a formula or equation travels on as typed, and a mistake in it comes
 * back from the molar-mass and balance functions as ok false with an error. The functions return
 * strings and print nothing.
 */
#include "core/cli/commandline.h"

#include "core/base/utility.h"
#include "core/calc/equation.h"
#include "core/store/formula.h"
#include "core/table/temperaturetext.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace CommandLine {

namespace {

Result actionOnly(Action action)
{
    Result result;
    result.action = action;
    return result;
}

Result error(const QString &message)
{
    Result result;
    result.action = Action::Error;
    result.message = message;
    return result;
}

// The options of QGuiApplication, QApplication and the xcb platform that take a value.
bool isQtOptionWithValue(QStringView name)
{
    // Names stand here without dashes and without "=value", which the caller strips. The
    // comparison is exact and case-sensitive, so an option not listed stays in the arguments and
    // parse() reports it as unknown.
    static const char *const names[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry", "qwindowtitle",
        "title",    "qwindowicon",        "icon",          "session", "display",         "name",     "visual",
        "style",    "stylesheet"};
    for (const char *known : names) {
        if (name == QLatin1StringView(known))
            return true;
    }
    return false;
}

// The options of the same that stand alone.
bool isQtFlag(QStringView name)
{
    static const char *const names[] = {"reverse", "widgetcount", "nograb", "dograb", "testability", "sync"};
    for (const char *known : names) {
        if (name == QLatin1StringView(known))
            return true;
    }
    // This option carries its value in the same argument, so it is matched by its beginning and no
    // following argument is skipped.
    return name.startsWith(QLatin1StringView("qmljsdebugger="));
}

} // namespace

QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The program name at index 0 is kept even if it begins with a dash. The separate value of
        // a Qt option does not get this far, since the ++i below has stepped over it.
        if (i == 0 || !argument.startsWith(u'-') || argument == QLatin1StringView("--")) {
            kept.append(argument);
            continue;
        }
        // Qt takes "-name" and "--name" alike, a value after "=" or as the next argument.
        QStringView name = QStringView(argument).sliced(argument.startsWith(QLatin1StringView("--")) ? 2 : 1);
        if (isQtFlag(name))
            continue;
        // For "--style=NAME" the part before "=" is "style", so this one argument goes.
        // "--state=310" yields "state", which is not in Qt's list, and is kept.
        const qsizetype equals = name.indexOf(u'=');
        if (equals >= 0 && isQtOptionWithValue(name.first(equals)))
            continue;
        if (isQtOptionWithValue(name)) {
            // Skips the value whatever it looks like: "-platform NAME --json" leaves only
            // "--json". Without this step NAME would remain and be reported as an unexpected
            // argument. If the option comes last, i passes the end and the loop stops.
            ++i;
            continue;
        }
        kept.append(argument);
    }
    return kept;
}

Result parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // With this mode "-state" means the same as "--state"; by default the parser would split it
    // into the short options s, t, a, t and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // The value name, the third argument, is what makes an option take a value. The descriptions
    // are empty because helpText() is written by hand, so a new option must be described there as
    // well.
    const QCommandLineOption state(QStringLiteral("state"), QString(), QStringLiteral("TEMPERATURE"));
    const QCommandLineOption molarMass(QStringLiteral("molar-mass"), QString(), QStringLiteral("FORMULA"));
    const QCommandLineOption balance(QStringLiteral("balance"), QString(), QStringLiteral("EQUATION"));
    const QCommandLineOption info(QStringLiteral("info"), QString(), QStringLiteral("ELEMENT"));
    const QCommandLineOption isotope(QStringLiteral("isotope"), QString(), QStringLiteral("NUCLIDE"));
    const QCommandLineOption json(QStringLiteral("json"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(state);
    parser.addOption(molarMass);
    parser.addOption(balance);
    parser.addOption(info);
    parser.addOption(isotope);
    parser.addOption(json);

    // The parser still records the options it knows when it meets one it does not, so
    // "--version --bogus" shows the version like "--bogus --version" does.
    const bool parsed = parser.parse(withoutQtOptions(arguments));
    // Help wins over version, and both win over mistakes elsewhere: "--help --version" shows the
    // help. The parser's parse() only reports, unlike its process(), which would print and exit by
    // itself.
    if (parser.isSet(help))
        return actionOnly(Action::ShowHelp);
    if (parser.isSet(version))
        return actionOnly(Action::ShowVersion);
    // An unknown option ends here, and so does one without its value, such as "--state" as the
    // last argument.
    if (!parsed)
        return error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return error(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    // Points to the one question found; nullptr means none. The comparisons further down are by
    // address, so it must point at these local options and not at copies.
    const QCommandLineOption *question = nullptr;
    for (const QCommandLineOption *option : {&state, &molarMass, &balance, &info, &isotope}) {
        if (!parser.isSet(*option))
            continue;
        if (question)
            return error(QStringLiteral("Give only one of --state, --molar-mass, --balance, --info and --isotope."));
        // isSet() does not tell how often an option was typed, so "--info Fe --info Cu" shows only
        // in the number of values. Without this check value() would quietly take the last one.
        if (parser.values(*option).size() > 1)
            return error(QStringLiteral("Give --%1 only once.").arg(option->names().constFirst()));
        question = option;
    }
    if (parser.isSet(json) && !question)
        return error(QStringLiteral("--json goes with --state, --molar-mass, --balance, --info or --isotope."));
    // Without a question the action keeps its default, Run, and the program starts.
    Result result;
    result.json = parser.isSet(json);
    if (question == &state) {
        // The temperature is converted here, so a bad one becomes an Error result at once and
        // kelvin is set only from text that could be read.
        const TemperatureText temperature = TemperatureText::parse(parser.value(state));
        if (!temperature.ok)
            return error(QStringLiteral("--state: ") + temperature.error);
        result.action = Action::ShowStates;
        result.kelvin = temperature.kelvin;
    } else if (question == &molarMass) {
        result.action = Action::ShowMolarMass;
        result.formula = parser.value(molarMass);
    } else if (question == &balance) {
        result.action = Action::ShowBalance;
        result.equation = parser.value(balance);
    } else if (question == &info) {
        result.action = Action::ShowInfo;
        result.element = parser.value(info);
    } else if (question == &isotope) {
        result.action = Action::ShowIsotope;
        result.nuclide = parser.value(isotope);
    }
    return result;
}

QString versionText()
{
    return QStringLiteral("Periodic Table (mini) %1 (%2)").arg(Utility::VersionText, Utility::VersionDate);
}

QString helpText(const QString &programName)
{
    // Only the last part of the path is shown, "/usr/bin/name" as "name". If nothing is left, as
    // for an empty program name, the fixed name at the end of the text steps in.
    const QString name = QFileInfo(programName).fileName();
    return QStringLiteral("Usage: %1 [OPTION]\n"
                          "A periodic table of the elements: look up the elements, compare their\n"
                          "properties and read about them and their discoverers.\n"
                          "\n"
                          "  -h, --help              show this help and exit\n"
                          "  -v, --version           show the version and release date and exit\n"
                          "  --state TEMPERATURE     list the solid, liquid, gaseous and unknown-state\n"
                          "                          elements at TEMPERATURE and exit; kelvin unless\n"
                          "                          C or F follows: 310, 310K, 37 C, -40C, 98.6 F\n"
                          "  --molar-mass FORMULA    print the molar mass of FORMULA in g/mol, then each\n"
                          "                          element's symbol, count and mass percentage, and\n"
                          "                          exit; groups and hydrates: Ca(OH)2, K4[Fe(CN)6],\n"
                          "                          CuSO4*5H2O\n"
                          "  --balance EQUATION      print EQUATION with the smallest whole-number\n"
                          "                          coefficients that balance its atoms and charge, and\n"
                          "                          exit: 'Fe + O2 -> Fe2O3', 'MnO4- + H+ + e- = Mn2+ +\n"
                          "                          H2O'; arrows ->, = or \u2192, states (s) (l) (g) (aq)\n"
                          "  --info ELEMENT          print the facts of ELEMENT as its page gives them,\n"
                          "                          one 'Name: value' line each, and exit; ELEMENT is a\n"
                          "                          symbol (fe), an atomic number (26) or a name in one\n"
                          "                          of the nine languages (Iron, Eisen, Fer)\n"
                          "  --isotope NUCLIDE       print the facts of the nuclide NUCLIDE (C-14, 14C,\n"
                          "                          carbon 14, U235) as 'Name: value' lines: mass\n"
                          "                          number, neutrons, isotopic mass, abundance,\n"
                          "                          half-life and decay modes, and exit\n"
                          "  --json                  after --state, --molar-mass, --balance, --info or\n"
                          "                          --isotope: print the answer as one JSON object\n"
                          "\n"
                          "Qt's own options, such as -platform NAME or -style NAME, are accepted too.\n"
                          "Settings are kept in vexa_mini.ini in the user's configuration folder\n"
                          "($XDG_CONFIG_HOME, by default ~/.config).\n")
        .arg(name.isEmpty() ? QStringLiteral("periodic-table-mini") : name);
}

QString statesText(double kelvin, const ElementDataTable &data)
{
    const StatesAt states = StatesAt::at(kelvin, data);
    // Elements 1 and 2 under "gas" give "gas: H He". An empty list still gives its label and line
    // end, so the answer has four lines in all cases.
    const auto line = [](const char *label, const QList<int> &elements) -> QString {
        QString text = QLatin1String(label) + u':';
        for (int z : elements)
            text += u' ' + ElementSymbol(z);
        return text + u'\n';
    };
    return line("solid", states.solids) + line("liquid", states.liquids) + line("gas", states.gases) +
           line("unknown", states.unknown);
}

QString statesJson(double kelvin, const ElementDataTable &data)
{
    const StatesAt states = StatesAt::at(kelvin, data);
    const auto symbols = [](const QList<int> &elements) {
        QJsonArray array;
        for (int z : elements)
            array.append(ElementSymbol(z));
        return array;
    };
    // QJsonObject keeps its keys sorted, so the output starts with "gas" and not in the order
    // written here; readers must go by key. A state without elements is an empty array, not a
    // missing key.
    const QJsonObject object{{QStringLiteral("temperature_K"), kelvin},
                             {QStringLiteral("solid"), symbols(states.solids)},
                             {QStringLiteral("liquid"), symbols(states.liquids)},
                             {QStringLiteral("gas"), symbols(states.gases)},
                             {QStringLiteral("unknown"), symbols(states.unknown)}};
    // The compact form has no line breaks of its own, so the answer is a single line.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n';
}

MolarMassAnswer molarMassJson(const QString &formula, const PerElement<double> &weights)
{
    MolarMassAnswer answer;
    const FormulaResult result = Formula::molarMass(formula, weights);
    // On failure ok is still false and text is empty, so no partial object gets out.
    if (!result.ok) {
        answer.error = result.error;
        return answer;
    }
    QJsonArray composition;
    for (const FormulaComponent &component : result.components) {
        composition.append(QJsonObject{{QStringLiteral("symbol"), ElementSymbol(component.atomicNumber)},
                                       {QStringLiteral("count"), component.count},
                                       {QStringLiteral("mass_percent"), component.percent}});
    }
    // The molar mass and percentages go in without the rounding that molarMassText() applies, and
    // the formula is repeated as typed.
    const QJsonObject object{{QStringLiteral("formula"), formula},
                             {QStringLiteral("molar_mass_g_mol"), result.molarMass},
                             {QStringLiteral("composition"), composition}};
    answer.ok = true;
    answer.text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n';
    return answer;
}

MolarMassAnswer molarMassText(const QString &formula, const PerElement<double> &weights)
{
    MolarMassAnswer answer;
    const FormulaResult result = Formula::molarMass(formula, weights);
    if (!result.ok) {
        answer.error = result.error;
        return answer;
    }
    answer.ok = true;
    // QString::number() writes a decimal point whatever the user's locale, so the output looks the
    // same everywhere.
    answer.text = QString::number(result.molarMass, 'f', 3) + QStringLiteral(" g/mol\n");
    for (const FormulaComponent &component : result.components) {
        // With the usual atomic weights, H2O gives the line "H 2 11.19%" for hydrogen.
        answer.text += ElementSymbol(component.atomicNumber) + u' ' + QString::number(component.count) + u' ' +
                       QString::number(component.percent, 'f', 2) + QStringLiteral("%\n");
    }
    return answer;
}

BalanceAnswer balanceText(const QString &equation, const PerElement<double> &weights)
{
    BalanceAnswer answer;
    const EquationBalance balance = Equation::balance(equation, weights);
    if (!balance.ok()) {
        answer.error = balance.error;
        return answer;
    }
    answer.ok = true;
    answer.text = Equation::written(balance.species, balance.coefficients) + u'\n';
    // The note gets a line of its own; when it is empty the text is the equation line alone.
    if (!balance.note.isEmpty())
        answer.text += balance.note + u'\n';
    return answer;
}

BalanceAnswer balanceJson(const QString &equation, const PerElement<double> &weights)
{
    BalanceAnswer answer;
    const EquationBalance balance = Equation::balance(equation, weights);
    if (!balance.ok()) {
        answer.error = balance.error;
        return answer;
    }
    // Index 0 collects the reactants and index 1 the products. The species are visited in list
    // order, which is therefore kept within each side.
    QJsonArray sides[2];
    // coefficients[i] belongs to species[i], so the two lists must have the same length and order.
    for (qsizetype i = 0; i < balance.species.size(); ++i) {
        const EquationSpecies &species = balance.species[i];
        // The written form ends with the state in brackets, which the + 2 accounts for. For "NaCl
        // (aq)" the state "aq" has two characters, so four are chopped, and trimmed() removes the
        // blank left over, giving "NaCl".
        const QString formula =
            species.state.isEmpty() ? species.written : species.written.chopped(species.state.size() + 2).trimmed();
        QJsonObject object{{QStringLiteral("formula"), formula},
                           {QStringLiteral("coefficient"), balance.coefficients[i]},
                           {QStringLiteral("charge"), species.charge}};
        // The key is left out when there is no state, so readers must test for it.
        if (!species.state.isEmpty())
            object.insert(QStringLiteral("state"), species.state);
        sides[species.product ? 1 : 0].append(object);
    }
    // The equation string is built as in balanceText(), but the note is not part of the object.
    const QJsonObject object{{QStringLiteral("equation"), Equation::written(balance.species, balance.coefficients)},
                             {QStringLiteral("reactants"), sides[0]},
                             {QStringLiteral("products"), sides[1]}};
    answer.ok = true;
    answer.text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n';
    return answer;
}

} // namespace CommandLine
