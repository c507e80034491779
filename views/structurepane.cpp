#include "views/structurepane.h"

#include "app/errors.h"
#include "app/helpbutton.h"
#include "app/main_mini.h"
#include "app/tags.h"
#include "browser/htmlview.h"
#include "views/designfont.h"
#include "views/imagecanvas.h"
#include "views/listbox.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

TStructurePane::TStructurePane(TfrmMain &main, QWidget *parent) : QWidget(parent), m_main(main)
{
    setObjectName(QStringLiteral("structurePane"));

    iAtomicStructure = new TImage(QSize(StructurePictureSize, StructurePictureSize), this);
    iAtomicStructure->setObjectName(QStringLiteral("iAtomicStructure"));
    iAtomicStructure->move(8, 8);
    iAtomicStructure->canvas().fill(Qt::black);

    auto *list = new TListBox(this, 5);
    list->setObjectName(QStringLiteral("lbElectronShell"));
    list->setGeometry(8, 400, 385, 89);
    connect(list, &TListBox::DblClick, this, [this] { guarded([this] { lbElectronShellDblClick(); }); });
    lbElectronShell = list;

    sbPause = new QToolButton(this);
    sbPause->setObjectName(QStringLiteral("sbPause"));
    sbPause->setGeometry(8, 496, 25, 25);
    sbPause->setAutoRaise(true);
    sbPause->setToolTip(QStringLiteral("Pause"));
    setTag(sbPause, 1);
    connect(sbPause, &QToolButton::clicked, this, [this] { guarded([this] { sbPauseClick(); }); });

    lElectronShellName = new QLabel(this);
    lElectronShellName->setObjectName(QStringLiteral("lElectronShellName"));
    QFont nameFont = lElectronShellName->font();
    nameFont.setPixelSize(19);
    lElectronShellName->setFont(nameFont);
    lElectronShellName->setGeometry(40, 496, 196, 26);

    Label3 = new QLabel(QStringLiteral("shell structure"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(240, 492, 120, 15);

    lElectronShellConfig = new QLabel(this);
    lElectronShellConfig->setObjectName(QStringLiteral("lElectronShellConfig"));
    lElectronShellConfig->setGeometry(240, 506, 124, 15);

    SpeedButton4 =
        createHelpButton(this, QStringLiteral("SpeedButton4"), 4, [this](int page) { m_main.openHelpPage(page); });
    SpeedButton4->setGeometry(368, 496, 25, 25);

    connect(main.TimerElectronShell, &QTimer::timeout, this,
            [this] { guarded([this] { TimerElectronShellTimer(); }); });

    applyDesignFont(this);
    m_style.font = font();
    m_style.font.setPixelSize(11);
}

void TStructurePane::prepareCanvas()
{
    m_style.background = Qt::black;
    m_style.text = Qt::white;
    m_style.electron = m_main.ilIcons.value(0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    sbPause->setIcon(QIcon(m_main.ilIcons.value(1)));
}

void TStructurePane::ConfigureElectronDisplay(int atomicNumber)
{
    if (!isAtomicNumber(atomicNumber))
        return;
    const ProgramState &state = m_main.state();
    const QByteArray &shellText = state.ElementData().ShellConfiguration[atomicNumber];
    layoutElectronShells(m_shells, atomicNumber, shellText);
    lElectronShellName->setText(state.ElementNames[atomicNumber] + QStringLiteral(" (") + ElementSymbol(atomicNumber) +
                                u')');
    lElectronShellConfig->setText(u'(' + QString::fromLatin1(shellText.chopped(shellText.isEmpty() ? 0 : 1)) + u')');
}

void TStructurePane::ElectronShellDrawFrame()
{
    const int z = m_shells.ElectronShellElement;
    const int neutrons = isAtomicNumber(z) ? m_main.state().ElementData().NeutronCount[z] : 0;
    drawElectronShellFrame(iAtomicStructure->canvas(), m_shells, neutrons, m_style);
    if (Tag(sbPause) == 1)
        advanceElectrons(m_shells);
    iAtomicStructure->update();
}

void TStructurePane::TimerElectronShellTimer()
{
    ElectronShellDrawFrame();
}

void TStructurePane::lbElectronShellDblClick()
{
    // After a language change the list has no selected item until the user picks one.
    const int index = selectedIndex(lbElectronShell);
    if (index < 0 || index >= ElementCount)
        return;
    const int z = index + 1;
    ConfigureElectronDisplay(z);
    ElectronShellDrawFrame();
    m_main.wbMain->Navigate(m_main.state().elementPage(z));
}

void TStructurePane::sbPauseClick()
{
    if (Tag(sbPause) == 1) {
        sbPause->setIcon(QIcon(m_main.ilIcons.value(2)));
        sbPause->setToolTip(QStringLiteral("Run"));
        setTag(sbPause, 0);
        m_main.TimerElectronShell->stop();
    } else {
        sbPause->setIcon(QIcon(m_main.ilIcons.value(1)));
        sbPause->setToolTip(QStringLiteral("Pause"));
        setTag(sbPause, 1);
        m_main.TimerElectronShell->start();
    }
}
