#pragma once

#include <QColor>
#include <QObject>

class QTimer;
class TileGrid;

// Makes one tile blink: pale lilac and violet in turn every 400 ms for ten ticks, and on the
// eleventh the colour the tile had when the flash started.
class TileFlash : public QObject
{
    Q_OBJECT
public:
    static constexpr int Ticks = 11;
    static constexpr int IntervalMs = 400;

    TileFlash(TileGrid &grid, QObject *parent);

    // Starts flashing the tile of z, ending a running flash first; any other number is ignored.
    void start(int z);
    // One step of the flash (the timer's tick).
    void flashTick();

    bool isRunning() const;
    int element() const { return m_element; }
    int ticksLeft() const { return m_ticksLeft; }

private:
    TileGrid &m_grid;
    QTimer *m_timer = nullptr;
    int m_element = 0;
    int m_ticksLeft = 0;
    QColor m_savedColour;
};
