/*
 * Lays out items left to right and wraps them onto new lines when the next one would pass the
 * right edge. setGeometry places the items through Arrange, and heightForWidth calls the same
 * Arrange only to measure, so the height it reports matches the placement. The layout owns the
 * items that addItem receives and deletes them when it is destroyed. Items whose isEmpty is true,
 * such as hidden widgets, take no room.
 */
#include "app/ui/FlowLayout.h"

#include <QWidget>

#include <algorithm>

namespace pardex {

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent)
    , m_horizontal(horizontalSpacing)
    , m_vertical(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop after every owned item has
    // been deleted.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    // An index out of range, including any index on an empty list, gives null instead of failing.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QSize FlowLayout::minimumSize() const
{
    // As narrow as the widest item: everything else wraps.
    QSize size;
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool apply) const
{
    // Items are placed inside the margins, but the height returned below is measured from rect's
    // own top.
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue; // hidden widgets take no room
        const QSize hint = item->sizeHint();
        // The item wraps only when it is not first on its line, so an item wider than the area
        // still gets a line of its own. right()+1 is the first column past the area. For x 0 and
        // width 100, right is 99, so an item of width 40 at x 60 ends at 100 and still fits.
        if (x > area.x() && x + hint.width() > area.right() + 1) {
            x = area.x();
            y += lineHeight + m_vertical;
            lineHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + m_horizontal;
        lineHeight = std::max(lineHeight, hint.height());
    }
    const QMargins m = contentsMargins();
    // For rect(0,0,200,0) with no margins and two lines of height 20 and vertical spacing 2, y
    // ends at 22 and the result is 42.
    return y + lineHeight - rect.y() + m.bottom();
}

} // namespace pardex
