#pragma once

#include "extras/httpclient.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Shows the new-version check window modally and returns when the user has closed it.
void ShowVersionCheck(const QString &version, const QString &date, const QString &fileName, QWidget *parent = nullptr);

// The name of the version file on the update server, as last passed to ShowVersionCheck.
QString VersionFileName();

// The new-version check window: as it is shown it asks the update server for the latest release,
// puts it beside the installed one, says whether a new version is available and, if so, fetches
// the history that the History button unfolds below.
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
    // The longest each request of the check may take.
    void setTimeout(std::chrono::milliseconds timeout) { m_http.setTimeout(timeout); }
    std::chrono::milliseconds timeout() const { return m_http.timeout(); }
    // Whether the history below the buttons is unfolded.
    bool isHistoryShown() const { return m_historyShown; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    // The check; runs each time the window is shown, before it becomes visible.
    void checkForUpdate();
    void historyClicked();
    QUrl requestUrl(const QString &path) const;
    // GETs path from the update server as text; throws AppError on every failure.
    QString fetch(const QString &path);

    QString m_updateServerHost;
    QString m_fileName;
    HttpClient m_http;
    bool m_historyShown = false;
    QLabel *m_installedDate = nullptr;
    QLabel *m_installedVersion = nullptr;
    QLabel *m_latestDate = nullptr;
    QLabel *m_latestVersion = nullptr;
    QLabel *m_verdict = nullptr;
    QPushButton *m_historyButton = nullptr;
    QPlainTextEdit *m_history = nullptr;
};
