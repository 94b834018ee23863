/*
 * Carries out the file list's commands on the view, its rows and the browser it was given, and
 * holds only references to them. A row number is the view's top-level item index and is used
 * directly as an index into the rows. goUp reads the browser's state before and after moving.
 */
#include "FileListActions.h"

#include "ExportProgressDialog.h"
#include "browser/FileBrowser.h"
#include "browser/ListingRows.h"
#include "export/ResultActions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTreeWidget>

FileListActions::FileListActions(QTreeWidget& view, FileList& rows, FileBrowser& browser,
                                 QCheckBox& tickAllBox)
    : m_view(view), m_rows(rows), m_browser(browser), m_tickAllBox(tickAllBox)
{
}

int FileListActions::currentRow() const
{
    // indexOfTopLevelItem gives -1 for a null current item, and toggleCurrentTick treats that as
    // no row.
    return m_view.indexOfTopLevelItem(m_view.currentItem());
}

void FileListActions::toggleCurrentTick()
{
    const int row = currentRow();
    if (row >= 0)
        m_rows.setTicked(row, !m_rows.isTicked(row));
}

void FileListActions::tickEveryRow()
{
    // Ticking the box ticks every row; when it is ticked already, rows unticked since are ticked.
    if (m_tickAllBox.isChecked())
        TickEveryRow(m_rows, true);
    else
        m_tickAllBox.setChecked(true);
}

void FileListActions::openFolderRow(int row)
{
    m_view.setCurrentItem(m_view.topLevelItem(row));
    enterSelectedFolder();
}

void FileListActions::enterSelectedFolder()
{
    m_browser.EnterFolder();
}

void FileListActions::goUp()
{
    const ListingState& state = m_browser.state();
    const QString left = state.folderId();
    const QString pathBefore = state.idPath();
    m_browser.GoUp();
    // An unchanged id path means no folder was left, as at the root, so the selection stays as it
    // is.
    if (state.idPath() == pathBefore)
        return;
    // Searches upward for the folder row with the left folder's id. The loop stops at row 0, which
    // is taken when no row matches. An empty list gives -1, for which topLevelItem returns null,
    // so nothing is selected.
    int row = m_rows.rowCount() - 1;
    while (row > 0 &&
           !(IsFolderName(m_rows.text(row, Column::Name)) && m_rows.text(row, Column::Id) == left))
        --row;
    if (QTreeWidgetItem* item = m_view.topLevelItem(row)) {
        m_view.setCurrentItem(item, 0,
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_view.scrollToItem(item);
    }
}

void FileListActions::copyTickedExtraction()
{
    ExportProgressDialog progress(
        m_view.window(), QCoreApplication::translate("FileListActions", "复制选中文件的提取式"));
    CopyTickedExtraction(m_rows, &progress);
}
