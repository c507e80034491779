#include "app/commandline.h"
#include "app/errors.h"
#include "app/mainwindow.h"
#include "app/messageboxreporter.h"
#include "app/splash.h"
#include "app/utility.h"
#include "store/elementdata.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

constexpr int NeedsApplication = -2;

// Answers --state and --molar-mass from the data folder beside the program, with an application
// object but no window; returns the exit status.
int answerFromData(const CommandLine::Result &result, const QString &programName)
{
    if (result.action == CommandLine::Action::ShowMolarMass) {
        // The data folder carries no atomic weights yet; the answer is ready for them
        // (CommandLine::molarMassText). A formula that cannot be read is told apart already.
        PerElement<double> anyWeights{};
        anyWeights.fill(1.0);
        const CommandLine::MolarMassAnswer answer = CommandLine::molarMassText(result.formula, anyWeights);
        if (!answer.ok) {
            std::fprintf(stderr, "%s: --molar-mass: %s\n", qPrintable(programName), qPrintable(answer.error));
            return CommandLine::UsageError;
        }
        std::fprintf(stderr, "%s: --molar-mass: this data folder holds no atomic weights.\n", qPrintable(programName));
        return 1;
    }
    ElementStore store;
    try {
        loadElementData(Utility::executableFolder(), store);
    } catch (const AppError &error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(programName), qPrintable(error.message()));
        return 1;
    }
    std::printf("%s", qPrintable(CommandLine::statesText(result.kelvin, store.ElementData)));
    return 0;
}

// Answers --version, --help and a wrong argument; returns the exit status, -1 to go on, or
// NeedsApplication for an answer that reads the data folder.
int answerCommandLine(const QStringList &arguments, bool qtOptionsRemoved)
{
    const CommandLine::Result result = CommandLine::parse(arguments);
    switch (result.action) {
    case CommandLine::Action::ShowVersion:
        std::printf("%s\n", qPrintable(CommandLine::versionText()));
        return 0;
    case CommandLine::Action::ShowHelp:
        std::printf("%s", qPrintable(CommandLine::helpText(arguments.value(0))));
        return 0;
    case CommandLine::Action::Error:
        if (!qtOptionsRemoved && !result.definite)
            return -1; // perhaps one of Qt's own options: decided once the application has them
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", qPrintable(arguments.value(0)),
                     qPrintable(result.message), qPrintable(arguments.value(0)));
        return CommandLine::UsageError;
    case CommandLine::Action::ShowStates:
    case CommandLine::Action::ShowMolarMass:
        return NeedsApplication;
    case CommandLine::Action::Run:
        break;
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    // --version and --help work without a display, so they are answered before Qt starts.
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments.append(QString::fromLocal8Bit(argv[i]));
    if (const int status = answerCommandLine(rawArguments, false); status >= 0) {
        return status;
    } else if (status == NeedsApplication) {
        const QCoreApplication core(argc, argv);
        return answerFromData(CommandLine::parse(rawArguments), rawArguments.value(0));
    }

    QApplication app(argc, argv);
    if (const int status = answerCommandLine(QApplication::arguments(), true); status >= 0)
        return status;
    else if (status == NeedsApplication)
        return answerFromData(CommandLine::parse(QApplication::arguments()), QApplication::arguments().value(0));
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
