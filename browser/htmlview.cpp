#include "browser/htmlview.h"

#include "app/boundedfile.h"
#include "app/errors.h"
#include "app/utility.h"
#include "browser/pagemarkup.h"
#include "store/codepage.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextCursor>
#include <QUrl>
#include <QUrlQuery>

namespace {

bool hasScheme(const QString &target)
{
    // "electron:26", "http://..." -- but not a single drive letter such as "C:\...".
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}

bool isExternal(const QString &location)
{
    return location.startsWith(QLatin1String("http:"), Qt::CaseInsensitive)
        || location.startsWith(QLatin1String("https:"), Qt::CaseInsensitive)
        || location.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

// "file:///x/y.htm#f" or "/x/y.htm#f" -> native file path and fragment.
void splitLocation(const QString &location, QString &file, QString &fragment)
{
    QString path = location;
    const qsizetype hash = path.indexOf(u'#');
    fragment = hash >= 0 ? path.mid(hash + 1) : QString();
    if (hash >= 0)
        path.truncate(hash);
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    file = QDir::cleanPath(Utility::nativePath(path));
}

QString decodePage(const QByteArray &bytes, const QString &file)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    const QByteArray head = bytes.left(1024).toLower();
    if (head.contains("charset=utf-8"))
        return QString::fromUtf8(bytes);
    const bool czech = head.contains("windows-1250") || file.contains(QLatin1String("/cz/"));
    return CodePage::decode(bytes, czech ? CodePage::Encoding::Windows1250 : CodePage::Encoding::Windows1252);
}

QString errorPage(const QString &explanation)
{
    return QStringLiteral("<html><body><h2>The page cannot be displayed</h2><p>%1</p></body></html>").arg(explanation);
}

QString missingPage(const QString &file)
{
    return errorPage(QStringLiteral("The file <b>%1</b> could not be found.").arg(file.toHtmlEscaped()));
}

// A mail link is handed on without files to attach: a page must not make the mail program send
// the user's files.
QUrl withoutAttachments(const QUrl &url)
{
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0 || !url.hasQuery())
        return url;
    QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    for (const auto &[key, value] : items) {
        if (key.trimmed().startsWith(QLatin1String("attach"), Qt::CaseInsensitive))
            query.removeAllQueryItems(key);
    }
    QUrl result = url;
    result.setQuery(query.isEmpty() ? QString() : query.query(QUrl::FullyEncoded));
    return result;
}

QString withoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

HtmlView::HtmlView(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("wbMain"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // Lines break between words only: a table cell narrower than a word or a number widens
    // its column (the page scrolls sideways if it must) instead of splitting the word.
    setWordWrapMode(QTextOption::WordWrap);
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlView::linkActivated);
}

void HtmlView::setDataFolder(const QString &folder)
{
    if (folder.isEmpty()) {
        m_dataFolder.clear();
        m_canonicalDataFolder.clear();
        return;
    }
    const QFileInfo info(folder);
    m_dataFolder = withoutTrailingSeparator(QDir::cleanPath(info.absoluteFilePath()));
    const QString canonical = info.canonicalFilePath();
    m_canonicalDataFolder = canonical.isEmpty() ? m_dataFolder : withoutTrailingSeparator(canonical);
}

bool HtmlView::mayOpen(const QString &file) const
{
    if (m_dataFolder.isEmpty())
        return true;
    const QFileInfo info(file);
    const auto inside = [](const QString &path, const QString &folder) {
        return path.startsWith(folder + u'/');
    };
    // A file that exists is judged by where it really is (a link inside the folder may lead out).
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return inside(canonical, m_canonicalDataFolder);
    const QString cleaned = QDir::cleanPath(info.absoluteFilePath());
    return inside(cleaned, m_dataFolder) || inside(cleaned, m_canonicalDataFolder);
}

QString HtmlView::resolveLink(const QString &href) const
{
    if (href.isEmpty() || hasScheme(href) || href.startsWith(u'/') || href.startsWith(u'\\'))
        return href;
    QString file;
    QString fragment;
    splitLocation(currentLocation(), file, fragment);
    if (href.startsWith(u'#'))
        return file + href;
    return QDir::cleanPath(QFileInfo(file).absolutePath() + u'/' + Utility::nativePath(href));
}

void HtmlView::Navigate(const QString &location)
{
    go(location, HistoryMove::Push);
}

void HtmlView::GoBack()
{
    if (canGoBack())
        go(m_history.at(m_index - 1), HistoryMove::Back);
}

void HtmlView::GoForward()
{
    if (canGoForward())
        go(m_history.at(m_index + 1), HistoryMove::Forward);
}

bool HtmlView::offer(const QString &location)
{
    bool cancel = false;
    if (m_beforeNavigate)
        m_beforeNavigate(location, cancel);
    return !cancel;
}

void HtmlView::go(const QString &location, HistoryMove move)
{
    if (!offer(location))
        return;
    if (isExternal(location)) {
        QDesktopServices::openUrl(withoutAttachments(QUrl(location)));
        return;
    }
    switch (move) {
    case HistoryMove::Push:
        while (m_history.size() > m_index + 1)
            m_history.removeLast();
        m_history.append(location);
        m_index = m_history.size() - 1;
        break;
    case HistoryMove::Back:
        --m_index;
        break;
    case HistoryMove::Forward:
        ++m_index;
        break;
    }
    display(location);
    reportCommandStates();
}

void HtmlView::display(const QString &location)
{
    QString file;
    QString fragment;
    splitLocation(location, file, fragment);
    const bool samePage = file == m_currentFile && !fragment.isEmpty();
    if (!samePage) {
        m_currentFile = file;
        document()->setBaseUrl(QUrl());
        QByteArray bytes;
        BoundedFile::Status status = BoundedFile::Status::Ok;
        QString message;
        if (!mayOpen(file)) {
            setHtml(errorPage(
                QStringLiteral("The file <b>%1</b> is not one of the program's pages.").arg(file.toHtmlEscaped())));
        } else if (!BoundedFile::read(file, ReadLimit::Page, bytes, &status, &message)) {
            setHtml(status == BoundedFile::Status::NotFound ? missingPage(file) : errorPage(message.toHtmlEscaped()));
        } else {
            const PageMarkup::Result page = PageMarkup::tame(decodePage(bytes, file));
            bytes.clear();
            if (!page.accepted) {
                setHtml(errorPage(QStringLiteral("The page <b>%1</b> nests its tables more than %2 levels deep.")
                                      .arg(file.toHtmlEscaped())
                                      .arg(PageMarkup::MaximumTableDepth)));
            } else {
                document()->setBaseUrl(QUrl::fromLocalFile(file));
                setHtml(page.html);
            }
        }
    }
    if (!fragment.isEmpty())
        scrollToAnchor(fragment);
}

void HtmlView::reportCommandStates()
{
    const bool back = canGoBack();
    const bool forward = canGoForward();
    if (back != m_lastBack) {
        m_lastBack = back;
        Q_EMIT commandStateChange(2, back);
    }
    if (forward != m_lastForward) {
        m_lastForward = forward;
        Q_EMIT commandStateChange(1, forward);
    }
}

QVariant HtmlView::loadResource(int type, const QUrl &name)
{
    // Pictures and style sheets of local pages only; nothing remote is ever fetched.
    if (type == QTextDocument::HtmlResource)
        return {};
    QString target = name.isLocalFile() ? name.toLocalFile() : name.toString();
    if (hasScheme(target) && !target.startsWith(QLatin1String("file:")))
        return {};
    if (!target.startsWith(u'/'))
        target = QFileInfo(m_currentFile).absolutePath() + u'/' + target;
    // Only a regular file of a picture's size from the data folder: a device or a pipe named by a
    // page would be read for ever. An empty answer (not a null one, which would make the document
    // read the file itself) shows a missing picture instead.
    const QString path = QDir::cleanPath(target);
    QByteArray content;
    if (!mayOpen(path) || !BoundedFile::read(path, ReadLimit::Picture, content))
        return QVariant(QByteArray());
    return content;
}

void HtmlView::mouseReleaseEvent(QMouseEvent *event)
{
    // The anchor's own text, before the text browser turns it into a URL.
    m_pendingHref = anchorAt(event->position().toPoint());
    QTextBrowser::mouseReleaseEvent(event);
    m_pendingHref.clear();
}

void HtmlView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        m_pendingHref = textCursor().charFormat().anchorHref();
    QTextBrowser::keyPressEvent(event);
    m_pendingHref.clear();
}

void HtmlView::linkActivated(const QUrl &url)
{
    const QString href = m_pendingHref.isEmpty() ? url.toString() : m_pendingHref;
    // Called from the text browser's event handling: nothing may leave it.
    guarded([&] { Navigate(resolveLink(href)); });
}
