// Renders the program's windows to PNG files, so anyone can look at them without a display:
//   pt-screenshots [--x11] [--dark] OUTPUT_FOLDER [PROGRAM_FOLDER [PAGE...]]
// Each PAGE (a path inside the data folder, e.g. elements\26.htm) is also shown in the HTML view
// and grabbed as page-<name>.png. --dark (or PT_SCREENSHOT_PALETTE=dark) renders everything in
// the Fusion style with a dark palette, as a dark desktop shows the program.
// Without --x11 each picture is the widget painted afresh (grab()), offscreen. With --x11, on a
// real X server (tools/with-x11.sh), each picture is what the server shows on the screen where the
// widget stands, read back with ImageMagick's import: a repaint that did not happen shows.
#include "app/mainwindow.h"
#include "app/splash.h"
#include "core/base/errors.h"
#include "core/base/palettes.h"
#include "core/base/utility.h"
#include "core/table/helppages.h"
#include "ui/browser/htmlview.h"
#include "ui/browser/searchpane.h"
#include "ui/calc/balancepane.h"
#include "ui/calc/calculatepane.h"
#include "ui/calc/concentrationpane.h"
#include "ui/calc/gaslawpane.h"
#include "ui/extras/about.h"
#include "ui/extras/versioncheckwindow.h"
#include "ui/nuclides/nuclidechartwidget.h"
#include "ui/nuclides/nuclidepane.h"
#include "ui/table/tablepane.h"
#include "ui/views/graphpane.h"
#include "ui/views/molarmasspane.h"
#include "ui/views/radiuspane.h"
#include "ui/views/structurepane.h"
#include "ui/widgets/controlbyname.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

// Puts the program's own windows into a fixed series of states and writes a picture of each.
// main() reads the options, shows the splash window, then builds one main window that the scenes
// share and change in turn; languages, pages, the version check and the about window follow. Each
// picture goes through save(), which lets events settle and then either paints the widget or reads
// the screen, as fromScreen says. A failed picture doesn't end the run but makes the exit code 1.
// Messages sent to the error reporter come out on standard error.
class PrintingReporter : public ErrorReporter
{
public:
    void showError(const QString &message) override { std::fprintf(stderr, "error: %s\n", qPrintable(message)); }
    void showWarning(const QString &message) override { std::fprintf(stderr, "warning: %s\n", qPrintable(message)); }
};

// Lets timers tick a few times (the animation draws its first frame on its first tick).
void settle()
{
    // Events are handled while this local loop runs, so paints and timers get their turn; a plain
    // sleep of 120 ms would hold them up.
    QEventLoop loop;
    QTimer::singleShot(120, &loop, &QEventLoop::quit);
    loop.exec();
}

// Where the pictures come from: the widgets painted afresh, or the X server's screen.
bool fromScreen = false;

// Waits, up to a few seconds, until the window manager has shown window on the screen.
void waitUntilShown(QWidget *window)
{
    // Running out of time is not reported: after five seconds the caller simply goes on with the
    // window as it is.
    const QDeadlineTimer deadline(5000);
    // windowHandle() is null until the window has a native window, so it is tested before
    // isExposed(). Each round handles waiting events for up to 50 ms, which is how news of the
    // exposure gets in.
    while (!deadline.hasExpired() && !(window->windowHandle() && window->windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// What the X server shows of widget: its window read back from the server, cut to the widget.
bool saveFromScreen(QWidget *widget, const QString &file)
{
    QWidget *window = widget->window();
    waitUntilShown(window);
    // In front of the other windows, so that they don't cover the part that is read.
    window->raise();
    // The pointer stays out of the pictures and opens no tool tip.
    QCursor::setPos(0, 0);
    // Gives the server and the program time to finish what raising the window and moving the
    // pointer set off, before the screen is read.
    settle();
    // The crop is measured from the top left corner of the window, since import is given the
    // window's id and not the widget's. A widget of 800 by 600 at (10, 40) gives "800x600+10+40";
    // for a window itself the offset is +0+0.
    const QRect box(widget->mapTo(window, QPoint(0, 0)), widget->size());
    const QString crop = QStringLiteral("%1x%2+%3+%4").arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y());
    // Waits for import to end. A program that can't be started or that crashes gives a negative
    // result, so only a normal exit with code 0 counts as written. The +repage drops the offset
    // that -crop would otherwise leave in the picture.
    return QProcess::execute(QStringLiteral("import"),
                             {QStringLiteral("-window"), QString::number(window->winId()), QStringLiteral("-crop"),
                              crop, QStringLiteral("+repage"), file}) == 0;
}

// Takes one picture, as folder/name.png, and reports it on standard output. The result is returned
// rather than acted on, so that the caller can go on to the next picture and still remember the
// failure.
bool save(QWidget *widget, const QString &folder, const QString &name)
{
    settle();
    const QString file = folder + u'/' + name + QStringLiteral(".png");
    const bool ok = fromScreen ? saveFromScreen(widget, file) : widget->grab().save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to be set before QApplication is built, which picks its platform then. A platform the
    // caller has chosen is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes Qt's own options out of argc and argv, so the loop below sees just what is left for
    // this program.
    QApplication app(argc, argv);
    bool dark = qEnvironmentVariable("PT_SCREENSHOT_PALETTE") == QLatin1String("dark");
    // Each option found moves argv on by one, so that afterwards argv[1] is the output folder,
    // argv[2] the program folder and argv[3] the first page, however many options came before.
    // Options after the output folder are not looked for.
    for (; argc > 1 && qstrncmp(argv[1], "--", 2) == 0; --argc, ++argv) {
        if (qstrcmp(argv[1], "--dark") == 0) {
            dark = true;
        } else if (qstrcmp(argv[1], "--x11") == 0) {
            fromScreen = true;
        } else {
            // An unknown option leads to the usage text below, as argc is then less than 2; break
            // leaves before the loop's own step could change it.
            argc = 0;
            break;
        }
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: pt-screenshots [--x11] [--dark] OUTPUT_FOLDER [PROGRAM_FOLDER [PAGE...]]\n");
        return 2;
    }
    // As the platform falls back to offscreen above, --x11 without a platform set in the
    // environment can end here too.
    if (fromScreen && QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "pt-screenshots: --x11 needs an X server (run it under tools/with-x11.sh)\n");
        return 2;
    }
    // Done before the first window is built, so that the splash window has the dark colours as
    // well.
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkFusionPalette());
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QString programFolder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // Adds the closing slash to a folder given without one: "build/pt" becomes "build/pt/". An
    // empty name stays empty, as a slash alone would mean the root folder.
    if (!programFolder.isEmpty() && !programFolder.endsWith(u'/'))
        programFolder += u'/';

    // Set before the windows are built, so that errors during their construction are printed too.
    // The reporter is a local object, so it is taken out again before main() returns.
    PrintingReporter reporter;
    setErrorReporter(&reporter);
    bool ok = true;

    SplashWindow splash;
    splash.show();
    // Unlike &&, the &= still evaluates its right side once ok is false, so later pictures are
    // taken after a failure.
    ok &= save(&splash, out, QStringLiteral("splash"));
    splash.hide();

    MainWindow window(programFolder);
    // Declared after the main window it is given, and therefore destroyed before it.
    AboutWindow about(&window);
    window.setAboutWindow(&about);
    window.show();

    // Each tab in a state that shows what it does, reached the way a user or a page gets there.
    auto navigate = [&window](const char *target) {
        controlByName<HtmlView>(window, "wbMain")->Navigate(QString::fromLatin1(target));
    };
    auto clickTableButton = [&window](const char *name) {
        // A name that matches no tool button is passed over in silence, and the scene's picture is
        // taken all the same.
        if (auto *button = window.tablePane()->findChild<QToolButton *>(QString::fromLatin1(name)))
            button->click();
    };
    auto startPage = [&window] {
        controlByName<HtmlView>(window, "wbMain")
            ->Navigate(window.state().dataPath(QStringLiteral("data\\idx_main_mini.htm")));
    };
    // Pairs of a picture's name and the steps that lead to it. The order matters: the main window
    // is not rebuilt between scenes, so modes, check boxes and zoom stay until a later scene
    // changes them. A scene that is moved or added has to allow for what the one before it leaves
    // behind.
    const std::pair<const char *, std::function<void()>> scenes[] = {
        {"main-table",
         [&] {
             window.showPage(0);
         }},
        {"main-table-melting-point",
         [&] {
             navigate("dm:0");
         }},
        {"main-table-temperature",
         [&] {
             navigate("temp:1800");
         }},
        {"main-table-default",
         [&] {
             navigate("dm:3");
         }},
        {"main-table-back-from-melting-point",
         [&] {
             // Follows both links itself rather than counting on the earlier scenes, so that the
             // Back button is clicked from a known state.
             navigate("dm:0");
             navigate("temp:1800");
             clickTableButton("sbBack");
         }},
        {"main-table-gas",
         [&] {
             navigate("dm:3");
             clickTableButton("sbStateGas");
         }},
        {"main-table-electronegativity",
         [&] {
             window.showPage(0);
             clickTableButton("sbDisplayAll");
             if (auto *list = window.tablePane()->findChild<QComboBox *>(QStringLiteral("cbDMMore"))) {
                 list->setCurrentIndex(0);
                 // setCurrentIndex() doesn't emit activated(), which Qt keeps for a choice made by
                 // the user, so the signal is sent by hand as if the entry had been picked.
                 Q_EMIT list->activated(0);
             }
         }},
        {"main-table-ionisation-energy",
         [&] {
             clickTableButton("sbDisplayAll");
             navigate("dm:7");
         }},
        {"main-table-electron-affinity",
         [&] {
             clickTableButton("sbDisplayAll");
             navigate("dm:8");
         }},
        {"main-table-atomic-weight",
         [&] {
             clickTableButton("sbDisplayAll");
             navigate("dm:9");
         }},
        {"main-table-timeline-1800",
         [&] {
             clickTableButton("sbDisplayAll");
             // The button, not a link: the list of further modes lets go of the mode it held.
             clickTableButton("sbDMDefault");
             if (auto *list = window.tablePane()->findChild<QComboBox *>(QStringLiteral("cbDMMore"))) {
                 // Takes the last entry of the list, index 11 if there are 12. An entry added
                 // after it would change what this scene shows.
                 const int timeline = list->count() - 1;
                 list->setCurrentIndex(timeline);
                 Q_EMIT list->activated(timeline);
             }
             if (auto *year = window.tablePane()->findChild<QSlider *>(QStringLiteral("tbYear")))
                 year->setValue(1800);
         }},
        {"main-table-back-from-timeline",
         [&] {
             // Continues from the scene before it, which has put the table into the timeline.
             clickTableButton("sbTimelineBack");
         }},
        {"main-table-crystal-structure",
         [&] {
             clickTableButton("sbDisplayAll");
             if (auto *list = window.tablePane()->findChild<QComboBox *>(QStringLiteral("cbDMMore"))) {
                 // Searched for by its shown text, so this scene has to come before the language
                 // is changed further down. findText() gives -1 when no entry has that text.
                 const int crystal = list->findText(QStringLiteral("Crystal structure"));
                 list->setCurrentIndex(crystal);
                 Q_EMIT list->activated(crystal);
             }
         }},
        {"main-table-values",
         [&] {
             // Zoomed, the tiles have room for their values.
             window.setZoom(150);
             window.tablePane()->setValuesShown(true);
             clickTableButton("sbDMMP");
         }},
        {"main-graph",
         [&] {
             // Undoes the values and the zoom of the scene before, which would otherwise show in
             // the pictures that follow.
             window.tablePane()->setValuesShown(false);
             window.resetZoom();
             navigate("graph:00:00");
         }},
        {"main-graph-electronegativity-period-3",
         [&] {
             navigate("graph:06-13");
         }},
        {"main-graph-ionisation-energy-period-6",
         [&] {
             navigate("graph:08-16");
         }},
        {"main-graph-electron-affinity-p-block",
         [&] {
             navigate("graph:07-19");
         }},
        {"main-graph-atomic-weight",
         [&] {
             navigate("graph:09-00");
         }},
        {"main-graph-plot",
         [&] {
             navigate("graph:08-00");
             window.graphPane()->showPlot(true);
         }},
        {"main-graph-plot-radius-electronegativity",
         [&] {
             navigate("graph:02-00");
             window.graphPane()->showPlot(true);
             window.graphPane()->setPlotX(int(GraphProperty::Electronegativity));
         }},
        {"main-graph-ionisation",
         [&] {
             // An ionisation chart shows the bars again.
             navigate("ion:26");
         }},
        {"main-graph-transition-metals",
         [&] {
             navigate("graph:00-01");
         }},
        {"main-graph-empty",
         [&] {
             navigate("graph:03-03");
         }},
        {"main-search",
         [&] {
             window.showPage(2);
             // The widgets are found by object name and used at once, so these names have to match
             // the ones in the search pane.
             window.searchPane()->findChild<QLineEdit *>("eSearchQuery")->setText(QStringLiteral("iron magnet"));
             window.searchPane()->findChild<QPushButton *>("bSearch")->click();
             // Comes after the search, as there has to be a result list before it can be unfolded.
             window.searchPane()->findChild<QToolButton *>("sbSExpandAll")->click();
         }},
        {"main-search-similar",
         [&] {
             window.showPage(2);
             window.searchPane()->findChild<QLineEdit *>("eSearchQuery")->setText(QStringLiteral("magnets catalys"));
             window.searchPane()->findChild<QPushButton *>("bSearch")->click();
         }},
        {"main-page-find",
         [&] {
             // Given before Navigate(), because the words are meant for the page that is opened
             // next.
             controlByName<HtmlView>(window, "wbMain")
                 ->highlightOnNextPage({QStringLiteral("iron"), QStringLiteral("magnet*")});
             controlByName<HtmlView>(window, "wbMain")->Navigate(window.state().elementPage(26));
             controlByName<HtmlView>(window, "wbMain")->showFindBar();
             controlByName<HtmlView>(window, "wbMain")
                 ->findChild<QLineEdit *>("eFind")
                 ->setText(QStringLiteral("steel"));
             controlByName<HtmlView>(window, "wbMain")->findAgain();
         }},
        {"main-atomic-radius",
         [&] {
             navigate("atomicradius:11");
             window.radiusPane()->compareRadii(11, 17);
         }},
        {"main-atomic-structure",
         [&] {
             navigate("electron:26");
         }},
        {"main-atomic-orbitals",
         [&] {
             navigate("electron:24");
             window.structurePane()->showOrbitals(true);
         }},
        {"main-atomic-orbitals-written-out",
         [&] {
             navigate("electron:79");
             // The box stays checked after this scene; the next one clears it before it turns the
             // orbitals off.
             window.structurePane()->findChild<QCheckBox *>(QStringLiteral("cbWriteOutCore"))->setChecked(true);
         }},
        {"main-atomic-shells-again",
         [&] {
             window.structurePane()->findChild<QCheckBox *>(QStringLiteral("cbWriteOutCore"))->setChecked(false);
             window.structurePane()->showOrbitals(false);
             navigate("electron:26");
         }},
        {"main-isotopes",
         [&] {
             window.showPage(LinkCommandTarget::IsotopesPage);
             // The page opened below is the one for the nuclide the chart has in focus, so the
             // search has to come first.
             window.nuclidePane()->findNuclide(QStringLiteral("U-235"));
             controlByName<HtmlView>(window, "wbMain")
                 ->Navigate(window.nuclidePane()->pageOf(
                     window.findChild<NuclideChartWidget *>("pbNuclides")->focusedNuclide()));
         }},
        {"main-molar-mass",
         [&] {
             window.showPage(LinkCommandTarget::MolarMassPage);
             window.calculatePane()->showTool(CalculatePane::MolarMassTool);
             window.findChild<QLineEdit *>("eFormula")->setText(QStringLiteral("K4[Fe(CN)6]"));
             window.molarMassPane()->calculate();
             // Index 1 is the second row, as rows count from 0. The formula is calculated first,
             // so that the tree has its rows; the page opened next is that of element 26, the iron
             // in the formula.
             window.findChild<QTreeWidget *>("tvComposition")->topLevelItem(1)->setSelected(true);
             controlByName<HtmlView>(window, "wbMain")->Navigate(window.state().elementPage(26));
         }},
        {"main-calculate-balance",
         [&] {
             window.showPage(LinkCommandTarget::MolarMassPage);
             window.calculatePane()->showTool(CalculatePane::BalanceTool);
             // Balances with the factors 1, 5, 8 and 1, 5, 4. The charge then agrees too: -1 + 10
             // + 8 = 17 on the left and 2 + 15 = 17 on the right.
             window.findChild<QLineEdit *>("eEquation")
                 ->setText(QStringLiteral("MnO4- + Fe2+ + H+ -> Mn2+ + Fe3+ + H2O"));
             window.calculatePane()->balancePane()->balance();
             controlByName<HtmlView>(window, "wbMain")
                 ->Navigate(HelpPages::path(window.state().ProgramFolder, 0, CalculatePane::FirstHelpPage + 1));
         }},
        {"main-calculate-balance-two-ways",
         [&] {
             window.showPage(LinkCommandTarget::MolarMassPage);
             window.calculatePane()->showTool(CalculatePane::BalanceTool);
             // Has no single answer: 2 H2 + O2 -> 2 H2O and H2 + O2 -> H2O2 both balance, and so
             // do sums of the two.
             window.findChild<QLineEdit *>("eEquation")->setText(QStringLiteral("H2 + O2 -> H2O + H2O2"));
             window.calculatePane()->balancePane()->balance();
         }},
        {"main-calculate-concentration",
         [&] {
             window.showPage(LinkCommandTarget::MolarMassPage);
             window.calculatePane()->showTool(CalculatePane::ConcentrationTool);
             // In grams and litres, 12.5 g at about 249.7 g/mol is 0.05 mol, and in 0.25 L that
             // makes 0.2 mol/L, the figure typed into the dilution below. There 0.2 x 0.05 / 0.5
             // gives 0.02 mol/L.
             window.findChild<QLineEdit *>("eSoluteFormula")->setText(QStringLiteral("CuSO4·5H2O"));
             window.findChild<QLineEdit *>("eMass")->setText(QStringLiteral("12.5"));
             window.findChild<QLineEdit *>("eVolume")->setText(QStringLiteral("0.25"));
             window.calculatePane()->concentrationPane()->calculateSolution();
             window.findChild<QLineEdit *>("eConcentration1")->setText(QStringLiteral("0.2"));
             window.findChild<QLineEdit *>("eVolume1")->setText(QStringLiteral("0.05"));
             window.findChild<QLineEdit *>("eVolume2")->setText(QStringLiteral("0.5"));
             window.calculatePane()->concentrationPane()->calculateDilution();
         }},
        {"main-calculate-gas-law",
         [&] {
             window.showPage(LinkCommandTarget::MolarMassPage);
             window.calculatePane()->showTool(CalculatePane::GasLawTool);
             // The volume is not filled in here. For an ideal gas, 10 g of CO2 is about 0.227 mol,
             // which at 101325 Pa and 298.15 K takes up about 0.00556 cubic metres, or 5.56
             // litres.
             window.findChild<QLineEdit *>("ePressure")->setText(QStringLiteral("101325"));
             window.findChild<QLineEdit *>("eGasTemperature")->setText(QStringLiteral("25 C"));
             window.findChild<QLineEdit *>("eGasFormula")->setText(QStringLiteral("CO2"));
             window.findChild<QLineEdit *>("eGasMass")->setText(QStringLiteral("10"));
             window.calculatePane()->gasLawPane()->calculate();
         }},
    };
    for (const auto &[name, scene] : scenes) {
        // Each scene opens the find bar itself where it shows it.
        controlByName<HtmlView>(window, "wbMain")->hideFindBar();
        // Puts the same page into the HTML view before each scene, so that a scene that opens no
        // page of its own doesn't show the last one's. The panes are not reset by this.
        startPage();
        scene();
        ok &= save(&window, out, QString::fromLatin1(name));
    }
    // Brings back the start page, the first tab and the full table, so that the language pictures
    // don't depend on the last scene.
    startPage();
    window.showPage(0);
    clickTableButton("sbDisplayAll");

    // The number is what chooseLanguage() takes; the code only goes into the file name, as in
    // main-language-de.png.
    const std::pair<int, const char *> languages[] = {{3, "de"}, {8, "cz"}};
    for (const auto &[number, code] : languages) {
        window.chooseLanguage(number);
        ok &= save(&window, out, QStringLiteral("main-language-%1").arg(QString::fromLatin1(code)));
    }
    // Back to language 0, so that the page pictures and the first version check aren't taken in
    // the last language of the loop.
    window.chooseLanguage(0);

    // Pages start at argv[3], so they can only be given together with a program folder.
    for (int i = 3; i < argc; ++i) {
        const QString page = QString::fromLocal8Bit(argv[i]);
        controlByName<HtmlView>(window, "wbMain")->Navigate(window.state().dataPath(QStringLiteral("data\\") + page));
        // The path is turned into a plain file name: "elements\26.htm" becomes "elements-26",
        // saved as page-elements-26.png. Without this the separators would point into folders that
        // may not exist.
        QString name = page;
        name.replace(u'\\', u'-').replace(u'/', u'-').remove(QStringLiteral(".htm"));
        ok &= save(controlByName<HtmlView>(window, "wbMain"), out, QStringLiteral("page-") + name);
    }

    // The version check, asked of a port where no server listens, folded and unfolded.
    QTimer::singleShot(200, [&] {
        // The timer is started before ShowVersionCheck() because that window is modal: this code
        // runs from the events handled while it is open, finds it as the active modal window and
        // closes it once the pictures are taken.
        if (auto *check = qobject_cast<VersionCheckWindow *>(QApplication::activeModalWidget())) {
            ok &= save(check, out, QStringLiteral("version-check"));
            // Unfolded as after a new version was found (the button is off without a server).
            auto *history = check->findChild<QPushButton *>("bHistory");
            // click() does nothing on a disabled button, so it is enabled just for the click and
            // then set back, to look in the picture as it does without a server.
            history->setEnabled(true);
            history->click();
            history->setEnabled(false);
            ok &= save(check, out, QStringLiteral("version-check-history"));
            check->close();
        }
    });
    // Takes one picture of the version check under the given name, with the same order of timer
    // first and window second. The name is copied into the timer's function, which then doesn't
    // depend on the reference passed to this call.
    const auto showVersionCheck = [&](const QString &name) {
        QTimer::singleShot(200, [&, name] {
            if (auto *check = qobject_cast<VersionCheckWindow *>(QApplication::activeModalWidget())) {
                ok &= save(check, out, name);
                check->close();
            }
        });
        ShowVersionCheck(Utility::VersionText, Utility::VersionDate, QStringLiteral("pt.dat"), &window);
    };
    ShowVersionCheck(Utility::VersionText, Utility::VersionDate, QStringLiteral("pt.dat"), &window);

    about.show();
    ok &= save(&about, out, QStringLiteral("about"));
    about.hide();

    // The two windows of fixed layout in the languages whose words run longest.
    const std::pair<int, const char *> longLanguages[] = {{3, "de"}, {2, "fr"}};
    for (const auto &[number, code] : longLanguages) {
        // The language is set before the window is shown, so that both pictures of this round are
        // in it.
        window.chooseLanguage(number);
        about.show();
        ok &= save(&about, out, QStringLiteral("about-%1").arg(QString::fromLatin1(code)));
        about.hide();
        showVersionCheck(QStringLiteral("version-check-%1").arg(QString::fromLatin1(code)));
    }
    window.chooseLanguage(0);

    // Taken out while the reporter still exists, so that no pointer to a destroyed object is left
    // behind when main() returns.
    setErrorReporter(nullptr);
    // 1 means that at least one picture could not be written; wrong arguments have returned 2
    // before this.
    return ok ? 0 : 1;
}
