#include "app/splash.h"

#include "core/assets/artwork.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTimer>

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(Artwork::splashPicture())
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(600, 153);
    setWindowOpacity(222.0 / 255.0);

    auto *title = new QLabel(QStringLiteral("Periodic Table"), this);
    title->setObjectName(QStringLiteral("Label1"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto *date = new QLabel(QStringLiteral("July 15th 2006"), this);
    date->setObjectName(QStringLiteral("Label2"));
    // Grey text straight on the picture: a label fills no background of its own.
    QPalette grey = title->palette();
    grey.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    for (QLabel *label : {title, date}) {
        label->setPalette(grey);
        label->adjustSize();
    }
    title->move(600 - title->width() - 12, 153 - title->height() - date->height() - 10);
    date->move(600 - date->width() - 12, 153 - date->height() - 8);

    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::waitEnded);
    Timer1->start();
}

void SplashWindow::waitEnded()
{
    Timer1->stop();
    hide();
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
