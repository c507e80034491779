#pragma once

#include "ui/extras/httpclient.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Shows the new-version check window modally and returns when the user has closed it.
void ShowVersionCheck(const QString &version, const QString &date, const QString &fileName, QWidget *parent = nullptr);

// The name of the version file on the update server, as last passed to ShowVersionCheck.
QString VersionFileName();

// The new-version check window: once it is shown it asks the update server for the latest release,
// puts it beside the installed one, says whether a new version is available and, if so, fetches
// the history that the History button unfolds below. While it waits for the server it says so and
// shows the wait cursor; closing it ends the wait at once. Without an update server set up it
// says where to set one.
class VersionCheckWindow : public QDialog
{
    Q_OBJECT
public:
    static constexpr int FoldedClientHeight = 224;
    static constexpr int UnfoldedClientHeight = 455;

    explicit VersionCheckWindow(QWidget *parent = nullptr);
    ~VersionCheckWindow() override;

    // The installed release the check compares with.
    void setInstalledRelease(const QString &version, const QString &date);
    // Host (and optional ":port") of the update server; from the settings when the window is made.
    void setUpdateServerHost(const QString &host) { m_updateServerHost = host; }
    QString updateServerHost() const { return m_updateServerHost; }
    // The name of the version file fetched by the check.
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString fileName() const { return m_fileName; }
    // The longest the whole check may take, both requests together.
    void setTimeout(std::chrono::milliseconds timeout) { m_checkLimit = timeout; }
    std::chrono::milliseconds timeout() const { return m_checkLimit; }
    // Whether the check is waiting for the update server.
    bool isChecking() const { return m_checking; }
    // Whether the history below the buttons is unfolded.
    bool isHistoryShown() const { return m_historyShown; }

Q_SIGNALS:
    // The check has ended: answered, failed, not set up, or cancelled by closing the window.
    void checkFinished();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Cancelled
    {
    };

    void buildWindow();
    // Starts the check each time the window is shown; it runs once the window is on screen.
    void startCheck();
    void checkForUpdate();
    void endCheck();
    void historyClicked();
    // Sets the verdict's text, made smaller where the machine's font would not fit it in its box.
    void setVerdict(const QString &text);
    // Shows the verdict text makes, and again in the new language after a language change.
    void showVerdict(std::function<QString()> text);
    // Every text of the window in the interface language.
    void retranslate();
    QUrl requestUrl(const QString &path) const;
    // GETs path from the update server as text within what is left of the check's time; throws
    // AppError on every failure and Cancelled when the window was closed meanwhile.
    QString fetch(const QString &path, const QDeadlineTimer &deadline);

    QString m_updateServerHost;
    QString m_fileName;
    HttpClient m_http;
    std::chrono::milliseconds m_checkLimit = HttpClient::DefaultTimeout;
    bool m_checking = false;
    bool m_historyShown = false;
    // Whether the last check failed: the latest release reads "Error".
    bool m_failed = false;
    std::function<QString()> m_verdictText;
    QLabel *m_installedHead = nullptr;
    QLabel *m_latestHead = nullptr;
    QLabel *m_dateHead = nullptr;
    QLabel *m_versionHead = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_installedDate = nullptr;
    QLabel *m_installedVersion = nullptr;
    QLabel *m_latestDate = nullptr;
    QLabel *m_latestVersion = nullptr;
    QLabel *m_verdict = nullptr;
    QPushButton *m_historyButton = nullptr;
    QPlainTextEdit *m_history = nullptr;
};
