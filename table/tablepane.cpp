#include "table/tablepane.h"

#include "app/errors.h"
#include "app/guardedconnect.h"
#include "app/iconset.h"
#include "app/utility.h"
#include "store/programstate.h"
#include "table/colourscale.h"
#include "table/displaymodebar.h"
#include "table/fitlabel.h"
#include "table/physicalstate.h"
#include "table/tableartwork.h"
#include "table/tablecontrols.h"
#include "table/temperaturepanel.h"
#include "table/tileflash.h"
#include "table/tilegrid.h"

#include <QButtonGroup>
#include <QIcon>
#include <QMouseEvent>
#include <QToolButton>

using namespace TableControls;

namespace {

constexpr int LegendHelpPage = 6;
// Tiles from here on have no state in the temperature view.
constexpr int LastElementWithState = 96;

} // namespace

TablePane::TablePane(const ProgramState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("tablePane"));
    setFont(paneFont(11));

    m_grid = new TileGrid(m_state, this);
    m_grid->setGeometry(0, 0, 407, 340);
    connect(m_grid, &TileGrid::elementClicked, this, &TablePane::elementClicked);
    connect(m_grid, &TileGrid::legendClicked, this, &TablePane::legendClicked);

    m_modes = new DisplayModeBar(this);
    connect(m_modes, &DisplayModeBar::displayModeClicked, this, &TablePane::displayModeClicked);

    buildStateStrip();

    m_temperature = new TemperaturePanel(this);
    m_temperature->raise();
    connect(m_temperature, &TemperaturePanel::kelvinChanged, this, &TablePane::paintStates);
    connect(m_temperature, &TemperaturePanel::backClicked, this, &TablePane::backClicked);
    connect(m_temperature, &TemperaturePanel::helpRequested, this, &TablePane::helpRequested);

    m_flash = new TileFlash(*m_grid, this);
}

void TablePane::buildStateStrip()
{
    m_standardConditions =
        makeFitLabel(this, QStringLiteral("Label1"),
                     QStringLiteral("physical state of element under standard conditions"), QRect(4, 457, 317, 21));
    m_standardConditions->setWordWrap(true);
    m_standardConditions->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_standardConditions->setCursor(Qt::PointingHandCursor);
    m_standardConditions->setToolTip(
        QStringLiteral("standard refers to a temperature of 298K at 1 atmosphere pressure"));
    m_standardConditions->installEventFilter(this);

    m_stateGroup = new QButtonGroup(this);
    m_stateGroup->setExclusive(true);
    struct StateButton
    {
        const char *name;
        const char *hint;
        StandardState state;
        int x;
    };
    const StateButton buttons[] = {
        {"sbStateSolid", "solid", StandardState::Solid, 4},
        {"sbStateLiquid", "liquid", StandardState::Liquid, 50},
        {"sbStateGas", "gas", StandardState::Gas, 96},
        {"sbStateSynthetic", "synthetic", StandardState::Synthetic, 142},
    };
    for (const StateButton &b : buttons) {
        QToolButton *button =
            makeSpeedButton(this, QString::fromLatin1(b.name), QString(), QRect(b.x, 484, 45, 41), true);
        // Drawn larger too, for a zoomed interface.
        button->setIcon(
            iconSet([state = b.state](int size) { return TableArtwork::stateGlyph(state, size); }, {28, 42, 56, 84}));
        button->setIconSize(QSize(28, 28));
        button->setToolTip(QString::fromLatin1(b.hint));
        button->setAccessibleName(QString::fromLatin1(b.hint));
        button->setCheckable(true);
        m_stateGroup->addButton(button);
        const int state = int(b.state);
        connectGuarded(button, &QToolButton::clicked, this, [this, state] { stateFilterClicked(state); });
    }
    QToolButton *dynamic =
        makeSpeedButton(this, QStringLiteral("sbDynamic"), QStringLiteral("dynamic"), QRect(193, 484, 65, 41), true);
    connectGuarded(dynamic, &QToolButton::clicked, this, [this] { dynamicClicked(); });
    m_displayAll = makeSpeedButton(this, QStringLiteral("sbDisplayAll"), QStringLiteral("display all"),
                                   QRect(264, 484, 65, 41), true);
    m_displayAll->setCheckable(true);
    m_stateGroup->addButton(m_displayAll);
    m_displayAll->setChecked(true);
    connectGuarded(m_displayAll, &QToolButton::clicked, this, [this] { displayAllClicked(); });
    QToolButton *tableView = makeSpeedButton(this, QStringLiteral("sbTableView"), QStringLiteral("table view"),
                                             QRect(335, 484, 70, 41), true);
    tableView->setToolTip(QStringLiteral("open the whole table in your web browser"));
    connectGuarded(tableView, &QToolButton::clicked, this, [this] { tableViewClicked(); });
}

// ---------------------------------------------------------------------------------------------
// The verbs.

void TablePane::flash(int z)
{
    m_flash->start(z);
}

void TablePane::setDisplayMode(int mode)
{
    if (!ColourScale::isMode(mode))
        return;
    const auto displayMode = DisplayMode(mode);
    m_modes->showLegend(displayMode);
    const bool byDefault = displayMode == DisplayMode::Default;
    const ElementDataTable &data = m_state.ElementData();
    const QPalette::ColorRole textRole = byDefault ? QPalette::WindowText : QPalette::BrightText;
    const ScaleColourTable &scale = m_modes->scaleColours();
    for (int z = 1; z <= ElementCount; ++z) {
        QColor colour;
        if (byDefault)
            colour = m_grid->defaultColour(z);
        else if (ColourScale::isFactMode(displayMode))
            colour = ColourScale::factTileColour(scale, displayMode,
                                                 ColourScale::factValue(m_state.IonisationEnergies(), displayMode, z));
        else
            colour = ColourScale::tileColour(scale, displayMode, z, ColourScale::modeValue(data, displayMode, z));
        m_grid->paintTile(z, colour, textRole);
    }
}

void TablePane::setTemperature(int kelvin)
{
    dynamicClicked();
    m_temperature->setKelvin(kelvin);
    temperatureChanged();
}

void TablePane::refreshElementNames()
{
    m_grid->refreshElementNames();
}

int TablePane::focusedElement() const
{
    return m_grid->focusedElement();
}

// ---------------------------------------------------------------------------------------------
// Handlers.

void TablePane::elementClicked(int z)
{
    Q_EMIT pageRequested(m_state.elementPage(z));
}

void TablePane::displayModeClicked(int mode)
{
    setDisplayMode(mode);
}

void TablePane::stateFilterClicked(int state)
{
    for (int z = 1; z <= ElementCount; ++z)
        m_grid->setLabelsVisible(z, StandardStateOf(z) == state);
}

void TablePane::displayAllClicked()
{
    for (int z = 1; z <= ElementCount; ++z)
        m_grid->setLabelsVisible(z, true);
}

void TablePane::dynamicClicked()
{
    displayAllClicked();
    m_temperature->show();
    m_temperature->raise();
    for (int z = LastElementWithState + 1; z <= ElementCount; ++z)
        m_grid->setTileColour(z, Silver);
    paintStates(m_temperature->kelvin());
}

void TablePane::temperatureChanged()
{
    m_temperature->updateReadings();
    paintStates(m_temperature->kelvin());
}

void TablePane::paintStates(int kelvin)
{
    const ElementDataTable &data = m_state.ElementData();
    for (int z = 1; z <= LastElementWithState; ++z)
        m_grid->setTileColour(z, phaseColour(phaseAt(kelvin, data.MeltingPoint[z], data.BoilingPoint[z])));
}

void TablePane::backClicked()
{
    m_temperature->hide();
    m_grid->paintDefaultColours();
    // The category colours are read in black, whatever mode left the labels white.
    m_grid->setTextRole(QPalette::WindowText);
    m_displayAll->setChecked(true);
}

void TablePane::legendClicked()
{
    Q_EMIT helpRequested(LegendHelpPage);
}

void TablePane::standardConditionsClicked()
{
    Q_EMIT pageRequested(m_state.dataPath(QStringLiteral("data\\glossary\\stp.htm")));
}

void TablePane::tableViewClicked()
{
    Utility::ExecuteFile(m_state.dataPath(QStringLiteral("data\\idx_tableview.htm")));
}

bool TablePane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_standardConditions && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_standardConditions->rect().contains(mouse->position().toPoint())) {
            guarded([this] { standardConditionsClicked(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
