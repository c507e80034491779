#include "app/exportactions.h"

#include "core/base/errors.h"
#include "ui/table/tableexport.h"
#include "ui/widgets/savedialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QShortcut>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <iterator>

using TableExport::Format;

namespace {

// The name filters of the save dialog stand in this order.
constexpr Format FilterFormats[] = {Format::Png, Format::Svg, Format::Pdf};

int filterIndexOf(Format format)
{
    for (int i = 0; i < int(std::size(FilterFormats)); ++i) {
        if (FilterFormats[i] == format)
            return i;
    }
    return 0;
}

QString chooseWithFileDialog(QWidget *parent, const QString &proposed, const QStringList &filters,
                             QString &selectedFilter)
{
    QStringList suffixes;
    for (const Format format : FilterFormats)
        suffixes.append(TableExport::suffixOf(format));
    return SaveDialog::chooseFile(parent, QCoreApplication::translate("ExportActions", "Save table as picture"),
                                  proposed, filters, suffixes, selectedFilter);
}

bool runPrintDialog(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("ExportActions", "Print table"));
    return dialog.exec() == QDialog::Accepted;
}

// Tiles and their number and symbol labels answer a right click themselves.
bool isTilePart(const QWidget *widget)
{
    static const QRegularExpression tileName(QStringLiteral("^[sln][0-9]+$"));
    return widget && tileName.match(widget->objectName()).hasMatch();
}

} // namespace

ExportActions::ExportActions(QWidget *window, QWidget *pane, QWidget *page)
    : QObject(window), m_window(window), m_pane(pane), m_page(page), m_chooseFile(chooseWithFileDialog),
      m_printDialog(runPrintDialog)
{
    setObjectName(QStringLiteral("tableExport"));
    m_save = new QAction(this);
    m_save->setObjectName(QStringLiteral("saveTableAction"));
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(m_save, &QAction::triggered, this, [this] { guarded([this] { saveTable(); }); });
    m_print = new QAction(this);
    m_print->setObjectName(QStringLiteral("printTableAction"));
    m_print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(m_print, &QAction::triggered, this, [this] { guarded([this] { printTable(); }); });
    for (QAction *action : {m_save, m_print}) {
        action->setShortcutContext(Qt::WindowShortcut);
        m_window->addAction(action);
    }

    m_menu = new QMenu(m_pane);
    m_menu->setObjectName(QStringLiteral("puTable"));
    m_menu->setToolTipsVisible(true);
    m_menu->addAction(m_save);
    m_menu->addAction(m_print);

    m_pane->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pane, &QWidget::customContextMenuRequested, this, &ExportActions::paneMenuRequested);
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto *shortcut = new QShortcut(key, m_pane);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &ExportActions::popUpAtFocus);
    }
    m_pane->installEventFilter(this);
    retranslate();
}

void ExportActions::retranslate()
{
    m_save->setText(tr("&Save table as picture…"));
    m_save->setToolTip(tr("Save the table as it is shown, with its legend, as a PNG or SVG picture or a PDF document"));
    m_print->setText(tr("&Print table…"));
    m_print->setToolTip(tr("Print the table as it is shown, with its legend"));
    m_menu->setTitle(tr("Table"));
    m_menu->setAccessibleName(tr("Table"));
}

QStringList ExportActions::nameFilters() const
{
    return {tr("PNG picture (*.png)"), tr("SVG drawing (*.svg)"), tr("PDF document (*.pdf)")};
}

void ExportActions::saveTable()
{
    const QStringList filters = nameFilters();
    QString proposed = m_lastPath;
    if (proposed.isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
        proposed = QDir(folder).filePath(QStringLiteral("periodic-table.png"));
    }
    QString filter = filters.at(filterIndexOf(TableExport::formatOfPath(proposed).value_or(Format::Png)));
    const QString chosen = m_chooseFile(m_window, proposed, filters, filter);
    if (chosen.isEmpty())
        return;
    const int filterIndex = int(filters.indexOf(filter));
    const Format filterFormat = filterIndex >= 0 ? FilterFormats[filterIndex] : Format::Png;
    const QString path = TableExport::withSuffix(chosen, filterFormat);
    m_lastPath = path;
    const QString error = TableExport::save(*m_page, path);
    if (!error.isEmpty())
        errorReporter().showError(error);
}

void ExportActions::printTable()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Periodic table"));
    printer.setCreator(QCoreApplication::applicationName());
    const QRect area = TableExport::pictureArea(*m_page);
    printer.setPageOrientation(area.width() > area.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!m_printDialog(m_window, printer))
        return;
    const QString error = TableExport::print(*m_page, printer);
    if (!error.isEmpty())
        errorReporter().showError(error);
}

void ExportActions::paneMenuRequested(const QPoint &pos)
{
    if (isTilePart(m_pane->childAt(pos)))
        return;
    m_menu->popup(m_pane->mapToGlobal(pos));
}

void ExportActions::popUpAtFocus()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == m_pane || m_pane->isAncestorOf(focus)))
        m_menu->popup(focus->mapToGlobal(focus->rect().center()));
    else
        m_menu->popup(m_pane->mapToGlobal(m_pane->rect().center()));
}

bool ExportActions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pane && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}
