#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class FitLabel;
class QLabel;
class QToolButton;
class QWidget;
class ShapeWidget;

// The fonts and the small factories of the table's controls, shared by its parts.
namespace TableControls {

inline const QColor Silver{0xC0, 0xC0, 0xC0};
inline const QColor DimTextColour{0x67, 0x67, 0x67};

// The table's face at pixelSize: the first installed of the sans-serif faces with the narrow
// metrics the tiles were laid out for.
QFont paneFont(int pixelSize, bool bold = false);
// The largest pixel size from largest down to smallest at which every text is at most width
// wide.
QFont fittingFont(int largest, int smallest, bool bold, const QStringList &texts, int width);

void setTextColour(QWidget *widget, const QColor &colour);
// The design's fixed text colour where the palette is light; the palette's own text colour where
// it is dark, on which a colour drawn for a light window would not stand out.
void setDesignTextColour(QWidget *widget, const QColor &colour);
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QPoint &at);
FitLabel *makeFitLabel(QWidget *parent, const QString &name, const QString &text, const QRect &box);
QToolButton *makeSpeedButton(QWidget *parent, const QString &name, const QString &text, const QRect &box, bool flat);
ShapeWidget *makeShape(QWidget *parent, const QString &name, const QRect &box, const QColor &colour);

} // namespace TableControls
