#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The one dialog that asks where to save a file, for every file the program saves.
namespace SaveDialog {

// Asks for the file to save as: title, the path proposed, the name filters with the suffix
// (without the dot) each stands for, and the filter chosen (in and out). A name typed without a
// suffix gets the chosen filter's before the dialog asks whether to replace an existing file.
// A name that stands for a device, a pipe or a socket is refused in the dialog, which says so and
// stays open. The dialog's history is not written to the user's configuration folder (Qt keeps
// it in a QtProject.conf of its own). An empty answer cancels.
QString chooseFile(QWidget *parent, const QString &title, const QString &proposed, const QStringList &filters,
                   const QStringList &suffixes, QString &selectedFilter);

} // namespace SaveDialog
