/*
 * Simulates a person's mouse on rows of a QTreeWidget. Each public function first scrolls the row
 * into view and finds a point on it, either the row's middle or the centre of its first cell's
 * tick box. It then sends synthetic press, release, double-click or context-menu events straight
 * to the list's viewport with QApplication::sendEvent, so they are handled before the call
 * returns. Points are in viewport coordinates, and each global position is mapped from them.
 */
#include "WidgetDriver.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

namespace {

void sendMouse(QTreeWidget& list, QEvent::Type type, const QPoint& at,
               Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* viewport = list.viewport();
    // A release reports no buttons still down; a press or double-click reports the button it
    // concerns as held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

void clickAt(QTreeWidget& list, const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(list, QEvent::MouseButtonPress, at, button);
    sendMouse(list, QEvent::MouseButtonRelease, at, button);
}

QPoint middleOf(QTreeWidget& list, QTreeWidgetItem* row)
{
    // Without the scroll, visualItemRect of a row out of sight lies outside the viewport, and a
    // click there would hit another row or nothing.
    list.scrollToItem(row);
    return list.visualItemRect(row).center();
}

// Where the view's style draws the tick box of the row's first cell.
QPoint tickBoxOf(QTreeWidget& list, QTreeWidgetItem* row)
{
    list.scrollToItem(row);
    const QRect rowRect = list.visualItemRect(row);
    QStyleOptionViewItem cell;
    cell.initFrom(list.viewport());
    // The first column's viewport position moves with horizontal scrolling, so the cell is rebuilt
    // from the header instead of from column 0's logical offset.
    cell.rect = QRect(list.header()->sectionViewportPosition(0), rowRect.top(), list.columnWidth(0),
                      rowRect.height());
    // These features describe a checkable text cell, so the style lays the indicator out where it
    // paints it.
    cell.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    cell.text = row->text(0);
    return list.style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell, &list)
        .center();
}

} // namespace

void ClickRow(QTreeWidget& list, QTreeWidgetItem* row)
{
    clickAt(list, middleOf(list, row));
}

void ClickTickBox(QTreeWidget& list, QTreeWidgetItem* row)
{
    clickAt(list, tickBoxOf(list, row));
}

void RightClickRow(QTreeWidget& list, QTreeWidgetItem* row)
{
    const QPoint at = middleOf(list, row);
    clickAt(list, at, Qt::RightButton);
    // A right press and release alone may not open a menu; a window system follows them with this
    // event, and menus react to it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &event);
}

void DoubleClickRow(QTreeWidget& list, QTreeWidgetItem* row)
{
    // As a window system delivers it: the second press comes before the double-click.
    const QPoint at = middleOf(list, row);
    // One full click comes first, then a second press, the double-click and the final release.
    clickAt(list, at);
    sendMouse(list, QEvent::MouseButtonPress, at);
    sendMouse(list, QEvent::MouseButtonDblClick, at);
    sendMouse(list, QEvent::MouseButtonRelease, at);
}
