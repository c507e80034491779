#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <functional>

// The error every loader, conversion and command raises. Handlers never let it reach Qt's event
// loop: each entry point runs its body through guarded(), which shows the message through the
// current ErrorReporter and ends the handler. Work done before the error stays done.
class AppError : public std::exception
{
public:
    explicit AppError(QString message);
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The standard error box, the warning box and the information box in one seam, so that tests can
// record what a user would have been shown.
class ErrorReporter
{
public:
    virtual ~ErrorReporter() = default;
    virtual void showError(const QString &message) = 0;
    virtual void showWarning(const QString &message) = 0;
};

// The reporter in force. Until a UI installs its own, messages go to the Qt log.
ErrorReporter &errorReporter();
// Installs reporter (not owned); nullptr restores the logging reporter.
void setErrorReporter(ErrorReporter *reporter);

namespace ErrorTexts {
QString notValidInteger(const QString &text);
QString notValidFloat(const QString &text);
inline QString fileNotFound()
{
    return QCoreApplication::translate("ErrorTexts", "File not found");
}
inline QString accessDenied()
{
    return QCoreApplication::translate("ErrorTexts", "Access denied");
}
} // namespace ErrorTexts

// Runs body; an AppError (or any other exception) is shown through the reporter and ends it.
// Returns true when body ran to its end.
bool guarded(const std::function<void()> &body);
