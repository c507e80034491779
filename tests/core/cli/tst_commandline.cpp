/*
 * Runs CommandLine on argument lists, formulas and equations and compares the outcome with
 * expected answers. One part covers parse(): the action it settles on, the error message it gives
 * and the values it carries over for the chosen option. The other part calls the functions that
 * build the printed answers, as plain text and as JSON, and checks that both forms say the same. A
 * test that takes rows gets them from the slot of the same name with _data added, and the expected
 * masses and percentages are worked out from the FactsTable weights.
 */
#include "core/calc/equation.h"
#include "core/cli/commandline.h"
#include "support/factstable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using CommandLine::Action;

// Makes Action known to Qt's meta-type system, through which addColumn<Action>() and QFETCH carry
// a value from a row to its test.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
    // of its own: it fills the table for the slot named without the suffix, which then runs once
    // for each row.
    void parse_data();
    void parse();
    void texts();
    void dataOptions_data();
    void dataOptions();
    void statesText();
    void molarMassText_data();
    void molarMassText();
    void jsonOption_data();
    void jsonOption();
    void statesJson();
    void molarMassJson();
    void balance();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("message");

    // A row must stream its values in the order of the columns and with their types. A plain
    // string literal is stored as a QString, so it fits the message column; an empty message goes
    // with every action but Error.
    QTest::newRow("nothing") << QStringList{} << Action::Run << QString();
    QTest::newRow("--version") << QStringList{"--version"} << Action::ShowVersion << QString();
    QTest::newRow("-v") << QStringList{"-v"} << Action::ShowVersion << QString();
    QTest::newRow("--help") << QStringList{"--help"} << Action::ShowHelp << QString();
    QTest::newRow("-h") << QStringList{"-h"} << Action::ShowHelp << QString();
    // The order typed does not decide: --version comes first here and help is still the action.
    QTest::newRow("help wins") << QStringList{"--version", "--help"} << Action::ShowHelp << QString();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << Action::Error << "Unknown option 'bogus'.";
    QTest::newRow("unknown single dash") << QStringList{"-x"} << Action::Error << "Unknown option 'x'.";
    QTest::newRow("stray argument") << QStringList{"iron"} << Action::Error << "Unexpected argument 'iron'.";
    // Qt's own options are left to Qt; -reverse holds a 'v' but is no -v.
    QTest::newRow("Qt option alone") << QStringList{"-reverse"} << Action::Run << QString();
    // The words after --platform and -qwindowtitle belong to those options. If parse() did not
    // step over them, "offscreen" would be reported as an unexpected argument, as "iron" is above.
    // The form with = carries its value in the same argument.
    QTest::newRow("Qt options with values")
        << QStringList{"--platform", "offscreen", "-style=fusion", "-qwindowtitle", "x"} << Action::Run << QString();
    QTest::newRow("unknown option among Qt options")
        << QStringList{"-platform", "offscreen", "-reverse", "--bogus"} << Action::Error << "Unknown option 'bogus'.";
    // U+043E is the Cyrillic letter that looks like a Latin o, so this is not --info. The error
    // names the option, with the odd letter kept, and not the "Fe" that follows it.
    QTest::newRow("look-alike of --info") << QStringList{QString::fromUtf8("--inf\u043E"), "Fe"} << Action::Error
                                          << QString::fromUtf8("Unknown option 'inf\u043E'.");
    QTest::newRow("version among Qt options")
        << QStringList{"-platform", "offscreen", "--version"} << Action::ShowVersion << QString();
    // A request for the version outranks an error, even when the unknown option is typed first.
    QTest::newRow("version beside an unknown option")
        << QStringList{"--bogus", "--version"} << Action::ShowVersion << QString();
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, message);
    // parse() expects the program name as the first entry, as QCoreApplication::arguments()
    // delivers it, so the rows hold only what the user types after it.
    arguments.prepend(QStringLiteral("periodic-table-mini"));
    const CommandLine::Result result = CommandLine::parse(arguments);
    QCOMPARE(result.action, action);
    QCOMPARE(result.message, message);
}

void TestCommandLine::texts()
{
    QCOMPARE(CommandLine::versionText(), QStringLiteral("Periodic Table (mini) v2.6 (July 15th 2006)"));
    // A full path goes in, but the usage line must show just the file name at its end.
    const QString help = CommandLine::helpText(QStringLiteral("/usr/bin/periodic-table-mini"));
    QVERIFY(help.startsWith(QStringLiteral("Usage: periodic-table-mini [OPTION]\n")));
    QVERIFY(help.contains(QStringLiteral("--version")));
    QVERIFY(help.contains(QStringLiteral("vexa_mini.ini")));
    QVERIFY(help.contains(QStringLiteral("--state TEMPERATURE")));
    QVERIFY(help.contains(QStringLiteral("--molar-mass FORMULA")));
    QVERIFY(help.contains(QStringLiteral("--info ELEMENT")));
    QVERIFY(help.contains(QStringLiteral("--isotope NUCLIDE")));
    QVERIFY(help.contains(QStringLiteral("--json")));
}

void TestCommandLine::dataOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    // These two columns hold the values parse() hands on. Rows in which an option is not chosen,
    // or in which parsing fails, expect 0.0 and an empty formula, so a half-read value does not
    // leak into the result.
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("message");
    QTest::newRow("state in kelvin") << QStringList{"--state", "310"} << Action::ShowStates << 310.0 << QString()
                                     << QString();
    // 37 °C is 37 + 273.15 = 310.15 K. The unit may follow the number without a blank.
    QTest::newRow("state with =") << QStringList{"--state=37C"} << Action::ShowStates << 310.15 << QString()
                                  << QString();
    // The value starts with a dash and must still be read as the temperature, not as another
    // option: -40 + 273.15 = 233.15 K.
    QTest::newRow("negative Celsius as the next argument") << QStringList{"--state", QString::fromUtf8("-40 °C")}
                                                           << Action::ShowStates << 233.15 << QString() << QString();
    // (98.6 - 32) * 5 / 9 = 37 °C, which is the same 310.15 K as above.
    QTest::newRow("Fahrenheit") << QStringList{"--state", "98.6 F"} << Action::ShowStates << 310.15 << QString()
                                << QString();
    QTest::newRow("bad temperature") << QStringList{"--state", "warm"} << Action::Error << 0.0 << QString()
                                     << QString::fromUtf8(
                                            "--state: Type a temperature such as 310, 310 K, 37 °C or 98.6 F.");
    // A number without a unit counts as kelvin, so 7000 passes the reading step and fails on the
    // upper limit. The message repeats the value.
    QTest::newRow("temperature out of range") << QStringList{"--state", "7000"} << Action::Error << 0.0 << QString()
                                              << "--state: 7000 is above 6000 K, the highest temperature of the scale.";
    QTest::newRow("state without value") << QStringList{"--state"} << Action::Error << 0.0 << QString()
                                         << "Missing value after '--state'.";
    QTest::newRow("molar mass") << QStringList{"--molar-mass", "Ca(OH)2"} << Action::ShowMolarMass << 0.0 << "Ca(OH)2"
                                << QString();
    // Each option is valid alone. Together they are refused, and neither the 300 nor the formula
    // may show up in the result.
    QTest::newRow("both") << QStringList{"--state", "300", "--molar-mass", "H2O"} << Action::Error << 0.0 << QString()
                          << "Give only one of --state, --molar-mass, --balance, --info and --isotope.";
    QTest::newRow("info and molar mass") << QStringList{"--info", "Fe", "--molar-mass", "H2O"} << Action::Error << 0.0
                                         << QString()
                                         << "Give only one of --state, --molar-mass, --balance, --info and --isotope.";
    QTest::newRow("twice") << QStringList{"--state", "300", "--state", "20"} << Action::Error << 0.0 << QString()
                           << "Give --state only once.";
    // The form with a blank and the form with = count as the same option, so mixing them is still
    // a repeat.
    QTest::newRow("info twice") << QStringList{"--info", "Fe", "--info=Cu"} << Action::Error << 0.0 << QString()
                                << "Give --info only once.";
    QTest::newRow("info without value") << QStringList{"--info"} << Action::Error << 0.0 << QString()
                                        << "Missing value after '--info'.";
    QTest::newRow("isotope and info") << QStringList{"--isotope", "C-14", "--info", "C"} << Action::Error << 0.0
                                      << QString()
                                      << "Give only one of --state, --molar-mass, --balance, --info and --isotope.";
    QTest::newRow("isotope twice") << QStringList{"--isotope", "C-14", "--isotope=U235"} << Action::Error << 0.0
                                   << QString() << "Give --isotope only once.";
    QTest::newRow("isotope without value")
        << QStringList{"--isotope"} << Action::Error << 0.0 << QString() << "Missing value after '--isotope'.";
    // The temperature is valid, yet kelvin stays 0.0, because help replaces the action and no
    // option value goes with it.
    QTest::newRow("help wins over state")
        << QStringList{"--state", "300", "--help"} << Action::ShowHelp << 0.0 << QString() << QString();
}

void TestCommandLine::dataOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(double, kelvin);
    QFETCH(QString, formula);
    QFETCH(QString, message);
    arguments.prepend(QStringLiteral("periodic-table-mini"));
    const CommandLine::Result result = CommandLine::parse(arguments);
    QCOMPARE(result.action, action);
    // QCOMPARE allows a tiny relative difference between doubles, which absorbs the rounding of
    // the unit conversions. That tolerance shrinks to nothing at zero, so the rows with 0.0 demand
    // exactly 0.
    QCOMPARE(result.kelvin, kelvin);
    QCOMPARE(result.formula, formula);
    QCOMPARE(result.message, message);
}

void TestCommandLine::statesText()
{
    ElementDataTable data;
    // Every element first gets 1000 and 2000 K. Only iron (26) keeps these values to the end;
    // hydrogen and mercury get their own, and the others are cleared below.
    for (int z = 1; z <= ElementCount; ++z) {
        data.MeltingPoint[z] = 1000;
        data.BoilingPoint[z] = 2000;
    }
    data.MeltingPoint[1] = 14;
    data.BoilingPoint[1] = 20;
    data.MeltingPoint[80] = 234;
    data.BoilingPoint[80] = 630;
    // A melting and boiling point of 0 means that no value is known. Clearing all but elements 1,
    // 26 and 80 leaves one element for each state at 300 K: iron is below 1000, mercury lies
    // between 234 and 630, and hydrogen is above 20.
    for (int z = 3; z <= ElementCount; ++z) {
        if (z != 80 && z != 26)
            data.MeltingPoint[z] = data.BoilingPoint[z] = 0;
    }
    data.MeltingPoint[2] = data.BoilingPoint[2] = 0;
    // Builds the expected tail of the last line in order of atomic number. Each symbol brings its
    // own leading blank, so the label before it ends at the colon.
    QString unknown;
    for (int z = 2; z <= ElementCount; ++z) {
        if (z != 80 && z != 26)
            unknown += u' ' + ElementSymbol(z);
    }
    QCOMPARE(CommandLine::statesText(300, data),
             QStringLiteral("solid: Fe\nliquid: Hg\ngas: H\nunknown:") + unknown + u'\n');
    // At 0 K all three known elements are solid, listed by atomic number. Empty states keep their
    // line, with no blank after the colon, and the elements without data stay unknown although
    // their stored 0 equals the temperature.
    QCOMPARE(CommandLine::statesText(0, data),
             QStringLiteral("solid: H Fe Hg\nliquid:\ngas:\nunknown:") + unknown + u'\n');
}

void TestCommandLine::molarMassText_data()
{
    const PerElement<double> &w = FactsTable::atomicWeights();
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    // Two hydrogens and one oxygen. The share of hydrogen is 100 * (2 * w[1]) / water, written
    // below as 200 * w[1] / water; with weights near 1.008 and 15.999 that gives about 11.19%, and
    // 88.81% for oxygen.
    const double water = 2 * w[1] + w[8];
    QTest::newRow("water") << "H2O"
                           << QString::number(water, 'f', 3) + QStringLiteral(" g/mol\nH 2 ") +
                                  QString::number(200 * w[1] / water, 'f', 2) + QStringLiteral("%\nO 1 ") +
                                  QString::number(100 * w[8] / water, 'f', 2) + QStringLiteral("%\n")
                           << QString();
    // Positions count from 1: the open bracket is the third character of "Ca(OH".
    QTest::newRow("error") << "Ca(OH" << QString() << "Unbalanced bracket at position 3.";
}

void TestCommandLine::molarMassText()
{
    QFETCH(QString, formula);
    QFETCH(QString, text);
    QFETCH(QString, error);
    const CommandLine::MolarMassAnswer answer = CommandLine::molarMassText(formula, FactsTable::atomicWeights());
    // A row with an empty error is one that must succeed, so no separate column is needed for it.
    QCOMPARE(answer.ok, error.isEmpty());
    QCOMPARE(answer.text, text);
    QCOMPARE(answer.error, error);
    // The expected text comes from the same weights as the answer, so a wrong table would go
    // unnoticed without this fixed number. It fits water only: a row with another valid formula
    // would fail here.
    if (answer.ok)
        QVERIFY(answer.text.startsWith(QStringLiteral("18.015 g/mol\n")));
}

void TestCommandLine::jsonOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("json");
    QTest::newRow("state") << QStringList{"--state", "300"} << Action::ShowStates << false;
    QTest::newRow("state, json after") << QStringList{"--state", "300", "--json"} << Action::ShowStates << true;
    QTest::newRow("molar mass, json before")
        << QStringList{"--json", "--molar-mass", "H2O"} << Action::ShowMolarMass << true;
    QTest::newRow("info") << QStringList{"--info", "Fe"} << Action::ShowInfo << false;
    QTest::newRow("info, json before") << QStringList{"--json", "--info=26"} << Action::ShowInfo << true;
    QTest::newRow("isotope") << QStringList{"--isotope", "carbon 14"} << Action::ShowIsotope << false;
    QTest::newRow("isotope, json after") << QStringList{"--isotope=U235", "--json"} << Action::ShowIsotope << true;
    // --json only changes how an answer is printed. With no answer asked for it is an error, and
    // the json flag stays false in both error rows.
    QTest::newRow("json alone") << QStringList{"--json"} << Action::Error << false;
    QTest::newRow("json with a value") << QStringList{"--json=yes", "--state", "300"} << Action::Error << false;
}

void TestCommandLine::jsonOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(bool, json);
    arguments.prepend(QStringLiteral("periodic-table-mini"));
    const CommandLine::Result result = CommandLine::parse(arguments);
    QCOMPARE(result.action, action);
    QCOMPARE(result.json, json);
    // section() with -1 takes what follows the last =, or the whole argument if it has none:
    // "--info=26" gives "26" and "Fe" stays "Fe". This works only while the --info value is the
    // last argument of its row.
    if (action == Action::ShowInfo) // the element as typed; the data folder decides what it is
        QCOMPARE(result.element, arguments.last().section(u'=', -1));
    // Here the value is not last in each row, so it is looked for anywhere in the joined
    // arguments. The test for empty is needed because every string contains the empty one.
    if (action == Action::ShowIsotope)
        QVERIFY(!result.nuclide.isEmpty() && arguments.join(u' ').contains(result.nuclide));
    if (action == Action::Error)
        QVERIFY(!result.message.isEmpty());
}

void TestCommandLine::statesJson()
{
    // Only three elements are filled in. The others keep the values of a fresh table, which must
    // count as unknown.
    ElementDataTable data;
    data.MeltingPoint[1] = 14;
    data.BoilingPoint[1] = 20;
    data.MeltingPoint[26] = 1811;
    data.BoilingPoint[26] = 3134;
    data.MeltingPoint[80] = 234;
    data.BoilingPoint[80] = 630;
    const QString text = CommandLine::statesJson(300, data);
    QVERIFY(text.endsWith(u'\n'));
    // One line break, at the very end, means the whole object stands on a single line.
    QCOMPARE(text.count(u'\n'), 1);
    QJsonParseError parseError;
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8(), &parseError).object();
    QCOMPARE(parseError.error, QJsonParseError::NoError);
    QCOMPARE(object.value("temperature_K").toInt(), 300);
    QCOMPARE(object.value("solid").toArray(), QJsonArray{"Fe"});
    QCOMPARE(object.value("liquid").toArray(), QJsonArray{"Hg"});
    QCOMPARE(object.value("gas").toArray(), QJsonArray{"H"});
    const QJsonArray unknown = object.value("unknown").toArray();
    // Hydrogen, iron and mercury are known, so three are missing from the list and it starts with
    // helium, element 2.
    QCOMPARE(unknown.size(), ElementCount - 3);
    QCOMPARE(unknown.first().toString(), ElementSymbol(2));
    // The same answer as the text lines.
    const QStringList lines = CommandLine::statesText(300, data).split(u'\n');
    QCOMPARE(lines.at(3), QStringLiteral("unknown: ") + QVariant(unknown.toVariantList()).toStringList().join(u' '));
}

void TestCommandLine::molarMassJson()
{
    const PerElement<double> &w = FactsTable::atomicWeights();
    const QString formula = QString::fromUtf8("CuSO4·5H2O");
    const CommandLine::MolarMassAnswer answer = CommandLine::molarMassJson(formula, w);
    QVERIFY(answer.ok);
    QJsonParseError parseError;
    const QJsonObject object = QJsonDocument::fromJson(answer.text.toUtf8(), &parseError).object();
    QCOMPARE(parseError.error, QJsonParseError::NoError);
    QCOMPARE(object.value("formula").toString(), formula);
    // The factor 5 applies to the whole of H2O, so oxygen counts 4 + 5 = 9 and hydrogen 5 * 2 =
    // 10.
    const double mass = w[29] + w[16] + 9 * w[8] + 10 * w[1];
    QCOMPARE(object.value("molar_mass_g_mol").toDouble(), mass);
    const QJsonArray composition = object.value("composition").toArray();
    // Elements come in the order in which the formula first names them, and the oxygen of both
    // parts is merged into one row.
    const QList<std::pair<QString, int>> expected{{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}};
    QCOMPARE(composition.size(), expected.size());
    double percents = 0;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QJsonObject row = composition.at(i).toObject();
        QCOMPARE(row.value("symbol").toString(), expected.at(i).first);
        QCOMPARE(row.value("count").toInt(), expected.at(i).second);
        percents += row.value("mass_percent").toDouble();
    }
    // Row 2 is oxygen. The JSON percentage is compared as a full double, unlike the two decimals
    // of the text answer.
    QCOMPARE(composition.at(2).toObject().value("mass_percent").toDouble(), 100 * 9 * w[8] / mass);
    // The shares are rounded doubles, so their sum is held to 100 within a small margin rather
    // than exactly.
    QVERIFY(qAbs(percents - 100) < 1e-9);

    const CommandLine::MolarMassAnswer wrong = CommandLine::molarMassJson(QStringLiteral("Xy2"), w);
    QVERIFY(!wrong.ok);
    QVERIFY(wrong.text.isEmpty());
    // Xy is no element. The JSON form gives no text at all on failure, and its error is word for
    // word that of the plain form.
    QCOMPARE(wrong.error, CommandLine::molarMassText(QStringLiteral("Xy2"), w).error);
}

void TestCommandLine::balance()
{
    // The whole equation is one argument, blanks and arrow included, and must arrive unchanged in
    // parsed.equation.
    const CommandLine::Result parsed =
        CommandLine::parse({"periodic-table-mini", "--balance", "Fe + O2 -> Fe2O3", "--json"});
    QCOMPARE(parsed.action, Action::ShowBalance);
    QCOMPARE(parsed.equation, QStringLiteral("Fe + O2 -> Fe2O3"));
    QVERIFY(parsed.json);

    const PerElement<double> &w = FactsTable::atomicWeights();
    const CommandLine::BalanceAnswer text = CommandLine::balanceText("Fe + O2 -> Fe2O3", w);
    QVERIFY(text.ok);
    // The smallest whole numbers are expected: 4 iron atoms and 6 oxygen atoms on each side.
    QCOMPARE(text.text, QStringLiteral("4 Fe + 3 O2 -> 2 Fe2O3\n"));
    // Coefficients typed are checked, and the note follows the equation.
    QCOMPARE(
        CommandLine::balanceText("2 Fe + O2 -> Fe2O3", w).text,
        QStringLiteral("4 Fe + 3 O2 -> 2 Fe2O3\nThe coefficients you gave do not balance the equation; these do.\n"));

    const CommandLine::BalanceAnswer json = CommandLine::balanceJson("Fe^3+(aq) + e- = Fe2+(aq)", w);
    QVERIFY(json.ok);
    const QJsonObject object = QJsonDocument::fromJson(json.text.toUtf8()).object();
    // The = typed is printed as ->, and coefficients of 1 are left out of the equation, though the
    // JSON rows below do state them. Both spellings of a charge, ^3+ and 2+, are kept as typed.
    QCOMPARE(object.value("equation").toString(), QStringLiteral("Fe^3+(aq) + e- -> Fe2+(aq)"));
    const QJsonArray reactants = object.value("reactants").toArray();
    QCOMPARE(reactants.size(), 2);
    QCOMPARE(reactants.at(0).toObject(),
             QJsonObject({{"formula", "Fe^3+"}, {"coefficient", 1}, {"charge", 3}, {"state", "aq"}}));
    // The objects are compared whole, so the electron must have no "state" key at all. The charges
    // balance as 3 - 1 = 2.
    QCOMPARE(reactants.at(1).toObject(), QJsonObject({{"formula", "e-"}, {"coefficient", 1}, {"charge", -1}}));
    QCOMPARE(object.value("products").toArray().size(), 1);

    // No unique balance: the window's message, and nothing to print.
    const CommandLine::BalanceAnswer twoWays = CommandLine::balanceJson("H2 + O2 -> H2O + H2O2", w);
    // Both 2 H2 + O2 -> 2 H2O and H2 + O2 -> H2O2 balance by themselves, so any mix of the two
    // does as well and no single answer exists.
    QVERIFY(!twoWays.ok);
    QVERIFY(twoWays.text.isEmpty());
    QCOMPARE(twoWays.error, Equation::balance("H2 + O2 -> H2O + H2O2", w).error);
}

// Starts the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
