#include "ui/widgets/savedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>

namespace {

// Whether path names something that exists and is neither a regular file nor a folder.
bool isSpecialFile(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

class Dialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        // The names as typed and as the suffix completes them: "/dev/full" must not become a new
        // file "/dev/full.png" beside the device.
        const QString suffix = defaultSuffix();
        setDefaultSuffix(QString());
        QStringList names = selectedFiles();
        setDefaultSuffix(suffix);
        names += selectedFiles();
        const auto special = std::find_if(names.cbegin(), names.cend(), isSpecialFile);
        if (special != names.cend()) {
            QMessageBox::warning(this, windowTitle(),
                                 QCoreApplication::translate("SaveDialog",
                                                             "“%1” is a device or a pipe, not a file. Choose a file "
                                                             "or a new name.")
                                     .arg(QDir::toNativeSeparators(*special)));
            return;
        }
        QFileDialog::accept();
    }
};

// Points Qt's own settings (where the file dialog keeps its history) at a folder that is removed
// afterwards, for as long as it lives.
class DialogSettingsAside
{
public:
    DialogSettingsAside() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path()); }
    ~DialogSettingsAside()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    DialogSettingsAside(const DialogSettingsAside &) = delete;
    DialogSettingsAside &operator=(const DialogSettingsAside &) = delete;

private:
    QTemporaryDir m_folder;
};

} // namespace

namespace SaveDialog {

QString chooseFile(QWidget *parent, const QString &title, const QString &proposed, const QStringList &filters,
                   const QStringList &suffixes, QString &selectedFilter)
{
    const DialogSettingsAside aside;
    Dialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(selectedFilter);
    dialog.selectFile(proposed);
    const auto followFilter = [&dialog, &filters, &suffixes](const QString &filter) {
        const int index = std::max(0, int(filters.indexOf(filter)));
        dialog.setDefaultSuffix(suffixes.value(index));
    };
    followFilter(selectedFilter);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

} // namespace SaveDialog
