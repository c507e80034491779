#pragma once

#include <QRect>
#include <QString>

#include <optional>

class QPrinter;
class QWidget;

// Pictures of the table pane as it is shown: the tiles with the display-mode bar and the legend
// or the temperature panel, whatever view is open. The writers return an empty text on success
// and otherwise the message for the user, naming the file and the reason.
namespace TableExport {

enum class Format { Png, Svg, Pdf };

// The format a file name's suffix names (.png, .svg or .pdf in any case), or none.
std::optional<Format> formatOfPath(const QString &path);
// The suffix of format, without the dot.
QString suffixOf(Format format);
// path with the suffix of format added when its name has no suffix at all ("name." gives
// "name.png", not "name..png"); a suffix of another format stays, for save() to refuse.
QString withSuffix(const QString &path, Format format);

// The part of widget the picture shows: from its top left corner down to the lowest and
// rightmost control it shows, with a small margin, so that an enlarged window adds no empty
// space below the table.
QRect pictureArea(const QWidget &widget);

// Writes a picture of widget to path: PNG at twice the pixel size for a sharp picture, SVG at
// the widget's size, PDF as one page scaled to fit. An existing file is replaced only by a
// complete new one.
QString save(QWidget &widget, const QString &path, Format format);
// The same with the format the file name's suffix names; any other suffix is an error.
QString save(QWidget &widget, const QString &path);
// Prints widget on one page of printer, scaled to fit and centred.
QString print(QWidget &widget, QPrinter &printer);

} // namespace TableExport
