#include "views/radiuspane.h"

#include "app/errors.h"
#include "app/helpbutton.h"
#include "app/main_mini.h"
#include "app/tags.h"
#include "app/tshape.h"
#include "app/utility.h"
#include "browser/htmlview.h"
#include "views/clicklabel.h"
#include "views/designfont.h"
#include "views/imagecanvas.h"
#include "views/listbox.h"
#include "views/radiusdisc.h"

#include <QComboBox>
#include <QToolButton>

TRadiusPane::TRadiusPane(TfrmMain &main, QWidget *parent) : QWidget(parent), m_main(main)
{
    setObjectName(QStringLiteral("radiusPane"));

    auto makeList = [this](const char *name, int x) {
        auto *list = new TListBox(this);
        list->setObjectName(QString::fromLatin1(name));
        list->setGeometry(x, 8, 113, 233);
        return list;
    };
    TListBox *listA = makeList("lbAtomicRadiusA", 8);
    TListBox *listB = makeList("lbAtomicRadiusB", 136);
    connect(listA, &TListBox::Click, this, [this] { guarded([this] { lbAtomicRadiusAClick(); }); });
    connect(listB, &TListBox::Click, this, [this] { guarded([this] { lbAtomicRadiusBClick(); }); });
    lbAtomicRadiusA = listA;
    lbAtomicRadiusB = listB;

    cbAtomicRadiusType = new QComboBox(this);
    cbAtomicRadiusType->setObjectName(QStringLiteral("cbAtomicRadiusType"));
    cbAtomicRadiusType->addItems({QStringLiteral("Atomic Radius"), QStringLiteral("Atomic Radius (Bohr)"),
                                  QStringLiteral("Covalent Radius"), QStringLiteral("Van De Waals")});
    cbAtomicRadiusType->setCurrentIndex(0);
    cbAtomicRadiusType->setGeometry(256, 8, 150, 22);
    connect(cbAtomicRadiusType, &QComboBox::activated, this,
            [this] { guarded([this] { cbAtomicRadiusTypeChange(); }); });

    SpeedButton3 =
        createHelpButton(this, QStringLiteral("SpeedButton3"), 3, [this](int page) { m_main.openHelpPage(page); });
    SpeedButton3->setGeometry(280, 40, 25, 25);

    iAtomicRadius = new TImage(QSize(RadiusPictureSize, RadiusPictureSize), this);
    iAtomicRadius->setObjectName(QStringLiteral("iAtomicRadius"));
    iAtomicRadius->move(135, 262);

    auto makeKey = [this](const char *name, int y, QRgb colour) {
        auto *shape = new TShape(this);
        shape->setObjectName(QString::fromLatin1(name));
        shape->setGeometry(11, y, 22, 20);
        shape->setBrushColor(QColor::fromRgb(colour));
        return shape;
    };
    Shape5 = makeKey("Shape5", 261, ColourA);
    Shape4 = makeKey("Shape4", 285, ColourB);

    auto makeLabel = [this](const char *name, int y) {
        auto *label = new TClickLabel(QStringLiteral("..."), this);
        label->setObjectName(QString::fromLatin1(name));
        QFont labelFont = label->font();
        labelFont.setPixelSize(16);
        label->setFont(labelFont);
        label->setCursor(Qt::PointingHandCursor);
        label->setGeometry(39, y, 360, 21);
        setTag(label, 0);
        connect(label, &TClickLabel::clicked, this, [this, label] { guarded([&] { lAtomicRadiusAClick(label); }); });
        // The labels stand over the picture's empty upper-left corner.
        label->raise();
        return label;
    };
    lAtomicRadiusA = makeLabel("lAtomicRadiusA", 263);
    lAtomicRadiusB = makeLabel("lAtomicRadiusB", 286);
    applyDesignFont(this);
}

void TRadiusPane::prepareCanvas()
{
    // The picture stays empty until the first element is chosen.
    iAtomicRadius->canvas().fill(Qt::white);
    iAtomicRadius->update();
}

int TRadiusPane::radiusOf(int z) const
{
    const int kind = cbAtomicRadiusType->currentIndex();
    if (!isAtomicNumber(z) || kind < 0 || kind > VanDerWaalsRadiusKind)
        return 0;
    return m_main.state().ElementData().Radius[kind][z];
}

void TRadiusPane::chooseElement(QListWidget *list, QLabel *label)
{
    const int index = selectedIndex(list);
    if (index < 0 || index >= ElementCount)
        return;
    const int z = index + 1;
    label->setText(list->item(index)->text() + QStringLiteral(" (") + Utility::RadiusText(radiusOf(z)) + u')');
    setTag(label, z);
    ConfigureAtomicRadius();
}

void TRadiusPane::lbAtomicRadiusAClick()
{
    chooseElement(lbAtomicRadiusA, lAtomicRadiusA);
}

void TRadiusPane::lbAtomicRadiusBClick()
{
    chooseElement(lbAtomicRadiusB, lAtomicRadiusB);
}

void TRadiusPane::cbAtomicRadiusTypeChange()
{
    lbAtomicRadiusAClick();
    lbAtomicRadiusBClick();
}

void TRadiusPane::ConfigureAtomicRadius()
{
    iAtomicRadius->canvas().fill(Qt::white);
    const int a = Tag(lAtomicRadiusA);
    const int b = Tag(lAtomicRadiusB);
    // The larger disc goes beneath; with equal radii A's is drawn last and is the one that shows.
    if (radiusOf(a) > radiusOf(b)) {
        DrawRadiusCircle(a, ColourA);
        DrawRadiusCircle(b, ColourB);
    } else {
        DrawRadiusCircle(b, ColourB);
        DrawRadiusCircle(a, ColourA);
    }
    iAtomicRadius->update();
}

void TRadiusPane::DrawRadiusCircle(int atomicNumber, QRgb colour)
{
    drawRadiusDisc(iAtomicRadius->canvas(), radiusOf(atomicNumber), colour);
}

void TRadiusPane::lAtomicRadiusAClick(QObject *sender)
{
    const int z = Tag(sender);
    if (!isAtomicNumber(z))
        return;
    m_main.wbMain->Navigate(m_main.state().elementPage(z));
}
