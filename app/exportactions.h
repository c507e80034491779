#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QPoint;
class QPrinter;
class QWidget;

// Saving the table as a picture and printing it: two actions with the shortcuts Ctrl+S and
// Ctrl+P on the window, offered again by the pop-up menu of the table pane (right click on its
// background, the Menu key or Shift+F10 there). What is saved or printed is the page as it is
// shown (TableExport).
class ExportActions : public QObject
{
    Q_OBJECT
public:
    // window carries the shortcuts and parents the dialogs; pane offers the pop-up menu; page is
    // what the picture shows.
    ExportActions(QWidget *window, QWidget *pane, QWidget *page);

    QAction *saveAction() const { return m_save; }
    QAction *printAction() const { return m_print; }
    QMenu *menu() const { return m_menu; }

    // Asks for a file name and writes the picture there; a failure is shown with the file and
    // the reason.
    void saveTable();
    // Opens the print dialog and prints the picture on one page.
    void printTable();

    // Asks for the file to save as, like QFileDialog::getSaveFileName: proposed path, the name
    // filters, the filter chosen (in and out); an empty answer cancels.
    using FileChooser = std::function<QString(QWidget *parent, const QString &proposed, const QStringList &filters,
                                              QString &selectedFilter)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    // Lets the user set up printer; false cancels.
    using PrintDialog = std::function<bool(QWidget *parent, QPrinter &printer)>;
    void setPrintDialog(PrintDialog dialog) { m_printDialog = std::move(dialog); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    QStringList nameFilters() const;
    // Pops the menu up at pos of the pane, unless a tile or its labels is there: those keep
    // their own right click.
    void paneMenuRequested(const QPoint &pos);
    void popUpAtFocus();

    QWidget *m_window;
    QWidget *m_pane;
    QWidget *m_page;
    QAction *m_save = nullptr;
    QAction *m_print = nullptr;
    QMenu *m_menu = nullptr;
    // Where the last picture went, proposed again next time.
    QString m_lastPath;
    FileChooser m_chooseFile;
    PrintDialog m_printDialog;
};
