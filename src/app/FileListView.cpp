#include "FileListView.h"

#include <utility>

void FileListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTreeWidget::rowsInserted(parent, start, end);
    // A page comes in as one batch of rows into the emptied list.
    if (start == 0 && !parent.isValid()) {
        ++m_pagesListed;
        startAtFirstRow();
    }
}

void FileListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int pagesBefore = m_pagesListed;
    QTreeWidget::mouseDoubleClickEvent(event);
    m_pageListedByDoubleClick = m_pagesListed != pagesBefore;
}

void FileListView::mouseReleaseEvent(QMouseEvent* event)
{
    // The view would select the row of the new page that lies under the pointer, or none.
    QTreeWidget::mouseReleaseEvent(event);
    if (std::exchange(m_pageListedByDoubleClick, false))
        startAtFirstRow();
}

void FileListView::startAtFirstRow()
{
    if (QTreeWidgetItem* first = topLevelItem(0)) {
        setCurrentItem(first, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollToItem(first);
    }
}
