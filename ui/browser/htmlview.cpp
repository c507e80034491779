#include "ui/browser/htmlview.h"

#include "core/base/boundedfile.h"
#include "core/base/errors.h"
#include "core/base/utility.h"
#include "core/browser/pagemarkup.h"
#include "core/language/codepage.h"
#include "ui/browser/pageaccessible.h"
#include "ui/widgets/accessiblename.h"
#include "ui/widgets/interfacescale.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool hasScheme(const QString &target)
{
    // "electron:26", "http://..." -- but not a single drive letter such as "C:\...".
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}

bool isExternal(const QString &location)
{
    return location.startsWith(QLatin1String("http:"), Qt::CaseInsensitive) ||
           location.startsWith(QLatin1String("https:"), Qt::CaseInsensitive) ||
           location.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

// "file:///x/y.htm#f" or "/x/y.htm#f" -> native file path and fragment. A "file:" URL is split as
// a URL. A plain path may hold "#" in a folder's or a file's name ("/home/a#b/data/x.htm"): the
// fragment is only what follows the last "#" when that holds no separator and the whole is not
// the name of a file.
void splitLocation(const QString &location, QString &file, QString &fragment)
{
    fragment.clear();
    if (location.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(location);
        fragment = url.fragment(QUrl::FullyDecoded);
        file = QDir::cleanPath(url.toLocalFile());
        return;
    }
    QString path = location;
    const qsizetype hash = path.lastIndexOf(u'#');
    if (hash >= 0) {
        const QStringView after = QStringView(path).sliced(hash + 1);
        if (!after.contains(u'/') && !after.contains(u'\\') && !QFileInfo::exists(Utility::nativePath(path))) {
            fragment = after.toString();
            path.truncate(hash);
        }
    }
    file = QDir::cleanPath(Utility::nativePath(path));
}

QString decodePage(const QByteArray &bytes, const QString &file)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    const QByteArray head = bytes.left(1024).toLower();
    if (head.contains("charset=utf-8"))
        return QString::fromUtf8(bytes);
    if (head.contains("windows-1250"))
        return CodePage::decode(bytes, CodePage::Encoding::Windows1250);
    // A page without its charset in a language's folder (help/cz/) has that language's code page.
    QStringList folders = file.split(u'/');
    folders.removeLast();
    for (const QString &folder : std::as_const(folders)) {
        if (CodePage::forLanguage(folder) == CodePage::Encoding::Windows1250)
            return CodePage::decode(bytes, CodePage::Encoding::Windows1250);
    }
    return CodePage::decode(bytes, CodePage::Encoding::Windows1252);
}

QString errorPage(const QString &explanation)
{
    return QStringLiteral("<html><body><h2>%1</h2><p>%2</p></body></html>")
        .arg(QCoreApplication::translate("HtmlView", "The page cannot be displayed"), explanation);
}

// The plain note under a page that was shown within the layout's bounds; empty for a whole page.
QString layoutNote(const PageMarkup::Result &page)
{
    QStringList notes;
    if (page.flattened)
        notes.append(QCoreApplication::translate(
            "HtmlView", "Parts of this page are nested too deeply: they are shown without that nesting."));
    if (page.cut)
        notes.append(QCoreApplication::translate(
            "HtmlView", "This page is longer than the view can lay out: the rest of it is not shown."));
    if (notes.isEmpty())
        return QString();
    return QStringLiteral("<hr><p><i>%1</i></p>").arg(notes.join(u' ').toHtmlEscaped());
}

QString missingPage(const QString &file)
{
    return errorPage(
        QCoreApplication::translate("HtmlView", "The file <b>%1</b> could not be found.").arg(file.toHtmlEscaped()));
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
    PageAccessible::installFactory();
    setAccessibleNameTr(this, QT_TRANSLATE_NOOP("AccessibleName", "Page"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // Lines break between words only: a table cell narrower than a word or a number widens
    // its column (the page scrolls sideways if it must) instead of splitting the word.
    setWordWrapMode(QTextOption::WordWrap);
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlView::linkActivated);
    buildFindBar();
    usePagePalette();
    limitLineLength();
}

void HtmlView::usePagePalette()
{
    // The colours the page style gives the body and its links.
    QPalette page = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        page.setColor(group, QPalette::Base, Qt::white);
        page.setColor(group, QPalette::Text, QColor(0x20, 0x20, 0x20));
        page.setColor(group, QPalette::Link, QColor(0x1a, 0x56, 0xb0));
        page.setColor(group, QPalette::LinkVisited, QColor(0x55, 0x1a, 0x8b));
    }
    setPalette(page);
    // The find bar belongs to the window, in its palette.
    m_findBar->setPalette(QApplication::palette(m_findBar));
}

int HtmlView::readingWidth() const
{
    // About ninety characters of the pages' 10-point text, growing with it.
    constexpr double DesignReadingWidth = 720;
    return int(std::lround(DesignReadingWidth * InterfaceScale::desktopFontFactor() * m_zoom / 100.0));
}

void HtmlView::limitLineLength()
{
    const int widest = readingWidth();
    if (viewport()->width() > widest) {
        if (lineWrapMode() != FixedPixelWidth || lineWrapColumnOrWidth() != widest) {
            setLineWrapMode(FixedPixelWidth);
            setLineWrapColumnOrWidth(widest);
        }
    } else if (lineWrapMode() != WidgetWidth) {
        setLineWrapMode(WidgetWidth);
    }
}

void HtmlView::buildFindBar()
{
    m_findBar = new QWidget(this);
    m_findBar->setObjectName(QStringLiteral("findBar"));
    m_findBar->setAutoFillBackground(true);
    m_findBar->setBackgroundRole(QPalette::Window);
    m_findLabel = new QLabel(m_findBar);
    m_findText = new QLineEdit(m_findBar);
    m_findText->setObjectName(QStringLiteral("eFind"));
    m_findText->setMaxLength(200);
    m_findText->installEventFilter(this);
    m_findLabel->setBuddy(m_findText);
    const auto makeButton = [this](const char *name, const QString &text) {
        auto *button = new QToolButton(m_findBar);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(text);
        button->setAutoRaise(true);
        return button;
    };
    m_findPrevious = makeButton("sbFindPrevious", QStringLiteral("\u25B2"));
    m_findNext = makeButton("sbFindNext", QStringLiteral("\u25BC"));
    m_findClose = makeButton("sbFindClose", QStringLiteral("\u2715"));
    m_findCount = new QLabel(m_findBar);
    m_findCount->setObjectName(QStringLiteral("lFindCount"));
    auto *layout = new QHBoxLayout(m_findBar);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    layout->addWidget(m_findLabel);
    layout->addWidget(m_findText, 1);
    layout->addWidget(m_findPrevious);
    layout->addWidget(m_findNext);
    layout->addWidget(m_findCount);
    layout->addWidget(m_findClose);
    connect(m_findText, &QLineEdit::textEdited, this, [this] {
        // Typing looks again from the top of the match found so far.
        QTextCursor cursor = textCursor();
        cursor.setPosition(cursor.selectionStart());
        setTextCursor(cursor);
        findAgain();
    });
    connect(m_findNext, &QToolButton::clicked, this, [this] { findAgain(); });
    connect(m_findPrevious, &QToolButton::clicked, this, [this] { findAgain(true); });
    connect(m_findClose, &QToolButton::clicked, this, &HtmlView::hideFindBar);
    retranslateFindBar();
    m_findBar->hide();
}

void HtmlView::retranslateFindBar()
{
    m_findLabel->setText(tr("Fi&nd:"));
    m_findText->setToolTip(tr("Text to find on the page (Enter: next, Shift+Enter: previous, Esc: close)"));
    m_findText->setAccessibleName(tr("Find on page"));
    m_findPrevious->setToolTip(tr("Previous match (Shift+F3)"));
    m_findPrevious->setAccessibleName(tr("Previous match"));
    m_findNext->setToolTip(tr("Next match (F3)"));
    m_findNext->setAccessibleName(tr("Next match"));
    m_findClose->setToolTip(tr("Close the find bar (Esc)"));
    m_findClose->setAccessibleName(tr("Close find bar"));
    m_findCount->setAccessibleName(tr("Matches"));
    updateFindCount();
}

void HtmlView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_findBar)
        retranslateFindBar();
    QTextBrowser::changeEvent(event);
    // A new desktop font: the page follows it.
    if (event->type() == QEvent::FontChange) {
        scalePageText();
        limitLineLength();
    }
    // A new desktop palette reaches the find bar; the page keeps its own colours.
    if (event->type() == QEvent::PaletteChange && m_findBar && !m_settingPalette) {
        m_settingPalette = true;
        usePagePalette();
        m_settingPalette = false;
    }
}

void HtmlView::placeFindBar()
{
    if (!m_findBar->isVisible()) {
        setViewportMargins(0, 0, 0, 0);
        return;
    }
    const int height = m_findBar->sizeHint().height();
    setViewportMargins(0, 0, 0, height);
    const QRect inside = contentsRect();
    m_findBar->setGeometry(inside.left(), inside.bottom() + 1 - height, inside.width(), height);
}

void HtmlView::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    limitLineLength();
    placeFindBar();
}

void HtmlView::showFindBar()
{
    m_findBar->show();
    placeFindBar();
    m_findText->setFocus(Qt::ShortcutFocusReason);
    m_findText->selectAll();
    updateFindCount();
}

void HtmlView::hideFindBar()
{
    m_findBar->hide();
    placeFindBar();
    setFocus(Qt::OtherFocusReason);
}

bool HtmlView::findAgain(bool backward)
{
    const QString text = m_findText->text();
    bool found = false;
    if (!text.isEmpty()) {
        const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
        found = find(text, flags);
        if (!found) {
            // Round the end of the page.
            QTextCursor cursor = textCursor();
            cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
            setTextCursor(cursor);
            found = find(text, flags);
        }
    }
    updateFindCount();
    return found;
}

void HtmlView::updateFindCount()
{
    const QString text = m_findText->text();
    if (text.isEmpty()) {
        m_findCount->clear();
        return;
    }
    int total = 0;
    int current = 0;
    const QTextCursor selection = textCursor();
    for (QTextCursor cursor = document()->find(text); !cursor.isNull(); cursor = document()->find(text, cursor)) {
        ++total;
        if (selection.hasSelection() && cursor.selectionStart() == selection.selectionStart())
            current = total;
    }
    m_findCount->setText(total == 0     ? tr("No matches")
                         : current == 0 ? tr("%1 found").arg(total)
                                        : tr("%1 of %2").arg(current).arg(total));
}

void HtmlView::highlightOnNextPage(const QStringList &words)
{
    m_pendingHighlight = words;
}

void HtmlView::highlightWords(const QStringList &words)
{
    m_highlights.clear();
    QStringList alternatives;
    for (const QString &word : words) {
        if (word.endsWith(u'*') && word.size() > 1)
            alternatives.append(QRegularExpression::escape(word.chopped(1)) + QStringLiteral("\\w*"));
        else if (!word.isEmpty())
            alternatives.append(QRegularExpression::escape(word));
    }
    alternatives.removeDuplicates();
    // A long query is looked for in groups of words: one pattern of thousands of alternatives is
    // past what the expression engine compiles, and would find nothing.
    constexpr qsizetype GroupSize = 200;
    QList<QTextCursor> found;
    for (qsizetype first = 0; first < alternatives.size(); first += GroupSize) {
        const QRegularExpression pattern(
            QStringLiteral("\\b(?:") + alternatives.mid(first, GroupSize).join(u'|') + QStringLiteral(")\\b"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        for (QTextCursor cursor = document()->find(pattern); !cursor.isNull() && cursor.hasSelection();
             cursor = document()->find(pattern, cursor)) {
            found.append(cursor);
        }
    }
    std::sort(found.begin(), found.end(), [](const QTextCursor &a, const QTextCursor &b) {
        return a.selectionStart() != b.selectionStart() ? a.selectionStart() < b.selectionStart()
                                                        : a.selectionEnd() > b.selectionEnd();
    });
    // A fixed pair of colours that reads in light and dark palettes alike.
    QTextCharFormat marked;
    marked.setBackground(QColor(0xFF, 0xE0, 0x66));
    marked.setForeground(Qt::black);
    int end = -1;
    for (const QTextCursor &cursor : std::as_const(found)) {
        // Where the words of two groups overlap, the first and longest stays.
        if (cursor.selectionStart() < end)
            continue;
        end = cursor.selectionEnd();
        m_highlights.append({cursor, marked});
    }
    setExtraSelections(m_highlights);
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
    reportHistoryStates();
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
        m_pictureSizes.clear();
        m_pictures.startPage();
        QByteArray bytes;
        BoundedFile::Status status = BoundedFile::Status::Ok;
        QString message;
        if (!mayOpen(file)) {
            setHtml(errorPage(
                QCoreApplication::translate("HtmlView", "The file <b>%1</b> is not one of the program's pages.")
                    .arg(file.toHtmlEscaped())));
        } else if (!BoundedFile::read(file, ReadLimit::Page, bytes, &status, &message)) {
            setHtml(status == BoundedFile::Status::NotFound ? missingPage(file) : errorPage(message.toHtmlEscaped()));
        } else {
            const PageMarkup::Result page = PageMarkup::tame(decodePage(bytes, file));
            bytes.clear();
            if (!page.accepted) {
                setHtml(errorPage(QCoreApplication::translate(
                                      "HtmlView", "The page <b>%1</b> nests its tables more than %2 levels deep.")
                                      .arg(file.toHtmlEscaped())
                                      .arg(PageMarkup::MaximumTableDepth)));
            } else {
                document()->setBaseUrl(QUrl::fromLocalFile(file));
                // By the file each picture comes from, as loadResource() finds it.
                for (auto it = page.pictureSizes.cbegin(); it != page.pictureSizes.cend(); ++it) {
                    const QUrl source = document()->baseUrl().resolved(QUrl(it.key()));
                    m_pictureSizes.insert(source.isLocalFile() ? QDir::cleanPath(source.toLocalFile()) : it.key(),
                                          it.value());
                }
                setHtml(page.html + layoutNote(page));
            }
        }
    }
    if (!samePage) {
        // A new document holds the page's own sizes.
        m_pageTextScale = 1;
        scalePageText();
        highlightWords(m_pendingHighlight);
        if (!m_highlights.isEmpty() && fragment.isEmpty()) {
            // The first hit in view, in its upper third where the page goes on far enough, as
            // readers look for it.
            QTextCursor first = m_highlights.constFirst().cursor;
            first.setPosition(first.selectionStart());
            setTextCursor(first);
            QScrollBar *bar = verticalScrollBar();
            const int hitTop = cursorRect(first).top() + bar->value();
            const int third = viewport()->height() / 3;
            if (hitTop > third)
                bar->setValue(hitTop - third);
        }
    }
    m_pendingHighlight.clear();
    if (m_findBar->isVisible())
        updateFindCount();
    if (!fragment.isEmpty())
        scrollToAnchor(fragment);
}

namespace {

// Multiplies the font size format gives itself by ratio; false where it gives none.
bool scaleFontSize(QTextCharFormat &format, double ratio)
{
    if (format.hasProperty(QTextFormat::FontPointSize))
        format.setFontPointSize(format.fontPointSize() * ratio);
    else if (format.hasProperty(QTextFormat::FontPixelSize))
        format.setProperty(QTextFormat::FontPixelSize,
                           std::max(1, int(std::lround(format.intProperty(QTextFormat::FontPixelSize) * ratio))));
    else
        return false;
    return true;
}

} // namespace

void HtmlView::setZoom(int percent)
{
    percent = InterfaceScale::boundedZoom(percent);
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    // The place read stays in view: the same share of the page.
    QScrollBar *bar = verticalScrollBar();
    const double share = bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0;
    scalePageText();
    limitLineLength();
    bar->setValue(int(std::lround(share * bar->maximum())));
}

void HtmlView::scalePageText()
{
    QTextDocument *page = document();
    // Text without a size of its own takes the view's font, which is the desktop's: the zoom
    // alone enlarges it.
    const QFont viewFont = font();
    const QFont pageFont = InterfaceScale::scaledFont(viewFont, m_zoom / 100.0);
    if (page->defaultFont() != pageFont)
        page->setDefaultFont(pageFont);
    // The sizes the page gives itself are for the design's desktop font.
    const double wanted = InterfaceScale::desktopFontFactor() * m_zoom / 100.0;
    const double ratio = wanted / m_pageTextScale;
    m_pageTextScale = wanted;
    if (std::abs(ratio - 1) < 1e-9)
        return;
    const bool undo = page->isUndoRedoEnabled();
    page->setUndoRedoEnabled(false);
    QTextCursor cursor(page);
    cursor.beginEditBlock();
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        // The block's own format sizes what is drawn beside the text, such as a list's bullet.
        if (QTextCharFormat format = block.charFormat(); scaleFontSize(format, ratio)) {
            cursor.setPosition(block.position());
            cursor.setBlockCharFormat(format);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!scaleFontSize(format, ratio))
                continue;
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    cursor.endEditBlock();
    page->setUndoRedoEnabled(undo);
}

void HtmlView::reportHistoryStates()
{
    const bool back = canGoBack();
    const bool forward = canGoForward();
    if (back != m_lastBack) {
        m_lastBack = back;
        Q_EMIT backAvailable(back);
    }
    if (forward != m_lastForward) {
        m_lastForward = forward;
        Q_EMIT forwardAvailable(forward);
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
    if (type != QTextDocument::ImageResource)
        return content;
    // A picture decoded at the size the page shows it, within the page's budget of pictures.
    const qreal ratio = devicePixelRatioF();
    const QSize shown = m_pictureSizes.value(path);
    const QImage picture = m_pictures.decode(
        content, QSize(int(std::ceil(shown.width() * ratio)), int(std::ceil(shown.height() * ratio))));
    if (picture.isNull())
        return QVariant(QByteArray());
    return picture;
}

void HtmlView::mouseReleaseEvent(QMouseEvent *event)
{
    // The anchor's own text, before the text browser turns it into a URL.
    m_pendingHref = anchorAt(event->position().toPoint());
    QTextBrowser::mouseReleaseEvent(event);
    m_pendingHref.clear();
}

bool HtmlView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_findText && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            hideFindBar();
            return true;
        }
        // Taken here, never passed on: the page under the bar would follow the link that holds
        // the match.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            findAgain(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
        if (key->matches(QKeySequence::FindNext) || key->matches(QKeySequence::FindPrevious)) {
            findAgain(key->matches(QKeySequence::FindPrevious));
            return true;
        }
    }
    return QTextBrowser::eventFilter(watched, event);
}

void HtmlView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Find)) {
        showFindBar();
        return;
    }
    if (m_findBar->isVisible() &&
        (event->matches(QKeySequence::FindNext) || event->matches(QKeySequence::FindPrevious))) {
        findAgain(event->matches(QKeySequence::FindPrevious));
        return;
    }
    if (event->key() == Qt::Key_Escape && m_findBar->isVisible()) {
        hideFindBar();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        m_pendingHref = textCursor().charFormat().anchorHref();
    QTextBrowser::keyPressEvent(event);
    m_pendingHref.clear();
}

bool HtmlView::focusNextPrevChild(bool next)
{
    const QTextCursor before = textCursor();
    if (!QTextBrowser::focusNextPrevChild(next))
        return false;
    // Tab moved the selection to another link of the page: a screen reader hears of it.
    const QTextCursor link = textCursor();
    if (link.selectionStart() != before.selectionStart() || link.selectionEnd() != before.selectionEnd()) {
        QAccessibleTextSelectionEvent selection(this, link.selectionStart(), link.selectionEnd());
        selection.setCursorPosition(link.position());
        QAccessible::updateAccessibility(&selection);
    }
    return true;
}

void HtmlView::linkActivated(const QUrl &url)
{
    const QString href = m_pendingHref.isEmpty() ? url.toString() : m_pendingHref;
    // Called from the text browser's event handling: nothing may leave it.
    guarded([&] { Navigate(resolveLink(href)); });
}
