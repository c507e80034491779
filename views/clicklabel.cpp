#include "views/clicklabel.h"

#include <QMouseEvent>

TClickLabel::TClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void TClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
