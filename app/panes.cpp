#include "app/mainwindow.h"

#include "app/mainwindowframe.h"
#include "core/base/errors.h"
#include "ui/browser/htmlview.h"
#include "ui/browser/searchpane.h"
#include "ui/calc/calculatepane.h"
#include "ui/nuclides/nuclidepane.h"
#include "ui/table/tablepane.h"
#include "ui/views/graphpane.h"
#include "ui/views/molarmasspane.h"
#include "ui/views/radiuspane.h"
#include "ui/views/structurepane.h"
#include "ui/widgets/interfacescale.h"

#include <QLayout>

// The panes beyond the table: each built the first time it is needed (its tab shown, a link
// command for it, or a call), wired to the page view and prepared with what the set-up has read.

template <typename Pane> void MainWindow::wirePane(Pane *pane)
{
    connect(pane, &Pane::pageRequested, this,
            [this](const QString &path) { guarded([&] { m_ui->pageView->Navigate(path); }); });
    if constexpr (requires { &Pane::helpRequested; })
        connect(pane, &Pane::helpRequested, this, [this](int page) { guarded([&] { openHelpPage(page); }); });
}

// The table, built with the window, is wired there.
template void MainWindow::wirePane<TablePane>(TablePane *pane);

template <typename Pane> Pane *MainWindow::buildPane(Pane *&pane, int page)
{
    if (!pane) {
        QWidget *sheet = m_ui->sheets.at(page);
        pane = new Pane(m_state, sheet);
        sheet->layout()->addWidget(pane);
        // A child made after its window was shown stays hidden until it is shown itself.
        pane->show();
        wirePane(pane);
        preparePane(*pane);
        // Built in design units: drawn at the scale in force from the start.
        m_ui->paneScaler->collect();
    }
    return pane;
}

GraphPane *MainWindow::graphPane()
{
    return buildPane(m_graphPane, GraphPage);
}

SearchPane *MainWindow::searchPane()
{
    return buildPane(m_searchPane, SearchPage);
}

RadiusPane *MainWindow::radiusPane()
{
    return buildPane(m_radiusPane, AtomicRadiusPage);
}

StructurePane *MainWindow::structurePane()
{
    return buildPane(m_structurePane, AtomicStructurePage);
}

MolarMassPane *MainWindow::molarMassPane()
{
    return calculatePane()->molarMassPane();
}

CalculatePane *MainWindow::calculatePane()
{
    return buildPane(m_calculatePane, MolarMassPage);
}

NuclidePane *MainWindow::nuclidePane()
{
    return buildPane(m_nuclidePane, IsotopesPage);
}

void MainWindow::preparePane(GraphPane &pane)
{
    if (m_panesPrepared)
        pane.chartProperty(0, 0);
}

void MainWindow::preparePane(SearchPane &pane)
{
    applyCaptions();
    pane.setWordForms(m_wordForms);
    connect(&pane, &SearchPane::hitsRequested, m_ui->pageView, &HtmlView::highlightOnNextPage);
}

void MainWindow::preparePane(RadiusPane &pane)
{
    if (m_language.namesRead())
        pane.setElementNames(m_state.elementNameList());
}

void MainWindow::preparePane(StructurePane &pane)
{
    if (m_language.namesRead())
        pane.setElementNames(m_state.elementNameList());
    if (m_panesPrepared)
        pane.setElement(1);
}

void MainWindow::buildPaneOfPage(int index)
{
    switch (index) {
    case GraphPage:
        graphPane();
        break;
    case SearchPage:
        searchPane();
        break;
    case AtomicRadiusPage:
        radiusPane();
        break;
    case AtomicStructurePage:
        structurePane();
        break;
    case IsotopesPage:
        nuclidePane();
        break;
    case MolarMassPage:
        molarMassPane();
        break;
    default:
        break;
    }
}
