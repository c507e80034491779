#include "ui/widgets/messageboxreporter.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showBox(QMessageBox::Icon icon, const QString &title, const QString &message)
{
    QMessageBox box(icon, title, message, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void MessageBoxReporter::showError(const QString &message)
{
    showBox(QMessageBox::Critical, QCoreApplication::translate("MessageBoxReporter", "Error"), message);
}

void MessageBoxReporter::showWarning(const QString &message)
{
    showBox(QMessageBox::Warning, QCoreApplication::translate("MessageBoxReporter", "Warning"), message);
}
