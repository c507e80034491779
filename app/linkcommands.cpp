#include "app/mainwindow.h"

#include "core/base/utility.h"
#include "ui/extras/versioncheckwindow.h"
#include "ui/table/tablepane.h"
#include "ui/views/graphpane.h"
#include "ui/views/radiuspane.h"
#include "ui/views/structurepane.h"

// The main window's side of the link commands: each verb forwarded to the pane it concerns.

void MainWindow::navigationRequested(const QString &url, bool &cancel)
{
    // A command is never loaded as a page: when one of its arguments is bad, the message is shown
    // and the navigation is cancelled all the same.
    if (m_linkDispatcher.dispatch(url, m_state.ProgramFolder))
        cancel = true;
}

void MainWindow::flash(int z)
{
    m_tablePane->flash(z);
}

void MainWindow::setDisplayMode(int mode)
{
    m_tablePane->setDisplayMode(mode);
}

void MainWindow::showTemperatureView()
{
    m_tablePane->showTemperatureView();
}

void MainWindow::setTemperature(int kelvin)
{
    m_tablePane->setTemperature(kelvin);
}

void MainWindow::showShells(int z)
{
    structurePane()->showShells(z);
}

void MainWindow::setFirstElement(int z)
{
    radiusPane()->setFirstElement(z);
}

void MainWindow::selectGraphProperty(int property)
{
    graphPane()->selectProperty(property);
}

void MainWindow::chartProperty(int property, int group)
{
    graphPane()->chartProperty(property, group);
}

void MainWindow::chartIonisation(int z)
{
    graphPane()->chartIonisation(z);
}

void MainWindow::checkForNewVersion()
{
    ShowVersionCheck(Utility::VersionText, Utility::VersionDate, QStringLiteral("pt.dat"), this);
}
