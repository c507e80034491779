#include "ui/table/displaymodebar.h"

#include "core/base/guardedconnect.h"
#include "core/base/palettes.h"
#include "core/base/tags.h"
#include "core/table/crystalstructure.h"
#include "core/table/tableartwork.h"
#include "ui/table/tablecontrols.h"
#include "ui/widgets/accessiblename.h"
#include "ui/widgets/fitcheckbox.h"
#include "ui/widgets/fitlabel.h"
#include "ui/widgets/wrappingcombobox.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

using namespace TableControls;

namespace {

// The bar stands under the table, from the top of the mode box to the top of the state strip;
// its controls are placed in the coordinates of the table page.
constexpr QPoint BarOrigin(0, 340);
constexpr QSize BarSize(407, 116);

struct ModeButton
{
    const char *name;
    const char *caption;
    DisplayMode mode;
    QPoint at;
};
const ModeButton ModeButtons[] = {
    {"sbDMDefault", QT_TRANSLATE_NOOP("TablePane", "Default"), DisplayMode::Default, {10, 18}},
    {"sbDMBP", QT_TRANSLATE_NOOP("TablePane", "Boiling Point"), DisplayMode::BoilingPoint, {102, 18}},
    {"sbDMDensity", QT_TRANSLATE_NOOP("TablePane", "Density"), DisplayMode::Density, {194, 18}},
    {"sbDMAR", QT_TRANSLATE_NOOP("TablePane", "Atomic Radius"), DisplayMode::AtomicRadius, {10, 42}},
    {"sbDMMP", QT_TRANSLATE_NOOP("TablePane", "Melting Point"), DisplayMode::MeltingPoint, {102, 42}},
    {"sbDMNeutron", QT_TRANSLATE_NOOP("TablePane", "Neutron #"), DisplayMode::NeutronCount, {194, 42}},
};

constexpr int FactModeEntries = DisplayModeCount - FirstFactMode;
// The entry of the list that opens the discovery timeline, after a separator.
constexpr int TimelineEntry = FactModeEntries + 1;

QRect onPage(int x, int y, int width, int height)
{
    return QRect(QPoint(x, y) - BarOrigin, QSize(width, height));
}

} // namespace

DisplayModeBar::DisplayModeBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("displayModeBar"));
    setGeometry(QRect(BarOrigin, BarSize));

    auto *box = new QGroupBox(QStringLiteral("Display Mode"), this);
    box->setObjectName(QStringLiteral("gbDM"));
    box->setGeometry(onPage(6, 340, 291, 72));
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    for (const ModeButton &b : ModeButtons) {
        QToolButton *button =
            makeSpeedButton(box, QString::fromLatin1(b.name), QString(), QRect(b.at, QSize(87, 20)), false);
        button->setCheckable(true);
        // One of a set, as radio buttons are: so a screen reader names them (the group keeps the
        // choice).
        button->setAutoExclusive(true);
        button->setChecked(b.mode == DisplayMode::Default);
        setTag(button, int(b.mode));
        m_modeGroup->addButton(button);
        m_modeButtons.append(button);
        connectGuarded(button, &QToolButton::clicked, this, [this, button] { buttonClicked(Tag(button)); });
    }

    // The further modes, from the facts tables, in a list beside the box: the box has no room
    // for a third row of buttons.
    auto *more = new QGroupBox(this);
    m_moreBox = more;
    more->setObjectName(QStringLiteral("gbDMMore"));
    more->setGeometry(onPage(301, 340, 102, 72));
    m_factModes = new WrappingComboBox(more);
    m_factModes->setObjectName(QStringLiteral("cbDMMore"));
    setAccessibleNameTr(m_factModes, QT_TRANSLATE_NOOP("AccessibleName", "More display modes"));
    // Two lines high: most languages need two for the longer modes' names.
    m_factModes->setGeometry(4, 18, 94, 34);
    static_assert(FactModeEntries == 5);
    m_factModes->addItems(QStringList(FactModeEntries));
    // After the modes, set apart: the timeline, a view of its own over the present colours.
    m_factModes->insertSeparator(FactModeEntries);
    m_factModes->addItem(QString());
    m_factModes->setCurrentIndex(-1);
    connect(m_factModes, &QComboBox::activated, this, [this](int index) { guarded([&] { factModeChosen(index); }); });
    // Under the list: the values printed on the tiles, off until the user ticks it.
    m_showValues = new FitCheckBox(more);
    m_showValues->setObjectName(QStringLiteral("cbShowValues"));
    m_showValues->setGeometry(4, 53, 94, 17);
    connect(m_showValues, &QCheckBox::clicked, this,
            [this](bool shown) { guarded([&] { Q_EMIT valuesShownToggled(shown); }); });

    m_scaleColours = ColourScale::gradient();
    m_scale = new QLabel(this);
    m_scale->setObjectName(QStringLiteral("iScale"));
    m_scale->setGeometry(onPage(72, 416, ScaleSize, 20));
    m_scale->setPixmap(QPixmap::fromImage(TableArtwork::scaleStrip(m_scaleColours, m_scale->height())));
    m_low = makeLabel(this, QStringLiteral("lSpectraLow"), QString(), onPage(67, 440, 0, 0).topLeft());
    m_high = makeLabel(this, QStringLiteral("lSpectraHigh"), QString(), onPage(320, 440, 0, 0).topLeft());
    m_unit = makeLabel(this, QStringLiteral("lDisplayModeThing"), QString(), onPage(120, 440, 0, 0).topLeft());
    setDesignTextColour(m_unit, DimTextColour);
    for (QLabel *label : {m_scale, m_low, m_high, m_unit})
        label->hide();
    buildLatticeLegend();
    retranslate();
}

void DisplayModeBar::buildLatticeLegend()
{
    // In the place of the scale strip: a swatch and the short name of each kind of lattice, four
    // to a row, the whole name in the hint.
    constexpr int Columns = 4;
    constexpr QSize Entry(100, 13);
    constexpr int Swatch = 10;
    m_latticeLegend = new QWidget(this);
    m_latticeLegend->setObjectName(QStringLiteral("pLatticeLegend"));
    m_latticeLegend->setGeometry(onPage(4, 415, Columns * Entry.width(), 3 * Entry.height()));
    for (int i = 0; i < LatticeCount; ++i) {
        // The known kinds first, "not known" last.
        const auto lattice = Lattice((i + 1) % LatticeCount);
        const QPoint at(i % Columns * Entry.width(), i / Columns * Entry.height());
        makeShape(m_latticeLegend, QStringLiteral("stLattice%1").arg(int(lattice)),
                  QRect(at + QPoint(0, 1), QSize(Swatch, Swatch)), CrystalStructure::colour(lattice));
        FitLabel *name =
            makeFitLabel(m_latticeLegend, QStringLiteral("lLattice%1").arg(int(lattice)), QString(),
                         QRect(at + QPoint(Swatch + 3, 0), QSize(Entry.width() - Swatch - 6, Entry.height())));
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        name->setFont(paneFont(11));
        m_latticeNames.append(name);
    }
    m_latticeLegend->hide();
}

void DisplayModeBar::focusFurtherModes()
{
    m_factModes->setFocus(Qt::OtherFocusReason);
}

bool DisplayModeBar::valuesShown() const
{
    return m_showValues->isChecked();
}

void DisplayModeBar::setValuesShown(bool shown)
{
    m_showValues->setChecked(shown);
}

void DisplayModeBar::buttonClicked(int mode)
{
    m_factModes->setCurrentIndex(-1);
    m_chosenFactEntry = -1;
    Q_EMIT displayModeClicked(mode);
}

void DisplayModeBar::factModeChosen(int index)
{
    if (index == TimelineEntry) {
        // The timeline is no mode: the list goes on showing the mode it held.
        m_factModes->setCurrentIndex(m_chosenFactEntry);
        Q_EMIT timelineChosen();
        return;
    }
    if (index < 0 || index >= FactModeEntries)
        return;
    m_chosenFactEntry = index;
    // The list now holds the mode: no button shows pressed.
    m_modeGroup->setExclusive(false);
    if (QAbstractButton *pressed = m_modeGroup->checkedButton())
        pressed->setChecked(false);
    m_modeGroup->setExclusive(true);
    Q_EMIT displayModeClicked(FirstFactMode + index);
}

void DisplayModeBar::retranslate()
{
    for (int i = 0; i < m_modeButtons.size(); ++i)
        m_modeButtons.at(i)->setText(QCoreApplication::translate("TablePane", ModeButtons[i].caption));
    m_moreBox->setTitle(QCoreApplication::translate("TablePane", "More"));
    const QStringList factModes = {QCoreApplication::translate("TablePane", "Electronegativity"),
                                   QCoreApplication::translate("TablePane", "Ionisation energy"),
                                   QCoreApplication::translate("TablePane", "Electron affinity"),
                                   QCoreApplication::translate("TablePane", "Atomic weight"),
                                   QCoreApplication::translate("TablePane", "Crystal structure")};
    for (int i = 0; i < factModes.size(); ++i)
        m_factModes->setItemText(i, factModes.at(i));
    m_factModes->setItemText(TimelineEntry, QCoreApplication::translate("TablePane", "Discovery timeline"));
    m_factModes->setItemData(TimelineEntry,
                             QCoreApplication::translate("TablePane", "show which elements were known in a year"),
                             Qt::ToolTipRole);
    m_showValues->setText(QCoreApplication::translate("TablePane", "Show values"));
    m_showValues->setToolTip(QCoreApplication::translate(
        "TablePane", "print each element's value on its tile when the tiles are large enough"));
    m_showValues->setFont(paneFont(11));
    m_factModes->setPlaceholderText(QCoreApplication::translate("TablePane", "choose..."));
    showPlaceholderReadably();
    m_factModes->setToolTip(QCoreApplication::translate("TablePane", "colour the table by a further property"));
    m_factModes->setFont(paneFont(11));
    // The open list shows its entries whole, wider than the box if need be.
    m_factModes->view()->setMinimumWidth(m_factModes->view()->sizeHintForColumn(0) + 8);
    for (int i = 0; i < m_latticeNames.size(); ++i) {
        const auto lattice = Lattice((i + 1) % LatticeCount);
        // The cubic cells with centred atoms by their usual short names; the others' names fit.
        const bool centredCubic = lattice == Lattice::BodyCentredCubic || lattice == Lattice::FaceCentredCubic;
        m_latticeNames.at(i)->setText(centredCubic ? CrystalStructure::shortName(lattice)
                                                   : CrystalStructure::name(lattice));
        m_latticeNames.at(i)->setToolTip(CrystalStructure::name(lattice));
    }
    showLegend(m_shownMode);
}

void DisplayModeBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    if (event->type() == QEvent::PaletteChange && m_factModes && !m_settingPalette)
        showPlaceholderReadably();
    QWidget::changeEvent(event);
}

void DisplayModeBar::showPlaceholderReadably()
{
    // The hint of the closed list stands on the button face; some desktops' own hint colour is
    // too faint there.
    m_settingPalette = true;
    m_factModes->setPalette(QPalette());
    QPalette palette = m_factModes->palette();
    const QColor face = palette.color(QPalette::Button);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::PlaceholderText,
                         readableOn(palette.color(group, QPalette::PlaceholderText), {face, face.lighter(135)}));
    m_factModes->setPalette(palette);
    m_settingPalette = false;
}

bool DisplayModeBar::showsScale() const
{
    return !m_scale->isHidden();
}

void DisplayModeBar::showLegend(DisplayMode mode)
{
    m_shownMode = mode;
    m_latticeLegend->setVisible(mode == DisplayMode::CrystalStructure);
    if (mode == DisplayMode::Default || mode == DisplayMode::CrystalStructure) {
        for (QLabel *label : {m_scale, m_low, m_high, m_unit})
            label->hide();
        return;
    }
    const ColourScale::Legend legend = ColourScale::legend(mode);
    m_low->setText(legend.low);
    m_high->setText(legend.high);
    m_unit->setText(legend.unit);
    for (QLabel *label : {m_low, m_high, m_unit})
        label->adjustSize();
    if (m_scale->isHidden()) {
        for (QLabel *label : {m_scale, m_low, m_high, m_unit})
            label->show();
    }
}
