/*
 * Draws each cell as the base style does and then adds grid lines over it. At display time it
 * swaps the Shared column's stored words for their translations. For a cell whose text is cut off,
 * it answers tooltip requests with the full text.
 */
#include "GridItemDelegate.h"

#include "browser/FileList.h"
#include "browser/ListingRows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

void GridItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // Saving and restoring the painter keeps the pen change from reaching whatever is painted
    // after this cell.
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    const QRect cell = option.rect;
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->restore();
}

void GridItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The cell keeps the listing's own word, which the logic reads; only what shows changes.
    if (index.column() == ColumnIndex(Column::Shared)) {
        for (const char* word : {SharedText, NotSharedText}) {
            if (option->text == QString::fromUtf8(word))
                option->text = QCoreApplication::translate("ListingRows", word);
        }
    }
}

bool GridItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Other help events, and positions that are not on an item, go to the base class.
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem cell = option;
    // The option is filled first, so both the width test and the tooltip use the shown, translated
    // text.
    initStyleOption(&cell, index);
    const QStyle* style = view->style();
    // The style draws the text inside its rectangle less a margin on either side, and elides
    // what does not fit there.
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    // With a focus frame margin of 2 the margin is 3, so text 200 pixels wide fits only in a
    // rectangle at least 206 wide. Otherwise the text was elided and the full text replaces the
    // base tooltip.
    if (cell.fontMetrics.horizontalAdvance(cell.text) <= textRect.width() - 2 * margin)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // Passing the cell's rectangle hides the tooltip once the pointer leaves the cell.
    QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
    return true;
}
