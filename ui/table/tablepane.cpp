/*
 * Runs the table's main view: a grid of element tiles whose colours, values and hints follow a
 * display mode, a temperature or a year of discovery. Clicks in the child controls arrive here as
 * signals, and the handlers repaint the grid and pass page and help requests on as signals of
 * their own. The temperature panel and the timeline panel both cover the strip of state buttons,
 * so opening one closes the other. The current display mode is remembered apart from what is
 * painted, which lets the timeline fade its colours and restore them on leaving.
 */
#include "ui/table/tablepane.h"

#include "core/assets/iconset.h"
#include "core/base/errors.h"
#include "core/base/guardedconnect.h"
#include "core/base/palettes.h"
#include "core/base/utility.h"
#include "core/store/programstate.h"
#include "core/table/colourscale.h"
#include "core/table/crystalstructure.h"
#include "core/table/discoverytimeline.h"
#include "core/table/physicalstate.h"
#include "core/table/tableartwork.h"
#include "core/table/tilevalue.h"
#include "ui/table/displaymodebar.h"
#include "ui/table/statelist.h"
#include "ui/table/tablecontrols.h"
#include "ui/table/temperaturepanel.h"
#include "ui/table/tileflash.h"
#include "ui/table/tilegrid.h"
#include "ui/table/timelinepanel.h"
#include "ui/widgets/accessibleroles.h"
#include "ui/widgets/fitlabel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QToolButton>

using namespace TableControls;

namespace {

constexpr int LegendHelpPage = 6;
// The element whose colours the timeline's legend shows: iron, known since antiquity.
constexpr int LegendSampleElement = 26;

// One button of the state filter. The hint is only marked for translation here and is translated
// in retranslate(). The x positions step by 46 for buttons 45 wide: the first covers 4 to 48 and
// the next starts at 50 - 4 + 4, leaving a pixel between them.
struct StateButton
{
    const char *name;
    const char *hint;
    StandardState state;
    int x;
};
const StateButton StateButtons[] = {
    {"sbStateSolid", QT_TRANSLATE_NOOP("TablePane", "solid"), StandardState::Solid, 4},
    {"sbStateLiquid", QT_TRANSLATE_NOOP("TablePane", "liquid"), StandardState::Liquid, 50},
    {"sbStateGas", QT_TRANSLATE_NOOP("TablePane", "gas"), StandardState::Gas, 96},
    {"sbStateSynthetic", QT_TRANSLATE_NOOP("TablePane", "synthetic"), StandardState::Synthetic, 142},
};

// The first control inside panel, in Tab order, that takes the focus from the keyboard.
QWidget *firstFocusableIn(QWidget *panel)
{
    // The focus chain is a ring through the whole window, so the walk ends when it comes back to
    // panel. Visibility is asked relative to panel, which makes the answer right even while panel
    // itself is not on screen.
    for (QWidget *widget = panel->nextInFocusChain(); widget && widget != panel; widget = widget->nextInFocusChain()) {
        if (panel->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(panel))
            return widget;
    }
    return nullptr;
}

} // namespace

// The order of construction matters: the state list takes references to the temperature panel and
// the mode bar, and the flash one to the grid, so those must exist first. The panels are made
// after the strip they cover, which stacks them above it.
TablePane::TablePane(const ProgramState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("tablePane"));
    connect(&state, &ProgramState::elementNamesChanged, this, &TablePane::refreshElementNames);
    installAccessibleRoles();
    setFont(paneFont(11));

    m_grid = new TileGrid(m_state, this);
    m_grid->setGeometry(QRect(QPoint(), TileGrid::DesignSize));
    connect(m_grid, &TileGrid::elementClicked, this, &TablePane::elementClicked);
    connect(m_grid, &TileGrid::legendClicked, this, &TablePane::legendClicked);

    m_modes = new DisplayModeBar(this);
    connect(m_modes, &DisplayModeBar::displayModeClicked, this, &TablePane::displayModeClicked);
    connect(m_modes, &DisplayModeBar::timelineChosen, this, &TablePane::showTimeline);
    // A toggle made by the user reaches the grid here and is announced to the outside; the bar
    // already shows it.
    connect(m_modes, &DisplayModeBar::valuesShownToggled, this, [this](bool shown) {
        m_grid->setValuesShown(shown);
        Q_EMIT valuesShownChanged(shown);
    });
    showModeValues(DisplayMode::Default);

    buildStateStrip();

    m_temperature = new TemperaturePanel(this);
    m_temperature->raise();
    connect(m_temperature, &TemperaturePanel::temperatureChanged, this, &TablePane::paintStates);
    connect(m_temperature, &TemperaturePanel::backClicked, this, &TablePane::backClicked);
    connect(m_temperature, &TemperaturePanel::helpRequested, this, &TablePane::helpRequested);
    m_states = new StateList(m_state, *m_temperature, *m_modes, this);
    connect(m_temperature, &TemperaturePanel::temperatureRefused, m_states, &StateList::showMessage);
    connect(m_states, &StateList::elementClicked, this, &TablePane::elementClicked);

    m_timeline = new TimelinePanel(this);
    connect(m_timeline, &TimelinePanel::yearChanged, this, &TablePane::paintTimeline);
    connect(m_timeline, &TimelinePanel::backClicked, this, &TablePane::leaveTimeline);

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
    // A label has no click signal; eventFilter() makes one from the mouse release.
    m_standardConditions->installEventFilter(this);

    m_stateGroup = new QButtonGroup(this);
    // The state buttons and "display all" share this group, so pressing one releases the others.
    // "dynamic" and "table view" stay out of it, since they open something and do not stay
    // pressed.
    m_stateGroup->setExclusive(true);
    for (const StateButton &b : StateButtons) {
        QToolButton *button =
            makeSpeedButton(this, QString::fromLatin1(b.name), QString(), QRect(b.x, 484, 45, 41), true);
        // Drawn larger too, for a zoomed interface.
        button->setIcon(
            iconSet([state = b.state](int size) { return TableArtwork::stateGlyph(state, size); }, {28, 42, 56, 84}));
        button->setIconSize(QSize(28, 28));
        m_stateButtons.append(button);
        button->setCheckable(true);
        // One of a set, as radio buttons are: so a screen reader names them.
        button->setAutoExclusive(true);
        m_stateGroup->addButton(button);
        // The number is captured by value and compared with StandardStateOf() in
        // stateFilterClicked().
        const int state = int(b.state);
        connectGuarded(button, &QToolButton::clicked, this, [this, state] { stateFilterClicked(state); });
    }
    m_dynamic =
        makeSpeedButton(this, QStringLiteral("sbDynamic"), QStringLiteral("dynamic"), QRect(193, 484, 65, 41), true);
    connectGuarded(m_dynamic, &QToolButton::clicked, this, [this] { dynamicClicked(); });
    m_displayAll = makeSpeedButton(this, QStringLiteral("sbDisplayAll"), QStringLiteral("display all"),
                                   QRect(264, 484, 65, 41), true);
    m_displayAll->setCheckable(true);
    m_displayAll->setAutoExclusive(true);
    m_stateGroup->addButton(m_displayAll);
    m_displayAll->setChecked(true);
    connectGuarded(m_displayAll, &QToolButton::clicked, this, [this] { displayAllClicked(); });
    m_tableView = makeSpeedButton(this, QStringLiteral("sbTableView"), QStringLiteral("table view"),
                                  QRect(335, 484, 70, 41), true);
    connectGuarded(m_tableView, &QToolButton::clicked, this, [this] { tableViewClicked(); });
    // These are the controls coverStateStrip() hides and shows. A control added to the strip must
    // be listed here too, or it stays visible while a panel covers the others.
    m_stripControls = {m_standardConditions};
    for (QToolButton *button : std::as_const(m_stateButtons))
        m_stripControls.append(button);
    m_stripControls.append({m_dynamic, m_displayAll, m_tableView});
    retranslate();
}

// Hides the strip's controls while panel covers them, or shows them again, and keeps the keyboard
// focus in a sensible place. Callers uncover the strip before they hide panel: once hidden, panel
// would have lost the focus and returnTo would not get it. A null returnTo leaves the focus to the
// caller.
void TablePane::coverStateStrip(QWidget *panel, QWidget *returnTo, bool covered)
{
    // Read before any control is hidden, because Qt moves the focus away from a widget that
    // disappears.
    const QWidget *focus = QApplication::focusWidget();
    const bool keyboardOnStrip = m_stripControls.contains(focus);
    const bool keyboardInPanel = panel->isAncestorOf(focus);
    for (QWidget *control : std::as_const(m_stripControls))
        control->setVisible(!covered);
    if (covered && keyboardOnStrip) {
        if (QWidget *first = firstFocusableIn(panel))
            first->setFocus(Qt::OtherFocusReason);
    } else if (!covered && keyboardInPanel && returnTo) {
        returnTo->setFocus(Qt::OtherFocusReason);
    }
}

void TablePane::retranslate()
{
    m_standardConditions->setToolTip(tr("standard refers to a temperature of 298K at 1 atmosphere pressure"));
    // The buttons were appended in the order of StateButtons, so the same index finds the matching
    // hint.
    for (qsizetype i = 0; i < m_stateButtons.size(); ++i) {
        const QString hint = tr(StateButtons[i].hint);
        m_stateButtons.at(i)->setToolTip(hint);
        m_stateButtons.at(i)->setAccessibleName(hint);
    }
    m_tableView->setToolTip(tr("open the whole table in your web browser"));
}

// ---------------------------------------------------------------------------------------------
// The verbs.

void TablePane::flash(int z)
{
    m_flash->start(z);
}

// Switches the tiles to another mode; a number that is no mode changes nothing. m_tileMode is set
// before painting because paintTimeline() takes its colours from it. On the timeline the discovery
// hints are set last, so that those of the mode's values do not replace them.
void TablePane::setDisplayMode(int mode)
{
    if (!ColourScale::isMode(mode))
        return;
    const auto displayMode = DisplayMode(mode);
    // The tiles no longer show states.
    m_states->hide();
    m_modes->showLegend(displayMode);
    m_tileMode = displayMode;
    // On the timeline the new colours show through the fading.
    if (!m_timeline->isHidden()) {
        showModeValues(displayMode);
        paintTimeline(m_timeline->year());
        showDiscoveryToolTips();
    } else {
        paintMode(displayMode);
    }
}

void TablePane::paintMode(DisplayMode mode)
{
    const QPalette::ColorRole textRole = modeTextRole(mode);
    for (int z = 1; z <= ElementCount; ++z)
        m_grid->paintTile(z, modeColour(mode, z), textRole);
    showModeValues(mode);
}

void TablePane::showModeValues(DisplayMode mode)
{
    for (int z = 1; z <= ElementCount; ++z)
        m_grid->setTileValue(z, TileValue::of(m_state.ElementData(), m_state.IonisationEnergies(), mode, z));
}

void TablePane::showStateValues()
{
    // The states follow from the melting and boiling points: the hints name them.
    for (int z = 1; z <= ElementCount; ++z)
        m_grid->setTileValue(z, TileValue::ofStates(m_state.ElementData(), z));
}

bool TablePane::valuesShown() const
{
    return m_modes->valuesShown();
}

void TablePane::setValuesShown(bool shown)
{
    m_modes->setValuesShown(shown);
    m_grid->setValuesShown(shown);
}

void TablePane::setValuesAtAnySize(bool atAnySize)
{
    m_grid->setValuesAtAnySize(atAnySize);
}

// The colour of tile z in mode, from one of four sources: the grid's own colours, the colour of
// the crystal lattice, or the scale applied to a value from the ionisation energies or from the
// element data. The scale colours belong to the mode bar, so the tiles match its legend.
QColor TablePane::modeColour(DisplayMode mode, int z) const
{
    if (mode == DisplayMode::Default)
        return m_grid->defaultColour(z);
    if (mode == DisplayMode::CrystalStructure)
        return CrystalStructure::colour(CrystalStructure::latticeOf(z));
    const ScaleColourTable &scale = m_modes->scaleColours();
    if (ColourScale::isFactMode(mode))
        return ColourScale::factTileColour(scale, mode, ColourScale::factValue(m_state.IonisationEnergies(), mode, z));
    return ColourScale::tileColour(scale, mode, z, ColourScale::modeValue(m_state.ElementData(), mode, z));
}

QPalette::ColorRole TablePane::modeTextRole(DisplayMode mode)
{
    return mode == DisplayMode::Default ? QPalette::WindowText : QPalette::BrightText;
}

// The view is opened first and paints the temperature the panel had before; the repaint after
// setKelvin() then shows the one asked for.
void TablePane::setTemperature(int kelvin)
{
    dynamicClicked();
    m_temperature->setKelvin(kelvin);
    temperatureChanged();
}

// Renaming the tiles also resets their hints, so an open timeline has to put its own back.
void TablePane::refreshElementNames()
{
    m_grid->refreshElementNames();
    if (!m_timeline->isHidden())
        showDiscoveryToolTips();
}

// Opens the timeline over the strip. Coming from the temperature view, backClicked() has reset
// m_tileMode, so the years fade the default colours; otherwise they fade those of the current
// mode.
void TablePane::showTimeline()
{
    // The timeline takes the temperature view's place, and leaves it as its back button does.
    if (!m_temperature->isHidden())
        backClicked();
    // The state filter is covered while the timeline is shown: every label stays readable.
    displayAllClicked();
    followBackCaption();
    m_timeline->show();
    m_timeline->raise();
    coverStateStrip(m_timeline, nullptr, true);
    paintTimeline(m_timeline->year());
    showDiscoveryToolTips();
    m_timeline->focusSlider();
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

// Only the labels of the tiles change; their colours stay, so the elements of other states appear
// as blank tiles.
void TablePane::stateFilterClicked(int state)
{
    for (int z = 1; z <= ElementCount; ++z)
        m_grid->setLabelsVisible(z, StandardStateOf(z) == state);
}

// Shows the labels but does not press the button: where the code restores the view it also calls
// setChecked(), which emits no clicked signal and so does not come back here.
void TablePane::displayAllClicked()
{
    for (int z = 1; z <= ElementCount; ++z)
        m_grid->setLabelsVisible(z, true);
}

void TablePane::dynamicClicked()
{
    if (!m_timeline->isHidden())
        leaveTimeline();
    displayAllClicked();
    m_temperature->show();
    m_temperature->raise();
    coverStateStrip(m_temperature, m_dynamic, true);
    // paintStates() stops at LastElementWithState, so the tiles after it get their neutral colour
    // here, once on opening.
    for (int z = LastElementWithState + 1; z <= ElementCount; ++z)
        m_grid->setTileColour(z, Silver);
    showStateValues();
    paintStates(m_temperature->temperature());
}

void TablePane::temperatureChanged()
{
    m_temperature->updateReadings();
    paintStates(m_temperature->temperature());
}

// Colours the tiles by their phase at kelvin and brings up the list of elements near a change of
// state. The panel's signal leads here at each new temperature, so only what depends on it is
// done.
void TablePane::paintStates(double kelvin)
{
    const ElementDataTable &data = m_state.ElementData();
    for (int z = 1; z <= LastElementWithState; ++z) {
        const Phase phase = phaseOf(z, kelvin, data);
        m_grid->setTileColour(z, phaseColour(phase));
        m_grid->setTilePhase(z, phase);
    }
    m_states->showStates(kelvin);
}

// Leaves the temperature view for the default colours, not for the mode shown before it. The
// labels need no call here, since dynamicClicked() made them all visible on opening; only the
// button has to be pressed again.
void TablePane::backClicked()
{
    coverStateStrip(m_temperature, m_dynamic, false);
    m_temperature->hide();
    m_states->hide();
    m_grid->paintDefaultColours();
    m_grid->showStandardStates();
    // The category colours are read in black, whatever mode left the labels white.
    m_grid->setTextRole(QPalette::WindowText);
    m_tileMode = DisplayMode::Default;
    showModeValues(m_tileMode);
    m_displayAll->setChecked(true);
}

// Paints elements known in year in the full colour of the current mode and fades the others
// towards the window colour. For example, in the crystal structure mode a known tile has the
// bright text role, while a faded one gets a role chosen for its own paler or darker colour.
void TablePane::paintTimeline(int year)
{
    const QColor background = palette().color(QPalette::Window);
    const QPalette::ColorRole knownRole = modeTextRole(m_tileMode);
    for (int z = 1; z <= ElementCount; ++z) {
        const QColor colour = modeColour(m_tileMode, z);
        if (DiscoveryTimeline::isKnownIn(z, year)) {
            m_grid->paintTile(z, colour, knownRole);
        } else {
            const QColor faded = DiscoveryTimeline::fadedColour(colour, background);
            m_grid->paintTile(z, faded, readableTextRole(faded));
        }
    }
    // The legend shows what happens to a tile, on one known since antiquity (iron).
    const QColor sample = modeColour(m_tileMode, LegendSampleElement);
    m_timeline->setSwatchColours(sample, DiscoveryTimeline::fadedColour(sample, background));
}

// The language code is needed beside the name because the hint's wording depends on the
// grammatical gender of the element's name.
void TablePane::showDiscoveryToolTips()
{
    const QString language = Utility::LanguageCode(m_state.CurrentLanguage);
    for (int z = 1; z <= ElementCount; ++z) {
        m_grid->setTileToolTip(
            z, DiscoveryTimeline::toolTip(z, m_state.ElementNames[z], DiscoveryTimeline::nameGender(language, z)));
    }
}

void TablePane::followBackCaption()
{
    // The language files caption the temperature view's back button; this one says the same.
    if (const auto *back = m_temperature->findChild<QToolButton *>(QStringLiteral("sbBack")))
        m_timeline->setBackCaption(back->text());
}

// Closes the timeline and, unlike backClicked(), keeps the display mode: m_tileMode is painted
// again without fading. Whether the keyboard was in the panel is asked first, since hiding it
// moves the focus; the focus then goes to the mode bar, from which the timeline is opened.
void TablePane::leaveTimeline()
{
    const bool hadKeyboard = m_timeline->isAncestorOf(QApplication::focusWidget());
    coverStateStrip(m_timeline, nullptr, false);
    m_timeline->hide();
    // Replaces the discovery hints with the ordinary ones; paintMode() below then sets the values
    // of the mode.
    m_grid->refreshElementNames();
    m_displayAll->setChecked(true);
    // The strip under the modes was left alone, as were the pressed button and the list.
    paintMode(m_tileMode);
    if (hadKeyboard)
        m_modes->focusFurtherModes();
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

// Repaints or renames what the children cannot update alone. The pointers are tested because
// events can arrive while the constructor is still building the pane.
void TablePane::changeEvent(QEvent *event)
{
    // The faded tiles follow the window's background into a light or dark palette.
    if (event->type() == QEvent::PaletteChange && m_timeline && !m_timeline->isHidden())
        guarded([this] { paintTimeline(m_timeline->year()); });
    // Posted after a language's captions were applied.
    if (event->type() == QEvent::LanguageChange && m_timeline)
        followBackCaption();
    if (event->type() == QEvent::LanguageChange && m_tableView)
        retranslate();
    // The values' words follow the language; the timeline keeps its own hints.
    if (event->type() == QEvent::LanguageChange && m_grid && m_timeline && m_temperature) {
        // The temperature view and the timeline are never open together, so the first case can
        // return early. In the second, the discovery hints must again follow the values.
        guarded([this] {
            if (!m_temperature->isHidden()) {
                showStateValues();
                return;
            }
            showModeValues(m_tileMode);
            if (!m_timeline->isHidden())
                showDiscoveryToolTips();
        });
    }
    QWidget::changeEvent(event);
}

// Counts as a click only a left button released inside the label, so dragging off it before
// letting go cancels. That release is consumed; other events go on to the label.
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
