#include "app/mainwindow.h"
#include "app/splash.h"
#include "core/base/errors.h"
#include "core/base/utility.h"
#include "core/cli/commandline.h"
#include "core/cli/elementinfo.h"
#include "core/cli/isotopeinfo.h"
#include "core/nuclides/nuclidename.h"
#include "core/nuclides/nuclidetable.h"
#include "core/store/elementdata.h"
#include "elementfacts.h"
#include "ui/widgets/messageboxreporter.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

constexpr int NeedsApplication = -2;

// Answers --info from the element facts and the language files of the data folder beside the
// program; returns the exit status.
int answerInfo(const CommandLine::Result &result, const QString &programName)
{
    const QString folder = Utility::executableFolder();
    ElementInfo::Table table;
    try {
        table = ElementInfo::load(folder);
    } catch (const AppError &error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(programName), qPrintable(error.message()));
        return 1;
    }
    const int z = ElementInfo::findElement(result.element, ElementInfo::loadNames(folder));
    if (z == 0) {
        std::fprintf(stderr,
                     "%s: --info: '%s' is not an element: give a symbol, an atomic number from 1 to %d or a name.\n",
                     qPrintable(programName), result.element.toUtf8().constData(), ElementCount);
        return CommandLine::UsageError;
    }
    const QString answer = result.json ? ElementInfo::infoJson(table[z]) : ElementInfo::factsText(table[z]);
    std::printf("%s", answer.toUtf8().constData());
    return 0;
}

// Answers --isotope from the nuclides and the language files of the data folder beside the program;
// returns the exit status.
int answerIsotope(const CommandLine::Result &result, const QString &programName)
{
    const QString folder = Utility::executableFolder();
    NuclideTable table;
    try {
        table = NuclideTable::load(folder);
    } catch (const AppError &error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(programName), qPrintable(error.message()));
        return 1;
    }
    const QList<QList<QString>> names = ElementInfo::loadNames(folder);
    const NuclideName::Parsed parsed = NuclideName::parse(result.nuclide, names);
    const int index = parsed.ok() ? table.indexOf(parsed.protons, parsed.massNumber) : -1;
    if (index < 0) {
        std::fprintf(stderr,
                     "%s: --isotope: '%s' is not a known nuclide: give an element and a mass number, such as C-14, "
                     "14C or carbon 14.\n",
                     qPrintable(programName), result.nuclide.toUtf8().constData());
        return CommandLine::UsageError;
    }
    const Nuclide &nuclide = table.nuclides().at(index);
    const QString english =
        names.isEmpty() ? ElementSymbol(nuclide.protons) : names.constFirst().value(nuclide.protons - 1);
    const QString answer = result.json ? IsotopeInfo::json(nuclide) : IsotopeInfo::factsText(nuclide, english);
    std::printf("%s", answer.toUtf8().constData());
    return 0;
}

// Answers --state from the data folder beside the program, --molar-mass and --balance from the
// atomic weights built in, --isotope and --info, with an application object but no window;
// returns the exit status.
int answerFromData(const CommandLine::Result &result, const QString &programName)
{
    if (result.action == CommandLine::Action::ShowInfo)
        return answerInfo(result, programName);
    if (result.action == CommandLine::Action::ShowIsotope)
        return answerIsotope(result, programName);
    PerElement<double> weights{};
    for (int z = 1; z <= ElementCount; ++z)
        weights[z] = ElementFacts::AtomicWeight[z];
    if (result.action == CommandLine::Action::ShowBalance) {
        const CommandLine::BalanceAnswer answer = result.json ? CommandLine::balanceJson(result.equation, weights)
                                                              : CommandLine::balanceText(result.equation, weights);
        if (!answer.ok) {
            std::fprintf(stderr, "%s: --balance: %s\n", qPrintable(programName), answer.error.toUtf8().constData());
            return CommandLine::UsageError;
        }
        std::printf("%s", answer.text.toUtf8().constData());
        return 0;
    }
    if (result.action == CommandLine::Action::ShowMolarMass) {
        const CommandLine::MolarMassAnswer answer = result.json ? CommandLine::molarMassJson(result.formula, weights)
                                                                : CommandLine::molarMassText(result.formula, weights);
        if (!answer.ok) {
            std::fprintf(stderr, "%s: --molar-mass: %s\n", qPrintable(programName), qPrintable(answer.error));
            return CommandLine::UsageError;
        }
        std::printf("%s", answer.text.toUtf8().constData());
        return 0;
    }
    ElementStore store;
    try {
        loadElementData(Utility::executableFolder(), store);
    } catch (const AppError &error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(programName), qPrintable(error.message()));
        return 1;
    }
    const QString answer = result.json ? CommandLine::statesJson(result.kelvin, store.ElementData)
                                       : CommandLine::statesText(result.kelvin, store.ElementData);
    std::printf("%s", answer.toUtf8().constData());
    return 0;
}

// Answers --version, --help and a wrong argument; returns the exit status, -1 to go on, or
// NeedsApplication for an answer that reads the data folder.
int answerCommandLine(const CommandLine::Result &result, const QString &programName)
{
    switch (result.action) {
    case CommandLine::Action::ShowVersion:
        std::printf("%s\n", qPrintable(CommandLine::versionText()));
        return 0;
    case CommandLine::Action::ShowHelp:
        std::printf("%s", qPrintable(CommandLine::helpText(programName)));
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", qPrintable(programName),
                     qPrintable(result.message), qPrintable(programName));
        return CommandLine::UsageError;
    case CommandLine::Action::ShowStates:
    case CommandLine::Action::ShowMolarMass:
    case CommandLine::Action::ShowBalance:
    case CommandLine::Action::ShowInfo:
    case CommandLine::Action::ShowIsotope:
        return NeedsApplication;
    case CommandLine::Action::Run:
        break;
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is answered before any window system is needed: every option and every
    // mistake works without a display.
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine::Result commandLine = CommandLine::parse(rawArguments);
    if (const int status = answerCommandLine(commandLine, rawArguments.value(0)); status >= 0) {
        return status;
    } else if (status == NeedsApplication) {
        const QCoreApplication core(argc, argv);
        return answerFromData(commandLine, rawArguments.value(0));
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Periodic Table (mini)"));
    QApplication::setDesktopFileName(QStringLiteral("periodic-table-mini"));

    MessageBoxReporter reporter;
    setErrorReporter(&reporter);

    auto splash = std::make_unique<SplashWindow>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    // The About window is made the first time it is asked for.
    MainWindow frmMain;

    // Keep the splash until its timer has fired; a load that took longer ends the wait at once.
    while (splash->Timer1->isActive())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    splash.reset();

    frmMain.show();
    const int result = QApplication::exec();
    setErrorReporter(nullptr);
    return result;
}
