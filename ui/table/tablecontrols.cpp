/*
 * Picks one sans-serif family for the table, finds the pixel size at which a set of texts fits a
 * width, and builds ready-placed child controls. The font functions all go through the same family
 * lookup, so whatever is measured is also what is drawn. Each factory gives its control to the
 * parent widget, which owns and deletes it, and sets the object name by which it can be looked up
 * later.
 */
#include "ui/table/tablecontrols.h"

#include "core/base/palettes.h"
#include "ui/widgets/fitbutton.h"
#include "ui/widgets/fitlabel.h"
#include "ui/widgets/shapewidget.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace TableControls {

namespace {

// One family, not a list: a list does not survive the style sheet of the page control.
QString paneFamily()
{
    // The lookup runs once, at the first call, which must come after the application object exists
    // because the font database needs it.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char *candidate : {"Liberation Sans", "Arial", "Nimbus Sans", "Helvetica", "DejaVu Sans"}) {
            if (installed.contains(QLatin1String(candidate)))
                return QString::fromLatin1(candidate);
        }
        // With none of the candidates installed, the application's default family serves.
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
    // Every size tried makes a font engine of its own, which stays for the program's life: the
    // width at the largest size tells about where the fitting size lies (widths grow with the
    // size), and only the sizes next to it are measured.
    const auto fits = [&](int size) {
        const QFontMetrics metrics(paneFont(size, bold));
        return std::all_of(texts.cbegin(), texts.cend(),
                           [&](const QString &text) { return metrics.horizontalAdvance(text) <= width; });
    };
    // An empty or reversed range is not measured: largest 9 with smallest 11 gives 11, even if a
    // text is then too wide.
    if (largest <= smallest || fits(largest))
        return paneFont(std::max(largest, smallest), bold);
    const QFontMetrics atLargest(paneFont(largest, bold));
    int widest = 1;
    for (const QString &text : texts)
        widest = std::max(widest, atLargest.horizontalAdvance(text));
    // With largest 20, width 90 and a widest text of 120, the first guess is 15. The upper bound
    // is largest - 1 because largest has just failed.
    int size = std::clamp(int(largest * double(width) / widest), smallest, largest - 1);
    if (fits(size)) {
        while (size + 1 < largest && fits(size + 1))
            ++size;
    } else {
        // The search stops at smallest even if a text is still too wide there.
        while (size > smallest && !fits(size))
            --size;
    }
    return paneFont(size, bold);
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
    // The size follows the text and font of this moment; a longer text set later needs another
    // adjustSize().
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
