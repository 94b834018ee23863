#pragma once

#include <QStyledItemDelegate>

/** Paints items as usual and draws a thin grid line right of and below each cell; shows the
 *  Shared column's words in the run's language; a cell whose text is cut off shows it whole as
 *  its tooltip. */
class GridItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
