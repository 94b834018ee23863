#pragma once

#include <QTreeWidget>

/** The view of the file list: a QTreeWidget in which every page listed anew starts at its first
 *  row, current and selected, so that Return, Space and the arrows act on it at once. Selected
 *  so, the row raises no click, and so no request. A page that a double-click listed keeps that
 *  row when the button comes up, whatever lies under the pointer then. */
class FileListView final : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void startAtFirstRow();

    int m_pagesListed = 0;
    bool m_pageListedByDoubleClick = false;
};
