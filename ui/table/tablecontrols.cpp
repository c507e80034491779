#include "ui/table/tablecontrols.h"

#include "core/base/palettes.h"
#include "ui/widgets/fitbutton.h"
#include "ui/widgets/fitlabel.h"
#include "ui/widgets/shapewidget.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>

namespace TableControls {

namespace {

// One family, not a list: a list does not survive the style sheet of the page control.
QString paneFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char *candidate : {"Liberation Sans", "Arial", "Nimbus Sans", "Helvetica", "DejaVu Sans"}) {
            if (installed.contains(QLatin1String(candidate)))
                return QString::fromLatin1(candidate);
        }
        return QFont().family();
    }();
    return family;
}

} // namespace

QFont paneFont(int pixelSize, bool bold)
{
    QFont font(paneFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont fittingFont(int largest, int smallest, bool bold, const QStringList &texts, int width)
{
    for (int size = largest; size > smallest; --size) {
        const QFont font = paneFont(size, bold);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const QString &text : texts)
            fits = fits && metrics.horizontalAdvance(text) <= width;
        if (fits)
            return font;
    }
    return paneFont(smallest, bold);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setDesignTextColour(QWidget *widget, const QColor &colour)
{
    if (!isDarkPalette(widget->palette()))
        setTextColour(widget, colour);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QPoint &at)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(at);
    label->adjustSize();
    return label;
}

FitLabel *makeFitLabel(QWidget *parent, const QString &name, const QString &text, const QRect &box)
{
    auto *label = new FitLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(box);
    return label;
}

QToolButton *makeSpeedButton(QWidget *parent, const QString &name, const QString &text, const QRect &box, bool flat)
{
    auto *button = new FitButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setGeometry(box);
    button->setAutoRaise(flat);
    return button;
}

ShapeWidget *makeShape(QWidget *parent, const QString &name, const QRect &box, const QColor &colour)
{
    auto *shape = new ShapeWidget(parent);
    shape->setObjectName(name);
    shape->setGeometry(box);
    shape->setBrushColor(colour);
    return shape;
}

} // namespace TableControls
