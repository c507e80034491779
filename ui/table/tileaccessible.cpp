/*
 * Presents each table tile to assistive technology as a button. Qt calls the installed factory for
 * a widget, and the resulting interface keeps only the grid and the atomic number, passing
 * requests for texts and presses on to the grid.
 */
#include "ui/table/tileaccessible.h"

#include "core/base/tags.h"
#include "ui/table/elementtile.h"
#include "ui/table/tilegrid.h"

namespace {

// Null leaves the object to Qt's other factories. A tile needs the tag set in TileGrid::wireTile,
// since isTile matches number and widget.
QAccessibleInterface *tileInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String("ElementTile"))
        return nullptr;
    auto *tile = qobject_cast<ElementTile *>(object);
    auto *grid = tile ? qobject_cast<TileGrid *>(tile->parentWidget()) : nullptr;
    const int z = Tag(tile);
    if (!grid || !grid->isTile(tile, z))
        return nullptr;
    return new TileAccessible(tile, grid, z);
}

} // namespace

TileAccessible::TileAccessible(ElementTile *tile, TileGrid *grid, int z)
    : QAccessibleWidget(tile, QAccessible::Button), m_grid(grid), m_element(z)
{
}

QString TileAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return m_grid->tileName(m_element);
    case QAccessible::Description:
        return m_grid->tileDescription(m_element);
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList TileAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

// pressTile emits the same elementClicked signal as a mouse click.
void TileAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        m_grid->pressTile(m_element);
    else
        QAccessibleWidget::doAction(actionName);
}

// These keys must match those that TileGrid::tileKeyPressed handles.
QStringList TileAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Return"), QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void TileAccessible::installFactory()
{
    // A static local is initialised once, however many grids call this.
    static const bool installed = [] {
        QAccessible::installFactory(tileInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
