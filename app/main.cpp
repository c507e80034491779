#include "app/commandline.h"
#include "app/main_mini.h"
#include "app/messageboxreporter.h"
#include "app/splash.h"
#include "extras/about.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

// Answers --version, --help and a wrong argument; returns the exit status, or -1 to go on.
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
        if (!qtOptionsRemoved)
            return -1; // perhaps one of Qt's own options: decided once the application has them
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n",
                     qPrintable(arguments.value(0)), qPrintable(result.message),
                     qPrintable(arguments.value(0)));
        return CommandLine::UsageError;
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
    if (const int status = answerCommandLine(rawArguments, false); status >= 0)
        return status;

    QApplication app(argc, argv);
    if (const int status = answerCommandLine(QApplication::arguments(), true); status >= 0)
        return status;
    QApplication::setApplicationName(QStringLiteral("Periodic Table (mini)"));
    QApplication::setDesktopFileName(QStringLiteral("periodic-table-mini"));

    MessageBoxReporter reporter;
    setErrorReporter(&reporter);

    TfrmSplash splash;
    splash.show();
    splash.repaint();
    QApplication::processEvents();

    TfrmMain frmMain;
    AboutWindow frmAbout(&frmMain);
    frmMain.setAboutWindow(&frmAbout);

    // Keep the splash until its timer has fired; a load that took longer ends the wait at once.
    while (splash.Timer1->isActive())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    splash.hide();

    frmMain.show();
    const int result = QApplication::exec();
    setErrorReporter(nullptr);
    return result;
}
