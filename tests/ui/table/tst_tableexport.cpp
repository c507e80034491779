/*
 * Exports the periodic table as PNG, SVG, PDF and printed page, and checks the results against the
 * tiles on screen. Each test gets its own main window, data folder and output folder, and any
 * error still recorded at the end fails it. Some tests call the export functions directly, where
 * an empty string means success and other text is the error. Others go through the window's
 * actions, with the dialogs replaced by functions or the real file dialog answered from timers.
 * The rest cover the context menu and the change of language.
 */
#include "app/exportactions.h"
#include "app/mainwindow.h"
#include "support/testsupport.h"
#include "ui/browser/htmlview.h"
#include "ui/table/elementtile.h"
#include "ui/table/tableexport.h"
#include "ui/table/tablepane.h"
#include "ui/widgets/controlbyname.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <sys/stat.h>

#include <memory>

using TableExport::Format;

// Lets the format be a column type, for addColumn() and QFETCH.
Q_DECLARE_METATYPE(TableExport::Format)

class TestTableExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void picturesShowTheViewOnScreen_data();
    void picturesShowTheViewOnScreen();
    void enlargedWindowAddsNoEmptySpace();
    void picturesPrintTheShownValuesAtAnySize();
    void failedSaveSaysWhereAndWhy_data();
    void failedSaveSaysWhereAndWhy();
    void printsOnePage();
    void saveDialogDecidesTheFormat_data();
    void saveDialogDecidesTheFormat();
    void fileDialogAddsTheSuffixOfTheChosenType();
    void fileDialogRefusesADeviceOrPipe();
    void printDialogDecidesWhetherToPrint_data();
    void printDialogDecidesWhetherToPrint();
    void menuOnTheTableBackground_data();
    void menuOnTheTableBackground();
    void actionsFollowTheLanguage();

private:
    QWidget *page() const { return controlByName<QWidget>(*m_window, "tsMain"); }
    ExportActions *actions() const { return m_window->findChild<ExportActions *>(QStringLiteral("tableExport")); }
    QMenu *menu() const { return m_window->findChild<QMenu *>(QStringLiteral("puTable")); }
    // Brings the table into view: "default", a display mode number, or "temperature".
    void showView(const QString &view);
    // Names are relative to the test's own temporary folder; "missing/table.png" therefore points
    // into a subfolder of it.
    QString outputPath(const QString &name) const { return m_output->filePath(name); }
    // Keeps a copy of a written file in PT_EXPORT_PICTURES, when set, for a person to look at.
    void keep(const QString &path, const QString &name) const;

    std::unique_ptr<RecordingReporter> m_reporter;
    std::unique_ptr<FixtureFolder> m_fixture;
    std::unique_ptr<MainWindow> m_window;
    // Not released in cleanup(): the next init() replaces it, and the old folder is deleted with
    // its contents at that moment.
    std::unique_ptr<QTemporaryDir> m_output;
};

namespace {

// A file that cannot be opened reads as empty, which fails the callers' checks for a leading
// signature.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Tiles are found by object name, "s" and the atomic number: s26 is iron. The result is null when
// there is no such tile.
ElementTile *tile(QWidget *page, int z)
{
    return page->findChild<ElementTile *>(QStringLiteral("s%1").arg(z));
}

// Checks the header, the end mark and the number of pages. A failed check returns only from this
// function, but it is still recorded against the running test.
void verifyPdf(const QByteArray &bytes)
{
    QVERIFY2(bytes.startsWith("%PDF-"), bytes.left(16).constData());
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    // The character after "/Page" matters: without it the "/Type /Pages" entry of the page tree
    // would be counted as a page too.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

} // namespace

void TestTableExport::initTestCase()
{
    // Has to come before the first window. fileDialogRefusesADeviceOrPipe() later looks in the
    // configuration folder for anything left behind.
    isolateUserConfig();
}

void TestTableExport::init()
{
    // Made first, so that it is there when the window is built.
    m_reporter = std::make_unique<RecordingReporter>();
    m_fixture = std::make_unique<FixtureFolder>();
    // The element data and the language files; no pages.
    m_fixture->copyShippedData(QStringLiteral("system"));
    m_fixture->copyShippedData(QStringLiteral("language"));
    m_fixture->write("data\\idx_main_mini.htm", "<html><body><p>Welcome</p></body></html>");
    m_output = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<MainWindow>(m_fixture->programFolder());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    // The tests press shortcuts and menu keys, which need an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The tests use both pointers without asking again. When init() fails, Qt Test does not run
    // the test function.
    QVERIFY(actions() && menu());
}

void TestTableExport::cleanup()
{
    // A menu can still be open here, for example after menuOnTheTableBackground() stopped at a
    // failed check; it is closed before the window that owns it goes.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // The window goes before the folder and the reporter it works with, and before the check, so
    // errors from closing it count too. A test that expects an error has to clear the reporter
    // itself.
    m_window.reset();
    QVERIFY2(m_reporter->errors.isEmpty(), qPrintable(m_reporter->errors.join(u'\n')));
    m_fixture.reset();
    m_reporter.reset();
}

// "other tab" is accepted as well, and "default" changes nothing. Any other text is read as a
// number, so "4" sets mode 4, while a misspelt word would silently become mode 0.
void TestTableExport::showView(const QString &view)
{
    if (view == QLatin1String("temperature"))
        m_window->setTemperature(1800);
    else if (view == QLatin1String("other tab"))
        m_window->showPage(1);
    else if (view != QLatin1String("default"))
        m_window->setDisplayMode(view.toInt());
}

void TestTableExport::keep(const QString &path, const QString &name) const
{
    const QString folder = qEnvironmentVariable("PT_EXPORT_PICTURES");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // QFile::copy() does not overwrite, so the copy from an earlier run has to be removed first.
    QFile::remove(QDir(folder).filePath(name));
    QFile::copy(path, QDir(folder).filePath(name));
}

void TestTableExport::picturesShowTheViewOnScreen_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<Format>("format");
    QTest::newRow("default PNG") << "default" << Format::Png;
    QTest::newRow("melting point PNG") << "0" << Format::Png;
    QTest::newRow("electronegativity PNG") << "6" << Format::Png;
    QTest::newRow("temperature PNG") << "temperature" << Format::Png;
    QTest::newRow("default SVG") << "default" << Format::Svg;
    QTest::newRow("density SVG") << "4" << Format::Svg;
    QTest::newRow("temperature SVG") << "temperature" << Format::Svg;
    // The table is not the page on screen in this row, and the picture must still show it.
    QTest::newRow("default PNG, another tab open") << "other tab" << Format::Png;
    QTest::newRow("default PDF") << "default" << Format::Pdf;
    QTest::newRow("melting point PDF") << "0" << Format::Pdf;
    QTest::newRow("temperature PDF") << "temperature" << Format::Pdf;
}

void TestTableExport::picturesShowTheViewOnScreen()
{
    QFETCH(QString, view);
    QFETCH(Format, format);
    showView(view);
    const QString name = QStringLiteral("table-%1.%2").arg(view, TableExport::suffixOf(format));
    const QString path = outputPath(name);
    // The comparison with an empty string prints the error text when the save fails.
    QCOMPARE(TableExport::save(*page(), path, format), QString());
    keep(path, name);
    const QByteArray bytes = readAll(path);
    // Iron and oxygen stand in different colours in every view.
    const QList<int> elements{26, 8, 80};
    // The area is measured in the page's own coordinates, in screen pixels.
    const QRect area = TableExport::pictureArea(*page());
    switch (format) {
    case Format::Png: {
        const QImage image = QImage::fromData(bytes, "PNG");
        // A PNG has two pixels for each screen pixel in both directions: an area of 400 by 300
        // gives an image of 800 by 600.
        QCOMPARE(image.size(), area.size() * 2);
        for (const int z : elements) {
            ElementTile *shape = tile(page(), z);
            // A point near the lower left corner of the tile, where its plain background shows. It
            // is doubled like the picture: a tile at (100, 50) that is 30 high gives (102, 77) on
            // the page and (204, 154) in the image. This works because the picture starts at the
            // page's origin.
            const QPoint inside = shape->mapTo(page(), QPoint(2, shape->height() - 3)) * 2;
            QCOMPARE(image.pixelColor(inside).name(), shape->brushColor().name());
        }
        break;
    }
    case Format::Svg: {
        QXmlStreamReader xml(bytes);
        QString rootSize;
        // Reads on to the end after the root element is found, because only then does hasError()
        // speak for the whole drawing.
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("svg"))
                rootSize = xml.attributes().value(QLatin1String("viewBox")).toString();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // The drawing keeps the size in screen pixels, without the doubling of the PNG.
        QCOMPARE(rootSize, QStringLiteral("0 0 %1 %2").arg(area.width()).arg(area.height()));
        for (const int z : elements) {
            // Looks for the colour as an attribute in the raw text, such as fill="#ff8080". This
            // shows that the colour is used, not where.
            const QByteArray fill = "fill=\"" + tile(page(), z)->brushColor().name().toLatin1() + '"';
            QVERIFY2(bytes.contains(fill), fill.constData());
        }
        break;
    }
    case Format::Pdf:
        verifyPdf(bytes);
        break;
    }
}

void TestTableExport::enlargedWindowAddsNoEmptySpace()
{
    // Measured before the resize, as the base for the scale.
    const QRect atDesignSize = TableExport::pictureArea(*page());
    QWidget *lowest = page()->findChild<QWidget *>(QStringLiteral("sbDisplayAll"));
    // The control may sit inside another widget, so its corner is mapped to the page before the
    // rectangles are compared.
    QVERIFY(atDesignSize.contains(QRect(lowest->mapTo(page(), QPoint()), lowest->size())));
    // The picture ends above the bottom of the page, leaving out the empty strip under the
    // controls.
    QVERIFY(atDesignSize.bottom() < page()->height());
    m_window->resize(1300, 1000);
    // A larger window draws the pane larger: the picture grows with it, keeping its proportions,
    // and still ends under the lowest control.
    const QRect enlarged = TableExport::pictureArea(*page());
    const double scale = double(enlarged.width()) / atDesignSize.width();
    QVERIFY(scale >= 1.0);
    // Rounding may cost two design pixels at the current scale. Widths of 400 and 600 give a scale
    // of 1.5, so a height of 300 has to become 450, give or take 3.
    QVERIFY(qAbs(enlarged.height() - atDesignSize.height() * scale) <= 2 * scale);
    QVERIFY(enlarged.bottom() < page()->height());
    const QString path = outputPath(QStringLiteral("large.png"));
    QCOMPARE(TableExport::save(*page(), path), QString());
    QCOMPARE(QImage(path).size(), enlarged.size() * 2);
}

void TestTableExport::picturesPrintTheShownValuesAtAnySize()
{
    showView(QStringLiteral("0"));
    auto *pane = m_window->findChild<TablePane *>();
    const QString path = outputPath(QStringLiteral("values.svg"));
    // Iron's melting point, as its tile prints it.
    const QByteArray value = ">1811<";
    // The first save, with the values still off, shows that the number comes from the setting and
    // not from elsewhere in the drawing.
    QCOMPARE(TableExport::save(*page(), path, Format::Svg), QString());
    QVERIFY(!readAll(path).contains(value));
    // At the design size the screen's tiles have no room for the values; the picture has them.
    pane->setValuesShown(true);
    QVERIFY(!tile(page(), 26)->printsValue());
    QCOMPARE(TableExport::save(*page(), path, Format::Svg), QString());
    keep(path, QStringLiteral("table-values.svg"));
    QVERIFY(readAll(path).contains(value));
    // The picture printed the value, but the tile on screen must be left as it was before the
    // save.
    QVERIFY(!tile(page(), 26)->printsValue());
}

void TestTableExport::failedSaveSaysWhereAndWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown suffix") << "table.jpg"
                                    << ".png, .svg or .pdf";
    QTest::newRow("no suffix") << "table"
                               << ".png, .svg or .pdf";
    QTest::newRow("missing folder") << "missing/table.png"
                                    << "";
    // A file where a folder should be stops root as well as anyone.
    QTest::newRow("file as folder") << "plain.txt/table.svg"
                                    << "";
    QTest::newRow("folder as file") << "folder.pdf"
                                    << "";
    QTest::newRow("pipe") << "pipe.png"
                          << "not a file";
}

void TestTableExport::failedSaveSaysWhereAndWhy()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // The obstacles are set up for each row, whichever of them the row's name runs into: a plain
    // file used as a folder, a folder named like a PDF and a pipe named like a PNG.
    QFile plain(outputPath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(m_output->path()).mkdir(QStringLiteral("folder.pdf")));
    // Opening a pipe only for writing waits until something reads from it, so a save that tried
    // this could hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(outputPath(QStringLiteral("pipe.png"))).constData(), 0600), 0);
    const QString path = outputPath(name);
    const QString error = TableExport::save(*page(), path);
    QVERIFY(error.contains(QDir::toNativeSeparators(path)));
    // The reason follows the file name.
    const QString after = error.mid(error.indexOf(QDir::toNativeSeparators(path)) + path.size());
    // More than four characters, so that punctuation after the name does not pass for a reason.
    QVERIFY2(after.size() > 4, qPrintable(error));
    QVERIFY2(after.contains(reason), qPrintable(error));
    // No regular file may appear under the refused name; a folder or pipe already there does not
    // count as one.
    QVERIFY(!QFileInfo(path).isFile());
    // The pipe must still be a pipe, not replaced by a picture of the same name.
    struct stat pipe = {};
    QCOMPARE(::stat(QFile::encodeName(outputPath(QStringLiteral("pipe.png"))).constData(), &pipe), 0);
    QVERIFY(S_ISFIFO(pipe.st_mode));
}

void TestTableExport::printsOnePage()
{
    showView(QStringLiteral("1"));
    QPrinter printer(QPrinter::HighResolution);
    // Printing to a PDF file needs no printer on the machine that runs the test.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = outputPath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(path);
    QCOMPARE(TableExport::print(*page(), printer), QString());
    keep(path, QStringLiteral("printed-boiling-point.pdf"));
    verifyPdf(readAll(path));
}

void TestTableExport::saveDialogDecidesTheFormat_data()
{
    // "typed" is what the chooser returns, "filter" the position of the chosen file type,
    // "written" the one file expected in the folder and "start" its first bytes.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("suffix of the filter added") << "plain" << 1 << "plain.svg" << QByteArray("<?xml");
    // The suffix counts in capitals too, and outweighs the chosen PNG type.
    QTest::newRow("typed suffix wins") << "doc.PDF" << 0 << "doc.PDF" << QByteArray("%PDF");
    QTest::newRow("PNG") << "shot.png" << 0 << "shot.png" << QByteArray("\x89PNG");
    // The dot already typed is used: the name becomes shot.png, not shot..png.
    QTest::newRow("name ending in a dot") << "shot." << 0 << "shot.png" << QByteArray("\x89PNG");
    QTest::newRow("cancelled") << "" << 0 << "" << QByteArray();
    QTest::newRow("unknown suffix") << "shot.jpg" << 0 << "" << QByteArray();
}

void TestTableExport::saveDialogDecidesTheFormat()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    int asked = 0;
    QString proposedAt;
    // The function refers to local variables of this test, so it may be called only while the test
    // runs; the next test gets a new window with new actions.
    actions()->setFileChooser(
        [&](QWidget *parent, const QString &proposed, const QStringList &filters, QString &selectedFilter) {
            ++asked;
            proposedAt = proposed;
            // A failing QCOMPARE leaves its function with a plain return, which a function
            // returning a QString does not allow. The inner function returns nothing and takes
            // that return; the failure is recorded all the same.
            [&] {
                QCOMPARE(parent, m_window.get());
            }();
            [&] {
                QCOMPARE(filters.size(), 3);
            }();
            // The choice of type goes back through this reference, as the file dialog would do it.
            selectedFilter = filters.at(filter);
            return typed.isEmpty() ? QString() : outputPath(typed);
        });
    // Sent to the text view and not to the table, so the shortcut has to work from there as well.
    QTest::keyClick(controlByName<HtmlView>(*m_window, "wbMain"), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(asked, 1);
    QVERIFY(proposedAt.endsWith(QStringLiteral(".png")));
    // The whole folder is listed, so a second file left beside the expected one fails the test.
    QCOMPARE(QDir(m_output->path()).entryList(QDir::Files), written.isEmpty() ? QStringList() : QStringList{written});
    // A name the program cannot write is said so, with the name; nothing else is.
    const bool refused = !typed.isEmpty() && written.isEmpty();
    QCOMPARE(m_reporter->errors.size(), refused ? 1 : 0);
    if (refused) {
        QVERIFY(m_reporter->errors.constFirst().contains(QDir::toNativeSeparators(outputPath(typed))));
        m_reporter->clear();
    }
    if (!written.isEmpty()) {
        QVERIFY(readAll(outputPath(written)).startsWith(start));
        // The next save proposes the same file again.
        actions()->saveTable();
        QCOMPARE(proposedAt, outputPath(written));
    }
}

void TestTableExport::fileDialogAddsTheSuffixOfTheChosenType()
{
    // The dialog the user sees: choosing "SVG" and typing a bare name saves an SVG drawing.
    bool answered = false;
    // saveTable() does not return while the dialog is open, so the answer is scheduled beforehand
    // and runs inside the dialog's own event loop.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // These are object names inside Qt's own file dialog, so a dialog drawn by the desktop
        // would not have them.
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!types || !name || types->count() != 3) {
            // Closes a dialog that looks different from what is expected; left open, it would keep
            // saveTable() from ever returning. "answered" stays false and fails the test.
            dialog->reject();
            return;
        }
        answered = true;
        // Moves from the first type to the second, SVG.
        QTest::keyClick(types, Qt::Key_Down);
        if (const QString folder = qEnvironmentVariable("PT_EXPORT_PICTURES"); !folder.isEmpty())
            dialog->grab().save(QDir(folder).filePath(QStringLiteral("save-dialog.png")));
        dialog->setDirectory(m_output->path());
        name->setText(QStringLiteral("plain"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    actions()->saveTable();
    QVERIFY(answered);
    QCOMPARE(QDir(m_output->path()).entryList(QDir::Files), QStringList{QStringLiteral("plain.svg")});
    QVERIFY(readAll(outputPath(QStringLiteral("plain.svg"))).startsWith("<?xml"));
}

void TestTableExport::fileDialogRefusesADeviceOrPipe()
{
    // "pipe" would become the new name "pipe.png" beside the pipe: the name typed is refused, the
    // dialog says so and stays open.
    QCOMPARE(::mkfifo(QFile::encodeName(outputPath(QStringLiteral("pipe"))).constData(), 0600), 0);
    QString warning;
    bool stayedOpen = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name) {
            if (dialog)
                dialog->reject();
            return;
        }
        dialog->setDirectory(m_output->path());
        name->setText(QStringLiteral("pipe"));
        // Return opens a message box that runs its own event loop inside keyClick(), so this
        // second answer has to be scheduled before the key is sent. "dialog" is captured by value
        // because it is local to the outer function, which may have ended by then.
        QTimer::singleShot(0, this, [&, dialog] {
            // If no box appeared, the active window is the file dialog itself, the cast gives null
            // and the warning stays empty.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                warning = box->text();
                box->accept();
            }
            stayedOpen = dialog->isVisible();
            // Ends the dialog, so that saveTable() returns and the checks below can run.
            dialog->reject();
        });
        QTest::keyClick(name, Qt::Key_Return);
    });
    actions()->saveTable();
    QVERIFY2(warning.contains(outputPath(QStringLiteral("pipe"))), qPrintable(warning));
    QVERIFY(stayedOpen);
    // Pipes are listed only with QDir::System; with QDir::Files the folder would look empty.
    QCOMPARE(QDir(m_output->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("pipe")});
    // The dialog kept its history to itself.
    const QDir config(qEnvironmentVariable("XDG_CONFIG_HOME"));
    QVERIFY2(!config.exists(QStringLiteral("QtProject.conf")), qPrintable(config.path()));
}

void TestTableExport::printDialogDecidesWhetherToPrint_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("printed") << true;
    QTest::newRow("cancelled") << false;
}

void TestTableExport::printDialogDecidesWhetherToPrint()
{
    QFETCH(bool, accepted);
    const QString path = outputPath(QStringLiteral("printed.pdf"));
    // Takes the place of the print dialog; the return value says whether the user agreed. The
    // output file is set in both rows, so a missing file after "cancelled" shows that nothing was
    // printed.
    actions()->setPrintDialog([&](QWidget *parent, QPrinter &printer) {
        [&] {
            QCOMPARE(parent, m_window.get());
        }();
        // The table stands upright on the page.
        [&] {
            QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
        }();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return accepted;
    });
    // Sent to a tile, so the shortcut has to work while the table has the keyboard.
    QTest::keyClick(tile(page(), 26), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(QFileInfo::exists(path), accepted);
    if (accepted)
        verifyPdf(readAll(path));
}

void TestTableExport::menuOnTheTableBackground_data()
{
    // "background", "symbol" and the two key names are handled by name in the test; other values,
    // such as gbDM, are object names of widgets in the pane.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("opens");
    QTest::newRow("right click on the background") << "background" << true;
    QTest::newRow("right click on the legend bar") << "gbDM" << true;
    QTest::newRow("Menu key") << "menu key" << true;
    QTest::newRow("Shift+F10") << "shift f10" << true;
    QTest::newRow("right click on a tile") << "s26" << false;
    QTest::newRow("right click on a symbol") << "symbol" << false;
}

void TestTableExport::menuOnTheTableBackground()
{
    QFETCH(QString, how);
    QFETCH(bool, opens);
    QWidget *pane = m_window->tablePane();
    QWidget *focusTile = tile(page(), 26);
    focusTile->setFocus();
    if (how == QLatin1String("menu key")) {
        QTest::keyClick(focusTile, Qt::Key_Menu);
    } else if (how == QLatin1String("shift f10")) {
        QTest::keyClick(focusTile, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        // Between the first and second period, above boron: no tile there.
        QWidget *target = how == QLatin1String("background") ? pane
                          : how == QLatin1String("symbol")   ? focusTile
                                                             : pane->findChild<QWidget *>(how);
        // The position is in the target's own coordinates: the middle of the symbol, or the middle
        // of the widget.
        QPoint at = how == QLatin1String("symbol") ? tile(page(), 26)->symbolBox().center() : target->rect().center();
        if (target == pane) {
            const QWidget *boron = tile(page(), 5);
            // Half a tile above boron: for a tile 40 by 50 this is (20, -25) in boron's
            // coordinates, then mapped to the pane.
            at = boron->mapTo(pane, QPoint(boron->width() / 2, -boron->height() / 2));
            // sendEvent() does not look for the widget under the pointer, so the innermost child
            // at that point is found here, as for a real click. From there an ignored event goes
            // on to the parents.
            target = pane->childAt(at);
            QVERIFY(target);
            at = target->mapFrom(pane, at);
        }
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
    }
    // For the rows that open nothing it is enough that this menu is not the active popup.
    QCOMPARE(QApplication::activePopupWidget() == menu(), opens);
    if (!opens)
        return;
    if (const QString folder = qEnvironmentVariable("PT_EXPORT_PICTURES"); !folder.isEmpty())
        menu()->grab().save(QDir(folder).filePath(QStringLiteral("menu.png")));
    const QList<QAction *> items = menu()->actions();
    // The outer parentheses keep the comma in the list from splitting the macro's arguments.
    QCOMPARE(items, (QList<QAction *>{actions()->saveAction(), actions()->printAction()}));
    // A QMenu shows the tool tips of its actions only when told to.
    QVERIFY(menu()->toolTipsVisible());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu());
    QVERIFY(accessible);
    QCOMPARE(accessible->childCount(), 2);
    QCOMPARE(accessible->child(0)->text(QAccessible::Name), QStringLiteral("Save table as picture…"));
    QCOMPARE(accessible->child(1)->text(QAccessible::Name), QStringLiteral("Print table…"));
    for (QAction *item : items) {
        QVERIFY(!item->toolTip().isEmpty() && item->toolTip() != item->text());
        QVERIFY(!item->shortcut().isEmpty());
    }
    // The keyboard goes on in the menu: Down and Enter choose the second entry, printing.
    int printed = 0;
    // The comma expression counts the call and answers false, so nothing is printed.
    actions()->setPrintDialog([&](QWidget *, QPrinter &) { return ++printed, false; });
    // No entry is chosen when the menu opens: the first Down takes saving, the second printing.
    QTest::keyClick(menu(), Qt::Key_Down);
    QTest::keyClick(menu(), Qt::Key_Down);
    QTest::keyClick(menu(), Qt::Key_Return);
    QCOMPARE(printed, 1);
}

void TestTableExport::actionsFollowTheLanguage()
{
    const QString english = actions()->saveAction()->text();
    m_window->chooseLanguage(3);
    // Looks up the translation directly, so the translator has to be in place when
    // chooseLanguage() returns.
    const QString german = QCoreApplication::translate("ExportActions", "&Save table as picture…");
    // translate() gives back the source text when it finds no translation; this catches language
    // files that were not loaded.
    QVERIFY(german != english);
    // The action may change its text only after further events, so the comparison is repeated
    // while events are processed.
    QTRY_COMPARE(actions()->saveAction()->text(), german);
    m_window->chooseLanguage(0);
    QTRY_COMPARE(actions()->saveAction()->text(), english);
}

QTEST_MAIN(TestTableExport)
#include "tst_tableexport.moc"
