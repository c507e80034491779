/*
 * Builds a fixed-size dialog by hand, without layouts, and runs one release check each time it is
 * shown. The show event starts the check, a zero-delay timer carries it into the event loop, and
 * two GET requests, for the version file and then its history, share one deadline. Hiding the
 * window cancels a request in progress, which comes back through fetch as a Cancelled exception.
 * The installed release is kept only as the text of its two labels, so it must be set before the
 * window is shown. The verdict is stored as a function, which lets a language change produce it
 * again.
 */
#include "ui/extras/versioncheckwindow.h"

#include "core/base/errors.h"
#include "core/base/guardedconnect.h"
#include "core/base/settings.h"
#include "core/extras/extrasartwork.h"
#include "core/extras/versioncompare.h"
#include "core/language/codepage.h"
#include "ui/extras/dialogfont.h"

#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <memory>

namespace {

QString &versionFileName()
{
    // Made on the first call and shared by the whole program, so a window built later starts with
    // the name last passed to ShowVersionCheck.
    static QString name;
    return name;
}

// Right margin kept free inside a label's parent.
constexpr int LabelMargin = 6;

// Sets a label's text as plain text and fits the label to it, within its parent.
void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    if (label->wordWrap())
        return; // keeps its box and breaks the text into lines
    // No layout manages these labels, so each must be resized by hand whenever its text changes.
    label->adjustSize();
    // Text longer than the room left is cut at the parent's edge rather than drawn over it.
    if (const QWidget *parent = label->parentWidget()) {
        // For a label at x 176 in the 292 wide group box the room is 292 - 176 - 6 = 110 pixels.
        // Only the widget is narrowed; text() still returns the whole string.
        const int room = parent->width() - label->x() - LabelMargin;
        if (room > 0 && label->width() > room)
            label->resize(room, label->height());
    }
}

QLabel *label(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    // Moved before the caption is set, because the room setCaption allows depends on the label's
    // x. The parent needs its final width by then too.
    l->move(x, y);
    setCaption(l, text);
    return l;
}

QFrame *bevel(QWidget *parent, const char *name, QFrame::Shape shape, const QRect &geometry)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(geometry);
    return frame;
}

} // namespace

QString VersionFileName()
{
    return versionFileName();
}

void ShowVersionCheck(const QString &version, const QString &date, const QString &fileName, QWidget *parent)
{
    // The window lives for this one showing; it is destroyed however the showing ends.
    auto window = std::make_unique<VersionCheckWindow>(parent);
    // The constructor has already copied the previous name, so the new one is also given to the
    // window itself. Everything must be set before exec(), whose show event starts the check.
    versionFileName() = fileName;
    window->setFileName(fileName);
    window->setInstalledRelease(version, date);
    window->exec();
}

VersionCheckWindow::VersionCheckWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      m_updateServerHost(Settings::updateServerHost()), m_fileName(versionFileName())
{
    setObjectName(QStringLiteral("frmCheckVersion"));
    // The window handles being closed while it waits: it ends the wait.
    m_http.setUserInputAllowed(true);
    buildWindow();
}

VersionCheckWindow::~VersionCheckWindow() = default;

void VersionCheckWindow::setInstalledRelease(const QString &version, const QString &date)
{
    setCaption(m_installedDate, date);
    setCaption(m_installedVersion, version);
}

void VersionCheckWindow::buildWindow()
{
    setFixedSize(374, 226);
    applyDialogLook(this);

    auto *Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setTextFormat(Qt::PlainText);
    Image1->setGeometry(8, 16, 48, 48);
    Image1->setPixmap(QPixmap::fromImage(ExtrasArtwork::parcelPicture()));

    auto *GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(72, 16, 292, 161);

    // The frames are created before the labels, so as earlier siblings they lie beneath them.
    bevel(GroupBox1, "Bevel1", QFrame::Panel, QRect(4, 8, 284, 149));
    bevel(GroupBox1, "Bevel2", QFrame::VLine, QRect(159, 14, 2, 84));
    bevel(GroupBox1, "Bevel3", QFrame::HLine, QRect(8, 103, 276, 2));

    m_installedHead = label(GroupBox1, "Label1", QString(), 56, 16);
    m_latestHead = label(GroupBox1, "Label2", QString(), 176, 16);
    m_dateHead = label(GroupBox1, "Label3", QString(), 8, 40);
    m_versionHead = label(GroupBox1, "Label4", QString(), 8, 64);
    for (QLabel *head : {m_dateHead, m_versionHead}) {
        QPalette violet = head->palette();
        violet.setColor(QPalette::WindowText, QColor(128, 0, 255));
        head->setPalette(violet);
    }
    m_installedDate = label(GroupBox1, "lIVDate", QString(), 56, 40);
    m_installedVersion = label(GroupBox1, "lIVVersion", QString(), 56, 64);
    m_latestDate = label(GroupBox1, "lLADate", QStringLiteral("......"), 176, 40);
    m_latestVersion = label(GroupBox1, "lLAVersion", QStringLiteral("......"), 176, 64);
    m_verdict = label(GroupBox1, "lWhat", QString(), 16, 120);
    // Wrapping is turned on after label() has shrunk the widget to its empty text, so the box is
    // set again below. From then on its size stays fixed and setVerdict fits the font to it.
    m_verdict->setWordWrap(true);
    m_verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_verdict->setGeometry(16, 120, 268, 36);

    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("BitBtn1"));
    m_closeButton->setGeometry(288, 192, 75, 25);
    // Stays the ordinary pointer while the window waits: it can always be pressed.
    m_closeButton->setCursor(Qt::ArrowCursor);
    // Closing hides the window, and hideEvent then cancels a check that is still waiting.
    connect(m_closeButton, &QPushButton::clicked, this, [this] { done(1); });

    m_historyButton = new QPushButton(this);
    m_historyButton->setObjectName(QStringLiteral("bHistory"));
    m_historyButton->setGeometry(208, 192, 75, 25);
    m_historyButton->setEnabled(false);
    // Push buttons in a dialog are auto-default; turning this off leaves Close as the one that can
    // become the default.
    m_historyButton->setAutoDefault(false);
    connectGuarded(m_historyButton, &QPushButton::clicked, this, [this] { historyClicked(); });

    m_history = new QPlainTextEdit(this);
    m_history->setObjectName(QStringLiteral("mHistory"));
    // The box begins at y 232, below the window's initial height of 226, so it stays out of sight
    // until historyClicked makes the window taller.
    m_history->setGeometry(8, 232, 361, 217);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    m_history->setFont(courier);
    m_history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_history->setReadOnly(true);
    m_history->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Comes last because it reads the positions of the labels and writes to both buttons.
    retranslate();
}

void VersionCheckWindow::retranslate()
{
    setWindowTitle(tr("New version check"));
    // Column heads in bold, set smaller where the text would run into the next column.
    const QWidget *box = m_installedHead->parentWidget();
    const auto setHead = [](QLabel *head, const QString &text, int right, bool bold) {
        // Starts from the parent's font, not the head's own, so that repeated language changes do
        // not shrink the text further each time.
        QFont font = head->parentWidget()->font();
        font.setBold(bold);
        head->setFont(fittedFont(font, text, right - head->x() - LabelMargin));
        setCaption(head, text);
    };
    setHead(m_installedHead, tr("Installed Version"), m_latestHead->x(), true);
    setHead(m_latestHead, tr("Latest Available"), box->width(), true);
    // The right edge passed in makes up for the margin setHead subtracts: 56 + 6 - 2 = 60, and 60
    // - 8 - 6 leaves 46 pixels, ending 2 pixels before the value column at 56.
    setHead(m_dateHead, tr("Date"), m_installedDate->x() + LabelMargin - 2, false);
    setHead(m_versionHead, tr("Version"), m_installedVersion->x() + LabelMargin - 2, false);
    if (m_failed) {
        setCaption(m_latestDate, tr("Error"));
        setCaption(m_latestVersion, tr("Error"));
    }
    m_closeButton->setText(tr("&Close"));
    m_historyButton->setText(m_historyShown ? tr("History <<") : tr("&History >>"));
    if (m_verdictText)
        setVerdict(m_verdictText());
}

void VersionCheckWindow::changeEvent(QEvent *event)
{
    // The button pointer is null until buildWindow has made it; before that retranslate would use
    // labels that do not exist yet.
    if (event->type() == QEvent::LanguageChange && m_closeButton)
        retranslate();
    QDialog::changeEvent(event);
}

void VersionCheckWindow::showVerdict(std::function<QString()> text)
{
    m_verdictText = std::move(text);
    setVerdict(m_verdictText());
}

QUrl VersionCheckWindow::requestUrl(const QString &path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setAuthority(m_updateServerHost, QUrl::StrictMode);
    url.setPath(path);
    // An authority with a user name, such as "user@host", is refused along with a missing host.
    // The empty QUrl returned is invalid, which is what fetch tests for.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return QUrl();
    return url;
}

QString VersionCheckWindow::fetch(const QString &path, const QDeadlineTimer &deadline)
{
    const QUrl url = requestUrl(path);
    if (!url.isValid())
        throw AppError(QStringLiteral("Invalid update server"));
    // Both requests use the same deadline: with a limit of 10 s, a first request that took 4 s
    // leaves 6 s for the second.
    const qint64 left = deadline.remainingTime();
    if (left == 0)
        throw AppError(QStringLiteral("The server did not answer in time"));
    m_http.setTimeout(std::chrono::milliseconds(left));
    const HttpClient::Result result = m_http.get(url);
    // Tested before ok, so that closing the window is not reported as a failed connection.
    if (result.cancelled)
        throw Cancelled();
    if (!result.ok)
        throw AppError(result.error);
    return CodePage::decode(result.body, CodePage::Encoding::Windows1252);
}

void VersionCheckWindow::startCheck()
{
    if (m_checking)
        return;
    if (m_updateServerHost.trimmed().isEmpty()) {
        // Nothing to ask: the window says where the server is set, and the file can be found.
        QString path = QDir::toNativeSeparators(Settings::filePath());
        const QString home = QDir::homePath();
        // A home of "/home/u" turns "/home/u/app.ini" into "~/app.ini". The size test keeps a home
        // of "/" from matching; the tooltip keeps the full path.
        if (home.size() > 1 && path.startsWith(home + u'/'))
            path = u'~' + path.mid(home.size());
        // The path is captured by value because the function is kept and called again after this
        // method has returned.
        showVerdict([path]() -> QString {
            return tr("No update server has been set up. To check for new versions, set UpdateServerHost in "
                      "the [Main] section of %1.")
                .arg(path);
        });
        m_verdict->setToolTip(QDir::toNativeSeparators(Settings::filePath()));
        m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Q_EMIT checkFinished();
        return;
    }
    m_checking = true;
    m_verdict->setToolTip(QString());
    m_verdict->setTextInteractionFlags(Qt::NoTextInteraction);
    setCursor(Qt::WaitCursor);
    m_failed = false;
    showVerdict([this]() -> QString { return tr("Waiting for the update server %1…").arg(m_updateServerHost); });
    // Asked once the window is on screen, so that it shows what it waits for and can be closed.
    QTimer::singleShot(0, this, [this] { checkForUpdate(); });
}

void VersionCheckWindow::endCheck()
{
    // Cleared before the signal, so a receiver already sees isChecking() as false.
    m_checking = false;
    unsetCursor();
    Q_EMIT checkFinished();
}

void VersionCheckWindow::checkForUpdate()
{
    // Hiding the window before the timer fires leaves no request for hideEvent to cancel, so it is
    // caught here.
    if (!isVisible()) {
        endCheck(); // closed before the first request
        return;
    }
    const QDeadlineTimer deadline(m_checkLimit);
    // The window can be destroyed while fetch waits; this pointer then turns null and tells the
    // handler below not to touch any member.
    const QPointer<VersionCheckWindow> alive(this);
    try {
        const QString text = fetch(QStringLiteral("/versions/") + m_fileName, deadline);
        const std::optional<VersionCompare::Release> latest = VersionCompare::parseVersionFile(text);
        if (!latest)
            throw AppError(QStringLiteral("The version file is incomplete"));
        setCaption(m_latestDate, latest->date);
        setCaption(m_latestVersion, latest->version);
        // The installed release is read back from its labels, so their text is data for the check
        // and not just display.
        if (VersionCompare::isSameRelease({m_installedDate->text(), m_installedVersion->text()}, *latest)) {
            showVerdict([]() -> QString { return tr("No new version is available!"); });
            endCheck();
            return;
        }
        // Enabled before the history has arrived, so the pane can be unfolded while the second
        // request runs.
        m_historyButton->setEnabled(true);
        showVerdict([]() -> QString {
            return tr("A new version is available!") + u' ' + tr("Waiting for the version history…");
        });
        // There is no separator after "history": for a file "app.txt" the path is
        // "/versions/historyapp.txt".
        QString history = fetch(QStringLiteral("/versions/history") + m_fileName, deadline);
        // The pairs must go first; replacing single carriage returns before them would turn each
        // "\r\n" into two line breaks.
        history.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        m_history->setPlainText(history);
        showVerdict([]() -> QString { return tr("A new version is available!"); });
    } catch (const Cancelled &) {
        // Closed while waiting: the window is going, nothing more is shown.
        if (!alive)
            return; // destroyed meanwhile
    } catch (const std::exception &) {
        // Every failure of the check is shown in the window; it stays open and usable.
        m_failed = true;
        setCaption(m_latestDate, tr("Error"));
        setCaption(m_latestVersion, tr("Error"));
        showVerdict([this]() -> QString { return tr("Unable to connect to %1!").arg(m_updateServerHost); });
    }
    endCheck();
}

void VersionCheckWindow::setVerdict(const QString &text)
{
    m_verdict->setText(text);
    // Each text starts again from the window's font, so a short verdict after a long one returns
    // to full size. The loop stops at 8 pixels even if the text is still too tall, and does not
    // run for a font set in points, whose pixelSize() is -1.
    QFont font = this->font();
    m_verdict->setFont(font);
    while (font.pixelSize() > 8 && m_verdict->heightForWidth(m_verdict->width()) > m_verdict->height()) {
        font.setPixelSize(font.pixelSize() - 1);
        m_verdict->setFont(font);
    }
}

void VersionCheckWindow::historyClicked()
{
    m_historyShown = !m_historyShown;
    m_historyButton->setText(m_historyShown ? tr("History <<") : tr("History >>"));
    setFixedSize(width(), m_historyShown ? UnfoldedClientHeight : FoldedClientHeight);
}

void VersionCheckWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimised window,
    // and must not start another check.
    if (event->spontaneous())
        return;
    // rect().center() is half the window's size: for 374 x 226 it is (186, 112), so a screen
    // centre of (959, 519) puts the corner at (773, 407).
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    startCheck();
}

void VersionCheckWindow::hideEvent(QHideEvent *event)
{
    // Closed (close button, Escape, Close) while waiting: the wait ends now.
    if (!event->spontaneous() && m_checking)
        m_http.cancel();
    QDialog::hideEvent(event);
}
