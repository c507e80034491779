/*
 * Builds the atomic structure tab and switches it between two pictures, moving electron shells and
 * an orbital diagram. setElement lays the electrons out in m_shells and refreshes the diagram and
 * labels without drawing. drawFrame, called on each tick of m_timer, paints m_shells and then
 * advances it for the next tick. m_paused and the timer are separate state: setPaused changes the
 * flag and the button's look, and its callers see to the timer.
 */
#include "ui/views/structurepane.h"

#include "core/assets/artwork.h"
#include "core/assets/iconset.h"
#include "core/base/guardedconnect.h"
#include "core/orbitals/orbitaldiagram.h"
#include "core/store/programstate.h"
#include "ui/views/designfont.h"
#include "ui/views/orbitaldiagramview.h"
#include "ui/widgets/accessiblename.h"
#include "ui/widgets/fitbutton.h"
#include "ui/widgets/fitcheckbox.h"
#include "ui/widgets/helpbutton.h"
#include "ui/widgets/imagecanvas.h"
#include "ui/widgets/listbox.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int ElectronIcon = 0;
constexpr int PauseIcon = 1;
constexpr int RunIcon = 2;
constexpr int HelpPageStructure = 4;
// Milliseconds between ticks, so at most 50 frames a second; at one degree a frame, a full turn of
// 360 frames takes at least 7.2 seconds.
constexpr int FrameInterval = 20;

QIcon smallIcon(int index)
{
    // Drawn larger too, for a zoomed interface.
    return iconSet([index](int size) { return Artwork::smallIcon(index, size); }, {16, 24, 32, 48});
}

} // namespace

StructurePane::StructurePane(const ProgramState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("structurePane"));
    // With the pane as context object, the connection ends when the pane is destroyed, so the
    // lambda can't run on a dead pane.
    connect(&state, &ProgramState::elementNamesChanged, this, [this] { setElementNames(m_state.elementNameList()); });

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("TimerElectronShell"));
    m_timer->setInterval(FrameInterval);
    connectGuarded(m_timer, &QTimer::timeout, this, [this] { drawFrame(); });

    m_picture = new ImageCanvas(QSize(StructurePictureSize, StructurePictureSize), this);
    m_picture->setObjectName(QStringLiteral("iAtomicStructure"));
    m_picture->move(8, 8);
    m_picture->canvas().fill(Qt::black);

    // The orbital diagram takes the picture's place when chosen below the element list.
    m_orbitals = new OrbitalDiagramView(this);
    // Exactly the picture's rectangle, so the two overlap and showOrbitals has to keep one of them
    // hidden.
    m_orbitals->setGeometry(8, 8, StructurePictureSize, StructurePictureSize);
    m_orbitals->hide();

    auto *list = new ListBox(this, 5);
    list->setObjectName(QStringLiteral("lbElectronShell"));
    setAccessibleNameTr(list, QT_TRANSLATE_NOOP("AccessibleName", "Element of the atom"));
    list->setGeometry(8, 400, 385, 89);
    connectGuarded(list, &ListBox::DblClick, this, [this] { shellListDoubleClicked(); });
    m_elementList = list;

    m_pauseButton = new QToolButton(this);
    m_pauseButton->setObjectName(QStringLiteral("sbPause"));
    m_pauseButton->setGeometry(8, 496, 25, 25);
    m_pauseButton->setAutoRaise(true);
    connectGuarded(m_pauseButton, &QToolButton::clicked, this, [this] { pauseClicked(); });
    // Gives the new button its first icon, tooltip and accessible name. It needs m_pauseButton to
    // exist already and doesn't start the timer.
    setPaused(false);

    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("lElectronShellName"));
    QFont nameFont = m_nameLabel->font();
    nameFont.setPixelSize(19);
    m_nameLabel->setFont(nameFont);
    m_nameLabel->setGeometry(40, 496, 196, 26);

    m_shellCaption = new QLabel(this);
    m_shellCaption->setObjectName(QStringLiteral("Label3"));
    m_shellCaption->setGeometry(240, 492, 120, 15);

    m_configurationLabel = new QLabel(this);
    m_configurationLabel->setObjectName(QStringLiteral("lElectronShellConfig"));
    m_configurationLabel->setGeometry(240, 506, 124, 15);

    QToolButton *help = createHelpButton(this, QStringLiteral("SpeedButton4"), HelpPageStructure,
                                         [this](int page) { Q_EMIT helpRequested(page); });
    help->setGeometry(368, 496, 25, 25);

    // A button group is exclusive by default: checking one view button unchecks the other, which
    // lets isShowingOrbitals look at a single button.
    auto *views = new QButtonGroup(this);
    const auto viewButton = [this, views](const char *name, int x) {
        auto *button = new FitButton(this);
        button->setObjectName(QLatin1String(name));
        button->setCheckable(true);
        button->setGeometry(x, 523, 88, 22);
        views->addButton(button);
        return button;
    };
    m_shellsButton = viewButton("sbShellView", 8);
    m_orbitalsButton = viewButton("sbOrbitalView", 98);
    m_shellsButton->setChecked(true);
    // Connected to clicked, not toggled: showOrbitals calls setChecked itself, which emits toggled
    // but never clicked, so it can't call itself again through these connections.
    connectGuarded(m_shellsButton, &QAbstractButton::clicked, this, [this] { showOrbitals(false); });
    connectGuarded(m_orbitalsButton, &QAbstractButton::clicked, this, [this] { showOrbitals(true); });

    m_coreWrittenOut = new FitCheckBox(this);
    m_coreWrittenOut->setObjectName(QStringLiteral("cbWriteOutCore"));
    m_coreWrittenOut->setGeometry(192, 523, 201, 22);
    m_coreWrittenOut->setEnabled(false);
    connectGuarded(m_coreWrittenOut, &QCheckBox::toggled, this,
                   [this] { m_orbitals->setCoreWrittenOut(m_coreWrittenOut->isChecked()); });

    applyDesignFont(this);
    m_style.font = designFont(font());
    m_style.background = Qt::black;
    m_style.text = Qt::white;
    // Converted once here, to a format QPainter blends quickly, instead of in every frame.
    m_style.electron = Artwork::smallIcon(ElectronIcon).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Has to come after the widgets are created, since it sets their texts. m_namedElement is
    // still 0, so the name label stays empty.
    retranslate();
}

void StructurePane::retranslate()
{
    m_shellCaption->setText(tr("shell structure"));
    m_shellsButton->setText(tr("Shells"));
    m_shellsButton->setToolTip(tr("The electrons circling on their shells"));
    m_orbitalsButton->setText(tr("Orbitals"));
    m_orbitalsButton->setToolTip(tr("The orbital box diagram: the subshells in filling order with their electrons"));
    m_coreWrittenOut->setText(tr("Write out the noble-gas core"));
    // Only the tooltip is renewed here; the button's accessible name follows the language through
    // setAccessibleNameTr.
    m_pauseButton->setToolTip(m_paused ? tr("Run") : tr("Pause"));
    showElementName();
}

void StructurePane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void StructurePane::showElementName()
{
    // ElementNames is indexed by atomic number, unlike the list, whose rows start at 0. Element 26
    // reads "Iron (Fe)" in English; with 0, before the first element, the label is left alone.
    const int z = m_namedElement;
    if (isAtomicNumber(z))
        m_nameLabel->setText(m_state.ElementNames[z] + QStringLiteral(" (") + ElementSymbol(z) + u')');
}

void StructurePane::setElement(int atomicNumber)
{
    if (!isAtomicNumber(atomicNumber))
        return;
    const QByteArray &shellText = m_state.ElementData().ShellConfiguration[atomicNumber];
    // Done before m_namedElement changes, so that if the layout throws, the labels and the name
    // still belong to the former element.
    layoutElectronShells(m_shells, atomicNumber, shellText);
    m_namedElement = atomicNumber;
    m_orbitals->setDiagram(orbitalDiagram(atomicNumber));
    showElementName();
    // Drops the text's last character: "ab," would be shown as "(ab)". An empty text chops 0
    // characters, because chopped must not be asked for more than the length, and shows "()".
    m_configurationLabel->setText(u'(' + QString::fromLatin1(shellText.chopped(shellText.isEmpty() ? 0 : 1)) + u')');
}

void StructurePane::showShells(int atomicNumber)
{
    // Rows count from 0, so element 26 is row 25.
    m_elementList->setCurrentRow(atomicNumber - 1);
    setElement(atomicNumber);
    // Started even when the animation was paused with its button.
    m_timer->start();
}

void StructurePane::drawFrame()
{
    const int z = m_shells.ElectronShellElement;
    // m_shells holds no valid element until the first layout; the check keeps such a number from
    // being used as an index.
    const int neutrons = isAtomicNumber(z) ? m_state.ElementData().NeutronCount[z] : 0;
    // Drawing comes before advancing, so the first frame after setElement shows the electrons
    // where the layout put them.
    drawElectronShellFrame(m_picture->canvas(), m_shells, neutrons, m_style);
    if (!m_paused)
        advanceElectrons(m_shells);
    // Painting on the canvas changes only the image; this asks the widget to show it.
    m_picture->update();
}

void StructurePane::setShownOnPage(bool shown)
{
    if (shown && !m_paused)
        m_timer->start();
    else if (!shown)
        m_timer->stop();
}

void StructurePane::setElementNames(const QStringList &names)
{
    // Clearing also drops the selection. Row r must again hold element r + 1, so names has to
    // start with element 1.
    m_elementList->clear();
    m_elementList->addItems(names);
    // Reads the name from m_state, not from names, so the state must already hold the new names
    // when this is called.
    showElementName();
}

void StructurePane::shellListDoubleClicked()
{
    // After a language change the list has no selected item until the user picks one.
    const int index = selectedIndex(m_elementList);
    if (index < 0 || index >= ElementCount)
        return;
    const int z = index + 1;
    setElement(z);
    // setElement draws nothing and the timer may be stopped by the pause button, so the new atom
    // is drawn at once.
    drawFrame();
    Q_EMIT pageRequested(m_state.elementPage(z));
}

void StructurePane::pauseClicked()
{
    // Flips the flag first; the test below therefore reads the new value.
    setPaused(!m_paused);
    if (m_paused)
        m_timer->stop();
    else
        m_timer->start();
}

void StructurePane::setPaused(bool paused)
{
    m_paused = paused;
    // The icon and texts name what the next click will do, not the present state: while paused the
    // button offers Run.
    m_pauseButton->setIcon(smallIcon(paused ? RunIcon : PauseIcon));
    m_pauseButton->setToolTip(paused ? tr("Run") : tr("Pause"));
    setAccessibleNameTr(m_pauseButton, paused ? QT_TRANSLATE_NOOP("AccessibleName", "Run")
                                              : QT_TRANSLATE_NOOP("AccessibleName", "Pause"));
}

void StructurePane::showOrbitals(bool orbitals)
{
    (orbitals ? m_orbitalsButton : m_shellsButton)->setChecked(true);
    // The timer isn't touched here, so if it is running, frames go on being drawn into the hidden
    // picture.
    m_orbitals->setVisible(orbitals);
    m_picture->setVisible(!orbitals);
    m_coreWrittenOut->setEnabled(orbitals);
}

bool StructurePane::isShowingOrbitals() const
{
    // Asks the button, not m_orbitals->isVisible(), which would be false whenever the whole tab is
    // hidden.
    return m_orbitalsButton->isChecked();
}
