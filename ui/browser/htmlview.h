#pragma once

#include "core/browser/pagepictures.h"

#include <QHash>
#include <QStringList>
#include <QTextBrowser>

class QLabel;
class QLineEdit;
class QToolButton;

// The embedded HTML view. Every navigation -- from code, a clicked link, back or forward -- is first
// offered to beforeNavigate with the target as text, which may cancel it. Local pages only: links to
// http:, https: and mailto: are handed to the desktop and never load here; nothing remote is fetched.
// Once a data folder is set, pages and pictures come from inside it only.
class HtmlView : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HtmlView(QWidget *parent = nullptr);

    // Shows the page at location, a plain file path (backslashes allowed, "#fragment" allowed).
    void Navigate(const QString &location);
    void GoBack();
    void GoForward();
    // QTextBrowser's own history is never filled: its moves are this view's.
    void backward() override { GoBack(); }
    void forward() override { GoForward(); }

    bool canGoBack() const { return m_index > 0; }
    bool canGoForward() const { return m_index + 1 < m_history.size(); }
    // The location of the page shown, as it was navigated to; empty before the first page.
    QString currentLocation() const { return m_index >= 0 ? m_history.at(m_index) : QString(); }
    // The native file path of the page shown.
    QString currentFile() const { return m_currentFile; }

    // The before-navigate handler: gets the target text and may set cancel. One handler at a time.
    using BeforeNavigate = std::function<void(const QString &url, bool &cancel)>;
    void setBeforeNavigate(BeforeNavigate handler) { m_beforeNavigate = std::move(handler); }

    // The folder whose pages and pictures the view shows; a local file elsewhere is refused with
    // the view's error page (a picture: left out). Empty (the default): any local file.
    void setDataFolder(const QString &folder);

    // The location a link's href leads to from the page shown: a target with a scheme or an
    // absolute path stands as it is, a relative one is resolved against the page's folder.
    QString resolveLink(const QString &href) const;

    // The find bar under the page (Ctrl+F): its text selected and focused.
    void showFindBar();
    void hideFindBar();
    // Selects the next (or previous) place of the find bar's text from the cursor, round the end
    // of the page; false when the page does not hold it.
    bool findAgain(bool backward = false);
    // The next page Navigate shows gets these words highlighted, whole words, case ignored; a word
    // ending in "*" stands for every word that begins so. Any later page is shown plain.
    void highlightOnNextPage(const QStringList &words);
    // The page text's zoom in percent (100: the pages' own sizes). The pages' sizes follow the
    // desktop font as well: at a larger desktop font they are drawn larger.
    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    // The longest line the view draws, in pixels, at the zoom and desktop font in force.
    int readingWidth() const;

    // The places highlighted on the page shown.
    qsizetype highlightCount() const { return m_highlights.size(); }

Q_SIGNALS:
    // Going back became available or unavailable. Going forward is announced by the inherited
    // forwardAvailable(bool), which QTextBrowser itself never sends here (its history stays empty).
    void backAvailable(bool available);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class HistoryMove { Push, Back, Forward };
    bool offer(const QString &location);
    void go(const QString &location, HistoryMove move);
    void display(const QString &location);
    void reportHistoryStates();
    void linkActivated(const QUrl &url);
    bool mayOpen(const QString &file) const;
    void buildFindBar();
    void retranslateFindBar();
    void placeFindBar();
    void updateFindCount();
    void highlightWords(const QStringList &words);
    // Brings the font sizes of the page shown to the desktop font and the zoom in force.
    void scalePageText();

    BeforeNavigate m_beforeNavigate;
    QStringList m_history;
    qsizetype m_index = -1;
    QString m_currentFile;
    QString m_dataFolder;          // cleaned absolute path, no trailing separator
    QString m_canonicalDataFolder; // the same with links resolved
    QString m_pendingHref;
    bool m_lastBack = false;
    bool m_lastForward = false;

    QWidget *m_findBar = nullptr;
    QLabel *m_findLabel = nullptr;
    QLineEdit *m_findText = nullptr;
    QToolButton *m_findPrevious = nullptr;
    QToolButton *m_findNext = nullptr;
    QToolButton *m_findClose = nullptr;
    QLabel *m_findCount = nullptr;
    QStringList m_pendingHighlight;
    QList<QTextEdit::ExtraSelection> m_highlights;
    // The pages are written light: dark text, blue links on white. The view draws them so in a
    // dark palette too (list bullets and text without a colour of their own take the view's).
    void usePagePalette();
    // Lines no longer than readers follow easily, however wide the view.
    void limitLineLength();

    bool m_settingPalette = false;
    // The pictures of the page shown: the sizes its tags show them at, by file, and what their
    // decoding has taken.
    QHash<QString, QSize> m_pictureSizes;
    PagePictures m_pictures;
    int m_zoom = 100;
    // The factor the sizes of the page shown are drawn at now (1: as the page gives them).
    double m_pageTextScale = 1;
};
