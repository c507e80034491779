#include "ui/table/tableexport.h"

#include "core/base/filewriter.h"
#include "ui/table/tilegrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QSvgGenerator>
#include <QWidget>

#include <algorithm>

namespace TableExport {

namespace {

// PNG pictures hold twice the pixels of the screen picture, marked as 192 dots per inch so that
// they print at the size they are shown.
constexpr int PixelRatio = 2;
constexpr double InchesPerMetre = 1000.0 / 25.4;
constexpr int ScreenDotsPerInch = 96;
// Space kept around the lowest and rightmost controls.
constexpr int AreaMargin = 4;
constexpr double PageMarginMillimetres = 10;

QString saveError(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("TableExport", "Could not save the table to “%1”: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString pictureTitle()
{
    return QCoreApplication::translate("TableExport", "Periodic table");
}

// While it lives, the tiles of widget print their shown values whatever their size: a picture
// is looked at closely, or enlarged, where the screen's small tiles had no room.
class ValuesAtAnySize
{
public:
    explicit ValuesAtAnySize(QWidget &widget) : m_grids(widget.findChildren<TileGrid *>())
    {
        for (TileGrid *grid : std::as_const(m_grids))
            grid->setValuesAtAnySize(true);
    }
    ~ValuesAtAnySize()
    {
        for (TileGrid *grid : std::as_const(m_grids))
            grid->setValuesAtAnySize(false);
    }
    ValuesAtAnySize(const ValuesAtAnySize &) = delete;
    ValuesAtAnySize &operator=(const ValuesAtAnySize &) = delete;

private:
    QList<TileGrid *> m_grids;
};

// Paints area of widget with its top left corner at the painter's origin, on the window colour
// the widget is shown on.
void renderArea(QWidget &widget, QPainter &painter, const QRect &area)
{
    const ValuesAtAnySize values(widget);
    painter.fillRect(QRect(QPoint(), area.size()), widget.palette().color(QPalette::Window));
    widget.render(&painter, QPoint(), QRegion(area), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

// Paints the picture of widget scaled to fit page, centred across it, at its top. The widgets
// paint into a recording first: rendered straight onto a printer they would arrive as one
// bitmap of the whole page at the printer's resolution instead of lines and text.
void renderOnPage(QWidget &widget, QPainter &painter, const QRect &page)
{
    const QRect area = pictureArea(widget);
    QPicture picture;
    {
        QPainter recorder(&picture);
        renderArea(widget, recorder, area);
    }
    const double scale = std::min(double(page.width()) / area.width(), double(page.height()) / area.height());
    painter.translate(page.left() + (page.width() - area.width() * scale) / 2, page.top());
    painter.scale(scale, scale);
    // A recording plays back enlarged by the device's resolution over its own; undo that.
    const QPaintDevice *device = painter.device();
    painter.scale(double(picture.logicalDpiX()) / device->logicalDpiX(),
                  double(picture.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, picture);
}

QPageLayout pageLayoutFor(const QRect &area)
{
    const QPageSize size(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                    : QPageSize::A4);
    const auto orientation = area.width() > area.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QMarginsF margins(PageMarginMillimetres, PageMarginMillimetres, PageMarginMillimetres, PageMarginMillimetres);
    return QPageLayout(size, orientation, margins, QPageLayout::Millimeter);
}

// Writes the picture into file, open for writing; returns the reason it failed, or nothing.
QString writePng(QWidget &widget, QIODevice &file)
{
    const QRect area = pictureArea(widget);
    QImage image(area.size() * PixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(PixelRatio);
    const int dotsPerMetre = qRound(ScreenDotsPerInch * PixelRatio * InchesPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        QPainter painter(&image);
        renderArea(widget, painter, area);
    }
    if (!image.save(&file, "PNG"))
        return QCoreApplication::translate("TableExport", "the picture could not be encoded");
    return QString();
}

QString writeSvg(QWidget &widget, QIODevice &file)
{
    const QRect area = pictureArea(widget);
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(area.size());
    svg.setViewBox(QRect(QPoint(), area.size()));
    svg.setResolution(ScreenDotsPerInch);
    svg.setTitle(pictureTitle());
    svg.setDescription(QCoreApplication::applicationName());
    QPainter painter;
    if (!painter.begin(&svg))
        return QCoreApplication::translate("TableExport", "the drawing could not be started");
    renderArea(widget, painter, area);
    painter.end();
    return QString();
}

QString writePdf(QWidget &widget, QIODevice &file)
{
    QPdfWriter pdf(&file);
    pdf.setTitle(pictureTitle());
    pdf.setCreator(QCoreApplication::applicationName());
    pdf.setPageLayout(pageLayoutFor(pictureArea(widget)));
    QPainter painter;
    if (!painter.begin(&pdf))
        return QCoreApplication::translate("TableExport", "the document could not be started");
    renderOnPage(widget, painter, QRect(0, 0, pdf.width(), pdf.height()));
    painter.end();
    return QString();
}

} // namespace

std::optional<Format> formatOfPath(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const Format format : {Format::Png, Format::Svg, Format::Pdf}) {
        if (suffix == suffixOf(format))
            return format;
    }
    return std::nullopt;
}

QString suffixOf(Format format)
{
    switch (format) {
    case Format::Svg:
        return QStringLiteral("svg");
    case Format::Pdf:
        return QStringLiteral("pdf");
    case Format::Png:
        break;
    }
    return QStringLiteral("png");
}

QString withSuffix(const QString &path, Format format)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    // "name." has no suffix yet: its dots end in the one of format.
    QString base = path;
    while (base.endsWith(u'.'))
        base.chop(1);
    if (QFileInfo(base).fileName().isEmpty() || base.endsWith(u'/'))
        return path;
    return base + u'.' + suffixOf(format);
}

QRect pictureArea(const QWidget &widget)
{
    QRect shown;
    for (const QWidget *child : widget.findChildren<QWidget *>()) {
        if (child->isWindow() || !child->isVisibleTo(&widget) ||
            !child->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        shown |= QRect(child->mapTo(&widget, QPoint()), child->size());
    }
    if (shown.isEmpty())
        return widget.rect();
    const QPoint corner = shown.bottomRight() + QPoint(AreaMargin, AreaMargin);
    return QRect(QPoint(), corner).intersected(widget.rect());
}

QString save(QWidget &widget, const QString &path, Format format)
{
    FileWriter file(path);
    if (!file.open())
        return saveError(path, file.errorString());
    QString reason;
    switch (format) {
    case Format::Png:
        reason = writePng(widget, file);
        break;
    case Format::Svg:
        reason = writeSvg(widget, file);
        break;
    case Format::Pdf:
        reason = writePdf(widget, file);
        break;
    }
    // The writer's own reason (a full disk) comes before what an encoder made of it.
    if (file.failed())
        reason = file.errorString();
    if (!reason.isEmpty()) {
        file.cancel();
        return saveError(path, reason);
    }
    if (!file.commit())
        return saveError(path, file.errorString());
    return QString();
}

QString save(QWidget &widget, const QString &path)
{
    const std::optional<Format> format = formatOfPath(path);
    if (!format)
        return saveError(path, QCoreApplication::translate("TableExport", "the name must end in .png, .svg or .pdf"));
    return save(widget, path, *format);
}

QString print(QWidget &widget, QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return QCoreApplication::translate("TableExport",
                                           "Could not print the table: the printer could not be started.");
    renderOnPage(widget, painter, QRect(0, 0, printer.width(), printer.height()));
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QCoreApplication::translate("TableExport", "Could not print the table: the printer reported an error.");
    return QString();
}

} // namespace TableExport
