#include "app/main_mini.h"

#include "app/utility.h"
#include "extras/checkversion.h"
#include "table/tablepane.h"
#include "views/graphpane.h"
#include "views/radiuspane.h"
#include "views/structurepane.h"

// The main window's side of the link commands: each verb forwarded to the pane it concerns.

void TfrmMain::wbMainBeforeNavigate2(const QString &url, bool &cancel)
{
    // A command is never loaded as a page: when one of its arguments is bad, the message is shown
    // and the navigation is cancelled all the same.
    if (m_linkDispatcher.dispatch(url, m_state.ProgramFolder))
        cancel = true;
}

void TfrmMain::flash(int z)
{
    m_tablePane->flash(z);
}

void TfrmMain::setDisplayMode(int mode)
{
    m_tablePane->setDisplayMode(mode);
}

void TfrmMain::showTemperatureView()
{
    m_tablePane->showTemperatureView();
}

void TfrmMain::setTemperature(int kelvin)
{
    m_tablePane->setTemperature(kelvin);
}

void TfrmMain::showShells(int z)
{
    structurePane()->showShells(z);
}

void TfrmMain::setFirstElement(int z)
{
    radiusPane()->setFirstElement(z);
}

void TfrmMain::selectGraphProperty(int property)
{
    graphPane()->selectProperty(property);
}

void TfrmMain::chartProperty(int property, int group)
{
    graphPane()->chartProperty(property, group);
}

void TfrmMain::chartIonisation(int z)
{
    graphPane()->chartIonisation(z);
}

void TfrmMain::checkForNewVersion()
{
    ShowVersionCheck(Utility::VersionText, Utility::VersionDate, QStringLiteral("pt.dat"), this);
}
