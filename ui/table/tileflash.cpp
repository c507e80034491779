/*
 * Blinks one tile by timer: start saves its colour, and each tick swaps two flash colours until
 * the count runs out and the saved colour returns.
 */
#include "ui/table/tileflash.h"

#include "core/base/guardedconnect.h"
#include "core/store/elementdata.h"
#include "ui/table/tilegrid.h"

#include <QTimer>

namespace {

const QColor FlashLight(0xFA, 0xDB, 0xFF);
const QColor FlashDark(0xE3, 0x48, 0xFA);

} // namespace

TileFlash::TileFlash(TileGrid &grid, QObject *parent) : QObject(parent), m_grid(grid)
{
    setObjectName(QStringLiteral("tileFlash"));
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("TimerFlash"));
    m_timer->setInterval(IntervalMs);
    connectGuarded(m_timer, &QTimer::timeout, this, [this] { flashTick(); });
}

bool TileFlash::isRunning() const
{
    return m_timer->isActive();
}

void TileFlash::start(int z)
{
    if (!isAtomicNumber(z))
        return;
    // This must precede the saving below: restarting on the same tile would otherwise save a flash
    // colour as its own.
    if (m_timer->isActive() && isAtomicNumber(m_element))
        m_grid.setTileColour(m_element, m_savedColour);
    m_element = z;
    m_ticksLeft = Ticks;
    m_savedColour = m_grid.tileColour(z);
    m_timer->start();
}

void TileFlash::flashTick()
{
    if (!isAtomicNumber(m_element)) {
        m_timer->stop();
        return;
    }
    // The eleventh tick, about 4.4 seconds after the start, also swaps, but the saved colour
    // replaces it before the tile is repainted.
    m_grid.setTileColour(m_element, m_grid.tileColour(m_element).rgb() == FlashLight.rgb() ? FlashDark : FlashLight);
    --m_ticksLeft;
    if (m_ticksLeft <= 0) {
        m_timer->stop();
        m_grid.setTileColour(m_element, m_savedColour);
    }
}
