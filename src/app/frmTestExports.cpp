#include "ExportProgressDialog.h"
#include "WindowStatusBar.h"
#include "browser/ListingRows.h"
#include "export/ExportRecord.h"
#include "export/ExportedRows.h"
#include "export/ExtractionFiles.h"
#include "export/FolderExport.h"
#include "export/ResultActions.h"
#include "export/TickedRowsExport.h"
#include "frmTest.h"
#include "platform/Desktop.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>

// The window's exports: the ticked rows and a folder, into the export options' folder, told of in
// the status bar and, after a long one, by a notification; closing the window cancels one.

namespace {

// The folder `namePath` names (ListingState's, its steps marked as folders), and `below` in it
// when given, as a path of plain names for the export history.
QString shownFolder(const QString& namePath, const QString& below = {})
{
    QStringList steps = namePath.split(u'/', Qt::SkipEmptyParts);
    if (!below.isEmpty())
        steps.append(below);
    for (QString& step : steps) {
        if (IsFolderName(step))
            step.remove(0, 1);
    }
    return u'/' + steps.join(u'/');
}

} // namespace

void frmTest::exportTickedRows()
{
    const QString account = m_accountField->text();
    const QString folder = m_exportOptions.folder;
    TickedRowsRecord record{shownFolder(m_browser.state().namePath()), {}};
    if (m_exportOptions.onlyNew && !account.isEmpty())
        record.sharedBefore = ExportedBefore(account);
    ExportProgressDialog progress(this, tr("导出选中文件"), false, Qt::NonModal);
    const ExportOutcome outcome = runExport(
        progress, [&] { return ExportTickedRows(m_fileList, account, &progress, folder, record); });
    if (outcome != ExportOutcome::Written)
        return;
    // Without a ticked file row the files still gain a section, its header alone.
    const QString plainFile = PlainExportFile(account, folder);
    const qsizetype rows = ExportedRows(m_fileList, record.sharedBefore).size();
    const qsizetype leftOut = ExportedRows(m_fileList).size() - rows;
    QString summary = rows > 0 || leftOut > 0 ? exportSummary(int(rows), plainFile)
                                              : tr("没有勾选文件行，只写入了提取式的表头：%1")
                                                    .arg(QDir::toNativeSeparators(plainFile));
    if (leftOut > 0)
        summary += tr("（略过 %1 个曾经导出过的文件）").arg(leftOut);
    tellExportWritten(tr("导出选中文件"), plainFile, summary);
}

void frmTest::exportFolder(const QString& folderId, bool includeSubfolders)
{
    if (RefuseAccount(m_accountField->text()))
        return;
    ExportProgressDialog progress(this, tr("导出当前目录"), true, Qt::NonModal);
    WalkScope scope = ScopeOfListing(m_browser.state(), folderId, includeSubfolders);
    scope.filter = m_exportOptions.filter;
    scope.keepGoing = m_exportOptions.keepGoing;
    // A folder row's menu exports that folder, below the listed one.
    QString below;
    for (int row = 0; folderId != m_browser.state().folderId() && row < m_fileList.rowCount();
         ++row) {
        if (m_fileList.text(row, Column::Id) == folderId)
            below = m_fileList.text(row, Column::Name);
    }
    scope.shownFolder = shownFolder(m_browser.state().namePath(), below);
    if (m_exportOptions.onlyNew)
        scope.sharedBefore = ExportedBefore(m_accountField->text());
    FolderExportReport report;
    const ExportOutcome outcome = runExport(progress, [&] {
        return ExportFolder(scope, m_accountField->text(), m_sha1s, &progress, {},
                            m_exportOptions.folder, &report);
    });
    ResolveKnownRows(m_fileList, m_sha1s);
    if (outcome == ExportOutcome::Written) {
        tellExportWritten(tr("导出当前目录"), report.plainFile,
                          exportSummary(report.rowsWritten, report.plainFile));
        ShowFolderExportSummary(report);
    }
}

ExportOutcome frmTest::runExport(ExportProgressDialog& progress,
                                 const std::function<ExportOutcome()>& exportRun)
{
    // The progress is not modal, so that a request to close the window reaches it; the window
    // takes no other input meanwhile.
    const QPointer<QWidget> focus = focusWidget();
    m_clientArea->setEnabled(false);
    m_menuBar->setEnabled(false);
    m_runningExport = &progress;
    QElapsedTimer clock;
    clock.start();
    const ExportOutcome outcome = exportRun();
    m_lastExportDuration = std::chrono::milliseconds(clock.elapsed());
    m_runningExport = nullptr;
    m_clientArea->setEnabled(true);
    m_menuBar->setEnabled(true);
    if (focus)
        focus->setFocus();
    if (std::exchange(m_closeAfterExport, false))
        close();
    return outcome;
}

QString frmTest::exportSummary(int rows, const QString& plainFile) const
{
    return tr("已导出 %1 行：%2").arg(rows).arg(QDir::toNativeSeparators(plainFile));
}

void frmTest::tellExportWritten(const QString& title, const QString& plainFile,
                                const QString& summary)
{
    m_lastPlainExportFile = plainFile;
    m_statusBar->showMessage(summary);
    if (m_lastExportDuration > m_exportNoticeDelay && !isActiveWindow())
        CurrentDesktop().notify(title, summary);
}

void frmTest::openPlainExportFile()
{
    if (m_lastPlainExportFile.isEmpty())
        OpenPlainExportFile(m_accountField->text(), m_exportOptions.folder);
    else
        OpenTarget(m_lastPlainExportFile);
}

void frmTest::closeEvent(QCloseEvent* event)
{
    if (!m_runningExport) {
        QWidget::closeEvent(event);
        return;
    }
    // The export unwinds first; the window closes when it has.
    event->ignore();
    if (CurrentDesktop().ask(tr("导出仍在进行。要取消导出并关闭窗口吗？取消的导出不写入任何文件。"),
                             windowTitle()) &&
        m_runningExport) {
        m_closeAfterExport = true;
        m_runningExport->cancelToken().cancel();
    }
}
