#pragma once

#include <QWidget>

class QTimer;

// The borderless start-up picture, shown while the main window loads.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);
    void waitEnded();

    QTimer *Timer1 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
