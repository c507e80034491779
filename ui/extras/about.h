#pragma once

#include "core/extras/cube.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QTimer;
class QToolButton;
class HyperlinkLabel;

// The About window: created once at start, shown modally on demand. It shows the release date and
// version, three links, and a cube of balls turning in perspective while the window is shown; the
// turn goes on from where it stopped at the next showing.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);
    ~AboutWindow() override;

    // One frame of the animation: turns the cube one step, composes the frame off screen and
    // copies it to the paint box pbAbout.
    void drawNextFrame();

    const CubeAnimation &cube() const { return m_cube; }
    // The frame as last composed, the size of pbAbout.
    const QImage &frame() const { return m_frame; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildWindow();
    // The release texts and the first, empty frame.
    void initialise();
    // The texts in the interface language, each fitted to the room it has.
    void retranslate();
    void fitText(QWidget *widget, const QString &text, int right) const;

    CubeAnimation m_cube;
    QImage m_frame;
    // The orange ball drawn at each corner.
    QImage m_ball;
    QWidget *m_paintBox = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_licence = nullptr;
    QLabel *m_distribution = nullptr;
    QLabel *m_mailLabel = nullptr;
    QLabel *m_webLabel = nullptr;
    HyperlinkLabel *m_distributionLink = nullptr;
    QToolButton *m_okButton = nullptr;
    QTimer *m_timer = nullptr;
};
