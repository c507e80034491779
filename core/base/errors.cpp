/*
 * Carries error messages from where they are raised to whoever shows them. guarded() catches what
 * its body throws and passes the text to the reporter that currentReporter points to, which is the
 * logging one until setErrorReporter() replaces it.
 */
#include "core/base/errors.h"

#include <QCoreApplication>
#include <QDebug>

// The UTF-8 copy is kept as a member because what() returns a pointer into it; it is made from
// m_message, since message has been moved from.
AppError::AppError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8())
{
}

namespace {

class LoggingReporter : public ErrorReporter
{
public:
    void showError(const QString &message) override { qWarning().noquote() << "Error:" << message; }
    void showWarning(const QString &message) override { qWarning().noquote() << "Warning:" << message; }
};

LoggingReporter loggingReporter;
ErrorReporter *currentReporter = &loggingReporter;

} // namespace

ErrorReporter &errorReporter()
{
    return *currentReporter;
}

void setErrorReporter(ErrorReporter *reporter)
{
    currentReporter = reporter ? reporter : &loggingReporter;
}

QString ErrorTexts::notValidInteger(const QString &text)
{
    return QCoreApplication::translate("ErrorTexts", "'%1' is not a valid integer value").arg(text);
}

QString ErrorTexts::notValidFloat(const QString &text)
{
    return QCoreApplication::translate("ErrorTexts", "'%1' is not a valid floating point value").arg(text);
}

bool guarded(const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const AppError &error) {
        // AppError must be caught before its base class, to show the QString itself rather than
        // what() decoded in the local encoding.
        errorReporter().showError(error.message());
    } catch (const std::exception &error) {
        errorReporter().showError(QString::fromLocal8Bit(error.what()));
    }
    return false;
}
