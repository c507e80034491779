#include "app/main_mini.h"

#include "app/errors.h"
#include "app/utility.h"
#include "browser/linkcommand.h"
#include "extras/checkversion.h"
#include "table/tablepane.h"
#include "views/graphpane.h"
#include "views/radiuspane.h"
#include "views/structurepane.h"

#include <QComboBox>
#include <QListWidget>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace {

// Tab pages as the commands select them.
constexpr int TablePage = 0;
constexpr int GraphPage = 1;
constexpr int AtomicRadiusPage = 3;
constexpr int AtomicStructurePage = 4;

// Carries out one command step by step. An argument that does not convert or is out of range
// raises AppError at its step; the steps before it stay done.
void runLinkCommand(TfrmMain &main, const LinkCommand &command)
{
    switch (command.kind()) {
    case LinkCommand::Kind::None:
        break;
    case LinkCommand::Kind::Electron: {
        const int z = command.atomicNumber();
        main.structurePane->lbElectronShell->setCurrentRow(z - 1);
        main.structurePane->ConfigureElectronDisplay(z);
        main.showPage(AtomicStructurePage);
        // Started even when the animation was paused with its button.
        main.TimerElectronShell->start();
        break;
    }
    case LinkCommand::Kind::AtomicRadius: {
        const int z = command.atomicNumber();
        main.radiusPane->lbAtomicRadiusA->setCurrentRow(z - 1);
        main.radiusPane->lbAtomicRadiusAClick();
        main.radiusPane->ConfigureAtomicRadius();
        main.showPage(AtomicRadiusPage);
        break;
    }
    case LinkCommand::Kind::Flash: {
        main.showPage(TablePage);
        const int z = command.atomicNumber();
        main.tablePane->StartFlash(z);
        break;
    }
    case LinkCommand::Kind::DisplayMode: {
        const int mode = command.displayMode();
        main.showPage(TablePage);
        if (LinkCommand::isDisplayMode(mode)) {
            if (QToolButton *button = main.tablePane->modeButton(mode))
                main.tablePane->sbDMMPClick(button);
        }
        break;
    }
    case LinkCommand::Kind::Temperature: {
        main.showPage(TablePage);
        main.tablePane->sbDynamicClick();
        const int kelvin = command.temperature();
        main.tablePane->tbTemperature->setValue(kelvin);
        main.tablePane->tbTemperatureChange();
        break;
    }
    case LinkCommand::Kind::Graph: {
        const int property = command.graphProperty();
        command.checkGraphGroupRange();
        main.graphPane->cbGraphSelection->setCurrentIndex(property);
        main.showPage(GraphPage);
        main.graphPane->cbGraphRange->setCurrentIndex(command.graphGroup());
        main.graphPane->cbGraphSelectionChange();
        break;
    }
    case LinkCommand::Kind::Ionisation: {
        const int z = command.atomicNumber();
        main.graphPane->BuildIonisationGraph(z);
        main.showPage(GraphPage);
        break;
    }
    case LinkCommand::Kind::Check:
        ShowVersionCheck(Utility::VersionText, Utility::VersionDate, QStringLiteral("pt.dat"), &main);
        break;
    }
}

} // namespace

void TfrmMain::wbMainBeforeNavigate2(const QString &url, bool &cancel)
{
    const LinkCommand command(url, m_state.ProgramFolder);
    if (!command.isCommand())
        return;
    // A command is never loaded as a page: when one of its arguments is bad, the message is shown
    // and the navigation is cancelled all the same.
    guarded([&] { runLinkCommand(*this, command); });
    cancel = true;
}
