/*
 * Builds a frameless dialog of fixed size and runs a small animation in it. The constructor calls
 * buildWindow(), which places the controls and sets their translated texts, and then initialise(),
 * which adds the release texts and a blank frame in the size of the paint box. showEvent() starts
 * the timer and hideEvent() stops it; each tick calls drawNextFrame(), which steps m_cube, draws
 * it into m_frame and hands the image to the PaintBox. A change of language repeats only the texts
 * and their fitting.
 */
#include "ui/extras/about.h"

#include "core/assets/artwork.h"
#include "core/base/errors.h"
#include "core/base/guardedconnect.h"
#include "core/base/utility.h"
#include "core/extras/extrasartwork.h"
#include "ui/extras/dialogfont.h"
#include "ui/extras/hyperlinklabel.h"
#include "ui/widgets/shapewidget.h"

#include <QEvent>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// Build settings: the texts shown by the links and opened with their prefixes.
const QString AboutWebLink = QStringLiteral(PT_ABOUT_WEB_LINK);
const QString AboutMailLink = QStringLiteral(PT_ABOUT_MAIL_LINK);
const QString AboutDistributionLink = QStringLiteral(PT_ABOUT_DISTRIBUTION_LINK);

// Shadow colour of the three links: red, green and blue 218.
const QColor LinkShadow(218, 218, 218);
// The window colours clRed, clBlue and clPurple.
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Purple(128, 0, 128);

// Also the right limit for the third link, which must end before the button.
constexpr int OkButtonLeft = 512;
// The mail and web links, and where their captions start when they fit before them.
constexpr int LinkLeft = 400;
constexpr int MailLabelLeft = 368;
constexpr int WebLabelLeft = 372;

// A paint box: shows the last frame copied to its canvas.
class PaintBox : public QWidget
{
public:
    using QWidget::QWidget;
    // Null until the first tick of the timer; until then nothing is painted and what lies behind
    // shows through.
    QImage canvas;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (canvas.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(0, 0, canvas);
    }
};

QLabel *label(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// fontColour is the colour at rest and linkColour the one while the pointer is over the link. The
// caption is also what the address is made from, so it must not be translated.
HyperlinkLabel *link(QWidget *parent, const char *name, const QString &caption, int x, int y, TURLType type,
                     const QColor &fontColour, const QColor &linkColour)
{
    auto *l = new HyperlinkLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    l->setURLType(type);
    l->setFontColor(fontColour);
    l->setLinkColor(linkColour);
    l->setShadowColor(LinkShadow);
    l->setTransparent(true);
    l->setCaption(caption);
    return l;
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    // Has to come first: initialise() writes to the labels and takes the frame's size from the
    // paint box.
    buildWindow();
    guarded([this] { initialise(); });
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::buildWindow()
{
    setFixedSize(600, 330);
    applyDialogLook(this);

    auto *Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 600, 153);
    Image1->setPixmap(QPixmap::fromImage(Artwork::splashPicture()));

    // Sibling widgets stack in the order they are created, so the shape must come before the
    // labels and links that lie on it.
    auto *Shape1 = new ShapeWidget(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(0, 152, 600, 177);

    m_licence = label(this, "Label3", QString(), 144, 160);

    m_paintBox = new PaintBox(this);
    m_paintBox->setObjectName(QStringLiteral("pbAbout"));
    m_paintBox->setGeometry(8, 160, CubeAnimation::FrameSize, CubeAnimation::FrameSize);

    m_mailLabel = label(this, "Label2", QString(), MailLabelLeft, 184);
    auto *ASLink2 = link(this, "ASLink2", AboutMailLink, LinkLeft, 184, TURLType::utMailto, Qt::black, Red);
    m_webLabel = label(this, "Label1", QString(), WebLabelLeft, 200);
    auto *ASLink1 = link(this, "ASLink1", AboutWebLink, LinkLeft, 200, TURLType::utHttp, Qt::black, Blue);

    m_dateLabel = label(this, "lDate", QString(), 152, 232);
    m_versionLabel = label(this, "lVersion", QString(), 152, 248);

    auto *Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(56, 304, 80, 15);
    Image2->setPixmap(QPixmap::fromImage(ExtrasArtwork::distributionBanner()));
    m_distribution = label(this, "Label4", QString(), 144, 304);
    m_distributionLink = link(this, "ASLink3", AboutDistributionLink, 367, 303, TURLType::utHttp, Purple, Purple);
    // Each link is measured from its left edge to the limit, less 4 pixels: 600 - 400 - 4 = 196
    // for the web and mail links, 512 - 367 - 4 = 141 for the third.
    fitText(ASLink1, ASLink1->Caption(), width());
    fitText(ASLink2, ASLink2->Caption(), width());
    fitText(m_distributionLink, m_distributionLink->Caption(), OkButtonLeft);

    m_okButton = new QToolButton(this);
    m_okButton->setObjectName(QStringLiteral("SpeedButton1"));
    m_okButton->setGeometry(OkButtonLeft, 296, 81, 25);
    connect(m_okButton, &QToolButton::clicked, this, &QWidget::close);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // At most 50 frames a second. The timer is not started here but when the window is shown.
    m_timer->setInterval(20);
    connectGuarded(m_timer, &QTimer::timeout, this, [this] { drawNextFrame(); });

    m_ball = Artwork::smallIcon(0);
    // Comes last because it uses the button and the left edge of m_distributionLink.
    retranslate();
}

// Texts that run into their right-hand neighbour are set smaller.
void AboutWindow::fitText(QWidget *widget, const QString &text, int right) const
{
    // Starts from the dialog's own font and not the widget's, so a text that was shrunk for one
    // language can grow back when the next one is shorter.
    widget->setFont(fittedFont(font(), text, right - widget->x() - 4));
    // A HyperlinkLabel is not a QLabel; it adjusts its size itself when its font changes.
    if (auto *l = qobject_cast<QLabel *>(widget))
        l->adjustSize();
}

void AboutWindow::retranslate()
{
    setWindowTitle(tr("About"));
    m_licence->setText(tr("Free to use and to pass on, as it is, without any warranty."));
    fitText(m_licence, m_licence->text(), width());
    m_distribution->setText(tr("Distributed as part of the Roamsuite project"));
    // The link to the right does not move, so its left edge is the limit for this text.
    fitText(m_distribution, m_distribution->text(), m_distributionLink->x());
    // The captions end before their link; a longer one starts further left.
    const auto placeBeforeLink = [](QLabel *caption, const QString &text, int left) {
        caption->setText(text);
        caption->adjustSize();
        // A mail caption 40 pixels wide starts at min(368, 400 - 2 - 40) = 358; up to 30 pixels
        // wide it stays at 368.
        caption->move(std::min(left, LinkLeft - 2 - caption->width()), caption->y());
    };
    placeBeforeLink(m_mailLabel, tr("email:"), MailLabelLeft);
    placeBeforeLink(m_webLabel, tr("web:"), WebLabelLeft);
    m_okButton->setText(tr("&ok"));
}

void AboutWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void AboutWindow::initialise()
{
    // Qt paints every window double-buffered.
    m_dateLabel->setText(Utility::VersionDate);
    m_dateLabel->adjustSize();
    m_versionLabel->setText(Utility::VersionText);
    m_versionLabel->adjustSize();
    // The cube is reset only here, once per window, so hiding and showing keep its position.
    m_cube.reset();
    m_frame = QImage(m_paintBox->width(), m_paintBox->height(), QImage::Format_RGB888);
    m_frame.fill(Qt::white);
}

void AboutWindow::drawNextFrame()
{
    m_cube.step();
    drawCubeFrame(m_frame, m_cube, m_ball);
    // The member is a plain QWidget pointer because PaintBox is known only in this file. The cast
    // holds as buildWindow() sets the member to a PaintBox and nothing else does.
    auto *box = static_cast<PaintBox *>(m_paintBox);
    // QImage shares its pixels until one copy is changed, so this is cheap, and the box keeps a
    // finished frame while the next one is drawn.
    box->canvas = m_frame;
    box->update();
}

void AboutWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window; the window then keeps its place.
    if (event->spontaneous())
        return;
    // Centres on the area left free by panels. With 1920 by 1040 pixels from 0,0 the centres are
    // 959,519 and 299,164, so the window goes to 660,355.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    m_timer->start();
}

void AboutWindow::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Being minimised does not stop the timer; only hiding or closing the window does.
    if (event->spontaneous())
        return;
    m_timer->stop();
}
