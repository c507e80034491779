#include "table/temperaturepanel.h"

#include "app/guardedconnect.h"
#include "app/helpbutton.h"
#include "table/fitlabel.h"
#include "table/physicalstate.h"
#include "table/tableartwork.h"
#include "table/tablecontrols.h"

#include <QIcon>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

using namespace TableControls;

namespace {

constexpr int TemperatureHelpPage = 5;

} // namespace

TemperaturePanel::TemperaturePanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pTemp2"));
    setGeometry(0, 456, 407, 73);
    setAutoFillBackground(true);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("tbTemperature"));
    m_slider->setGeometry(1, 1, 353, 28);
    m_slider->setRange(0, 6000);
    m_slider->setValue(0);
    m_slider->setTickInterval(1500);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setSingleStep(10);
    m_slider->setPageStep(100);
    m_slider->setToolTip(
        QStringLiteral("drag this slider to see how the state of the elements changes with temperature"));
    connect(m_slider, &QSlider::valueChanged, this, [this](int kelvin) {
        guarded([&] {
            updateReadings();
            Q_EMIT kelvinChanged(kelvin);
        });
    });

    m_marks[0] = makeLabel(this, QStringLiteral("Label6"), QStringLiteral("0K"), {6, 30});
    m_marks[1] = makeLabel(this, QStringLiteral("Label4"), QStringLiteral("3000K"), {160, 30});
    m_marks[2] = makeLabel(this, QStringLiteral("Label5"), QStringLiteral("6000K"), {326, 30});
    for (QLabel *label : m_marks)
        setTextColour(label, DimTextColour);
    placeScaleMarks();

    // The temperature readings right of the slider end at the panel's edge; the widest
    // Fahrenheit readings are drawn a little smaller to stay inside.
    m_kelvin = makeFitLabel(this, QStringLiteral("lTemp"), QStringLiteral("0K"), QRect(363, 3, 44, 14));
    m_celsius = makeFitLabel(this, QStringLiteral("lTempC"), QStringLiteral("-273 C"), QRect(363, 17, 44, 14));
    m_fahrenheit = makeFitLabel(this, QStringLiteral("lTempF"), QStringLiteral("-459.4 F"), QRect(363, 31, 44, 14));

    struct Swatch
    {
        const char *swatchName;
        const char *legendName;
        const char *caption;
        QColor colour;
        int x;
    };
    const Swatch swatches[] = {
        {"stC1", "lLegend1", "gas", GasColour(), 11},
        {"stC2", "lLegend2", "liquid", LiquidColour(), 67},
        {"stC3", "lLegend3", "solid", SolidColour(), 123},
    };
    for (const Swatch &s : swatches) {
        makeShape(this, QString::fromLatin1(s.swatchName), QRect(s.x, 53, 10, 10), s.colour);
        FitLabel *legend = makeFitLabel(this, QString::fromLatin1(s.legendName), QString::fromLatin1(s.caption),
                                        QRect(s.x + 13, 50, 42, 16));
        legend->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    QToolButton *help = createHelpButton(this, QStringLiteral("SpeedButton5"), TemperatureHelpPage,
                                         [this](int page) { Q_EMIT helpRequested(page); });
    help->setGeometry(286, 48, 23, 21);
    help->setIcon(QIcon(QPixmap::fromImage(TableArtwork::helpGlyph(16))));
    help->setIconSize(QSize(16, 16));
    help->setToolTip(QStringLiteral("help on the temperature view"));
    help->setAccessibleName(QStringLiteral("help"));

    QToolButton *back =
        makeSpeedButton(this, QStringLiteral("sbBack"), QStringLiteral("back"), QRect(312, 48, 94, 21), true);
    connectGuarded(back, &QToolButton::clicked, this, [this] { Q_EMIT backClicked(); });

    hide();
}

void TemperaturePanel::placeScaleMarks()
{
}

int TemperaturePanel::kelvin() const
{
    return m_slider->value();
}

void TemperaturePanel::setKelvin(int kelvin)
{
    m_slider->setValue(kelvin);
}

void TemperaturePanel::updateReadings()
{
    const int kelvin = m_slider->value();
    m_kelvin->setText(kelvinText(kelvin));
    m_celsius->setText(celsiusText(kelvin));
    m_fahrenheit->setText(fahrenheitText(kelvin));
}
